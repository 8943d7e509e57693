#pragma once
// Dialogs built from control tables, with data exchange and validation.
//
// A Dialog is a plain object: constructing it builds the model of its
// controls and shows nothing, so a dialog can be made only to call its
// methods. doModal() runs it through the current backend (headless script or
// Qt window) and returns IdOk or IdCancel.
//
// The modal run: the window is made, onInitDialog runs (the base writes the
// members into the controls), the user acts (each notification runs its
// handler), OK reads the controls back through doDataExchange and, when every
// check passes, ends the dialog; Cancel ends it without reading. onDestroy
// runs on both exits, after OK's read, and may still change members.
//
// Data exchange runs the exchanges in declaration order. On reading, a text
// that is not a number or a value out of its range shows a message, moves the
// focus to the control and stops the exchange: the members exchanged before
// keep their new values, a number that did not read keeps its old value, and a
// value out of range has been stored already (the check follows the exchange).
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "text/str.h"

namespace lv::ui {

enum class ControlKind { Static, Edit, Button, Check, Radio, Combo, Group };

// Control style flags.
namespace cs {
inline constexpr unsigned Multiline = 1u << 0;  // edit: several lines, CR LF between them
inline constexpr unsigned WantReturn = 1u << 1; // edit: Enter starts a new line
inline constexpr unsigned ReadOnly = 1u << 2;
inline constexpr unsigned Disabled = 1u << 3;
inline constexpr unsigned Hidden = 1u << 4;
inline constexpr unsigned DefaultButton = 1u << 5;
inline constexpr unsigned Center = 1u << 6; // static text alignment
inline constexpr unsigned Right = 1u << 7;
inline constexpr unsigned GroupStart = 1u << 8;   // first control of a radio group
inline constexpr unsigned DropDownList = 1u << 9; // combo without an edit part
inline constexpr unsigned Sort = 1u << 10;        // combo: added strings are sorted
inline constexpr unsigned VScroll = 1u << 11;
inline constexpr unsigned HScroll = 1u << 12;
inline constexpr unsigned Image = 1u << 13; // button showing the image resource
inline constexpr unsigned Border = 1u << 14;
} // namespace cs

struct ControlSpec {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    Str caption;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    unsigned style = 0;
    int image = 0; // image resource for cs::Image buttons
};

struct DialogTemplate {
    int id = 0;
    Str caption;
    Str fontName; // "VNI-..." fonts: captions are kept as VNI units
    int fontSize = 8;
    int cx = 0, cy = 0; // dialog units
    std::vector<ControlSpec> controls;
};

enum class Notify { Clicked, KillFocus, SetFocus, Change, SelChange, SelEndOk, SelEndCancel, DoubleClicked };

class Dialog;

class Control {
public:
    Control(Dialog& owner, ControlSpec spec);

    const ControlSpec& spec() const { return spec_; }
    int id() const { return spec_.id; }
    ControlKind kind() const { return spec_.kind; }
    bool isMultiline() const { return (spec_.style & cs::Multiline) != 0; }

    // Window text. Multi-line edits use CR LF between lines.
    const Str& text() const { return text_; }
    void setText(const Str& text);
    // Check boxes and radio buttons: 0 or 1.
    int check() const { return check_; }
    void setCheck(int state);
    bool isEnabled() const { return enabled_; }
    void enable(bool on = true);
    bool isVisible() const { return visible_; }
    void show(bool on = true);
    // Edits: the most characters the user may type; 0 for no limit.
    int limitText() const { return limit_; }
    void setLimitText(int n);

    // Combo boxes. Positions count from 0; -1 means none.
    int count() const { return static_cast<int>(items_.size()); }
    // Appends, or inserts in order with cs::Sort; returns the position.
    int addString(const Str& s);
    // Inserts at the position (-1 appends) without sorting; -1 when the
    // position is beyond the end.
    int insertString(int position, const Str& s);
    int deleteString(int position);
    void resetContent();
    Str itemText(int position) const;
    const std::vector<Str>& items() const { return items_; }
    int curSel() const { return curSel_; }
    // Selects and shows the item; -1 clears. Returns -1 for a position out of range.
    int setCurSel(int position);

    Dialog& owner() { return owner_; }

private:
    void changed();

    Dialog& owner_;
    ControlSpec spec_;
    Str text_;
    int check_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    int limit_ = 0;
    std::vector<Str> items_;
    int curSel_ = -1;
};

// What a backend shows of an open dialog: told about every change made by code.
class DialogView {
public:
    virtual ~DialogView() = default;
    virtual void controlChanged(Control& c) = 0;
    virtual void captionChanged() = 0;
    virtual void focusChanged(int id) = 0;
};

class DataExchange;

class Dialog {
public:
    explicit Dialog(DialogTemplate tmpl);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog modally through the current backend: IdOk or IdCancel.
    int doModal();
    // Shows the dialog without waiting (a wait box); destroyWindow closes it.
    bool create();
    void destroyWindow();

