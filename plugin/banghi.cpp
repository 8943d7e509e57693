#include "banghi.h"

#include "cad/document.h"

namespace {

// The manager gives a drawing a copy of a default-constructed record: the copy
// constructors set what only a drawing's record has (route 1, the 3D switches).
lv::cad::DataManager<CDocData>& quanLyCDocData() {
    static lv::cad::DataManager<CDocData> m;
    return m;
}

lv::cad::DataManager<CData>& quanLyCData() {
    static lv::cad::DataManager<CData> m;
    return m;
}

} // namespace

CDocData& layCDocData() { return quanLyCDocData().docData(); }

CData& layCData() { return quanLyCData().docData(); }

CDocData* timCDocData(lv::cad::Document& doc) {
    return quanLyCDocData().hasData(doc) ? &quanLyCDocData().docData(doc) : nullptr;
}
