#pragma once
// The mode flags of the profile and the plan, each 1 while its mode is on. The
// rows of the mode table (suachuot/chedosua.cpp) name them; the sheets read
// them only through the table (danhdau.h).

namespace lumvira {

// The profile's modes; the sheet marks, on the screen only, every item the
// modes that are on can pick.
struct CheDoSuaTracDoc {
    // Modes that create items at the click (nothing to mark).
    int dangtaoduongtunhien = 0, dangtaoduongthietke = 0, dangtaomucsosanh = 0;
    int dangtaoduongthietkecodieuchinh = 0, dangtaoduongtunhiencodieuchinh = 0;
    int dangtaoduongcongnam = 0, dangvietchu = 0, dangtaovitricongtrinh = 0, dangtaoduongthang = 0;
    int dangtaoranhbentrai = 0, dangtaoranhbenphai = 0, dangtaohogacongdoc = 0;
    // Modes that pick an item.
    int dangsuadodocongcong = 0;
    int dangsuahogacongdoc = 0, dangxoahogacongdoc = 0;
    int dangsuaranhbenphai = 0, dangxoaranhbenphai = 0;
    int dangsuaranhbentrai = 0, dangxoaranhbentrai = 0;
    int dangdichuyenduongthietke = 0, dangxoaduongthietke = 0, dangduongcongdung = 0, dangsuaduongthietke = 0;
    int dangdichuyenduongtunhien = 0, dangxoaduongtunhien = 0, dangsuaduongtunhien = 0;
    int dangdichuyenvitricongtrinh = 0, dangsuavitricongtrinh = 0, dangxoavitricongtrinh = 0;
    int dangdichuyenchu = 0, dangsuachu = 0, dangxoachu = 0;
    int dangsuaduongcongnam = 0, dangxoaduongcongnam = 0;
    int dangdichuyenduongthang = 0, dangxoaduongthang = 0, dangsuaduongthang = 0;
    int dangsuamucsosanh = 0, dangxoamucsosanh = 0;
};

// The plan's modes.
struct CheDoSuaBinhDo {
    // Modes that create items at the click.
    int dangtaodiemcaodobd = 0, dangvietchubd = 0, dangtaoduongthangbd = 0;
    // Modes that pick an item.
    int dangsuaduongcongnambd = 0, dangxoaduongcongnambd = 0;
    int dangsuatracngangbd = 0, dangxoatracngangbd = 0;
    int dangnhaptracngangtaitdtcpgbd = 0;
    int dangchenthemtamgiacdiembd = 0;
    int dangsuadiemcaodobd = 0, dangdichuyencaodobd = 0, dangxoadiemcaodobd = 0;
    int dangsuachubd = 0, dangdichuyenchubd = 0, dangxoachubd = 0;
    int dangsuaduongthangbd = 0, dangdichuyenduongthangbd = 0, dangxoaduongthangbd = 0;
};

} // namespace lumvira
