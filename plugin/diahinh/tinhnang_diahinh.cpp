/*
 * Supplies the table that ties a pair of names, a class and one of its operations, to the code
 * that runs it. Each entry makes a new object, calls one method on it and drops it, so nothing
 * held in the object itself lasts from one command to the next. The command line argument is
 * ignored by every entry.
 */
#include "tinhnang.h"

#include "diahinh/htdhlaytracngangtubinhdo.h"
#include "diahinh/htdhtaoluoitamgiac.h"
#include "diahinh/htdhveduongdongmuc.h"
#include "diahinh/htdinhnghiadongmuc_dndm.h"

BangTinhNang tinhNangDiaHinh() {
    // The names are plain strings the compiler does not check against the calls beside them, so a
    // renamed method needs both changed together. The lambdas capture nothing and depend on no
    // state of this function.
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
        {"htdhveduongdongmuc", "veduongdongmuctubandodiahinh",
         [](const DongLenh&) { htdhveduongdongmuc().veduongdongmuctubandodiahinh(); }},
        {"htdhveduongdongmuc", "veduongdongmucduatrencaododiahinh",
         [](const DongLenh&) { htdhveduongdongmuc().veduongdongmucduatrencaododiahinh(); }},
        {"htdhveduongdongmuc", "veduongdongmuctucaodotracngang",
         [](const DongLenh&) { htdhveduongdongmuc().veduongdongmuctucaodotracngang(); }},
        {"htdinhnghiadongmuc_dndm", "dinhnghiaduongduongmuc_dndm",
         [](const DongLenh&) { htdinhnghiadongmuc_dndm().dinhnghiaduongduongmuc_dndm(); }},
        {"htdinhnghiadongmuc_dndm", "taocacdiemcaotrinh",
         [](const DongLenh&) { htdinhnghiadongmuc_dndm().taocacdiemcaotrinh(); }},
        {"htdinhnghiadongmuc_dndm", "tatcacdiemcaotrinh",
         [](const DongLenh&) { htdinhnghiadongmuc_dndm().tatcacdiemcaotrinh(); }},
        {"htdinhnghiadongmuc_dndm", "batcacdiemcaotrinh",
         [](const DongLenh&) { htdinhnghiadongmuc_dndm().batcacdiemcaotrinh(); }},
        {"htdinhnghiadongmuc_dndm", "xoatatcaccacdiemcaotrinh",
         [](const DongLenh&) { htdinhnghiadongmuc_dndm().xoatatcaccacdiemcaotrinh(); }},
    };
    // The array is static, so it outlives this call and stays valid for whoever uses the returned
    // table.
    return bang;
}
