#pragma once
// The current drawing's two records. Each open drawing has its own, made on
// the first request in that drawing and destroyed with the drawing.
#include "cdata.h"
#include "cdocdata.h"

namespace lv::cad {
class Document;
}

// The station record of the current drawing (a drawing is made when none is open).
CDocData& layCDocData();
// The route record of the current drawing.
CData& layCData();
// The records of one drawing; null when that drawing has none yet.
CDocData* timCDocData(lv::cad::Document& doc);
