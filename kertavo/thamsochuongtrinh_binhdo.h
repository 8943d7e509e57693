#pragma once
// The plan-parameters form, carrier of the plan geometry helpers. So far it
// holds the angle-text conversions.
#include <array>

#include "text/str.h"
#include "text/textfile.h"

namespace kertavo {

using lv::Str;

class thamsochuongtrinh_binhdo {
public:
    thamsochuongtrinh_binhdo() = default;
    virtual ~thamsochuongtrinh_binhdo() = default;

    // pi as the plan geometry holds it: 3.1415927 in single precision.
    static constexpr double pi = static_cast<double>(3.1415927f);

    // Angle text ("30d15'20\"", or decimal degrees) to radians.
    float do_radian(Str goc) const;
    // Radians to an angle text "%dd%d'%d\"" with whole seconds (the
    // fraction of a second is cut off), "-" in front for a negative angle.
    Str doiradian_rado(float rad) const;

    // A terrain triangle: x1, y1, z1, x2, y2, z2, x3, y3, z3.
    using tamgiac = std::array<float, 9>;

    // Euclidean distance, the square root taken in single precision.
    float khoangcach2diem(float x1, float y1, float x2, float y2) const;
    float tinhkhoangcach(float x1, float y1, float x2, float y2) const;

    // Triangle tests. Results are 1 (yes) or 0 (no).
    int badiem0namtrenduongthang(float tol, float x1, float y1, float x2, float y2, float x3,
                                 float y3) const;
    int kt3diemtamgiachople(float tol, float x1, float y1, float x2, float y2, float x3,
                            float y3) const;
    int ktcdcanhtamgiac(float L, float x1, float y1, float x2, float y2, float x3, float y3) const;
    int haiduongthanggiaonhau(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                              float y4) const;
    int duongthangcattamgiac(float x1, float y1, float x2, float y2, float xa, float ya, float xb,
                             float yb, float xc, float yc) const;
    // 1 when an edge of one crosses an edge of the other; tot receives the
    // triangle whose longest side is shorter (the first on a tie) either way.
    int haitamgiaccatnhau(const tamgiac& t1, const tamgiac& t2, tamgiac& tot) const;
    int yxnamngoaitamgiac(float px, float py, float x1, float y1, float x2, float y2, float x3,
                          float y3) const;
    int haitamgiackhongtrungnhau(Str record1, Str record2) const;
    // Triangle record: number, then the nine reals, tab separated.
    static Str chuoitamgiac(int so, const tamgiac& t);
    void savetamgiac(lv::TextFileWriter& file, int so, const tamgiac& t) const;
    void phantichchuoitamgiac(Str record, tamgiac& t) const;

    // Contours: the piece of level z inside one triangle, end-point matching,
    // and the records of the two contour files.
    int tinhduongdmtrongtamgiac(float z, float x1, float y1, float z1, float x2, float y2,
                                float z2, float x3, float y3, float z3, float& xa, float& ya,
                                float& xb, float& yb) const;
    int kiemduocdiemnoi(float tol, float x, float y, float x1, float y1, float x2, float y2,
                        float& xn, float& yn) const;
    static Str chuoidongmuc2(float z, float x1, float y1, float x2, float y2);
    static Str chuoidongmucmoi(float z);
    static Str chuoidiemdongmuc(float z, float x, float y);
    void savediemdongmuc2(lv::TextFileWriter& file, float z, float x1, float y1, float x2,
                          float y2) const;
    void savediemdongmucdautien(lv::TextFileWriter& file, float z, float x1, float y1, float x2,
                                float y2) const;
    void savediemdongmuc(lv::TextFileWriter& file, float z, float x, float y) const;
    void phantichchuoidongmuc(Str record, int& z10, float& x1, float& y1, float& x2,
                              float& y2) const;
};

} // namespace kertavo
