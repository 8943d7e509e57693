/*
 * Lists the DXF export commands in one table and builds the popup items from that same table, so
 * an item's text and picture stay next to the handler its command runs.
 */
#include "menu_xuatdxf.h"

#include "lumviradoc.h"
#include "lumviraview.h"

namespace lumvira::xuatdxf {

namespace {

// A row names a document handler or a view handler; the Alt+X row has neither.
constexpr DongLenh kBang[] = {
    {.id = kXuatTracDoc,
     .taiLieu = &ClumviraDoc::OnTracdocXuatfiledxf,
     .chu = "Xuất &Qua Autocad Dạng File.dxf\tAlt+X",
     .hinh = 369},
    {.id = kXuatTracNgang,
     .khung = &ClumviraView::OnTracngangXuatfiledxf,
     .chu = "Xuất &Qua Autocad Dạng File.dxf\tAlt+X",
     .hinh = 369,
     .nhac = "Xuất bản vẽ trắc ngang ra file DXF\nXuất trắc ngang"},
    // Answered by the view, which sends it on to the sheet shown.
    {.id = kXuatBanVe, .phim = {"Alt+X"}},
};

} // namespace

BangLenh bangLenh() { return kBang; }

std::vector<lv::ui::MenuEntry> mucxuatdxftracdoc() { return {mucLenh(kBang, kXuatTracDoc)}; }

std::vector<lv::ui::MenuEntry> mucxuatdxftracngang() {
    return {lv::ui::menuSeparator(), mucLenh(kBang, kXuatTracNgang)};
}

} // namespace lumvira::xuatdxf
