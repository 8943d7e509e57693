#pragma once
// A chainage typed into a route's dialog (tsdh's start, psc's stretch and
// next station), read as cc reads it: a decimal comma is the point.
#include "cdocdata.h"
#include "khoiluong/baocao.h"
#include "text/str.h"

// The largest start leaves a thousand kilometres of route before the last
// kilometre a station's km text can name.
inline constexpr int kKmDauLonNhat = lv::khoiluong::kKmLonNhat - 1000;

// Why the chainage chu, typed as lytrinh into the box ten names ("Lý trình
// đầu tuyến"), cannot be taken: a text that is no chainage or reads as
// another one (a km text "Km2" reads as km 0), a chainage before Km0
// ("-5+000" reads as 0+000), or one past the start of Km kmToiDa (a start
// leaves room for a route: kKmDauLonNhat); empty when it can.
lv::Str loiLyTrinhGo(const CDocData& doc, const lv::Str& chu, const lv::Str& lytrinh, const lv::Str& ten,
                     int kmToiDa = lv::khoiluong::kKmLonNhat);
