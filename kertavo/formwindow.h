#pragma once
// Building blocks of the library's dialogs: a template builder that places
// labelled controls in dialog units, and a window for the forms whose members
// live in an object that also serves without any window (the cross-section
// form, the field-book form, the one-value prompt).
#include <functional>
#include <utility>
#include <vector>

#include "text/str.h"
#include "ui/dialog.h"
#include "ui/prompt.h"

namespace kertavo {

using lv::Str;

// Collects the controls of a dialog template. Labels and group boxes that the
// code never addresses get ids of their own from 30001 up, so that every
// control of a dialog has a distinct id.
class TemplateBuilder {
public:
    // A caption given in Unicode for a dialog with a VNI font is kept as VNI
    // units, like every other caption of such a dialog.
    TemplateBuilder(int id, const Str& caption, const Str& fontName, int cx, int cy);

    void add(int id, lv::ui::ControlKind kind, const Str& caption, int x, int y, int cx, int cy, unsigned style = 0);
    // A label with an id of its own; returns the id.
    int label(const Str& text, int x, int y, int cx, int cy = 8, unsigned style = 0);
    void group(const Str& text, int x, int y, int cx, int cy);
    void edit(int id, int x, int y, int cx, int cy = 12, unsigned style = 0);
    // A multi-line grid: Enter starts a new line, rows end with CR LF.
    void grid(int id, int x, int y, int cx, int cy);
    void check(int id, const Str& text, int x, int y, int cx, int cy = 10, unsigned style = 0);
    void button(int id, const Str& text, int x, int y, int cx, int cy = 14, unsigned style = 0);
    // Label on the left, edit on the right, in a row of the given width.
    void labelledEdit(int id, const Str& text, int x, int y, int labelWidth, int editWidth);
    void okCancel(const Str& ok, const Str& cancel, int x, int y, int gap = 10);

    const lv::ui::DialogTemplate& get() const { return t_; }

private:
    lv::ui::DialogTemplate t_;
    int nextLabel_ = 30001;
};

// A caption typed in Unicode, as the dialog keeps it: VNI units for VNI fonts.
Str dialogText(const Str& unicode, const Str& fontName);

// A whole template at once, for dialogs whose controls are listed as their
// resource lists them: caption and control texts are taken as given (already
// in the units of the font), labels keep the ids of the list.
lv::ui::DialogTemplate dialogTemplate(int id, const Str& caption, const Str& fontName, int cx, int cy,
                                      std::vector<lv::ui::ControlSpec> controls);

// The window of a form whose members belong to another object: the exchange,
// the initialisation and the destroy step are that object's.
class FormWindow : public lv::ui::Dialog {
public:
    explicit FormWindow(lv::ui::DialogTemplate tmpl) : Dialog(std::move(tmpl)) {}

    std::function<void(lv::ui::DataExchange&)> exchange;
    // Replaces the initialisation; call baseInit() for the base's part.
    std::function<bool()> init;
    std::function<void()> destroy;

    bool baseInit() { return Dialog::onInitDialog(); }
    void bind(int id, lv::ui::Notify code, std::function<void()> handler) { on(id, code, std::move(handler)); }

protected:
    bool onInitDialog() override { return init ? init() : Dialog::onInitDialog(); }
    void doDataExchange(lv::ui::DataExchange& dx) override {
        if (exchange) exchange(dx);
    }
    void onDestroy() override {
        if (destroy) destroy();
    }
};

// Points an object's window pointer at a window for the length of a modal run.
template <class T>
class WindowScope {
public:
    WindowScope(T*& slot, T* window) : slot_(slot), previous_(slot) { slot_ = window; }
    ~WindowScope() { slot_ = previous_; }
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;

private:
    T*& slot_;
    T* previous_;
};

} // namespace kertavo
