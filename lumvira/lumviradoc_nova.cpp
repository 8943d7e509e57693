// The NovaTDN exchange file (".ntd"): one "POLE" row per station with its
// chainage and centre elevation, each followed by the "TARGETL" and "TARGETR"
// rows of its natural ground.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "dlgselectiontd.h"
#include "docfiledulieunova.h"
#include "hopthongbao.h"
#include "lumviradoc.h"
#include "text/format.h"
#include "text/number.h"
#include "text/textfile.h"
#include "thamsochuongtrinh_binhdo.h"
#include "ui/prompt.h"

using lumvira::ClumviraRecord;
using lv::Str;

namespace {

// pi in single precision, and the single-precision value just below it: an
// angle field between the two is a straight pole.
constexpr double kPiFloat = 3.1415927410125732;
constexpr double kPiDuoi = 3.141592502593994;
constexpr double kGanBang = 0.0005;

Str& duongdanghi() {
    static Str p("*.ntd");
    return p;
}

Str& duongdandoc() {
    static Str p("*.ntd");
    return p;
}

bool ganBang(double a, double b) { return a - kGanBang < b && b < a + kGanBang; }

// Field separators of a row: a tab each.
void boTruong(Str& s) {
    const int tab = s.find(u'\t');
    if (tab < 0) s.clear();
    else s.remove(0, tab + 1);
}

Str truongDau(const Str& s) {
    const int tab = s.find(u'\t');
    return tab < 0 ? s : s.left(tab);
}

// The first field with the tab that ends it.
Str truongDauVaTab(const Str& s) {
    const int tab = s.find(u'\t');
    return tab < 0 ? s : s.left(tab + 1);
}

Str dongCoc(const Str& ten, const Str& lytrinh, const Str& caodo, const Str& goc) {
    return Str("POLE\t") + ten + Str("\t") + lytrinh + Str("\t") + caodo + Str("\t9000000.00000\t0.00000\t") + goc +
           Str("\n");
}

Str gocCong(const kertavo::dlgselectiontd& sel, const Str& dcGoc) {
    return lv::format("%.10f", static_cast<double>(sel.do_radian(dcGoc)) + kPiFloat);
}

const char* const kGocThang = "3.141592653590";

} // namespace

