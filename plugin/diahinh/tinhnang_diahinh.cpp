#include "tinhnang.h"

#include "diahinh/htdhlaytracngangtubinhdo.h"
#include "diahinh/htdhtaoluoitamgiac.h"

BangTinhNang tinhNangDiaHinh() {
    static const TinhNangDung bang[] = {
        {"htdhtaoluoitamgiac", "taomohinhluoitamgiac",
         [](const DongLenh&) { htdhtaoluoitamgiac().taomohinhluoitamgiac(); }},
        {"htdhtaoluoitamgiac", "veluoitamgiactuduongdongmuc_ltg",
         [](const DongLenh&) { htdhtaoluoitamgiac().veluoitamgiactuduongdongmuc_ltg(); }},
        {"htdhtaoluoitamgiac", "xoaluoitamgiac_xltg",
         [](const DongLenh&) { htdhtaoluoitamgiac().xoaluoitamgiac_xltg(); }},
        {"htdhlaytracngangtubinhdo", "tinhTNtuBDdovaobonho",
         [](const DongLenh&) { htdhlaytracngangtubinhdo().tinhTNtuBDdovaobonho(); }},
        {"htdhlaytracngangtubinhdo", "tracuucaodotunhien",
         [](const DongLenh&) { htdhlaytracngangtubinhdo().tracuucaodotunhien(); }},
    };
    return bang;
}
