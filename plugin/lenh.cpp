#include "lenh.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "banghi.h"
#include "banvetracngang/vetruoctracdoc.h"
#include "cad/host.h"
#include "cdata.h"
#include "htthaydoituyenthietke.h"
#include "text/format.h"
#include "ui/document.h"
#include "ui/prompt.h"

namespace {

using lv::Str;

// clang-format off
const std::array<DongLenh, kSoLenh> kBangLenh = {{
    {"stn", MauLenh::A, "htF3F4nhapsuatracngang", "chonsuatracngangF4", -1, -1},  // 1
    {"atn", MauLenh::B, "httracngangthongso", "vetracngang_tn", 0, 0},  // 2
    {"tktn", MauLenh::A, "htthietkehangloattn", "thietkehangloatthamsohieuchinh", -1, -1},  // 3
    {"td", MauLenh::A, "httracdocthongso", "vetracdoc_td", 1, 1},  // 4
    {"xltg", MauLenh::B, "htdhtaoluoitamgiac", "xoaluoitamgiac_xltg", -1, -1},  // 5
    {"atd", MauLenh::B, "httracdocthongso", "vetracdoc_td", 0, 0},  // 6
    {"msstn", MauLenh::A, "hthotroluachotuden", "OnTracngangTinhmucsosanh", -1, -1},  // 7
    {"xtn", MauLenh::A, "htF3F4nhapsuatracngang", "chonxoatracngang", -1, -1},  // 8
    {"tkrv", MauLenh::A, "hthotroluachotuden", "OnTracngangTkranhtheocdvai", -1, -1},  // 9
    {"tkrc", MauLenh::A, "hthotroluachotuden", "OnTracngangTkranhtheocdchantaluy", -1, -1},  // 10
    {"dttn", MauLenh::A, "hthotroluachotuden", "OnTracngangDichtimduongtunhien", -1, -1},  // 11
    {"ncdtn", MauLenh::A, "hthotroluachotuden", "OnTracngangNangcaodotunhien", -1, -1},  // 12
    {"xntn", MauLenh::A, "hthotroluachotuden", "OnTracngangXoanhieumatcat", -1, -1},  // 13
    {"cco", MauLenh::A, "hthotroluachon1o", "taosuaduongtunhien", -1, -1},  // 14
    {"ccm", MauLenh::A, "hthotroluachon1o", "taoduongtunhien", -1, -1},  // 15
    {"sco", MauLenh::A, "hthotroluachon1o", "suaduongtunhien", -1, -1},  // 16
    {"xco", MauLenh::A, "hthotroluachon1o", "xoaduongtunhien", -1, -1},  // 17
    {"dd", MauLenh::A, "hthotroluachon1o", "taoduongthietke", -1, -1},  // 18
    {"lvrd", MauLenh::A, "hthotroluachon1o", "taosuaduongthietke", -1, -1},  // 19
    {"sdd", MauLenh::A, "hthotroluachon1o", "suaduongthietke", -1, -1},  // 20
    {"xdd", MauLenh::A, "hthotroluachon1o", "xoaduongthietke", -1, -1},  // 21
    {"tcn", MauLenh::A, "tdhtsuaduongcongnam", "taosuaduongcongnam", -1, -1},  // 22
    {"scn", MauLenh::A, "tdhtsuaduongcongnam", "suaduongcongnam", -1, -1},  // 23
    {"xcn", MauLenh::A, "tdhtsuaduongcongnam", "xoaduongcongnam", -1, -1},  // 24
    {"cd", MauLenh::A, "hthotroluachon1o", "lumviracongdung", -1, -1},  // 25
    {"mss", MauLenh::A, "hthotroluachon1o", "taomucsosanh", -1, -1},  // 26
    {"smss", MauLenh::A, "hthotroluachon1o", "suamucsosanh", -1, -1},  // 27
    {"xmss", MauLenh::A, "hthotroluachon1o", "xoamucsosanh", -1, -1},  // 28
    {"rt", MauLenh::A, "tdhtthietkeranh", "taosuaranhtrai_td", -1, -1},  // 29
    {"srt", MauLenh::A, "tdhtthietkeranh", "suaranhtrai_td", -1, -1},  // 30
    {"xrt", MauLenh::A, "tdhtthietkeranh", "xoaranhtrai_td", -1, -1},  // 31
    {"rp", MauLenh::A, "tdhtthietkeranh", "taosuaranhphai_td", -1, -1},  // 32
    {"srp", MauLenh::A, "tdhtthietkeranh", "suaranhphai_td", -1, -1},  // 33
    {"xrp", MauLenh::A, "tdhtthietkeranh", "xoaranhphai_td", -1, -1},  // 34
    {"hg", MauLenh::A, "tdhtthietkecongdoc", "taosuahogacongdoc", -1, -1},  // 35
    {"shg", MauLenh::A, "tdhtthietkecongdoc", "suahogacongdoc", -1, -1},  // 36
    {"xhg", MauLenh::A, "tdhtthietkecongdoc", "xoahogacongdoc", -1, -1},  // 37
    {"ddhg", MauLenh::A, "tdhtdodoccongdoc", "suadodoccongdoc_congdoc", -1, -1},  // 38
    {"ntntd", MauLenh::A, "hthotroluachon2o", "OnTracdocNanghacdtunhien", -1, -1},  // 39
    {"nddstn", MauLenh::A, "hthotroluachon2o", "OnTracdocNangcdddsovdtunhien", -1, -1},  // 40
    {"nddsdd", MauLenh::A, "hthotroluachon2o", "OnTracdocNangcdddsovduongdocu", -1, -1},  // 41
    {"bytc", MauLenh::B, "hthotroluachotuden", "xuatbangyeutocong", -1, -1},  // 42
    {"bdtntd", MauLenh::A, "htdhlaytracngangtubinhdo", "tinhTNtuBDdovaobonho", -1, -1},  // 43
    {"bkl", MauLenh::C, "hthotroluachotuden", "OnTracngangXuatmotbangkhoiluong", -1, -1},  // 44
    {"ddpn", MauLenh::C, "hthotroluachotuden", "OnTracngngangKlddphanngoai", -1, -1},  // 45
    {"klmr", MauLenh::C, "hthotroluachotuden", "OnTracngangKlpmorong", -1, -1},  // 46
    {"klmd", MauLenh::C, "hthotroluachotuden", "OnTracngangKlpmatduong", -1, -1},  // 47
    {"hcdc", MauLenh::C, "hthotroluachotuden", "OnTracngangKlvetdanhcap", -1, -1},  // 48
    {"xkl", MauLenh::C, "hthotroluachotuden", "xemsobokhoiluong", -1, -1},  // 49
    {"acd", MauLenh::B, "htdientencoctracngang_dtc", "apcaaodotrenbandodiahinh", -1, -1},  // 50
    {"dmdh", MauLenh::B, "htdhveduongdongmuc", "veduongdongmuctubandodiahinh", -1, -1},  // 51
    {"bd", MauLenh::A, "htbinhdothongso", "vebinhdotutntd", 1, 1},  // 52
    {"3dht", MauLenh::A, "htbinhdothongso", "xemhientrangmatbang3d", -1, -1},  // 53
    {"dm", MauLenh::A, "htdhveduongdongmuc", "veduongdongmuctucaodotracngang", -1, -1},  // 54
    {"tsdh", MauLenh::A, "htdhthamsobandauphandiahinh", "nhapthamsochotuyenthietkephandiahinh", -1, -1},  // 55
    {"ttct", MauLenh::C, "htgioithieuchuongtrinh", "thongtinvechuongtrinh", -1, -1},  // 56
    {"hdsd", MauLenh::C, "htgioithieuchuongtrinh", "OnHelpHdcaidatct", -1, -1},  // 57
    {"dvph", MauLenh::C, "htgioithieuchuongtrinh", "OnHelpHdcaidatct", -1, -1},  // 58
    {"lhqm", MauLenh::C, "htgioithieuchuongtrinh", "thongtinvechuongtrinh", -1, -1},  // 59
    {"cc", MauLenh::B, "htdhchencoc", "chencoc", -1, -1},  // 60
    {"xoa", MauLenh::A, "htxoacachangmuc", "choncachangmucdexoa", -1, -1},  // 61
    {"tdc", MauLenh::B, "htdientencoctracngang_dtc", "xuatbangtoadococ", -1, -1},  // 62
    {"tstd", MauLenh::A, "httracdocthongso", "vetracdoc_td", 1, 0},  // 63
    {"tsbd", MauLenh::A, "htbinhdothongso", "nhapsolieuchokertavo", -1, -1},  // 64
    {"tdcbd", MauLenh::B, "htbinhdothongso", "xuatbangtoadococ", -1, -1},  // 65
    {"cdtn", MauLenh::B, "htdhlaytracngangtubinhdo", "tracuucaodotunhien", -1, -1},  // 66
    {"nt", MauLenh::B, "htdinhnghiadongmuc_dndm", "taocacdiemcaotrinh", -1, -1},  // 67
    {"tcd", MauLenh::B, "htdinhnghiadongmuc_dndm", "tatcacdiemcaotrinh", -1, -1},  // 68
    {"bcd", MauLenh::B, "htdinhnghiadongmuc_dndm", "batcacdiemcaotrinh", -1, -1},  // 69
    {"xcd", MauLenh::B, "htdinhnghiadongmuc_dndm", "xoatatcaccacdiemcaotrinh", -1, -1},  // 70
    {"vdmdh", MauLenh::B, "htdhveduongdongmuc", "veduongdongmucduatrencaododiahinh", -1, -1},  // 71
    {"cdtep", MauLenh::B, "httracngangthongso", "taodiemcaotrinhtutepsolieu", -1, -1},  // 72
    {"atntn", MauLenh::A, "htdientencoctracngang_dtc", "duaCDTNvaobandodiahinh", -1, -1},  // 73
    {"slvh", MauLenh::A, "htdhlayphamvimatduongtk", "laysolieuviahematduong", -1, -1},  // 74
    {"vltg", MauLenh::B, "htdhtaoluoitamgiac", "veluoitamgiactuduongdongmuc_ltg", -1, -1},  // 75
    {"ctdd", MauLenh::C, "hthotroluachotuden", "OnTracngangChitietkldaodap", -1, -1},  // 76
    {"MyCommand", MauLenh::Mau, "", "", -1, -1},  // 77
    {"MyPickFirst", MauLenh::Mau, "", "", -1, -1},  // 78
    {"MySessionCmd", MauLenh::Mau, "", "", -1, -1},  // 79
    {"hoc", MauLenh::C, "htbinhdothongso", "AAAMyGroupMyCommand", -1, -1},  // 80
    {"h4", MauLenh::C, "htbinhdothongso", "veLoftSurface_h4", -1, -1},  // 81
    {"h3", MauLenh::C, "htbinhdothongso", "veBlendSurfacetupolyline_h3", -1, -1},  // 82
    {"h2", MauLenh::C, "htbinhdothongso", "vecochai_h2", -1, -1},  // 83
    {"h1", MauLenh::C, "htbinhdothongso", "veluoibang2duongpolyline3dh1", -1, -1},  // 84
    {"km", MauLenh::A, "htnhapchieudaikilomet", "nhapchieudaikilomet_km", -1, -1},  // 85
    {"opzq", MauLenh::MoDuAn, "", "", -1, -1},  // 86
    {"szq", MauLenh::C, "httracngangthongso", "savequavemorika2014", -1, -1},  // 87
    {"onova", MauLenh::A, "httracngangthongso", "OnDocdulieuhaihoa", -1, -1},  // 88
    {"snova", MauLenh::C, "httracngangthongso", "OnGhiquahaihoa", -1, -1},  // 89
    {"dmb", MauLenh::B, "tdhtsuaduongcongnam", "dinhnghiatimtuyenthietke_dmb", -1, -1},  // 90
    {"cn", MauLenh::B, "tdhtsuaduongcongnam", "duongcongnamsieucaomorong_cn", -1, -1},  // 91
    {"cs", MauLenh::ChonTuyen, "htthaydoituyenthietke", "thaydoituyenthietke", -1, -1},  // 92
    {"psc", MauLenh::B, "htcamcoccatngangtrentuyen", "camcoctracngangtrentuyen", -1, -1},  // 93
    {"dtc", MauLenh::B, "htdientencoctracngang_dtc", "dientencoctracngang_dtc", -1, -1},  // 94
    {"dndm", MauLenh::B, "htdinhnghiadongmuc_dndm", "dinhnghiaduongduongmuc_dndm", -1, -1},  // 95
    {"ltg", MauLenh::B, "htdhtaoluoitamgiac", "taomohinhluoitamgiac", -1, -1},  // 96
    {"tn", MauLenh::A, "httracngangthongso", "vetracngang_tn", 1, 1},  // 97
    {"tstn", MauLenh::A, "httracngangthongso", "vetracngang_tn", 1, 0},  // 98
    {"ttn", MauLenh::A, "htF3F4nhapsuatracngang", "taotracngangmoiF3", -1, -1},  // 99
}};
// clang-format on

std::map<std::string, TinhNang>& cacTinhNang() {
    static std::map<std::string, TinhNang> m;
    return m;
}

std::string khoaTinhNang(const char* lop, const char* phuongThuc) { return std::string(lop) + "::" + phuongThuc; }

void chayTinhNang(const DongLenh& d) {
    const auto it = cacTinhNang().find(khoaTinhNang(d.lop, d.phuongThuc));
    if (it != cacTinhNang().end() && it->second) {
        it->second(d);
        return;
    }
    lv::cad::commandLine().printf(u"\nLệnh %s chưa có trong bản này.", Str(d.ten));
}

// A route whose stored records cannot be read is said, with the command it ends.
void baoKhongDoc(const htthaydoituyenthietke& quanLy, const char* lenh) {
    if (quanLy.loiDoc.isEmpty()) return;
    lv::ui::messageBox(lenh ? lv::format(u"Lệnh %s không thực hiện.\n", Str(lenh)) + quanLy.loiDoc : quanLy.loiDoc);
}

// The route check. While the reload flag is set the records in memory were
// never read from the drawing: the route dialog decides which route's records
// to load. A route that is not confirmed leaves the flag set and ends the
// command, so nothing runs on, nor is written back from, records that were
// never read.
bool kiemTraTuyen(htthaydoituyenthietke& quanLy, const DongLenh& d) {
    if (layCDocData().canchontuyen == 0) return true;
    if (quanLy.thaydoituyenthietke()) return true;
    baoKhongDoc(quanLy, d.ten);
    return false;
}

// The pattern-C commands that read the route's records (the quantity reports,
// the project file and the NovaTDN export) need them loaded as well; the
// about boxes and the samples do not.
bool docBanGhiTuyen(const DongLenh& d) {
    const Str lop(d.lop);
    return lop == Str("hthotroluachotuden") || lop == Str("httracngangthongso");
}

// The write-back of pattern A. A feature that made another route current has
// left the previous route's data in the records: they are written under that
// route's own keys, and the new route is then loaded.
void ghiLai(htthaydoituyenthietke& quanLy, int tuyenTruoc) {
    CDocData& doc = layCDocData();
    const int tuyenMoi = doc.tuyenhientai;
    if (tuyenMoi != tuyenTruoc) {
        doc.tuyenhientai = tuyenTruoc;
        quanLy.ghiMyObjects();
        quanLy.ghiMyObjects2();
        if (!quanLy.napTuyen(tuyenMoi)) baoKhongDoc(quanLy, nullptr);
        return;
    }
    quanLy.ghiMyObjects();
    quanLy.ghiMyObjects2();
}

void mauA(const DongLenh& d) {
    htthaydoituyenthietke quanLy;
    if (!kiemTraTuyen(quanLy, d)) return;
    const int tuyenTruoc = layCDocData().tuyenhientai;
    try {
        chayTinhNang(d);
    } catch (const DungLenh&) {}
    ghiLai(quanLy, tuyenTruoc);
}

// Pattern B writes nothing back, but sheets it drew again (atn) are stored
// where they stand, as pattern A's write-back stores them: a drawing saved
// then erases them there.
void mauB(const DongLenh& d) {
    htthaydoituyenthietke quanLy;
    if (!kiemTraTuyen(quanLy, d)) return;
    const int tuyen = layCDocData().tuyenhientai;
    const std::optional<KhungTracNgang> khung = layCData().khungtracngang;
    const auto ghiKhung = [&] {
        if (layCDocData().tuyenhientai == tuyen && layCData().khungtracngang != khung)
            (void)quanLy.ghiKhungTracNgangVaoBanGhi();
    };
    try {
        chayTinhNang(d);
    } catch (const DungLenh&) {
        ghiKhung();
        throw;
    }
    ghiKhung();
}

void mauC(const DongLenh& d) {
    if (docBanGhiTuyen(d)) {
        htthaydoituyenthietke quanLy;
        if (!kiemTraTuyen(quanLy, d)) return;
    }
    chayTinhNang(d);
}

// cs: a first command in the drawing reads the station record before the
// dialog; the dialog then always shows. Nothing is written back.
void chonTuyen() {
    if (layCDocData().canchontuyen != 0) {
        htthaydoituyenthietke doc;
        doc.docMyObjects();
    }
    htthaydoituyenthietke quanLy;
    if (!quanLy.thaydoituyenthietke()) baoKhongDoc(quanLy, nullptr);
}

// opzq: open a project file into the records, then draw the sections, the
// profile and the plan, all with their dialogs and start points; then write
// back. A project that could not be read ends the command at its opening.
void moDuAn(const DongLenh& d) {
    htthaydoituyenthietke quanLy;
    if (!kiemTraTuyen(quanLy, d)) return;
    const int tuyenTruoc = layCDocData().tuyenhientai;
    chayTinhNang({d.ten, d.mau, "httracngangthongso", "Openfilevemorika2014", -1, -1});
    try {
        veTracNgangRoiTracDoc(d);
        chayTinhNang({d.ten, d.mau, "htbinhdothongso", "vebinhdotutntd", 1, 1});
    } catch (const DungLenh&) {}
    ghiLai(quanLy, tuyenTruoc);
}

void lenhMau(const DongLenh& d) {
    // MyPickFirst takes the implied selection and does nothing with it.
    if (Str(d.ten) == Str("MyPickFirst")) (void)lv::cad::host().impliedSelection();
}

} // namespace

