// The six quantity tables of the current route, written by the core's table
// writers (the desktop program writes the same tables) from the station
// record: areas as the plug-in's working area holds them, numbers through the
// record's number text.
#include <algorithm>
#include <array>
#include <cstddef>

#include "banghi.h"
#include "cdocdata.h"
#include "hthotroluachotuden.h"
#include "khoiluong/baocao.h"
#include "lenh.h"
#include "nguonkhoiluong.h"
#include "tramtrentuyen.h"
#include "ui/prompt.h"

using lv::Str;
using lv::khoiluong::Bang;

NguonCDocData::NguonCDocData() : doc_(layCDocData()), tren_(tramTrenTuyen(doc_)) {}

int NguonCDocData::soMatCat() const {
    return tren_.tatCa() ? std::min(doc_.sotracngang, CDocData::kSoPhanTu - 1) : static_cast<int>(tren_.tram.size());
}
Str NguonCDocData::tenmatcat(int i) const { return doc_.tenmatcat[k(i)]; }
Str NguonCDocData::lytrinhkm(int i) const { return doc_.lytrinhkm[k(i)]; }
Str NguonCDocData::lytrinhm(int i) const { return doc_.lytrinhm[k(i)]; }
int NguonCDocData::daucau(int i) const { return doc_.daucau[k(i)]; }
double NguonCDocData::tinhlytrinhkm(int km) const { return doc_.tinhlytrinhkm(km); }
int NguonCDocData::solekhoiluong() const { return doc_.solekhoiluong; }
void NguonCDocData::tinh(int i) { doc_.tinhtoantracngang(static_cast<int>(k(i))); }
Str NguonCDocData::so(int sole, double v) const { return doc_.doichuoi(sole, v); }
void NguonCDocData::baoNgoaiTuyen() const { baoTramNgoaiTuyen(tren_, true); }

lv::khoiluong::DoChinhXac NguonCDocData::doChinhXac() const { return lv::khoiluong::DoChinhXac::banPlugIn(); }

lv::khoiluong::DienTichMatCat NguonCDocData::dientich() const {
    return lv::khoiluong::dienTichCua(doc_.ketquatracngang);
}

namespace {

// The file each table's save dialog opens on: "*.txt" until the user chose a
// path for that table, then that path, until the plug-in is unloaded.
std::array<Str, lv::khoiluong::kSoBang>& tenBaoCao() {
    static std::array<Str, lv::khoiluong::kSoBang> ten;
    return ten;
}

Str& tenfilebaocao(Bang b) { return tenBaoCao()[static_cast<std::size_t>(b)]; }

void xuatBang(Bang b) {
    lv::ui::FileDialogRequest hoi;
    hoi.open = false;
    hoi.defaultExt = Str("txt");
    hoi.fileName = tenfilebaocao(b);
    hoi.filter = Str("Files (*.txt)|*.txt||");
    hoi.title = lv::khoiluong::tieudehopthoai(b);
    hoi.overwritePrompt = true;
    Str duongDan;
    if (!lv::ui::fileDialog(hoi, duongDan)) return;
    tenfilebaocao(b) = duongDan;
    bool ok = false;
    {
        lv::ui::WaitCursor cho;
        NguonCDocData nguon;
        nguon.baoNgoaiTuyen();
        ok = lv::khoiluong::ghibang(nguon, b, duongDan.toUtf8());
    }
    if (!ok) baoKhongGhiDuoc(duongDan);
}

} // namespace

void datLaiTenBaoCao() { tenBaoCao().fill(Str("*.txt")); }

void hthotroluachotuden::OnTracngangKlvetdanhcap() { xuatBang(Bang::VetDanhCap); }
void hthotroluachotuden::OnTracngngangKlddphanngoai() { xuatBang(Bang::PhanNgoai); }
void hthotroluachotuden::OnTracngangKlpmatduong() { xuatBang(Bang::MatDuong); }
void hthotroluachotuden::OnTracngangKlpmorong() { xuatBang(Bang::MoRong); }
void hthotroluachotuden::OnTracngangChitietkldaodap() { xuatBang(Bang::ChiTietDaoDap); }
void hthotroluachotuden::OnTracngangXuatmotbangkhoiluong() { xuatBang(Bang::MotBang); }
