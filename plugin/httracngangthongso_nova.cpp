// The NovaTDN exchange file of the current route: one POLE line per station,
// curve apex and profile point in order of chainage, each station followed by
// the TARGET lines of its natural ground.
#include <algorithm>
#include <cmath>
#include <vector>

#include "banghi.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "hopthongbao.h"
#include "hthotroluachotuden.h"
#include "httracngangthongso.h"
#include "lenh.h"
#include "text/format.h"
#include "text/textfile.h"
#include "ui/document.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr double kGanBang = 0.0005;
constexpr float kPi = 3.1415927f;
const char* const kGocThang = "3.141592653590";

Str& tepGhiCuoi() {
    static Str ten("*.ntd");
    return ten;
}

bool ganBang(double a, double b) { return a - kGanBang < b && b < a + kGanBang; }

Str dongCoc(const Str& ten, const Str& lytrinh, const Str& caodo, const Str& goc) {
    return Str("POLE\t") + ten + Str("\t") + lytrinh + Str("\t") + caodo + Str("\t9000000.00000\t0.00000\t") + goc +
           Str("\n");
}

Str gocCong(const CDocData& doc, const Str& dcGoc) {
    const float goc = kPi + doc.doidophutgiaysangradian(dcGoc);
    return lv::format("%.10f", static_cast<double>(goc));
}

// Station, curve and profile-point chainages in ascending order, each once: an
// entry within half a millimetre of the one before it is dropped.
std::vector<float> lytrinhTronChung(const CDocData& doc, const CData& data, const std::vector<double>& lytrinhCoc) {
    std::vector<float> ds;
    for (int i = 1; i <= doc.sotracngang; ++i) ds.push_back(static_cast<float>(lytrinhCoc[static_cast<size_t>(i)]));
    for (int k = 1; k <= data.soduongcongnam; ++k) ds.push_back(data.dc_lytrinhphangiac[static_cast<size_t>(k)]);
    for (int h = 1; h <= data.sodiemtntd; ++h) ds.push_back(data.lytrinhtntd[static_cast<size_t>(h)]);
    ds.resize(std::min<size_t>(ds.size(), 1500));
    std::sort(ds.begin(), ds.end());
    std::vector<float> ra;
    for (float c : ds)
        if (ra.empty() || !ganBang(ra.back(), c)) ra.push_back(c);
    return ra;
}

} // namespace

