// The NovaTDN exchange file (".ntd"): one "POLE" row per station with its
// chainage and centre elevation, each followed by the "TARGETL" and "TARGETR"
// rows of its natural ground.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "dlgselectiontd.h"
#include "docfiledulieunova.h"
#include "duan/novatdn.h"
#include "duan/truongmatcat.h"
#include "hopthongbao.h"
#include "lumviradoc.h"
#include "luotsua.h"
#include "lytrinhdon.h"
#include "text/format.h"
#include "text/number.h"
#include "text/textfile.h"
#include "thamsochuongtrinh_binhdo.h"
#include "tracdoc/dongduongcong.h"
#include "ui/prompt.h"

using lumvira::ClumviraRecord;
using lv::Str;

namespace {

namespace nova = lv::duan::novatdn;

Str& duongdanghi() {
    static Str p("*.ntd");
    return p;
}

Str& duongdandoc() {
    static Str p("*.ntd");
    return p;
}

using nova::ganBang;

Str gocCong(const kertavo::dlgselectiontd& sel, const Str& dcGoc) {
    return lv::format("%.10f", static_cast<double>(sel.do_radian(dcGoc)) + nova::kPiFloat);
}

} // namespace

void ClumviraDoc::OnFileGhiquanovatdn() {
    // A station's chainage is worked out from its texts, in double; a curve
    // apex's and a profile point's is the project file's single-precision value.
    std::vector<double> lytrinhmc(static_cast<size_t>(std::max(sotracngang, 0)) + 1);
    for (int i = 1; i <= sotracngang; ++i)
        lytrinhmc[static_cast<size_t>(i)] = tinhlytrinhkmkep(lv::toInt(lytrinhkm[i])) + lv::toDouble(lytrinhm[i]);
    const Str luuY = lumvira::luuYLyTrinhDon(*this, lumvira::TepLyTrinhDon::NovaTdn);
    lv::ui::messageBox(luuY.isEmpty() ? nova::thongBaoTruocKhiGhi() : nova::thongBaoTruocKhiGhi() + Str("\n") + luuY,
                       lv::ui::Buttons::OkCancel);

    Str duongdan;
    if (!lv::ui::fileDialogFor(false, "ntd", Str(nova::kTieuDeGhi), duongdanghi(), duongdan)) return;

    lv::TextFileWriter tep(duongdan.toUtf8());
    if (!tep.ok()) {
        lv::ui::cannotWrite(cannotSaveMessage(duongdan));
        return;
    }
    tep.write(nova::dau());

    const auto dlg = kertavo::luoiMatCat();
    const kertavo::dlgselectiontd sel;

    // Every chainage of a section, a curve apex or a profile point, in
    // ascending order; of chainages closer than half a millimetre to the next
    // one only the last stays.
    std::vector<double> lytrinhtronchung(lytrinhmc.begin() + 1, lytrinhmc.end());
    for (int k = 1; k <= soduongcongnam; ++k) lytrinhtronchung.push_back(dc_lytrinhphangiac[k]);
    for (int h = 1; h <= sodiemtntd; ++h) lytrinhtronchung.push_back(lytrinhtntd[h]);
    std::sort(lytrinhtronchung.begin(), lytrinhtronchung.end());
    for (size_t i = 0; i + 1 < lytrinhtronchung.size();) {
        if (std::abs(lytrinhtronchung[i + 1] - lytrinhtronchung[i]) < nova::kGanBang)
            lytrinhtronchung.erase(lytrinhtronchung.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }

    // The centre elevation of the last section written with a centre row; a
    // section without one takes it, and 0 before any.
    float floattam = 0.0f;
    for (const double c : lytrinhtronchung) {
        bool coMatCat = false;
        // A curve's apex is one pole: of two sections at its chainage the
        // first carries the curve, the other is straight.
        int dinh = 0;
        for (int k = 1; k <= soduongcongnam; ++k)
            if (ganBang(c, dc_lytrinhphangiac[k])) dinh = k;
        for (int i = 1; i <= sotracngang; ++i) {
            const double s = lytrinhmc[static_cast<size_t>(i)];
            if (!ganBang(s, c)) continue;
            coMatCat = true;
            dlg.laycaodotimduong(tunhien[i], floattam);
            tep.write(nova::dongCoc(tenmatcat[i], lv::format("%0.5f ", s), lv::format("%0.5f ", floattam),
                                    dinh > 0 ? gocCong(sel, dc_goc[dinh]) : Str(nova::kGocThang)));
            dlg.savetracnganghaihoa(&tep, tunhien[i]);
            dinh = 0;
        }
        if (coMatCat) continue;
        for (int k = 1; k <= soduongcongnam; ++k) {
            if (!ganBang(c, dc_lytrinhphangiac[k])) continue;
            lv::ui::messageBox(nova::thongBaoDinhKhongCoMatCat(c), lv::ui::Buttons::OkCancel);
            tep.write(nova::dongCoc(lv::format("P%d ", k), lv::format("%0.5f ", dc_lytrinhphangiac[k]), Str("0.00000"),
                                    gocCong(sel, dc_goc[k])));
        }
        for (int h = 1; h <= sodiemtntd; ++h) {
            if (!ganBang(c, lytrinhtntd[h])) continue;
            tep.write(nova::dongCoc(tencoctntd[h], lv::format("%0.5f ", lytrinhtntd[h]),
                                    lv::format("%.5f", caodotntd[h]), Str(nova::kGocThang)));
        }
    }
    if (!tep.close()) lv::ui::cannotWrite(cannotSaveMessage(duongdan));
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
    double lytrinhCong = 0; // the last curve's, as its row gives it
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
    // The ground of the station being read; a station whose rows do not fit
    // refuses the file once all its rows are counted.
    std::optional<nova::TuNhienCoc> tuNhien;
    // The poles read so far: a block written twice refuses the file.
    nova::CocDaDoc daDoc;
    Str chuoimoidoc;
    int soDong = 0;
    while (quaNhieu.isEmpty() && docDong(chuoimoidoc)) {
        ++soDong;
        const Str& s = chuoimoidoc;
        if (s.find(Str("POLE")) >= 0) {
            if (tuNhien) quaNhieu = tuNhien->thongBaoQuaNhieu();
            if (!quaNhieu.isEmpty()) break;
            if (sotracngang >= lumvira::kSoMatCat - 1) {
                quaNhieu = lv::format("Tệp có hơn %d cọc (trắc ngang).", lumvira::kSoMatCat - 1);
                break;
            }
            quaNhieu = nova::loiDongCoc(s, soDong, lytrinhhetkmkep(), kKmCuoi);
            if (quaNhieu.isEmpty()) quaNhieu = daDoc.them(s, soDong);
            if (!quaNhieu.isEmpty()) break;
            const int n = ++sotracngang;
            t.tongTrai = t.tongPhai = 0;
            const nova::DongCoc coc = nova::docDongCoc(s);
            tenmatcat[n] = coc.ten;
            const double x = coc.lytrinh;
            if (coc.tiepDau) {
                t.coTiepDau = true;
                t.lytrinhTiepDau = static_cast<float>(x);
            }
            int km = 0;
            // In double: a float would move a station far along the table.
            const double m = doilytrinhrakmkep(x, km);
            lytrinhkm[n] = lv::format("%d", km);
            lytrinhm[n] = sel.doichuoibo0(static_cast<float>(m));
            const Str& caodo = coc.caodo;
            tuNhien.emplace(dlg, tenmatcat[n], nova::TuNhienCoc::dongTim(dlg, caodo));
            tunhien[n] = tuNhien->tunhien();
            t.caodoTrai = t.caodoPhai = static_cast<float>(coc.z);
            const double v = coc.goc;
            // A curve pole at the chainage of the curve before it is that
            // curve's apex again: an earlier build wrote the curve on every
            // section of its apex's chainage.
            if (nova::laDinhCong(v) && !(soduongcongnam > 0 && ganBang(t.lytrinhCong, x))) {
                if (soduongcongnam >= lumvira::kSoDuongCongNam - 1) {
                    quaNhieu = lv::format("Tệp có hơn %d đỉnh đường cong.", lumvira::kSoDuongCongNam - 1);
                    break;
                }
                const int k = ++soduongcongnam;
                t.lytrinhCong = x;
                dc_lytrinhphangiac[k] = static_cast<float>(x);
                dc_goc[k] = bd.doiradian_rado(static_cast<float>(v - nova::kPiFloat));
                dc_bankinh[k] = 0;
                if (t.coTiepDau) {
                    dc_bankinh[k] = static_cast<float>(2.0 * (x - t.lytrinhTiepDau) / std::abs(v - nova::kPiFloat));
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
            quaNhieu = nova::loiDongDiem(s, soDong, n > 0 ? &tenmatcat[n] : nullptr);
            if (!quaNhieu.isEmpty()) break;
            // Rows before the first pole go to the template entry 0.
            if (!tuNhien) tuNhien.emplace(dlg, tenmatcat[n], tunhien[n]);
            const nova::DongDiem diem = nova::docDongDiem(s);
            const Str& s1 = diem.khoangcach;
            const float d = static_cast<float>(diem.x);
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
            const Str& s2 = diem.caodo;
            const float e = static_cast<float>(diem.z);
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
            tuNhien->them(t.tnkhoangcach + Str(u" \t") + t.tncaodo + (diem.danhDau ? Str(u"*") : Str()) + Str(u"\r\n"));
            tunhien[n] = tuNhien->tunhien();
        }
    }
    if (quaNhieu.isEmpty() && tuNhien) quaNhieu = tuNhien->thongBaoQuaNhieu();
    return quaNhieu;
}

void ClumviraDoc::OnFileDocdulieunovatdn() {
    // The import replaces the open project; the edit's snapshot lets Undo bring it back.
    lumvira::LuotSua sua(*this);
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
        sua.chiVeLai();
    };

    // New starts the snapshot numbering afresh; the snapshot just taken must
    // stay the one Undo goes back to.
    const int soluutamTruoc = soluutam;
    const BuocLuuTam buocTruoc = buocluutam;
    OnNewDocument();
    soluutam = soluutamTruoc;
    buocluutam = buocTruoc;
    sotracngang = 0;
    soduongcongnam = 0;
    // New leaves the sections' and the curves' entries as the last project
    // had them; the file's sections and curves must not take that project's
    // design with them.
    lv::duan::moiTruongMatCat([this](auto t) {
        auto& mang = lv::duan::mangCua<decltype(t)>(static_cast<ClumviraRecord&>(*this));
        std::fill(mang.begin() + 1, mang.end(), typename std::remove_reference_t<decltype(mang)>::value_type{});
    });
    lv::tracdoc::datLaiDuongCong(static_cast<ClumviraRecord&>(*this), *std::make_unique<const ClumviraRecord>());

    kertavo::docfiledulieunova tuychon;
    Str duongdan;
    bool coTep = false;
    if (tuychon.doModal() == lv::ui::IdOk) {
        coTep = lv::ui::fileDialogFor(true, "ntd", Str(nova::kTieuDeDoc), duongdandoc(), duongdan);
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
        // The sections by chainage, as the plug-in's onova sorts its stations.
        sapxeptracngang();
    }

    chedobinhdo = 1;
    chedotracdoc = 0;
    chedotracngang = 0;
}
