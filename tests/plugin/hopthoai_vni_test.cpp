// Every dialog of both programs opened in the Qt backend offscreen, with the
// texts their commands put in: a picture of each (dialog-images/), and no
// shown text in VNI units where the dialog's face is not a VNI face, which
// would show them undecoded ("Taïo möùc so saùnh").
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <string>
#include <vector>

#include "bangtunhientd.h"
#include "congdocdieuchinhcaodotheododoc.h"
#include "diahinh/htdhlaytracngangtubinhdo.h"
#include "diahinh/htdhtaoluoitamgiac.h"
#include "diahinh/htdhveduongdongmuc.h"
#include "diahinh/htdinhnghiadongmuc_dndm.h"
#include "diemcaodobinhdo.h"
#include "dlgdaikm.h"
#include "dlgdxf.h"
#include "dlgnhapduongcongnamtd.h"
#include "dlgnhaptheocdmia.h"
#include "dlgphucvuduongthietke.h"
#include "dlgphucvuthietketuden.h"
#include "dlgselectiontd.h"
#include "dlgsuaduongcongnamtd.h"
#include "dlgthamsohieuchinh.h"
#include "dlgtoadoduongthang.h"
#include "dlgveduongdongmuc.h"
#include "docfiledulieunova.h"
#include "f3f4dlg.h"
#include "hopthongtin.h"
#include "htbinhdothongso.h"
#include "hthotroluachotuden.h"
#include "htthaydoituyenthietke.h"
#include "httracngangthongso.h"
#include "htxoacachangmuc.h"
#include "lumvira.h"
#include "mcthuchien.h"
#include "nhapmatduongtheocaodo.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "nhaptracngang/htthietkehangloattn.h"
#include "qt_pictures.h"
#include "taotexttd.h"
#include "tdhtsuaduongcongnam.h"
#include "thamsochuongtrinh_binhdo.h"
#include "thamsochuongtrinh_tracngang.h"
#include "thietkeranhtracdoc.h"
#include "thongso_congdoc.h"
#include "thongsocong.h"
#include "tracdoc/hthotroluachon1o.h"
#include "tracdoc/hthotroluachon2o.h"
#include "tracdoc/tdhtdodoccongdoc.h"
#include "tracdoc/tdhtthietkecongdoc.h"
#include "tracdoc/tdhtthietkeranh.h"
#include "tshethongtd.h"
#include "tuyen/htcamcoccatngangtrentuyen.h"
#include "tuyen/htdhchencoc.h"
#include "tuyen/htdhlayphamvimatduongtk.h"
#include "tuyen/htdhthamsobandauphandiahinh.h"
#include "tuyen/htdientencoctracngang_dtc.h"
#include "tuyen/htnhapchieudaikilomet.h"
#include "ui/qt/qtbackend.h"
#include "vitricongtrinhtd.h"
#include "xemkhoiluongsobof2.h"

using lv::Str;
using namespace kertavo;

namespace {

bool vowel(QChar c) { return QStringLiteral("aeiouyAEIOUY").contains(c); }

// VNI writes a Vietnamese letter as its base letter and mark units in
// U+0080..U+00FF. Some units never stand in Vietnamese written in Unicode
// (ñ for đ, ö for ư, ø û ï for tones ...), and some pairs never do (a vowel
// followed by ù, an a or e or o followed by a circumflexed or toned a or e).
bool vniUnits(const QString& s) {
    static const QString never = QString::fromUtf8("ñÑöÖøØûÛïÏåÅäÄëËüÜ");
    static const QString afterAE = QString::fromUtf8("àáâãèéêÀÁÂÃÈÉÊ");
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (never.contains(s[i])) return true;
        if (i == 0 || !vowel(s[i - 1])) continue;
        const QChar before = s[i - 1].toLower();
        if (s[i] == QChar(0xF9) || s[i] == QChar(0xD9)) return true; // ù Ù after a vowel
        if ((before == u'a' || before == u'e') && afterAE.contains(s[i])) return true;
        if (before == u'o' && (s[i] == QChar(0xE2) || s[i] == QChar(0xC2))) return true; // oâ
    }
    return false;
}

struct Shown {
    int dialog;
    std::string face, text;
};