bool httracngangthongso::ghiTepNova(const std::string& path) {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    lv::TextFileWriter tep(path);
    if (!tep.ok()) return false;
    tep.write(Str("TDN\tVersion 3.2\n"));
    tep.write(Str("SYMBOLS\tND\tTD\tP\tTC\tNC\n"));

    const int soCoc = std::clamp(doc.sotracngang, 0, CDocData::kSoPhanTu - 1);
    std::vector<double> lytrinhCoc(static_cast<size_t>(soCoc) + 1);
    for (int i = 1; i <= soCoc; ++i)
        lytrinhCoc[static_cast<size_t>(i)] = doc.tinhlytrinhkm(doc.lytrinhkm[static_cast<size_t>(i)].toInt()) +
                                             doc.lytrinhm[static_cast<size_t>(i)].toDouble();
    const int soCong = std::clamp(data.soduongcongnam, 0, CData::kSoDuongCong - 1);
    const int soDiem = std::clamp(data.sodiemtntd, 0, CData::kSoDiemTnTd - 1);

    const auto luoi = kertavo::luoiMatCat();
    // A station without a centre row keeps the level of the last one that had it.
    float caodoTim = 0;
    for (const float c : lytrinhTronChung(doc, data, lytrinhCoc)) {
        bool coMatCat = false;
        for (int i = 1; i <= soCoc; ++i) {
            const double s = lytrinhCoc[static_cast<size_t>(i)];
            if (!(s - kGanBang < c && c < s + kGanBang)) continue;
            coMatCat = true;
            int dinh = 0;
            for (int k = 1; k <= soCong; ++k)
                if (ganBang(data.dc_lytrinhphangiac[static_cast<size_t>(k)], c)) dinh = k;
            doc.laycaodotimduong(doc.tunhien[static_cast<size_t>(i)], caodoTim);
            tep.write(dongCoc(doc.tenmatcat[static_cast<size_t>(i)], lv::format("%0.5f ", s),
                              lv::format("%0.5f ", static_cast<double>(caodoTim)),
                              dinh > 0 ? gocCong(doc, data.dc_goc[static_cast<size_t>(dinh)]) : Str(kGocThang)));
            luoi.savetracnganghaihoa(&tep, doc.tunhien[static_cast<size_t>(i)]);
        }
        if (coMatCat) continue;
        for (int k = 1; k <= soCong; ++k) {
            const float lt = data.dc_lytrinhphangiac[static_cast<size_t>(k)];
            if (!ganBang(lt, c)) continue;
            lv::ui::messageBox(
                lv::format("THÔNG BÁO\nCó đỉnh đường cong tại lý trình %.2f\nKhông có trắc ngang hoặc trắc "
                           "ngang không trùng lý trình tại đỉnh\ndo đó không có cao độ, chương trình tự lấy "
                           "cao độ +0.00\nBạn có thể chỉnh trắc ngang cho trùng lý trình đỉnh\nhoặc thêm trắc "
                           "ngang tại đỉnh này.",
                           static_cast<double>(c)),
                lv::ui::Buttons::OkCancel);
            tep.write(dongCoc(lv::format("P%d ", k), lv::format("%0.5f ", static_cast<double>(lt)), Str("0.00000"),
                              gocCong(doc, data.dc_goc[static_cast<size_t>(k)])));
        }
        for (int h = 1; h <= soDiem; ++h) {
            const float lt = data.lytrinhtntd[static_cast<size_t>(h)];
            if (!ganBang(lt, c)) continue;
            tep.write(dongCoc(data.tencoctntd[static_cast<size_t>(h)], lv::format("%0.5f ", static_cast<double>(lt)),
                              lv::format("%.5f", static_cast<double>(data.caodotntd[static_cast<size_t>(h)])),
                              Str(kGocThang)));
        }
    }
    return tep.close();
}

void httracngangthongso::OnGhiquahaihoa() {
    lv::ui::messageBox(
        Str("Để chuyển dữ liệu qua chương trình NovaTDN được tốt\nBạn cần chỉnh sửa lại tên các cọc đường "
            "cong theo quy định\ncủa chương trình NovaTDN, cụ thể các cọc TD P TC để chương trình\nNovaTDN "
            "nhận dạng được và tính thông số đường cong cho bạn\nCó thể chuyển qua rồi sau đó vào chương "
            "trình NovaTDN gõ\nrtdn rồi chỉnh sửa.\nOK. "));

    lv::ui::FileDialogRequest hoi;
    hoi.open = false;
    hoi.defaultExt = Str("ntd");
    hoi.fileName = tepGhiCuoi();
    hoi.filter = Str("Files (*.ntd)|*.ntd||");
    hoi.title = Str("CHO ĐƯỜNG DẪN VÀ TÊN FILE DẠNG file.ntd");
    hoi.overwritePrompt = true;
    Str duongDan;
    if (!lv::ui::fileDialog(hoi, duongDan)) return;
    tepGhiCuoi() = duongDan;
    if (!ghiTepNova(duongDan.toUtf8())) lv::ui::messageBox(lv::ui::Document::cannotSaveMessage(duongDan));
}

