// Spot heights from a coordinate file.
#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"
#include "khelop.h"
#include "text/format.h"
#include "text/textfile.h"
#include "ui/document.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

// Layer slots of the route's terrain drawing.
constexpr std::size_t kLopDiemLuoi = kLopDhCdLuoiTamGiac;
constexpr std::size_t kLopDiemCaoTrinh = kLopDhCdCaoTrinh;
constexpr std::size_t kLopChuCaoTrinh = kLopDhCdCaoTrinhText;

// The last file chosen in the coordinate-file dialog, for every drawing while the plug-in is loaded.
Str& tepToaDoCuoi() {
    static Str ten("*.txt");
    return ten;
}

// The text up to and including the first TAB, the rest after it. Without a
// TAB the field is empty and the rest is the whole line.
Str tachTruong(Str& dong) {
    const int tab = dong.find(u'\t');
    if (tab < 0) return Str();
    Str truong = dong.left(tab + 1);
    dong = dong.mid(tab + 1);
    return truong;
}

void themDiem(double x, double y, double z, const Str& layer) {
    auto p = std::make_unique<lv::cad::PointEntity>();
    p->position = lv::cad::Point3d{x, y, z};
    (void)p->setLayer(layer);
    (void)htbinhdothongso::veraEntity(std::move(p));
}

} // namespace

void httracngangthongso::veraLineEntity(double x1, double y1, double x2, double y2, const Str& layer) {
    httracdocthongso::veraLineEntity(x1, y1, x2, y2, layer);
}

void httracngangthongso::postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id) {
    htbinhdothongso::postToDb(std::move(entity), id);
}

bool httracngangthongso::vediemcaotrinhtutep(const std::string& path) {
    lv::TextFileReader tep(path);
    if (!tep.ok()) return false;
    const CData& data = layCData();
    Str dong;
    while (tep.readLine(dong)) {
        const DiemCaoTrinh p = docDiemCaoTrinh(dong);
        themDiem(p.x, p.y, p.z, data.tenlayer[kLopDiemLuoi]);
        themDiem(p.x, p.y, p.z, data.tenlayer[kLopDiemCaoTrinh]);
        httracdocthongso::TextTN0MidLeft(p.x, p.y, data.caochucaododh, p.chu, data.tenlayer[kLopChuCaoTrinh]);
    }
    return true;
}

httracngangthongso::DiemCaoTrinh httracngangthongso::docDiemCaoTrinh(Str dong) {
    DiemCaoTrinh p;
    (void)tachTruong(dong); // the point's name
    p.x = tachTruong(dong).toDouble();
    p.y = tachTruong(dong).toDouble();
    p.z = dong.toDouble();
    p.chu = layCDocData().doichuoi(layCData().solebandodiahinh, p.z);
    return p;
}

void httracngangthongso::taodiemcaotrinhtutepsolieu() {
    Str duongDan;
    if (!lv::ui::fileDialogFor(true, "txt", Str("CHO ĐƯỜNG DẪN VÀ TÊN TỌA ĐỘ file.txt"), tepToaDoCuoi(), duongDan))
        return;
    if (!vediemcaotrinhtutep(duongDan.toUtf8())) lv::ui::messageBox(lv::ui::Document::cannotOpenMessage(duongDan));
}