// Opens each dialog as a Qt window, saves its picture, notes every text it
// shows in a face that is not a VNI face and reads as VNI units; cancels it.
class VniBackend : public lv::ui::qt::QtBackend {
public:
    std::vector<Shown> undecoded;
    std::vector<int> opened;
    std::string tag;

    int runDialog(lv::ui::Dialog& d) override {
        auto w = lv::ui::qt::openDialogWindow(d);
        w->ensurePolished();
        opened.push_back(d.templateId());
        QStringList texts{w->windowTitle()};
        for (auto* l : w->findChildren<QLabel*>()) texts << l->text();
        for (auto* b : w->findChildren<QAbstractButton*>()) texts << b->text();
        for (auto* g : w->findChildren<QGroupBox*>()) texts << g->title();
        for (auto* e : w->findChildren<QLineEdit*>()) texts << e->text();
        for (auto* e : w->findChildren<QPlainTextEdit*>()) texts << e->toPlainText();
        for (auto* c : w->findChildren<QComboBox*>())
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        if (!d.usesVni())
            for (const QString& t : texts)
                if (vniUnits(t))
                    undecoded.push_back({d.templateId(), d.dialogTemplate().fontName.toUtf8(), t.toStdString()});
        lvtest::savePicture(*w, "dialog-" + std::to_string(d.templateId()) + tag);
        return lv::ui::IdCancel;
    }
};

struct Opening {
    const char* tag; // the picture's name after its id: the program's or the plug-in's page
    std::function<void()> open;
};

// The desktop program's dialogs, with the texts its commands write into the
// caller-filled ones.
std::vector<Opening> desktopDialogs() {
    return {
        {"", [] { f3f4dlg().DoModal(); }},
        {"",
         [] {
             dlgselectiontd hoi;
             hoi.giatri = Str("1.75");
             hoi.dongtieude = Str("NHẬP CHIỀU CAO CHỮ TRONG BẢN VẼ ACAD.DWG");
             hoi.dongdonvi = Str("Chiều Cao Thông Thường Là  1.75 (mm) ?");
             hoi.DoModal();
         }},
        {"", [] { dlgnhaptheocdmia().DoModal(); }},
        {"", [] { nhapmatduongtheocaodo().DoModal(); }},
        {"", [] { dlgthamsohieuchinh().DoModal(); }},
        {"", [] { thamsochuongtrinh_tracngang().DoModal(); }},
        {"", [] { dlgdaikm().DoModal(); }},
        {"",
         [] {
             dlgphucvuduongthietke d;
             d.giatri = Str("0+000.00   0+000.00");
             d.giatri2 = Str("+0");
             d.dongtieude = Str("NÂNG CAO ĐỘ TỰ NHIÊN");
             d.dongdonvi = Str("Từ Lý Trình      Đến Lý Trình");
             d.dongtieude2 = Str("Lên +/xuống -");
             d.DoModal();
         }},
        {"", [] { dlgphucvuthietketuden().DoModal(); }},
        {"", [] { mcthuchien().DoModal(); }},
        {"",
         [] {
             xemkhoiluongsobof2 d;
             d.tieude = Str("TONG HOP KHOI LUONG");
             d.DoModal();
         }},
        {"", [] { thongsocong().DoModal(); }},
        {"", [] { thongso_congdoc().DoModal(); }},
        {"", [] { congdocdieuchinhcaodotheododoc().DoModal(); }},
        {"", [] { bangtunhientd().DoModal(); }},
        {"", [] { diemcaodobinhdo().DoModal(); }},
        {"", [] { dlgtoadoduongthang().DoModal(); }},
        {"", [] { dlgveduongdongmuc().DoModal(); }},
        {"", [] { tshethongtd().DoModal(); }},
        {"",
         [] {
             thietkeranhtracdoc r;
             r.dongtieude = Str("Nhập Lý Trình Và Cao Độ Rãnh");
             r.tieudecot = Str("Lý Trình    Cao Độ");
             r.DoModal();
         }},
        {"", [] { taotexttd().DoModal(); }},
        {"", [] { vitricongtrinhtd().DoModal(); }},
        {"", [] { thamsochuongtrinh_binhdo().DoModal(); }},
        {"", [] { dlgsuaduongcongnamtd().DoModal(); }},
        {"", [] { dlgnhapduongcongnamtd().DoModal(); }},
        {"", [] { dlgdxf().DoModal(); }},
        {"", [] { docfiledulieunova().doModal(); }},
        {"", [] { hopthongtin().doModal(); }},
        {"", [] { thunghiem().doModal(); }},
    };
}

