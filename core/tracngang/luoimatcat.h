#pragma once
// The cross-section text grids (natural ground, pavement, layers, shoulder
// strengthening), the number texts and the plane geometry every part of both
// programs works them with. No window: the grid operations speak through the
// callbacks their owner passes in, and the cross-section form derives from
// this class to give its handlers the same methods.
#include "chung/thongbao.h"
#include "text/str.h"
#include "tracngang/quytacluoi.h"

namespace lv {
class TextFileWriter;
}

namespace lv::tracngang {

class LuoiMatCat {
public:
    // thongbao shows a notice; hoi asks a question whose answer the operation
    // does not wait for (the programs show it with OK and Cancel). An empty
    // hoi speaks through thongbao; an empty thongbao keeps quiet.
    explicit LuoiMatCat(QuyTacLuoi luoi = QuyTacLuoi::chuongTrinh(), ThongBao thongbao = {}, ThongBao hoi = {});

    // ---- natural-ground grid ----
    Str xulychuoitunhien(Str chuoi) const;
    Str sapxepchuoinho_lon(Str chuoi) const;
    int chentimduong(Str chuoi, Str& ketqua) const;
    Str dichtimchuoi(Str chuoi, float d) const;
    Str nangcaodochuoi(Str chuoi, float dz) const;
    int tinhcaodotrenchuoiTN(float x, Str chuoi, Str& z) const;
    void laycaodotimduong(Str chuoi, float& z) const;
    // The most rows a grid holds, empty rows included; the operations that
    // write a grid drop the rows beyond it.
    static constexpr int soDongToiDa = 98;
    // Why a natural-ground grid as typed cannot be taken whole: a point row
    // whose offset or elevation is no number, or a point row beyond the
    // capacity. Empty when every row can be kept.
    Str kiemtrachuoitunhien(const Str& chuoi) const;
    // The capacity part of that check alone.
    Str kiemtrasodongtunhien(const Str& chuoi) const;

    // ---- pavement, layer and strengthening grids ----
    Str xulychuoimatduong(Str chuoi) const;
    // The plug-in's pavement codes (QuyTacLuoi::maMatDuongTrinhCam).
    Str xulychuoimatduongTrinhCam(Str chuoi) const;
    Str xulychuoivlmrvlmd(Str chuoi) const;
    Str xulychuoigiacole(Str chuoi) const;

    // ---- number texts ----
    Str doichuoi(int sole, float v) const;
    Str doichuoibo0(float v) const;
    Str doichuoibo0(int sole, float v) const;
    Str doichuoibo0(int sole, Str v) const;

    // ---- plane geometry; -1111 marks a missing point ----
    static constexpr float khongco = -1111.0f;
    int chotoadox_tinhcaodoy(float x, float x1, float y1, float x2, float y2, float& y) const;
    int chotoadox_tinhcaodoy_st(float x, Str dong1, Str dong2, float& y) const;
    int chogiaodiemgiua(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                        float& y) const;
    int chogiaodiemtrai(float m, float xA, float yA, float x1, float y1, float x2, float y2, float& x, float& y) const;
    int chogiaodiemphai(float m, float xA, float yA, float x1, float y1, float x2, float y2, float& x, float& y) const;
    int chogiaodiemx_ranhtrai(float m, float caodo, float xA, float yA, float& x, float& y) const;
    int chogiaodiemx_ranhphai(float m, float caodo, float xA, float yA, float& x, float& y) const;
    int hamvethuuco(float gioihan, float x1, float y1, float x2, float y2, float& goc) const;
    int tinhkhoiluong(float x1, float x2, float a1, float a2, float b1, float b2, float& s1, float& s2) const;
    Str tinhmmaidoc(float i) const;
    int dodocthietke(float i, Str& m) const;

    // ---- NovaTDN exchange ----
    // Writes the "TARGETL" and "TARGETR" rows of one natural-ground grid:
    // left points from the centre outward, then right points in grid order.
    void savetracnganghaihoa(lv::TextFileWriter* file, Str chuoi) const;

    const QuyTacLuoi& quyTacLuoi() const { return luoi_; }

private:
    QuyTacLuoi luoi_;
    ThongBao thongbao_;
    ThongBao hoi_;

    void baoTin(const char* text) const;
    void hoiLai(const char* text) const;
};

} // namespace lv::tracngang