const std::array<DongLenh, kSoLenh>& bangLenh() { return kBangLenh; }

const char* nhomCua(const DongLenh& d) { return d.mau == MauLenh::Mau ? kNhomMau : kNhomLenh; }

Str tenDiaPhuongCua(const DongLenh& d) { return d.mau == MauLenh::Mau ? Str(d.ten) + Str("Local") : Str(d.ten); }

int coCua(const DongLenh& d) {
    if (d.mau != MauLenh::Mau) return lv::cad::cmdflags::Transparent;
    const Str ten(d.ten);
    if (ten == Str("MyPickFirst")) return lv::cad::cmdflags::UsePickSet;
    if (ten == Str("MySessionCmd")) return lv::cad::cmdflags::Session;
    return lv::cad::cmdflags::Modal;
}

void datTinhNang(const char* lop, const char* phuongThuc, TinhNang f) {
    if (f) cacTinhNang()[khoaTinhNang(lop, phuongThuc)] = std::move(f);
    else cacTinhNang().erase(khoaTinhNang(lop, phuongThuc));
}

bool goiTinhNang(const DongLenh& d) {
    const auto it = cacTinhNang().find(khoaTinhNang(d.lop, d.phuongThuc));
    if (it == cacTinhNang().end() || !it->second) return false;
    it->second(d);
    return true;
}

