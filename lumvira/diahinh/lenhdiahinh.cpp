// Terrain commands of the project document: the triangle mesh over the
// sections' natural ground and the plan's spot heights, and the contours
// traced through it into the two contour files of the working folder.
#include "diahinh/lenhdiahinh.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "diahinh/chodoi.h"
#include "diahinh/duongdongmuc.h"
#include "diahinh/luoitamgiac.h"
#include "dlgveduongdongmuc.h"
#include "lumviradoc.h"
#include "luotsua.h"
#include "text/textfile.h"
#include "ui/prompt.h"

using lv::Str;
namespace bd = lv::diahinh;

namespace {

// The document's arrays are indexed from 1 by int counters; z makes the conversion to size_t
// explicit.
constexpr size_t z(int i) { return static_cast<size_t>(i); }

const char* const kQuaLon = "File của bạn quá lớn, bạn cắt ra để chạy phần này\n";

void baoDung(const Str& text) { lv::ui::messageBox(text, lv::ui::Buttons::Ok, lv::ui::Icon::Error); }

} // namespace

namespace lumvira {

namespace diahinh {

namespace {

constexpr DongLenh kBang[] = {
    {.id = kLuoiTamGiac,
     .taiLieu = &ClumviraDoc::OnBinhdoTinhtoanluoitamgiac,
     .chu = "Tín&h Toán Bố Trí Lưới Tam Giác",
     .hinh = 408,
     .nhac = "Tính toán bố trí lưới tam giác trước khi vẽ đường đồng mức\nLưới tam giác"},
    // The image resource of the contours is the command's own id.
    {.id = kDuongDongMuc,
     .taiLieu = &ClumviraDoc::OnBinhdoTinhtoanduongdongmuc,
     .chu = "&Tính Toán Đường Đồng Mức\tCtrl+T",
     .phim = {"Ctrl+T"},
     .hinh = kDuongDongMuc,
     .nhac = "Buộc chương trình tính toán đường đồng mức, nhấn Ctrl+T\nĐường đồng mức"},
};

} // namespace

BangLenh bangLenh() { return kBang; }

} // namespace diahinh

std::vector<lv::ui::MenuEntry> muclenhdiahinh() {
    return {lv::ui::menuPopup(Str("Đường Đồng &Mức"),
                              mucLenh(diahinh::bangLenh(), {diahinh::kLuoiTamGiac, diahinh::kDuongDongMuc}))};
}

} // namespace lumvira

void ClumviraDoc::ganlenhdiahinh() { lumvira::dangKyLenh(lumvira::diahinh::bangLenh(), *this); }

// Works in two stages: the points and their height range are collected first, so the dialog can
// show the range, and the triangles are built only after OK. On Cancel the old triangles, spacing
// and flags stay, but the point list and the height range are already the new ones.
void ClumviraDoc::OnBinhdoTinhtoanluoitamgiac() {
    lumvira::LuotSua sua(*this);
    // The stations' plan positions, as the plan sheet would draw them now.
    tinhtoadotuyen();
    kertavo::dlgveduongdongmuc f;
    // The limits start crossed so that the first point replaces both: a first height of 12.5 sets
    // both to 12.5, and a second of 9.0 then lowers only the minimum. With no points they stay at
    // -1000 and 3000.
    f.caodolonnhat = -1000.0f;
    f.caodonhonhat = 3000.0f;

    sodiemtamgiac = 0;
    bool daobao = false;
    // Points beyond the list are refused with one notice for the run.
    auto them = [&](float x, float y, float zz) {
        if (sodiemtamgiac >= bd::kToiDaDiemTamGiac) {
            if (!daobao) baoDung(Str(kQuaLon) + Str(" Số điểm cao độ vượt quá giới hạng >12510 điểm.\nCảm ơn."));
            daobao = true;
            return false;
        }
        // Points are stored from 1, so the count is raised before it serves as the index, and the
        // last slot filled is kToiDaDiemTamGiac.
        ++sodiemtamgiac;
        diemtg_x[z(sodiemtamgiac)] = x;
        diemtg_y[z(sodiemtamgiac)] = y;
        diemtg_z[z(sodiemtamgiac)] = zz;
        f.caodonhonhat = std::min(f.caodonhonhat, zz);
        f.caodolonnhat = std::max(f.caodolonnhat, zz);
        return true;
    };
    for (int i = 1; i <= sotracngang; ++i) {
        // The callback cannot end the walk over a section, so day makes it ignore the rest after a
        // refusal. The next section starts afresh, but with the list full its first point is
        // refused at once, and daobao keeps that quiet.
        bool day = false;
        bd::diemtunhienmatcat(tunhien[z(i)], tuyen_x[z(i)], tuyen_y[z(i)], tuyen_goc[z(i)],
                              [&](float x, float y, float zz) {
                                  if (!day && !them(x, y, zz)) day = true;
                              });
    }
    for (int k = 1; k <= sodiemcaodobd; ++k) them(cdbd_x[z(k)], cdbd_y[z(k)], cdbd_caodo[z(k)]);
    caodonhonhat = f.caodonhonhat;
    caodolonnhat = f.caodolonnhat;

    f.khoangdongmuccm = khoangdongmuccm;
    f.chieudaicanhtoida = canhtamgiacmax;
    if (f.DoModal() == lv::ui::IdOk) {
        sotamgiac = 0;
        khoangdongmuccm = f.khoangdongmuccm;
        canhtamgiacmax = f.chieudaicanhtoida;
        {
            lumvira::ChoDoi cho;
            std::vector<bd::DiemDiaHinh> diem;
            diem.reserve(z(sodiemtamgiac));
            for (int i = 1; i <= sodiemtamgiac; ++i) diem.push_back({diemtg_x[z(i)], diemtg_y[z(i)], diemtg_z[z(i)]});
            std::vector<bd::DiemTuyen> tuyen;
            for (int s = 1; s <= sotracngang; ++s) tuyen.push_back({tuyen_x[z(s)], tuyen_y[z(s)]});
            const bd::LuoiTamGiac luoi = bd::bolotamgiac(diem, tuyen, canhtamgiacmax);
            // A count above 0 only brings up the notice; the triangles in luoi.ds are stored all
            // the same.
            if (luoi.sotamgiacbotran > 0)
                baoDung(Str(kQuaLon) + Str(" Số tam giác được bố trí vượt quá giới hạng.\nCảm ơn."));
            for (const bd::tamgiac& t : luoi.ds) {
                const size_t i = z(++sotamgiac);
                // A triangle is nine floats, x, y and z of each corner in turn, so the second
                // corner starts at t[3].
                tg_x1[i] = t[0], tg_y1[i] = t[1], tg_z1[i] = t[2];
                tg_x2[i] = t[3], tg_y2[i] = t[4], tg_z2[i] = t[5];
                tg_x3[i] = t[6], tg_y3[i] = t[7], tg_z3[i] = t[8];
            }
            // datinhluoitamgiac opens the contour command. The other two flags work as a switch:
            // here the mesh is on and the contours off, and the contour command sets them the
            // other way round.
            datinhluoitamgiac = 1;
            veluoitamgiac = 1;
            vedongmuc = 0;
        }
    }
}

