#pragma once
// What the cross-section sheets' tests read of a saved drawing: each entity as
// a text, the sheets by their outer frames, the cells by their top frame
// lines, and the notices a redraw prints of the user's cells.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/selection.h"
#include "lvrhost_chay.h"
#include "plugin_tuyen1.h"
#include "temp_dir.h"
#include "text/format.h"
#include "tuyen_khaosat.h"

namespace tolai {

using lv::Str;
using namespace lv::cad;
namespace fs = std::filesystem;

// A way sheet_marks.py damages the route's records of the sheets, by name.
struct HongGhiNhan {
    const char* ten;
    std::vector<std::string> hong;
};

// The notice naming cells it cannot tell the program's from the user's copies.
inline const std::string kThongBaoChuaRo =
    "Không phân biệt được các bản vẽ trắc ngang sau do chương trình vẽ hay do bạn chép";
inline const std::string kThongBaoNgoai =
    "Các bản vẽ trắc ngang sau nằm ngoài các tờ trắc ngang chương trình vẽ, được giữ nguyên với số liệu cũ: ";

struct HinhChuNhat {
    double x1, y1, x2, y2; // left, bottom, right, top
    bool chua(const Point3d& p) const {
        return p.x >= x1 - 1e-6 && p.x <= x2 + 1e-6 && p.y >= y1 - 1e-6 && p.y <= y2 + 1e-6;
    }
};

// Each entity of a saved drawing as a text: kind, layer, defining points to
// 1e-4, text, the cell's mark. Handles and order aside. With trong, only
// those whose points all lie in one of its rectangles.
inline std::multiset<std::string> doiTuong(const fs::path& dxf, const std::vector<HinhChuNhat>& trong = {}) {
    std::multiset<std::string> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const auto* e = db->peekAs<Entity>(id);
        if (!e || e->isErased()) continue;
        const std::vector<Point3d> diem = entityPoints(*e);
        if (!trong.empty() && std::none_of(trong.begin(), trong.end(), [&](const HinhChuNhat& h) {
                return !diem.empty() &&
                       std::all_of(diem.begin(), diem.end(), [&](const Point3d& p) { return h.chua(p); });
            }))
            continue;
        std::string s = e->dxfName().toUtf8() + "|" + e->layer().toUtf8() + "|";
        for (const Point3d& p : diem) s += lv::format("%.4f,%.4f;", p.x, p.y).toUtf8();
        if (const auto* t = cast<Text>(e)) s += "|" + t->text.toUtf8();
        for (const TypedValue& v : e->xData(Str("LYTRINHTN")))
            if (v.str()) s += "|" + v.str()->toUtf8();
        ra.insert(s);
    }
    return ra;
}

// What one set holds that the other does not, for a failure's message.
inline std::string khac(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
    std::vector<std::string> chi;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(chi));
    std::string s = std::to_string(chi.size()) + " only in the first:";
    for (std::size_t k = 0; k < chi.size() && k < 8; ++k) s += "\n  " + chi[k];
    return s;
}

// The sheets of a saved drawing from their outer frames (four lines a
// sheet: top, bottom, left, right), in drawing order.
inline std::vector<HinhChuNhat> cacTo(const fs::path& dxf) {
    std::vector<HinhChuNhat> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    std::vector<const Line*> khung;
    for (const ObjectId id : db->modelSpace())
        if (const auto* l = db->peekAs<Line>(id); l && l->layer() == Str("LVRKHUNGNGOAITNTKT1")) khung.push_back(l);
    for (std::size_t k = 0; k + 3 < khung.size(); k += 4)
        ra.push_back({khung[k]->start.x, khung[k + 1]->start.y, khung[k]->end.x, khung[k]->start.y});
    return ra;
}

// A rectangle moved by (dx, dy).
inline HinhChuNhat doi(const HinhChuNhat& h, double dx, double dy) {
    return {h.x1 + dx, h.y1 + dy, h.x2 + dx, h.y2 + dy};
}

