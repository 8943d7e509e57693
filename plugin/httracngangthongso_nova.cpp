// The NovaTDN exchange file of the current route: one POLE line per station,
// curve apex and profile point in order of chainage, each station followed by
// the TARGET lines of its natural ground.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "banghi.h"
#include "banvetracngang/vetruoctracdoc.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "duan/novatdn.h"
#include "hopthongbao.h"
#include "hthotroluachotuden.h"
#include "httracngangthongso.h"
#include "khoiluong/baocao.h"
#include "khoiluong/tramtrentuyen.h"
#include "lenh.h"
#include "text/format.h"
#include "text/number.h"
#include "text/textfile.h"
#include "tracdoc/dongduongcong.h"
#include "tracdoc/giuacong.h"
#include "ui/document.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

namespace nova = lv::duan::novatdn;
using nova::ganBang;

constexpr float kPi = 3.1415927f;

Str& tepGhiCuoi() {
    static Str ten("*.ntd");
    return ten;
}

Str gocCong(const CDocData& doc, const Str& dcGoc) {
    const float goc = kPi + doc.doidophutgiaysangradian(dcGoc);
    return lv::format("%.10f", static_cast<double>(goc));
}

// Station, curve and profile-point chainages in ascending order, each once: an
// entry within half a millimetre of the one before it is dropped. Kept in
// double: far along the kilometre table a float steps by centimetres, and a
// station would match no entry.
std::vector<double> lytrinhTronChung(const CDocData& doc, const CData& data, const std::vector<double>& lytrinhCoc,
                                     const std::vector<bool>& ngoai, const std::vector<double>& giuaCong) {
    std::vector<double> ds;
    for (int i = 1; i <= doc.sotracngang; ++i)
        if (!ngoai[static_cast<size_t>(i)]) ds.push_back(lytrinhCoc[static_cast<size_t>(i)]);
    for (std::size_t k = 1; k < giuaCong.size(); ++k) ds.push_back(giuaCong[k]);
    for (int h = 1; h <= data.sodiemtntd; ++h) ds.push_back(data.lytrinhtntd[static_cast<size_t>(h)]);
    ds.resize(std::min<size_t>(ds.size(), 1500));
    std::sort(ds.begin(), ds.end());
    std::vector<double> ra;
    for (const double c : ds)
        if (ra.empty() || !ganBang(ra.back(), c)) ra.push_back(c);
    return ra;
}

} // namespace

bool httracngangthongso::ghiTepNova(const std::string& path) {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    lv::TextFileWriter tep(path);
    if (!tep.ok()) return false;
    tep.write(nova::dau());

    const int soCoc = std::clamp(doc.sotracngang, 0, CDocData::kSoPhanTu - 1);
    std::vector<double> lytrinhCoc(static_cast<size_t>(soCoc) + 1);
    for (int i = 1; i <= soCoc; ++i)
        lytrinhCoc[static_cast<size_t>(i)] = doc.tinhlytrinhkm(doc.lytrinhkm[static_cast<size_t>(i)].toInt()) +
                                             doc.lytrinhm[static_cast<size_t>(i)].toDouble();
    // A station off the route is left out, as the tables leave it.
    const TramTrenTuyen tren = tramTrenTuyen(doc);
    baoTramNgoaiTuyen(tren, true);
    std::vector<bool> ngoai(static_cast<size_t>(soCoc) + 1, !tren.tatCa());
    for (const int i : tren.tram) ngoai[static_cast<size_t>(i)] = false;
    // The apexes in full, as the profile places them.
    const std::vector<double> giuaCong = tracdoc::giuaCongDayDu(data, layCDocData());
    const int soCong = static_cast<int>(giuaCong.size()) - 1;
    const int soDiem = std::clamp(data.sodiemtntd, 0, CData::kSoDiemTnTd - 1);

    const auto luoi = kertavo::luoiMatCat();
    // A station without a centre row keeps the level of the last one that had it.
    float caodoTim = 0;
    for (const double c : lytrinhTronChung(doc, data, lytrinhCoc, ngoai, giuaCong)) {
        bool coMatCat = false;
        // A curve's apex is one pole: of two stations at its chainage (cc
        // puts one in there) the first carries the curve, the other is straight.
        int dinh = 0;
        for (int k = 1; k <= soCong; ++k)
            if (ganBang(giuaCong[static_cast<size_t>(k)], c)) dinh = k;
        for (int i = 1; i <= soCoc; ++i) {
            const double s = lytrinhCoc[static_cast<size_t>(i)];
            if (ngoai[static_cast<size_t>(i)] || !ganBang(s, c)) continue;
            coMatCat = true;
            doc.laycaodotimduong(doc.tunhien[static_cast<size_t>(i)], caodoTim);
            tep.write(
                nova::dongCoc(doc.tenmatcat[static_cast<size_t>(i)], lv::format("%0.5f ", s),
                              lv::format("%0.5f ", static_cast<double>(caodoTim)),
                              dinh > 0 ? gocCong(doc, data.dc_goc[static_cast<size_t>(dinh)]) : Str(nova::kGocThang)));
            luoi.savetracnganghaihoa(&tep, doc.tunhien[static_cast<size_t>(i)]);
            dinh = 0;
        }
        if (coMatCat) continue;
        for (int k = 1; k <= soCong; ++k) {
            const double lt = giuaCong[static_cast<size_t>(k)];
            if (!ganBang(lt, c)) continue;
            lv::ui::messageBox(nova::thongBaoDinhKhongCoMatCat(c), lv::ui::Buttons::OkCancel);
            tep.write(nova::dongCoc(lv::format("P%d ", k), lv::format("%0.5f ", lt), Str("0.00000"),
                                    gocCong(doc, data.dc_goc[static_cast<size_t>(k)])));
        }
        for (int h = 1; h <= soDiem; ++h) {
            const float lt = data.lytrinhtntd[static_cast<size_t>(h)];
            if (!ganBang(lt, c)) continue;
            tep.write(nova::dongCoc(
                data.tencoctntd[static_cast<size_t>(h)], lv::format("%0.5f ", static_cast<double>(lt)),
                lv::format("%.5f", static_cast<double>(data.caodotntd[static_cast<size_t>(h)])), Str(nova::kGocThang)));
        }
    }
    return tep.close();
}