namespace {

// pi in single precision, and the single-precision value just below it: an
// angle field between the two is a straight pole.
constexpr double kPiFloat = 3.1415927410125732;
constexpr double kPiDuoi = 3.141592502593994;

Str& tepDocCuoi() {
    static Str ten("*.ntd");
    return ten;
}

// Drops the text up to and including the first TAB; without a TAB nothing is left.
void boTruong(Str& s) {
    const int tab = s.find(u'\t');
    s = tab < 0 ? Str() : s.mid(tab + 1);
}

Str truongDau(const Str& s) {
    const int tab = s.find(u'\t');
    return tab < 0 ? s : s.left(tab);
}

Str truongDauVaTab(const Str& s) {
    const int tab = s.find(u'\t');
    return tab < 0 ? s : s.left(tab + 1);
}

struct CocDoc {
    Str ten, km, m, tunhien;
};

struct CongDoc {
    float lytrinh = 0;
    Str goc;
    float bankinh = 0;
};

} // namespace

httracngangthongso::KetQuaDocNova httracngangthongso::docTepNova(const std::string& path) {
    lv::TextFileReader tep(path);
    if (!tep.ok()) return KetQuaDocNova::KhongMo;
    return docNova([&](Str& dong) { return tep.readLine(dong); });
}

httracngangthongso::KetQuaDocNova httracngangthongso::docNova(const std::function<bool(Str&)>& docDong) {
    const CDocData& doc = layCDocData();
    const auto luoi = kertavo::luoiMatCat();
    std::vector<CocDoc> coc(1); // entry 0 takes ground rows met before any station
    std::vector<CongDoc> cong(1);
    bool layLyTrinhTD = false;
    bool choTD = false;
    float lytrinhtiepdau_tam = 0;
    Str dong;
    while (docDong(dong)) {
        Str r = dong;
        if (r.find(Str("POLE")) >= 0) {
            if (static_cast<int>(coc.size()) >= CDocData::kSoPhanTu) return KetQuaDocNova::QuaNhieuCoc;
            CocDoc c;
            boTruong(r);
            c.ten = truongDau(r);
            // "TĐ" and its VNI form "TÑ" mark a tangent start as "TD" does.
            if (r.find(Str("TD")) >= 0 || r.find(Str("TĐ")) >= 0 || r.find(Str(u"T\u00d1")) >= 0)
                layLyTrinhTD = choTD = true;
            boTruong(r);
            const double lt = r.toDouble();
            int km = 0;
            const double m = doc.doilytrinhrakm(lt, km);
            c.km = lv::format("%d", km);
            c.m = doc.doichuoibo0_2le(static_cast<float>(m));
            const float cf = static_cast<float>(lt);
            if (layLyTrinhTD) {
                lytrinhtiepdau_tam = cf;
                layLyTrinhTD = false;
            }
            boTruong(r);
            c.tunhien = luoi.xulychuoitunhien(Str("0.000 \t") + truongDauVaTab(r) + Str("\r\n"));
            boTruong(r);
            boTruong(r);
            boTruong(r);
            const double a = r.toDouble();
            coc.push_back(std::move(c));
            if (a > kPiFloat || a < kPiDuoi) {
                if (static_cast<int>(cong.size()) >= CData::kSoDuongCong) return KetQuaDocNova::QuaNhieuCong;
                CongDoc k;
                k.lytrinh = cf;
                k.goc = doc.doiradiansangdophutgiay(a - kPiFloat);
                if (choTD) {
                    const float hieu = 2.0f * (cf - lytrinhtiepdau_tam);
                    k.bankinh = static_cast<float>(static_cast<double>(hieu) / std::abs(a - kPiFloat));
                    choTD = false;
                }
                cong.push_back(std::move(k));
            }
        } else if (r.find(Str("TARGET")) >= 0) {
            boTruong(r);
            const Str o = truongDauVaTab(r);
            boTruong(r);
            const Str e = truongDauVaTab(r);
            boTruong(r);
            boTruong(r);
            const bool danhDau = r.find(u'1') >= 0 || r.find(u'2') >= 0;
            CocDoc& c = coc.back();
            c.tunhien =
                luoi.xulychuoitunhien(c.tunhien + o + Str(" \t") + e + (danhDau ? Str("*") : Str()) + Str("\r\n"));
        }
    }

    // Read whole: only now the route takes the stations and curves.
    CDocData& ghiDoc = layCDocData();
    CData& ghiData = layCData();
    ghiDoc.sotracngang = static_cast<int>(coc.size()) - 1;
    for (std::size_t i = 1; i < coc.size(); ++i) {
        ghiDoc.tenmatcat[i] = coc[i].ten;
        ghiDoc.lytrinhkm[i] = coc[i].km;
        ghiDoc.lytrinhm[i] = coc[i].m;
        ghiDoc.tunhien[i] = coc[i].tunhien;
    }
    ghiData.soduongcongnam = static_cast<int>(cong.size()) - 1;
    for (std::size_t k = 1; k < cong.size(); ++k) {
        ghiData.dc_lytrinhphangiac[k] = cong[k].lytrinh;
        ghiData.dc_goc[k] = cong[k].goc;
        ghiData.dc_bankinh[k] = cong[k].bankinh;
    }
    return KetQuaDocNova::Xong;
}

