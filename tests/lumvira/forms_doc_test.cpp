// docs/forms.md lists the controls of the desktop's forms for script writers:
// each table is what the form shows, read from the form as it opens. A form
// that changes makes this test print the table the document needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "dlgdaikm.h"
#include "dlgnhapduongcongnamtd.h"
#include "f3f4dlg.h"
#include "text/vni.h"
#include "thamsochuongtrinh_tracngang.h"
#include "tshethongtd.h"
#include "ui/dialog.h"
#include "ui/prompt.h"

using lv::Str;
using lv::ui::ControlKind;
using lv::ui::ControlSpec;
using lv::ui::Dialog;

namespace {

const char* tenKieu(ControlKind k) {
    switch (k) {
        case ControlKind::Edit: return "edit";
        case ControlKind::Button: return "button";
        case ControlKind::Check: return "check box";
        case ControlKind::Radio: return "radio button";
        case ControlKind::Combo: return "combo box";
        default: return "";
    }
}

Str hien(const Dialog& d, const Str& s) {
    Str t = d.usesVni() ? lv::vniToUnicode(s) : s;
    t.replace(Str("&"), Str());
    t.replace(Str("|"), Str("/"));
    t.replace(Str("\r\n"), Str(" "));
    return t.trim();
}

// The label a user reads for a control: its own caption, else the static
// text close to its left on its line, else the one just above it; none when
// neither is near.
Str nhan(const Dialog& d, const ControlSpec& c) {
    if (!c.caption.isEmpty()) return hien(d, c.caption);
    const ControlSpec* trai = nullptr;
    const ControlSpec* tren = nullptr;
    for (const auto& p : d.controls()) {
        const ControlSpec& s = p->spec();
        if (s.kind != ControlKind::Static || s.caption.isEmpty()) continue;
        const bool cungDong = s.y < c.y + c.cy && c.y < s.y + s.cy;
        const bool sat = s.x + s.cx <= c.x + 2 && c.x - (s.x + s.cx) <= 12;
        if (cungDong && sat && (!trai || s.x > trai->x)) trai = &s;
        const bool ngayTren = s.y + s.cy <= c.y + 1 && c.y - (s.y + s.cy) <= 6 && s.x <= c.x + 4 && c.x < s.x + s.cx;
        if (ngayTren && (!tren || s.y > tren->y)) tren = &s;
    }
    if (trai) return hien(d, trai->caption);
    if (tren) return hien(d, tren->caption);
    return Str();
}

// The table of a form as the document writes it.
std::string bang(const Dialog& d) {
    std::ostringstream o;
    o << "| id | control | text beside it |\n|---|---|---|\n";
    std::vector<const ControlSpec*> v;
    for (const auto& p : d.controls())
        if (*tenKieu(p->spec().kind)) v.push_back(&p->spec());
    std::sort(v.begin(), v.end(), [](const ControlSpec* a, const ControlSpec* b) { return a->id < b->id; });
    for (const ControlSpec* c : v) {
        o << "| " << c->id << " | " << tenKieu(c->kind) << " | " << nhan(d, *c).toUtf8() << " |\n";
    }
    return o.str();
}

// Opens the form headless and reads its controls as it shows them.
std::string bangCua(const std::function<void()>& mo) {
    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope(ui);
    std::string ra;
    lv::ui::DialogAnswer a;
    a.drive = [&ra](lv::ui::DialogDriver& dr) {
        ra = bang(dr.dialog());
        dr.cancel();
    };
    ui.answerDialog(std::move(a));
    mo();
    return ra;
}

// The table under the heading "## Dialog <id> ..." of the document.
std::string bangTrongTaiLieu(const std::string& doc, int id) {
    const std::string dau = "## Dialog " + std::to_string(id);
    const size_t h = doc.find(dau);
    if (h == std::string::npos) return {};
    const size_t b = doc.find("| id |", h);
    if (b == std::string::npos) return {};
    size_t e = b;
    while (e < doc.size() && doc[e] == '|') e = doc.find('\n', e) + 1;
    return doc.substr(b, e - b);
}

} // namespace

TEST(FormsDoc, EveryTableIsWhatTheFormShows) {
    std::ifstream f(LV_SOURCE_DIR "/docs/forms.md", std::ios::binary);
    ASSERT_TRUE(f) << "docs/forms.md";
    const std::string doc((std::istreambuf_iterator<char>(f)), {});
    const std::pair<int, std::function<void()>> forms[] = {
        {130, [] { kertavo::f3f4dlg().DoModal(); }},
        {131, [] { kertavo::tshethongtd().DoModal(); }},
        {134, [] { kertavo::dlgnhapduongcongnamtd().DoModal(); }},
        {140, [] { kertavo::dlgdaikm().DoModal(); }},
        {158, [] { kertavo::thamsochuongtrinh_tracngang().DoModal(); }},
    };
    for (const auto& [id, mo] : forms) {
        const std::string thay = bangCua(mo);
        ASSERT_FALSE(thay.empty()) << id;
        EXPECT_EQ(bangTrongTaiLieu(doc, id), thay) << "dialog " << id << " in docs/forms.md should read:\n" << thay;
    }
}