// The middle of the top frame line of each drawn cell, by its station's
// chainage, in drawing order; within the rectangle when given; of route 1's
// cells or of those of the route whose cells' frames are on lop.
struct DinhO {
    double c;
    Point3d p;
    std::string ten; // as the notices name the station: "Km0+20"
    double nua;      // half the line's length
};
inline std::vector<DinhO> dinhCacO(const fs::path& dxf, const HinhChuNhat* trong = nullptr,
                                   const char* lop = "LVRKHUNGTRONGTNTKT1") {
    std::vector<DinhO> ra;
    const auto db = readDxf(Str(dxf.string()));
    if (!db) return ra;
    for (const ObjectId id : db->modelSpace()) {
        const auto* l = db->peekAs<Line>(id);
        if (!l || l->layer() != Str(lop) || l->start.y != l->end.y) continue;
        const ValueList dau = l->xData(Str("LYTRINHTN"));
        if (dau.size() < 3 || !dau[1].str() || !dau[2].str()) continue;
        const Point3d giua{(l->start.x + l->end.x) / 2, l->start.y, 0};
        if (trong && !trong->chua(giua)) continue;
        const double c = lvtest::lytrinhCua(*dau[1].str(), *dau[2].str());
        const auto it = std::find_if(ra.begin(), ra.end(), [&](const DinhO& d) {
            return std::abs(d.c - c) < 1e-6 && std::abs(d.p.x - giua.x) < 1;
        });
        if (it == ra.end())
            ra.push_back({c, giua, "Km" + dau[1].str()->toUtf8() + "+" + dau[2].str()->toUtf8(),
                          std::abs(l->end.x - l->start.x) / 2});
        else if (giua.y > it->p.y) {
            it->p = giua;
            it->nua = std::abs(l->end.x - l->start.x) / 2;
        }
    }
    return ra;
}

inline std::string diem(const Point3d& p) { return lv::format("%.4f,%.4f\n", p.x, p.y).toUtf8(); }

// The design level route 1's record gives each station, by chainage.
inline std::map<double, std::string> caoDo(const fs::path& dxf) {
    lvtest::DocLai doc(dxf);
    std::map<double, std::string> ra;
    const CDocData& d = doc.d();
    for (int i = 1; i <= d.sotracngang; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ra[lvtest::lytrinhCua(d.lytrinhkm[k], d.lytrinhm[k])] = d.caodothietke[k].toUtf8();
    }
    return ra;
}

// tn as a user runs it on the stored settings and start point: every sheet again.
inline const std::string kTn = "tn\n@dialog 142 ok\n0,-1000\n";

// How many times s stands in ra.
inline std::size_t soLan(const std::string& ra, const std::string& s) {
    std::size_t n = 0;
    for (std::size_t k = ra.find(s); k != std::string::npos; k = ra.find(s, k + 1)) ++n;
    return n;
}

inline const std::string kThongBaoDuoi = "Các tờ trắc ngang chương trình vừa vẽ nằm đè lên các bản vẽ trắc ngang sau, "
                                         "được giữ nguyên với số liệu cũ: ";

// The top frame line of the station at chainage c; null where none is.
inline const DinhO* dinhTai(const std::vector<DinhO>& dinh, double c) {
    const auto o = std::find_if(dinh.begin(), dinh.end(), [c](const DinhO& d) { return std::abs(d.c - c) < 1e-6; });
    return o == dinh.end() ? nullptr : &*o;
}
// Not of a list that goes at the end of the statement.
const DinhO* dinhTai(std::vector<DinhO>&& dinh, double c) = delete;

// The cell of the station at chainage c: its top frame line's ends, down by
// a cell's height (the nearest two cells of a column stand apart).
inline HinhChuNhat oCua(const std::vector<DinhO>& dinh, double c) {
    const DinhO* o = dinhTai(dinh, c);
    if (!o) return {0, 0, -1, -1};
    double cao = 1e300;
    for (const DinhO& a : dinh)
        for (const DinhO& b : dinh)
            if (std::abs(a.p.x - b.p.x) < 1e-6 && a.p.y > b.p.y + 1e-6) cao = std::min(cao, a.p.y - b.p.y);
    return {o->p.x - o->nua, o->p.y - cao, o->p.x + o->nua, o->p.y};
}

// What a holds beyond b (b's taken out once each), and a with b added.
inline std::multiset<std::string> tru(std::multiset<std::string> a, const std::multiset<std::string>& b) {
    for (const std::string& e : b)
        if (const auto it = a.find(e); it != a.end()) a.erase(it);
    return a;
}
inline std::multiset<std::string> cong(std::multiset<std::string> a, const std::multiset<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// How many of the entities of a stand in b.
inline std::size_t conLai(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
    std::vector<std::string> chung;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(chung));
    return chung.size();
}

// The last part of what a run printed, for a failure's message.
inline std::string duoi(const std::string& ra) { return ra.substr(ra.size() > 3000 ? ra.size() - 3000 : 0); }

