/*
 * Builds the template of a small fixed dialog, two lines of text and an OK button, and hands it to
 * the Dialog base on construction.
 */
#include "hopthongtin.h"

#include "ui/prompt.h"

using lv::Str;
using namespace lv::ui;

namespace {

DialogTemplate hopthongtinTemplate() {
    DialogTemplate t;
    t.id = 100;
    t.caption = Str("Thông Tin Về Chương Trình");
    t.fontName = Str("Tahoma");
    t.fontSize = 8;
    t.cx = 220;
    t.cy = 80;
    // Fields go by position: id, kind, text, x, y, width, height, style.
    t.controls = {{1000, ControlKind::Static, Str("lumvira 0.1"), 10, 10, 200, 10, 0, 0},
                  {1001, ControlKind::Static, Str("Thiết kế đường: trắc ngang, trắc dọc, bình đồ, khối lượng."), 10, 25,
                   200, 20, 0, 0},
                  {IdOk, ControlKind::Button, Str("OK"), 160, 58, 50, 14, cs::DefaultButton, 0}};
    return t;
}

} // namespace

hopthongtin::hopthongtin() : Dialog(hopthongtinTemplate()) {}
