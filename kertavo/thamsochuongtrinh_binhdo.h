#pragma once
// The plan parameters dialog (19016): scale, origin, chainages, bearing,
// decimals, what the plan draws and writes, where station names and curve
// parameters go, and the font of the plan texts. The same class carries the
// plan geometry helpers; made only to call them, it is never shown.
#include <array>

#include "gdi/logfont.h"
#include "text/str.h"
#include "text/textfile.h"
#include "tracdoc/binhdo.h"
#include "ui/dialog.h"

namespace lv::gdi {
class DC;
}

namespace kertavo {

using lv::Str;

class thamsochuongtrinh_binhdo : public lv::ui::Dialog {
public:
    thamsochuongtrinh_binhdo();

    float lytrinhbatdau = 0;      // 1003
    float lytrinhketthuc = 0;     // 1005
    float toadoxgoc = 0;          // 1009
    float toadoygoc = 0;          // 1012
    float chieudaituyen = 0;      // 1016
    float tylebando = 500;        // 1001
    Str gocdinhhuong;             // 1007
    int sole = 0;                 // 1021, 0..6
    int ghicaodotracngang = 1;    // 1000
    int venoimatduonghienhuu = 1; // 19007
    int veduongdongmuc = 0;       // 19008
    int venoitamgiac = 0;         // 19009
    int ghicaodo = 1;             // 19024
    int ghisothutudiem = 0;       // 19023
    int vediemcaodo = 1;          // 19022
    int ghitendiem = 0;           // 19025
    int ghitencoc = 1;            // 1002
    // Radio flags: 0 this button chosen, 1 another of its group, -1 none yet.
    int vetencocbenphai = -1;    // 1008
    int vetencocbentrai = -1;    // 1006
    int vetencocsole = -1;       // 1010
    float khoangcachtencoc1 = 0; // 1004
    float khoangcachtencoc2 = 0; // 1013
    int ghithongsodinh = 0;      // 1017
    float khoangcachtsdinh2 = 0; // 1037
    float khoangcachtsdinh1 = 0; // 1034
    int vetsdinhbentrai = -1;    // 1022
    int vetsdinhbenphai = -1;    // 1027
    int vechantaluy = 1;         // 19010
    int vevaiduong = 1;          // 19011
    int khongghilytrinhkm = 0;   // 19058; the caller always sets it
    lv::LogFont phongchu{};
    lv::ui::Control* nutfont = nullptr; // 1029

    int DoModal() { return doModal(); }

    static constexpr int kBitmapFont = 19030;

    // pi as the plan geometry holds it: 3.1415927 in single precision.
    static constexpr double pi = lv::tracdoc::kPiBinhDo;

    // Angle text ("30d15'20\"", or decimal degrees) to radians.
    float do_radian(Str goc) const;
    // Radians to an angle text "%dd%d'%d\"" with whole seconds (the
    // fraction of a second is cut off), "-" in front for a negative angle.
    Str doiradian_rado(float rad) const;

    // Route geometry (the core's, with its notices in message boxes): the
    // direction of a line in (0, 2pi], 0 for equal points; an offset turned
    // clockwise from a line; the elements P, T, K/2 of a curve; the slope of
    // a perpendicular; the centre of a curve (n numbers it in the notice);
    // the point at distance d from point 2 toward point 1.
    int tinhgocduongthang(float x1, float y1, float x2, float y2, float& goc) const;
    int tinhtoado(float x1, float y1, float x2, float y2, Str goc, float d, float& dx, float& dy) const;
    void tinhthongsodcnam(float R, Str goc, float L, float& P, float& T, float& K2) const;
    int hesogoccua_dt_vgoc(float x1, float y1, float x2, float y2, float& k) const;
    int tinhtoado_tamduongtron(float ax1, float ay1, float bx1, float by1, float ax2, float ay2, float bx2, float by2,
                               float& x, float& y, int n) const;
    int tinhtoado_khoangcach(float x1, float y1, float x2, float y2, float d, float& x, float& y) const;