void ClumviraDoc::OnBinhdoTinhtoanduongdongmuc() {
    lumvira::LuotSua sua(*this);
    kertavo::dlgveduongdongmuc f;
    f.caodonhonhat = caodonhonhat;
    f.caodolonnhat = caodolonnhat;
    if (datinhluoitamgiac == 0) {
        baoDung(Str("Tính toán bố trí lưới tam giác trước khi \"Tính đường toán đường đồng mức\".\nCảm ơn."));
    } else {
        f.khoangdongmuccm = khoangdongmuccm;
        f.chieudaicanhtoida = canhtamgiacmax;
        // The files are written only after OK, and a failed write returns before the two flags
        // below are changed.
        if (f.DoModal() == lv::ui::IdOk && !vedongmucvaofile(f.caodonhonhat, f.caodolonnhat, f.khoangdongmuc,
                                                             f.khoangdongmuccm, f.chieudaicanhtoida)) {
            sua.khongDoi();
            return;
        }
    }
    vedongmuc = 1;
    veluoitamgiac = 0;
}

bool ClumviraDoc::vedongmucvaofile(float thap, float cao, float buoc, int buoccm, float canh) {
    lumvira::ChoDoi cho;
    khoangdongmuccm = buoccm;
    canhtamgiacmax = canh;
    const Str thumuc = thumucluutam();
    const std::filesystem::path goc(thumuc.toUtf8());
    const Str tendoan = Str::fromUtf8((goc / "dongmuc.txt").string());
    const Str tenduong = Str::fromUtf8((goc / "vedongmuc.txt").string());
    lv::TextFileWriter doan(tendoan.toUtf8());
    lv::TextFileWriter duong(tenduong.toUtf8());
    // With an empty folder the paths are bare file names in the current directory, so that counts
    // as a failure even when both files open. The notice names dongmuc.txt if that one did not
    // open, otherwise vedongmuc.txt.
    if (thumuc.isEmpty() || !doan.ok() || !duong.ok()) {
        lv::ui::cannotWrite(cannotSaveMessage(doan.ok() ? tenduong : tendoan));
        return false;
    }
    std::vector<bd::tamgiac> tg;
    // A negative count would become a huge size_t in reserve, so it is raised to 0.
    tg.reserve(z(std::max(sotamgiac, 0)));
    for (int i = 1; i <= sotamgiac; ++i)
        tg.push_back({tg_x1[z(i)], tg_y1[z(i)], tg_z1[z(i)], tg_x2[z(i)], tg_y2[z(i)], tg_z2[z(i)], tg_x3[z(i)],
                      tg_y3[z(i)], tg_z3[z(i)]});
    const bd::KetQuaDongMuc kq =
        bd::veduongdongmuc(tg, bd::mucdongmucdautien(thap, buoc), cao, buoc, doan, duong, [](float) {
            baoDung(Str(kQuaLon) +
                    Str("Số đường đồng mức trong tam giác lớn hon 2000 điểm, vượt quá giới hạng.\nCảm ơn."));
        });
    // This gives a notice but is not a failure: the files are still closed, and the result depends
    // on that alone.
    if (kq.hetmuc) baoDung(Str(kQuaLon) + Str("Số mức đường đồng mức vượt quá giới hạng.\nCảm ơn."));
    // Both files are closed whatever the other gives. The first result is kept in ghidoan because
    // joining the two calls with || would skip the second after a failure. If both fail, the
    // notice names dongmuc.txt.
    const bool ghidoan = doan.close();
    if (!duong.close() || !ghidoan) {
        lv::ui::cannotWrite(cannotSaveMessage(ghidoan ? tenduong : tendoan));
        return false;
    }
    return true;
}