// The worked terrain job, cut and its sheets drawn at (0, -1000), made once
// for each suite (Ten names it and its folder): the drawing goc(), files
// beside it, and ezdxf's window copy, move or erase of a drawing as another
// CAD program makes them.
template <class Ten>
class BanVeViDu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = lvtest::processTempDir() / Ten::kThuMuc;
        fs::create_directories(dir_);
        const std::string made = lvtest::ghiBanVeKhaoSat(dir_ / "khaosat.dxf");
        if (made.find("OK") == std::string::npos) {
            loi_ = made;
            return;
        }
        ra_ = lvtest::chayLvrhost(lvtest::kDungTuyenKhaoSat + lvtest::bdtntdKhaoSat(20) + "SAVEAS " +
                                      (dir_ / "goc.dxf").string() + "\n",
                                  (dir_ / "khaosat.dxf").string());
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override {
        if (loi_.find("No module named") != std::string::npos) GTEST_SKIP() << loi_;
        ASSERT_TRUE(loi_.empty()) << loi_;
        ASSERT_TRUE(fs::exists(goc())) << ra_;
    }
    static fs::path goc() { return dir_ / "goc.dxf"; }
    static fs::path tep(const std::string& ten) { return dir_ / ten; }
    static std::string luu(const std::string& ten) { return "SAVEAS " + tep(ten).string() + "\n"; }
    // What a run of the script on banVe saves as ra, and what it printed.
    static std::string chay(const std::string& lenh, const fs::path& banVe, const std::string& ra) {
        const std::string in = lvtest::chayLvrhost(lvtest::kChonTuyen1 + lenh + luu(ra), banVe.string());
        EXPECT_TRUE(fs::exists(tep(ra))) << duoi(in);
        return in;
    }
    static std::string tapLenh(const std::string& ten) {
        return std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/" + ten;
    }
    // copy_window.py: the window h, a margin of 0.01 around it, moved by (dx, dy).
    static void chep(const fs::path& vao, const fs::path& ra, const HinhChuNhat& h, double dx, double dy,
                     const std::vector<std::string>& them = {}) {
        std::vector<std::string> thamSo{vao.string(),
                                        ra.string(),
                                        lv::format("%.6f", h.x1 - 0.01).toUtf8(),
                                        lv::format("%.6f", h.y1 - 0.01).toUtf8(),
                                        lv::format("%.6f", h.x2 + 0.01).toUtf8(),
                                        lv::format("%.6f", h.y2 + 0.01).toUtf8(),
                                        lv::format("%.6f", dx).toUtf8(),
                                        lv::format("%.6f", dy).toUtf8()};
        thamSo.insert(thamSo.end(), them.begin(), them.end());
        const std::string py = lvtest::runPythonFile(tapLenh("copy_window.py"), thamSo);
        ASSERT_EQ(py.substr(0, 3), "OK ") << py;
    }
    // A script of tests/plugin/scripts run on vao, writing ra: "OK" asked of it.
    static void chayTapLenh(const std::string& ten, const fs::path& vao, const fs::path& ra,
                            const std::vector<std::string>& cach) {
        std::vector<std::string> thamSo{vao.string(), ra.string()};
        thamSo.insert(thamSo.end(), cach.begin(), cach.end());
        const std::string py = lvtest::runPythonFile(tapLenh(ten), thamSo);
        ASSERT_EQ(py.substr(0, 3), "OK ") << py;
    }
    // The drawing as another program's writer saves it (other_writer.py).
    static void vietLai(const fs::path& vao, const fs::path& ra, const std::vector<std::string>& cach) {
        chayTapLenh("other_writer.py", vao, ra, cach);
    }
    // The route's records of the sheets rewritten (sheet_marks.py).
    static void sua(const fs::path& vao, const fs::path& ra, const std::vector<std::string>& cach) {
        chayTapLenh("sheet_marks.py", vao, ra, cach);
    }
    // The commands run in turn from banVe, each on what the one before
    // saved (as ra_1.dxf, ra_2.dxf, ...): after each, every entity of giu
    // stands and the drawing holds muon, no more, no less; kiem is then
    // given what the command printed.
    static void quaLenh(const fs::path& banVe, const std::vector<std::string>& lenh, const std::string& ra,
                        const std::multiset<std::string>& giu, const std::multiset<std::string>& muon,
                        const std::function<void(const std::string&)>& kiem = {}) {
        fs::path truoc = banVe;
        for (std::size_t k = 0; k < lenh.size(); ++k) {
            SCOPED_TRACE(lenh[k]);
            const std::string ten = ra + "_" + std::to_string(k + 1) + ".dxf";
            const std::string in = chay(lenh[k], truoc, ten);
            const std::multiset<std::string> co = doiTuong(tep(ten));
            EXPECT_EQ(conLai(giu, co), giu.size()) << khac(giu, co);
            EXPECT_TRUE(co == muon) << khac(co, muon) << "\n" << khac(muon, co);
            if (kiem) kiem(in);
            truoc = tep(ten);
        }
    }

    static inline fs::path dir_;
    static inline std::string loi_, ra_;
};

} // namespace tolai
