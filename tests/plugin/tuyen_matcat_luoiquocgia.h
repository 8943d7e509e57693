#pragma once
// The road of tuyen_luoiquocgia.h staked (cn, dmb, psc every 20 m) and its
// sections cut from the survey by bdtntd, 20 m each side with a row every
// 5 m; the sheets, the profile and the plan drawn below the survey.
#include <string>

#include "text/format.h"
#include "tuyen_luoiquocgia.h"

namespace lvtest {

// A point at (x, y) from the survey's origin.
inline std::string diemLuoi(double x, double y, DiemLuoi goc = kGocLuoiQuocGia) {
    return lv::format("%.4f,%.4f\n", goc.x + x, goc.y + y).toUtf8();
}

// bdtntd up to the given step: its dialog 108 and the boundary, picked on its
// west edge between two spot heights; then the sheets (dialog 142 and their
// point), the profile (dialog 131 and its point) and the plan (its point and
// dialog 19005), each answered by the text given for it.
struct BuocBdtntd {
    std::string tracNgang = "@dialog 142 ok\n" + diemLuoi(0, -1000);
    std::string tracDoc = "@dialog 131 ok\n" + diemLuoi(0, -3000);
    std::string binhDo = diemLuoi(2000, 0) + "@dialog 19005 ok\n";
};
// With coTram, the stations in memory are replaced after the question.
inline std::string bdtntdLuoiQuocGia(const BuocBdtntd& b = {}, bool coTram = false) {
    return std::string("bdtntd\n") + (coTram ? "@ok\n" : "") +
           "@dialog 108 type 1071 20 type 1072 20 check 119 1 type 1073 5 check 118 0 ok\n" + diemLuoi(-20, 105) +
           b.tracNgang + b.tracDoc + b.binhDo;
}

} // namespace lvtest