void httracngangthongso::OnGhiquahaihoa() {
    lv::ui::messageBox(nova::thongBaoTruocKhiGhi());

    Str duongDan;
    if (!lv::ui::fileDialogFor(false, "ntd", Str(nova::kTieuDeGhi), tepGhiCuoi(), duongDan)) return;
    if (!ghiTepNova(duongDan.toUtf8())) baoKhongGhiDuoc(duongDan);
}

namespace {

Str& tepDocCuoi() {
    static Str ten("*.ntd");
    return ten;
}

struct CocDoc {
    Str ten, km, m, tunhien;
};

struct CongDoc {
    float lytrinh = 0;
    double lytrinhDay = 0; // as the row gives it
    Str goc;
    float bankinh = 0;
};

} // namespace

httracngangthongso::KetQuaDocNova httracngangthongso::docTepNova(const std::string& path, Str* vuot) {
    lv::TextFileReader tep(path);
    if (!tep.ok()) return KetQuaDocNova::KhongMo;
    return docNova([&](Str& dong) { return tep.readLine(dong); }, vuot);
}

httracngangthongso::KetQuaDocNova httracngangthongso::docNova(const std::function<bool(Str&)>& docDong, Str* vuot) {
    const CDocData& doc = layCDocData();
    const auto luoi = kertavo::luoiMatCat();
    std::vector<CocDoc> coc(1); // entries from 1, as the records hold them
    int truocCocDau = 0;
    std::vector<CongDoc> cong(1);
    bool layLyTrinhTD = false;
    bool choTD = false;
    float lytrinhtiepdau_tam = 0;
    // The ground of the station being read; a station whose rows do not fit
    // refuses the file once all its rows are counted.
    std::optional<nova::TuNhienCoc> tuNhien;
    const auto vuaKhong = [&] {
        if (!tuNhien || tuNhien->thongBaoQuaNhieu().isEmpty()) return true;
        if (vuot) *vuot = tuNhien->thongBaoQuaNhieu();
        return false;
    };
    // The poles read so far: a block written twice refuses the file.
    nova::CocDaDoc daDoc;
    Str dong;
    int soDong = 0;
    while (docDong(dong)) {
        ++soDong;
        if (dong.find(Str("POLE")) >= 0) {
            if (!vuaKhong()) return KetQuaDocNova::QuaNhieuDiem;
            if (static_cast<int>(coc.size()) >= CDocData::kSoPhanTu) return KetQuaDocNova::QuaNhieuCoc;
            Str loi = nova::loiDongCoc(dong, soDong, doc.lytrinhhetkm(), lv::khoiluong::kKmLonNhat);
            if (loi.isEmpty()) loi = daDoc.them(dong, soDong);
            if (!loi.isEmpty()) {
                if (vuot) *vuot = loi;
                return KetQuaDocNova::LyTrinhHong;
            }
            const nova::DongCoc hang = nova::docDongCoc(dong);
            CocDoc c;
            c.ten = hang.ten;
            if (hang.tiepDau) layLyTrinhTD = choTD = true;
            const double lt = hang.lytrinh;
            int km = 0;
            const double m = doc.doilytrinhrakm(lt, km);
            c.km = lv::format("%d", km);
            c.m = doc.doichuoibo0_2le(static_cast<float>(m));
            const float cf = static_cast<float>(lt);
            if (layLyTrinhTD) {
                lytrinhtiepdau_tam = cf;
                layLyTrinhTD = false;
            }
            tuNhien.emplace(luoi, c.ten, nova::TuNhienCoc::dongTim(luoi, hang.caodo));
            c.tunhien = tuNhien->tunhien();
            const double a = hang.goc;
            coc.push_back(std::move(c));
            // A curve pole at the chainage of the curve before it is that
            // curve's apex again: an earlier build wrote the curve on every
            // station of its apex's chainage.
            if (nova::laDinhCong(a) && !(cong.size() > 1 && ganBang(cong.back().lytrinhDay, lt))) {
                if (static_cast<int>(cong.size()) >= CData::kSoDuongCong) return KetQuaDocNova::QuaNhieuCong;
                CongDoc k;
                k.lytrinh = cf;
                k.lytrinhDay = lt;
                k.goc = doc.doiradiansangdophutgiay(a - nova::kPiFloat);
                if (choTD) {
                    const float hieu = 2.0f * (cf - lytrinhtiepdau_tam);
                    k.bankinh = static_cast<float>(static_cast<double>(hieu) / std::abs(a - nova::kPiFloat));
                    choTD = false;
                }
                cong.push_back(std::move(k));
            }
        } else if (dong.find(Str("TARGET")) >= 0) {
            const Str loi = nova::loiDongDiem(dong, soDong, coc.size() > 1 ? &coc.back().ten : nullptr);
            if (!loi.isEmpty()) {
                if (vuot) *vuot = loi;
                return KetQuaDocNova::LyTrinhHong;
            }
            // A ground row before the first station belongs to none: it is
            // left out (and counted) rather than read as a section of its own.
            if (coc.size() == 1) {
                ++truocCocDau;
                continue;
            }
            const nova::DongDiem diem = nova::docDongDiem(dong);
            tuNhien->them(diem.khoangcach + Str(" \t") + diem.caodo + (diem.danhDau ? Str("*") : Str()) + Str("\r\n"));
            coc.back().tunhien = tuNhien->tunhien();
        }
    }
    if (!vuaKhong()) return KetQuaDocNova::QuaNhieuDiem;

    // Read whole: only now the route takes the stations and curves. Entries
    // the route held before (stations and curves deleted since) leave nothing
    // in them: a new route's values, then what the file gives.
    CDocData& ghiDoc = layCDocData();
    CData& ghiData = layCData();
    ghiDoc.datLaiCacTram();
    lv::tracdoc::datLaiDuongCong(ghiData, *std::make_unique<const CData>());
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
    if (truocCocDau > 0)
        lv::ui::messageBox(lv::format("Tệp có %d dòng TARGET đứng trước dòng POLE đầu tiên.\nCác điểm này không "
                                      "thuộc trắc ngang nào nên không được đọc.",
                                      truocCocDau));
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

    Str duongDan;
    if (lv::ui::fileDialogFor(true, "ntd", Str(nova::kTieuDeDoc), tepDocCuoi(), duongDan)) {
        Str quaNhieuDiem;
        const KetQuaDocNova ketQua = docTepNova(duongDan.toUtf8(), &quaNhieuDiem);
        switch (ketQua) {
            case KetQuaDocNova::Xong: break;
            case KetQuaDocNova::KhongMo: lv::ui::messageBox(lv::ui::Document::cannotOpenMessage(duongDan)); return;
            case KetQuaDocNova::QuaNhieuCoc:
            case KetQuaDocNova::QuaNhieuCong:
            case KetQuaDocNova::QuaNhieuDiem:
            case KetQuaDocNova::LyTrinhHong: {
                const Str vuot = ketQua == KetQuaDocNova::QuaNhieuDiem || ketQua == KetQuaDocNova::LyTrinhHong
                                     ? quaNhieuDiem
                                 : ketQua == KetQuaDocNova::QuaNhieuCoc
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
    doc.baokhongcomatram(doc.capmatramdoclai({}));

    doc.sapxeptracngang();
    hthotroluachotuden().tinhmucsosanh(1, doc.sotracngang, 3.0);

    // The sheets, the profile and the plan drawn anew, each with its dialog
    // and start point.
    veTracNgangRoiTracDoc({"onova", MauLenh::A, "httracngangthongso", "OnDocdulieuhaihoa", -1, -1});
    (void)goiTinhNang({"onova", MauLenh::A, "htbinhdothongso", "vebinhdotutntd", 1, 1});
}
