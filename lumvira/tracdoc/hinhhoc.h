#pragma once
// Curve, grade and plan geometry shared by the profile rebuild and the plan
// route table: the core's, shared with the dialog library and the plug-in.
#include "text/str.h"
#include "tracdoc/binhdo.h"
#include "tracdoc/duongcong.h"

namespace lumvira::tracdoc {

using lv::Str;

using lv::tracdoc::chotoadox_tinhcaodoy;
using lv::tracdoc::do_radian;
using lv::tracdoc::kPiTracDoc;
using lv::tracdoc::tinhdiemgoctoado;
using lv::tracdoc::tinhlytrinhdcnam;
using lv::tracdoc::tinhthongsodcnam;
using lv::tracdoc::tinhtieptuyen;

using lv::tracdoc::do_radian_binhdo;
using lv::tracdoc::doiradian_rado;
using lv::tracdoc::hesogoccua_dt_vgoc;
using lv::tracdoc::kPiBinhDo;
using lv::tracdoc::tinhgocduongthang;
using lv::tracdoc::tinhthongsodcnam_binhdo;
using lv::tracdoc::tinhtoado;
using lv::tracdoc::tinhtoado_khoangcach;
using lv::tracdoc::tinhtoado_tamduongtron;

} // namespace lumvira::tracdoc