    int templateId() const { return tmpl_.id; }
    const DialogTemplate& dialogTemplate() const { return tmpl_; }
    // Captions kept as VNI units (the template's font is a VNI font).
    bool usesVni() const;
    const Str& caption() const { return caption_; }
    void setCaption(const Str& text);

    Control* control(int id);
    const Control* control(int id) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Str itemText(int id) const;
    void setItemText(int id, const Str& text);
    // Ids of the radio buttons in the same group as id (id included).
    std::vector<int> radioGroup(int id) const;

    // true: controls to members, with the checks; false: members to controls.
    // False when a check refused a value.
    bool updateData(bool saveAndValidate = true);
    // Controls to members as updateData(true), but a refused value shows
    // nothing and leaves the focus where it is: for handlers that only rework
    // the members, which then leave the controls as the user typed them. OK
    // reports the refusal.
    bool readDataQuietly();
    void endDialog(int result);
    bool isEnded() const { return ended_; }
    int result() const { return result_; }
    bool isOpen() const { return open_; }

    int focusedId() const { return focus_; }
    // Moves the focus without notifications (the code's own focus change).
    void gotoControl(int id);

    // Entry points for the backends: the window was made / is going away;
    // the user moved the focus, clicked a button, changed a selection or text.
    void windowOpened(DialogView* view);
    void windowClosed();
    void userFocus(int id);
    void userClick(int id);
    void userSelect(int id, int position);
    void userEdit(int id, const Str& text);
    // Escape or the close box: cancels without moving the focus.
    void userCancel() { onCancel(); }
    // Runs the handler bound to (id, code), if any.
    void notify(int id, Notify code);

    DialogView* view() const { return view_; }

protected:
    // The base writes the members into the controls and returns true.
    virtual bool onInitDialog();
    virtual void doDataExchange(DataExchange&) {}
    // The base reads the controls and ends with IdOk when every check passed.
    virtual void onOK();
    virtual void onCancel();
    virtual void onDestroy() {}

    // Binds a handler to a notification of a control.
    void on(int id, Notify code, std::function<void()> handler);

private:
    DialogTemplate tmpl_;
    Str caption_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::pair<int, Notify>, std::function<void()>> handlers_;
    DialogView* view_ = nullptr;
    int focus_ = 0;
    int result_ = 0;
    bool ended_ = false;
    bool open_ = false;
};

// One pass of data exchange. Each call exchanges one control with one member;
// the check calls (minMax, maxChars) apply to the control exchanged last.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving, bool quiet = false) : dialog_(dialog), saving_(saving), quiet_(quiet) {}
    bool saving() const { return saving_; }

    void text(int id, Str& value);
    void text(int id, int& value);
    void text(int id, float& value);  // shown with 6 significant digits
    void text(int id, double& value); // shown with 15 significant digits
    // A number kept as the text typed: shown as it stands, read back only when
    // the whole text is a number a single-precision value holds; a blank text
    // stays blank.
    void number(int id, Str& value);
    // Check boxes and radio buttons, each its own 0/1 state.
    void check(int id, int& value);
    // Binds the control to a pointer, both ways.
    void control(int id, Control*& c);

    void minMax(int value, int min, int max);
    void minMax(float value, float min, float max);
    void minMax(double value, double min, double max);
    void maxChars(const Str& value, int n);
    // The caller's own check of the control exchanged last: a refusal that is
    // not empty is shown like the framework's.
    void validate(const Str& refusal);

    // Thrown inside a pass when a check refuses; updateData catches it.
    struct Failure {};

private:
    Control& find(int id);
    [[noreturn]] void fail(const Str& message);

    Dialog& dialog_;
    bool saving_;
    bool quiet_;
    int lastId_ = 0;
};

// Framework texts of the refused values.
Str dialogIntegerMessage();
Str dialogNumberMessage();
Str dialogIntegerRangeMessage(int min, int max);
Str dialogNumberRangeMessage(const Str& min, const Str& max);
Str dialogMaxCharsMessage(int n);

// Float and double texts as the exchange shows them.
Str floatText(float v);
Str doubleText(double v);
// Whole-text number reading of the exchange. False for a text that is not
// entirely a number; blank text reads 0.
bool parseWholeInt(const Str& text, int& out);
bool parseWholeDouble(const Str& text, double& out);
// A whole-text number within the single-precision range (blank reads 0).
bool parseWholeFloat(const Str& text, double& out);

} // namespace lv::ui