void ClumviraDoc::OnFileGhiquanovatdn() {
    lv::ui::messageBox(
        Str("Để chuyển dữ liệu qua chương trình NovaTDN được tốt\nBạn cần chỉnh sửa lại tên các cọc đường "
            "cong theo quy định\ncủa chương trình NovaTDN, cụ thể các cọc TD P TC để chương trình\nNovaTDN "
            "nhận dạng được và tính thông số đường cong cho bạn\nCó thể chuyển qua rồi sau đó vào chương "
            "trình NovaTDN gõ\nrtdn rồi chỉnh sửa.\nOK. "),
        lv::ui::Buttons::OkCancel);

    lv::ui::FileDialogRequest hoi;
    hoi.open = false;
    hoi.defaultExt = Str("ntd");
    hoi.fileName = duongdanghi();
    hoi.filter = Str("Files (*.ntd)|*.ntd||");
    hoi.title = Str("CHO ĐƯỜNG DẪN VÀ TÊN FILE DẠNG file.ntd");
    hoi.overwritePrompt = true;
    Str duongdan;
    if (!lv::ui::fileDialog(hoi, duongdan)) return;
    duongdanghi() = duongdan;

    lv::TextFileWriter tep(duongdan.toUtf8());
    if (!tep.ok()) {
        lv::ui::messageBox(cannotSaveMessage(duongdan));
        return;
    }
    tep.write(Str("TDN\tVersion 3.2\n"));
    tep.write(Str("SYMBOLS\tND\tTD\tP\tTC\tNC\n"));

    const auto dlg = kertavo::luoiMatCat();
    const kertavo::dlgselectiontd sel;

    // Every chainage of a section, a curve apex or a profile point, in
    // ascending order; of chainages closer than half a millimetre to the next
    // one only the last stays.
    std::vector<float> lytrinhtronchung;
    std::vector<float> lytrinhmc(static_cast<size_t>(std::max(sotracngang, 0)) + 1);
    for (int i = 1; i <= sotracngang; ++i) {
        lytrinhmc[static_cast<size_t>(i)] =
            static_cast<float>(lv::toDouble(lytrinhm[i]) + tinhlytrinhkm(lv::toInt(lytrinhkm[i])));
        lytrinhtronchung.push_back(lytrinhmc[static_cast<size_t>(i)]);
    }
    for (int k = 1; k <= soduongcongnam; ++k) lytrinhtronchung.push_back(dc_lytrinhphangiac[k]);
    for (int h = 1; h <= sodiemtntd; ++h) lytrinhtronchung.push_back(lytrinhtntd[h]);
    std::sort(lytrinhtronchung.begin(), lytrinhtronchung.end());
    for (size_t i = 0; i + 1 < lytrinhtronchung.size();) {
        if (std::abs(static_cast<double>(lytrinhtronchung[i + 1]) - lytrinhtronchung[i]) < kGanBang)
            lytrinhtronchung.erase(lytrinhtronchung.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }

    // The centre elevation of the last section written with a centre row; a
    // section without one takes it, and 0 before any.
    float floattam = 0.0f;
    for (const float c : lytrinhtronchung) {
        bool coMatCat = false;
        for (int i = 1; i <= sotracngang; ++i) {
            const float s = lytrinhmc[static_cast<size_t>(i)];
            if (!ganBang(s, c)) continue;
            coMatCat = true;
            int dinh = 0;
            for (int k = 1; k <= soduongcongnam; ++k)
                if (ganBang(c, dc_lytrinhphangiac[k])) dinh = k;
            dlg.laycaodotimduong(tunhien[i], floattam);
            tep.write(dongCoc(tenmatcat[i], lv::format("%0.5f ", s), lv::format("%0.5f ", floattam),
                              dinh > 0 ? gocCong(sel, dc_goc[dinh]) : Str(kGocThang)));
            dlg.savetracnganghaihoa(&tep, tunhien[i]);
        }
        if (coMatCat) continue;
        for (int k = 1; k <= soduongcongnam; ++k) {
            if (!ganBang(c, dc_lytrinhphangiac[k])) continue;
            lv::ui::messageBox(
                lv::format("THÔNG BÁO\nCó đỉnh đường cong tại lý trình %.2f\nKhông có trắc ngang hoặc trắc "
                           "ngang không trùng lý trình tại đỉnh\ndo đó không có cao độ, chương trình tự lấy "
                           "cao độ +0.00\nBạn có thể chỉnh trắc ngang cho trùng lý trình đỉnh\nhoặc thêm trắc "
                           "ngang tại đỉnh này.",
                           c),
                lv::ui::Buttons::OkCancel);
            tep.write(dongCoc(lv::format("P%d ", k), lv::format("%0.5f ", dc_lytrinhphangiac[k]), Str("0.00000"),
                              gocCong(sel, dc_goc[k])));
        }
        for (int h = 1; h <= sodiemtntd; ++h) {
            if (!ganBang(c, lytrinhtntd[h])) continue;
            tep.write(dongCoc(tencoctntd[h], lv::format("%0.5f ", lytrinhtntd[h]), lv::format("%.5f", caodotntd[h]),
                              Str(kGocThang)));
        }
    }
    if (!tep.close()) lv::ui::messageBox(cannotSaveMessage(duongdan));
}

namespace {

// What the reader carries from row to row.
struct TrangThaiDoc {
    int khoangcachtaitim = 1, khoangcachle = 0, theocaodo = 1, theochenhcao = 0;
    Str tnkhoangcach, tncaodo;
    bool benPhai = true;
    float caodocuoi = 0;
    float tongTrai = 0, tongPhai = 0;
    float caodoTrai = 0, caodoPhai = 0;
    bool coTiepDau = false;
    float lytrinhTiepDau = 0;
};

Str so03f(float v) { return lv::format("%03f", static_cast<double>(v)); }

} // namespace

Str ClumviraDoc::docNova(const std::function<bool(Str&)>& docDong, const TuyChonNova& tuychon) {
    TrangThaiDoc t;
    t.khoangcachtaitim = tuychon.khoangcachtaitim;
    t.khoangcachle = tuychon.khoangcachle;
    t.theocaodo = tuychon.theocaodo;
    t.theochenhcao = tuychon.theochenhcao;
    const auto dlg = kertavo::luoiMatCat();
    const kertavo::dlgselectiontd sel;
    const kertavo::thamsochuongtrinh_binhdo bd;
    Str quaNhieu;
    Str chuoimoidoc;
    while (quaNhieu.isEmpty() && docDong(chuoimoidoc)) {
        Str s = chuoimoidoc;
        if (s.find(Str("POLE")) >= 0) {
            if (sotracngang >= lumvira::kSoMatCat - 1) {
                quaNhieu = lv::format("Tệp có hơn %d cọc (trắc ngang).", lumvira::kSoMatCat - 1);
                break;
            }
            const int n = ++sotracngang;
            t.tongTrai = t.tongPhai = 0;
            boTruong(s);
            tenmatcat[n] = truongDau(s);
            // "TĐ" and its VNI form "TÑ" name a tangent start as "TD" does.
            const bool tiepDau = s.find(Str("TD")) >= 0 || s.find(Str("TĐ")) >= 0 || s.find(Str(u"T\u00d1")) >= 0;
            boTruong(s);
            const double x = lv::toDouble(s);
            if (tiepDau) {
                t.coTiepDau = true;
                t.lytrinhTiepDau = static_cast<float>(x);
            }
            int km = 0;
            const float m = doilytrinhrakm(static_cast<float>(x), km);
            lytrinhkm[n] = lv::format("%d", km);
            lytrinhm[n] = sel.doichuoibo0(m);
            boTruong(s);
            const Str caodo = truongDauVaTab(s);
            tunhien[n] = dlg.xulychuoitunhien(Str(u"0.000 \t") + caodo + Str(u"\r\n"));
            t.caodoTrai = t.caodoPhai = static_cast<float>(lv::toDouble(caodo));
            boTruong(s);
            boTruong(s);
            boTruong(s);
            const double v = lv::toDouble(s);
            if (v > kPiFloat || v < kPiDuoi) {
                if (soduongcongnam >= lumvira::kSoDuongCongNam - 1) {
                    quaNhieu = lv::format("Tệp có hơn %d đỉnh đường cong.", lumvira::kSoDuongCongNam - 1);
                    break;
                }
                const int k = ++soduongcongnam;
                dc_lytrinhphangiac[k] = static_cast<float>(x);
                dc_goc[k] = bd.doiradian_rado(static_cast<float>(v - kPiFloat));
                dc_bankinh[k] = 0;
                if (t.coTiepDau) {
                    dc_bankinh[k] = static_cast<float>(2.0 * (x - t.lytrinhTiepDau) / std::abs(v - kPiFloat));
                    t.coTiepDau = false;
                }
                dc_lchuyentiep[k] = 0;
                dc_lnoisieucao[k] = 0;
            }
            bankinhr[n] = 0;
            lnoisieucao[n] = 0;
            lchuyentiep[n] = 0;
        } else if (s.find(Str("TARGET")) >= 0) {
            const int n = sotracngang;
            boTruong(s);
            const Str s1 = truongDauVaTab(s);
            const float d = static_cast<float>(lv::toDouble(s1));
            if (t.khoangcachle) {
                if (d > 0) {
                    t.tongPhai += d;
                    t.tnkhoangcach = so03f(t.tongPhai);
                    t.benPhai = true;
                } else if (d < 0) {
                    t.tongTrai += d;
                    t.tnkhoangcach = so03f(t.tongTrai);
                    t.benPhai = false;
                } else {
                    t.tnkhoangcach = t.benPhai ? so03f(t.tongPhai + 0.001f) : so03f(t.tongTrai - 0.001f);
                }
            }
            if (t.khoangcachtaitim) t.tnkhoangcach = s1;
            boTruong(s);
            const Str s2 = truongDauVaTab(s);
            const float e = static_cast<float>(lv::toDouble(s2));
            if (t.theochenhcao) {
                if (d > 0) {
                    t.caodoPhai += e;
                    t.tncaodo = so03f(t.caodoPhai);
                    t.caodocuoi = t.caodoPhai;
                    t.benPhai = true;
                } else if (d < 0) {
                    t.caodoTrai += e;
                    t.tncaodo = so03f(t.caodoTrai);
                    t.caodocuoi = t.caodoTrai;
                    t.benPhai = false;
                } else {
                    const float tong = t.caodocuoi + e;
                    t.tncaodo = so03f(tong);
                    (t.benPhai ? t.caodoPhai : t.caodoTrai) = tong;
                }
            }
            if (t.theocaodo) t.tncaodo = s2;
            boTruong(s);
            boTruong(s);
            const bool danhDau = s.find(u'1') >= 0 || s.find(u'2') >= 0;
            tunhien[n] = dlg.xulychuoitunhien(tunhien[n] + t.tnkhoangcach + Str(u" \t") + t.tncaodo +
                                              (danhDau ? Str(u"*") : Str()) + Str(u"\r\n"));
        }
    }
    return quaNhieu;
}

void ClumviraDoc::OnFileDocdulieunovatdn() {
    // The import replaces the open project; the snapshot lets Undo bring it back.
    luutam();
    auto truoc = std::make_unique<ClumviraRecord>(static_cast<const ClumviraRecord&>(*this));
    const Str duongdanTruoc = pathName();
    const Str tieudeTruoc = title();
    const bool suaTruoc = isModified();
    // A file that cannot be read leaves the project as it was before the command.
    const auto khoiPhuc = [&] {
        static_cast<ClumviraRecord&>(*this) = std::move(*truoc);
        if (!duongdanTruoc.isEmpty()) setPathName(duongdanTruoc);
        setTitle(tieudeTruoc);
        setModifiedFlag(suaTruoc);
        updateAllViews();
    };

    // New starts the snapshot numbering afresh; the snapshot just taken must
    // stay the one Undo goes back to.
    const int soluutamTruoc = soluutam;
    OnNewDocument();
    soluutam = soluutamTruoc;
    sotracngang = 0;
    soduongcongnam = 0;

    kertavo::docfiledulieunova tuychon;
    Str duongdan;
    bool coTep = false;
    if (tuychon.doModal() == lv::ui::IdOk) {
        lv::ui::FileDialogRequest hoi;
        hoi.open = true;
        hoi.defaultExt = Str("ntd");
        hoi.fileName = duongdandoc();
        hoi.filter = Str("Files (*.ntd)|*.ntd||");
        hoi.title = Str("CHO ĐƯỜNG DẪN VÀ TÊN file.ntd");
        coTep = lv::ui::fileDialog(hoi, duongdan);
        if (coTep) duongdandoc() = duongdan;
    }

    if (coTep) {
        lv::TextFileReader tep(duongdan.toUtf8());
        if (!tep.ok()) {
            lv::ui::messageBox(cannotOpenMessage(duongdan) + Str("\nDự án đang mở vẫn giữ nguyên."));
            khoiPhuc();
            return;
        }
        const Str quaNhieu =
            docNova([&tep](Str& dong) { return tep.readLine(dong); },
                    {tuychon.khoangcachtaitim, tuychon.khoangcachle, tuychon.theocaodo, tuychon.theochenhcao});
        if (!quaNhieu.isEmpty()) {
            lv::ui::messageBox(Str("Không đọc được file ") + duongdan + Str("\n") + quaNhieu +
                               Str("\nDự án đang mở vẫn giữ nguyên."));
            khoiPhuc();
            return;
        }
    }

    chedobinhdo = 1;
    chedotracdoc = 0;
    chedotracngang = 0;
    updateAllViews();
    setModifiedFlag(true);
}
