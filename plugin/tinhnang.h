#pragma once
// Puts the plug-in's built features behind their commands, and takes them away.
#include <span>

#include "lenh.h"

void dangKyTinhNang();
void huyTinhNang();

// One row of a feature table: the class and method the command table names,
// and the work behind them.
struct TinhNangDung {
    const char* lop;
    const char* phuongThuc;
    TinhNang f;
};
using BangTinhNang = std::span<const TinhNangDung>;

// Each group of features keeps its table beside its commands.
BangTinhNang tinhNangTepVaTroGiup();   // files, NovaTDN, erasing, help
BangTinhNang tinhNangBanVeTracNgang(); // cross-section sheets
BangTinhNang tinhNangKhoiLuong();      // quantity reports
BangTinhNang tinhNangNhapTracNgang();  // entering and editing sections
BangTinhNang tinhNangTracDoc();        // the longitudinal profile
BangTinhNang tinhNangBinhDo();         // horizontal curves and the plan
BangTinhNang tinhNangDiaHinh();        // terrain model and contours
BangTinhNang tinhNangTuyen();          // stations and route annotation
BangTinhNang tinhNangMoHinh3D();       // the 3D model, materials and surfaces