// The plug-in's dialogs; the prompts with the texts of their commands.
std::vector<Opening> plugInDialogs() {
    return {
        {"-trinhcam", [] { htF3F4nhapsuatracngang().DoModal(); }},
        {"-trinhcam",
         [] {
             hthotroluachon1o hoi;
             (void)hoi.hoi(Str("Taïo möùc so saùnh "), Str("Toïa Ñoä X     MSS Y"), Str("100.000     12.000"));
         }},
        {"-trinhcam", [] { dlgnhaptheocdmia(KieuSoTracNgang::trinhCam()).DoModal(); }},
        {"-trinhcam", [] { htthietkehangloattn().doModal(); }},
        {"-trinhcam", [] { htnhapchieudaikilomet().doModal(); }},
        {"-trinhcam", [] { hthotroluachon2o().OnTracdocNanghacdtunhien(); }},
        {"-trinhcam", [] { hthotroluachotuden().doModal(); }},
        {"-trinhcam", [] { tdhtthietkecongdoc().doModal(); }},
        {"-trinhcam", [] { tdhtdodoccongdoc().doModal(); }},
        {"-trinhcam", [] { htdhveduongdongmuc().doModal(); }},
        {"-trinhcam", [] { tshethongtd(tshethongtd::BoTri::PlugIn).DoModal(); }},
        {"-trinhcam",
         [] {
             tdhtthietkeranh r;
             r.dongtieude = Str("Nhaäp Lyù Trình Vaø Cao Ñoä Raõnh");
             r.tieudecot = Str("Lyù Trình    Cao Ñoä");
             r.DoModal();
         }},
        {"-trinhcam", [] { tdhtsuaduongcongnam().doModal(); }},
        {"-trinhcam", [] { htbinhdothongso().doModal(); }},
        {"-trinhcam", [] { htxoacachangmuc().doModal(); }},
        {"-trinhcam", [] { htdientencoctracngang_dtc().doModal(); }},
        {"-trinhcam", [] { htcamcoccatngangtrentuyen().doModal(); }},
        {"-trinhcam", [] { htdhchencoc().doModal(); }},
        {"-trinhcam", [] { htdhthamsobandauphandiahinh().doModal(); }},
        {"-trinhcam", [] { htdhlayphamvimatduongtk().doModal(); }},
        {"-trinhcam", [] { httracngangthongso().doModal(); }},
        {"-trinhcam", [] { htdinhnghiadongmuc_dndm().doModal(); }},
        {"-trinhcam", [] { htdhtaoluoitamgiac().doModal(); }},
        {"-trinhcam", [] { htdhlaytracngangtubinhdo().doModal(); }},
        {"-trinhcam", [] { htthaydoituyenthietke().doModal(); }},
    };
}

TEST(DialogTexts, NoDialogOfEitherProgramShowsVniUnitsInAUnicodeFace) {
    lvtest::qtApp();
    VniBackend qt;
    lv::ui::BackendScope scope{qt};
    size_t runs = 0;
    for (const auto& list : {desktopDialogs(), plugInDialogs()})
        for (const Opening& r : list) {
            qt.tag = r.tag;
            r.open();
            ++runs;
        }
    EXPECT_EQ(qt.opened.size(), runs);
    for (const Shown& s : qt.undecoded)
        ADD_FAILURE() << "dialog " << s.dialog << " in \"" << s.face << "\" shows \"" << s.text << "\"";
}

// The detector itself: the texts users read in the two faces.
TEST(DialogTexts, VniUnitsAreToldFromVietnamese) {
    for (const char* vni : {"Taïo möùc so saùnh", "NAÂNG CAO ÑOÄ TÖÏ NHIEÂN", "Caáp", "Veùt", "Thoâng"})
        EXPECT_TRUE(vniUnits(QString::fromUtf8(vni))) << vni;
    for (const char* unicode :
         {"Tạo mức so sánh", "NÂNG CAO ĐỘ TỰ NHIÊN", "Cấp", "Vét", "hoà", "hoá", "quý", "xuân", "HOP THOAI "})
        EXPECT_FALSE(vniUnits(QString::fromUtf8(unicode))) << unicode;
}

} // namespace