    // Fixed notation with 0..5 decimals.
    Str doichuoi(int sole, float v) const;
    // y at x on the line through the two points; 1 when x lies between them.
    // A vertical line gives -1111 and 0.
    int chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y) const;
    // The arc of a curve inside its circle's box, from b to a for a positive
    // angle, else from a to b, in the context's arc direction.
    void veduongcong(lv::gdi::DC* dc, int trai, int tren, int phai, int duoi, int xa, int ya, int xb, int yb,
                     Str goc) const;
    // The spot-height cross: two strokes of 3 units each way.
    void vechuthapdiem(lv::gdi::DC* dc, int x, int y) const;
    // The picture file at its own size with its top left at (x, y).
    void vechuvuilongdoi(lv::gdi::DC* dc, int x, int y, const Str& duongdan) const;

    // A terrain triangle: x1, y1, z1, x2, y2, z2, x3, y3, z3.
    using tamgiac = std::array<float, 9>;

    // Euclidean distance, the square root taken in single precision.
    float khoangcach2diem(float x1, float y1, float x2, float y2) const;
    float tinhkhoangcach(float x1, float y1, float x2, float y2) const;

    // Triangle tests. Results are 1 (yes) or 0 (no).
    int badiem0namtrenduongthang(float tol, float x1, float y1, float x2, float y2, float x3, float y3) const;
    int kt3diemtamgiachople(float tol, float x1, float y1, float x2, float y2, float x3, float y3) const;
    int ktcdcanhtamgiac(float L, float x1, float y1, float x2, float y2, float x3, float y3) const;
    int haiduongthanggiaonhau(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) const;
    int duongthangcattamgiac(float x1, float y1, float x2, float y2, float xa, float ya, float xb, float yb, float xc,
                             float yc) const;
    // 1 when an edge of one crosses an edge of the other; tot receives the
    // triangle whose longest side is shorter (the first on a tie) either way.
    int haitamgiaccatnhau(const tamgiac& t1, const tamgiac& t2, tamgiac& tot) const;
    int yxnamngoaitamgiac(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3) const;
    int haitamgiackhongtrungnhau(Str record1, Str record2) const;
    // Triangle record: number, then the nine reals, tab separated.
    static Str chuoitamgiac(int so, const tamgiac& t);
    void savetamgiac(lv::TextFileWriter& file, int so, const tamgiac& t) const;
    void phantichchuoitamgiac(Str record, tamgiac& t) const;

    // Contours: the piece of level z inside one triangle, end-point matching,
    // and the records of the two contour files.
    int tinhduongdmtrongtamgiac(float z, float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                                float z3, float& xa, float& ya, float& xb, float& yb) const;
    int kiemduocdiemnoi(float tol, float x, float y, float x1, float y1, float x2, float y2, float& xn,
                        float& yn) const;
    static Str chuoidongmuc2(float z, float x1, float y1, float x2, float y2);
    static Str chuoidongmucmoi(float z);
    static Str chuoidiemdongmuc(float z, float x, float y);
    void savediemdongmuc2(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2) const;
    void savediemdongmucdautien(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2) const;
    void savediemdongmuc(lv::TextFileWriter& file, float z, float x, float y) const;
    void phantichchuoidongmuc(Str record, int& z10, float& x1, float& y1, float& x2, float& y2) const;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;

    void OnRadioVetencocbenphai();
    void OnRadioVetencocbentrai();
    void OnRadioVetencocsole();
    void OnRadioVetsdinhbenphai();
    void OnRadioVetsdinhbentrai();
    void OnClickedButtonfont();

private:
    // Reads the controls, marks `chosen` 0 and the rest of its group 1, writes back.
    void chonNut(int* chosen, std::initializer_list<int*> group);
};

} // namespace kertavo