bool laTinhNangCuaLenh(const DongLenh& d) {
    const std::string_view ten(d.ten), lop(d.lop), phuongThuc(d.phuongThuc);
    return std::any_of(kBangLenh.begin(), kBangLenh.end(),
                       [&](const DongLenh& r) { return r.ten == ten && r.lop == lop && r.phuongThuc == phuongThuc; });
}

void baoKhongGhiDuoc(const lv::Str& duongDan) {
    const lv::Str loi = lv::ui::Document::cannotSaveMessage(duongDan);
    lv::cad::commandStack().commandFailed(loi);
    lv::ui::messageBox(loi);
}

void chayLenh(const DongLenh& d) {
    try {
        switch (d.mau) {
            case MauLenh::A: mauA(d); break;
            case MauLenh::B: mauB(d); break;
            case MauLenh::C: mauC(d); break;
            case MauLenh::ChonTuyen: chonTuyen(); break;
            case MauLenh::MoDuAn: moDuAn(d); break;
            case MauLenh::Mau: lenhMau(d); break;
        }
    } catch (const KetThucLenh&) {
        // The feature has said why; its command ends here.
    } catch (const DungLenh&) {
        // The user ended it; patterns A and opzq have written back what was done.
    }
}

void dangKyBangLenh() {
    // The table's names are distinct within each group: none is refused.
    for (const DongLenh& d : kBangLenh)
        (void)lv::cad::commandStack().addCommand(Str(nhomCua(d)), Str(d.ten), tenDiaPhuongCua(d), coCua(d),
                                                 [&d] { chayLenh(d); });
}

void huyBangLenh() {
    // A command the host already removed needs nothing more.
    for (const DongLenh& d : kBangLenh) (void)lv::cad::commandStack().removeCommand(Str(nhomCua(d)), Str(d.ten));
}