void httracngangthongso::OnDocdulieuhaihoa() {
    CDocData& doc = layCDocData();
    if (doc.sotracngang >= 1) {
        const Str loi = lv::format("\nTrong bộ nhớ đang có dữ liệu của tuyến đường %d, chương trình không cho phép "
                                   "bạn thực hiện chức năng này. Bạn khai báo tuyến mới hoặc khởi động lại autocad "
                                   "mới được.",
                                   doc.tuyenhientai);
        lv::cad::commandLine().print(loi);
        lv::ui::messageBox(loi);
        return;
    }

    lv::ui::FileDialogRequest hoi;
    hoi.open = true;
    hoi.defaultExt = Str("ntd");
    hoi.fileName = tepDocCuoi();
    hoi.filter = Str("Files (*.ntd)|*.ntd||");
    hoi.title = Str("CHO ĐƯỜNG DẪN VÀ TÊN file.ntd");
    Str duongDan;
    if (lv::ui::fileDialog(hoi, duongDan)) {
        tepDocCuoi() = duongDan;
        const KetQuaDocNova ketQua = docTepNova(duongDan.toUtf8());
        switch (ketQua) {
            case KetQuaDocNova::Xong: break;
            case KetQuaDocNova::KhongMo: lv::ui::messageBox(lv::ui::Document::cannotOpenMessage(duongDan)); return;
            case KetQuaDocNova::QuaNhieuCoc:
            case KetQuaDocNova::QuaNhieuCong: {
                const Str vuot = ketQua == KetQuaDocNova::QuaNhieuCoc
                                     ? lv::format("Tệp có hơn %d cọc (trắc ngang).", CDocData::kSoPhanTu - 1)
                                     : lv::format("Tệp có hơn %d đỉnh đường cong.", CData::kSoDuongCong - 1);
                lv::ui::messageBox(Str("Không đọc được file ") + duongDan + Str("\n") + vuot +
                                   Str("\nDữ liệu của tuyến vẫn giữ nguyên."));
                return;
            }
        }
    } else {
        doc.sotracngang = 0;
        layCData().soduongcongnam = 0;
    }

    doc.sapxeptracngang();
    hthotroluachotuden().tinhmucsosanh(1, doc.sotracngang, 3.0);

    // The sheets, the profile and the plan drawn anew, each with its dialog
    // and start point.
    hienthongso = true;
    chondiembatdau = true;
    vetracngang_tn();
    (void)goiTinhNang({"onova", MauLenh::A, "httracdocthongso", "vetracdoc_td", 1, 1});
    (void)goiTinhNang({"onova", MauLenh::A, "htbinhdothongso", "vebinhdotutntd", 1, 1});
}
