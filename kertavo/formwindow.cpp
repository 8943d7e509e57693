/*
 * Turns control lists into dialog templates, either from a finished list in one step or control by
 * control through TemplateBuilder. The builder's helpers end in add(), which appends to the one
 * template, so controls stand in the order of the calls. Ids come from the caller, except for
 * labels and group boxes.
 */
#include "formwindow.h"

#include "text/vni.h"

namespace kertavo {

using namespace lv::ui;

Str dialogText(const Str& unicode, const Str& fontName) {
    // Only the first three characters of the font name decide: VNI-Helve converts the text, Tahoma
    // leaves it as typed.
    return fontName.left(3) == Str("VNI") ? lv::unicodeToVni(unicode) : unicode;
}

DialogTemplate dialogTemplate(int id, const Str& caption, const Str& fontName, int cx, int cy,
                              std::vector<ControlSpec> controls) {
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.fontName = fontName;
    t.fontSize = 8;
    t.cx = cx;
    t.cy = cy;
    t.controls = std::move(controls);
    return t;
}

TemplateBuilder::TemplateBuilder(int id, const Str& caption, const Str& fontName, int cx, int cy) {
    t_.id = id;
    // The caption is the only text converted here; add() stores what it is given, so a dialog with
    // a VNI font needs its control texts passed as VNI units.
    t_.caption = dialogText(caption, fontName);
    t_.fontName = fontName;
    t_.fontSize = 8;
    t_.cx = cx;
    t_.cy = cy;
}

void TemplateBuilder::add(int id, ControlKind kind, const Str& caption, int x, int y, int cx, int cy, unsigned style) {
    ControlSpec s;
    s.id = id;
    s.kind = kind;
    s.caption = caption;
    s.x = x;
    s.y = y;
    s.cx = cx;
    s.cy = cy;
    s.style = style;
    t_.controls.push_back(std::move(s));
}

int TemplateBuilder::label(const Str& text, int x, int y, int cx, int cy, unsigned style) {
    // Labels and groups draw on the same counter, so a label, a group and a label get 30001, 30002
    // and 30003.
    const int id = nextLabel_++;
    add(id, ControlKind::Static, text, x, y, cx, cy, style);
    return id;
}

void TemplateBuilder::group(const Str& text, int x, int y, int cx, int cy) {
    add(nextLabel_++, ControlKind::Group, text, x, y, cx, cy);
}

void TemplateBuilder::edit(int id, int x, int y, int cx, int cy, unsigned style) {
    add(id, ControlKind::Edit, Str(), x, y, cx, cy, style | cs::Border);
}

void TemplateBuilder::grid(int id, int x, int y, int cx, int cy) {
    add(id, ControlKind::Edit, Str(), x, y, cx, cy,
        cs::Multiline | cs::WantReturn | cs::VScroll | cs::HScroll | cs::Border);
}

void TemplateBuilder::check(int id, const Str& text, int x, int y, int cx, int cy, unsigned style) {
    add(id, ControlKind::Check, text, x, y, cx, cy, style);
}

void TemplateBuilder::button(int id, const Str& text, int x, int y, int cx, int cy, unsigned style) {
    add(id, ControlKind::Button, text, x, y, cx, cy, style);
}

void TemplateBuilder::labelledEdit(int id, const Str& text, int x, int y, int labelWidth, int editWidth) {
    label(text, x, y + 2, labelWidth);
    edit(id, x + labelWidth, y, editWidth);
}

void TemplateBuilder::okCancel(const Str& ok, const Str& cancel, int x, int y, int gap) {
    // With x 56 and gap 20, OK covers 56 to 106 and Cancel starts at 126.
    button(IdOk, ok, x, y, 50, 14, cs::DefaultButton);
    button(IdCancel, cancel, x + 50 + gap, y, 50, 14);
}

} // namespace kertavo
