/*
 * Holds the state of dialogs and controls apart from the window: a change is made here first and
 * then reported to the attached view, if there is one. windowOpened attaches the view and runs
 * onInitDialog, the user functions turn input into state changes followed by notifications, and
 * windowClosed detaches the view. updateData sends the fields through a DataExchange, whose
 * direction decides whether variables fill controls or controls are parsed into variables. A field
 * that fails throws Failure, which updateData turns into false, and onOK then leaves the dialog
 * open.
 */
#include "ui/dialog.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"

namespace lv::ui {

// ---------------------------------------------------------------- Control

Control::Control(Dialog& owner, ControlSpec spec) : owner_(owner), spec_(std::move(spec)) {
    // The template gives only the starting state; setText, enable and show change these fields and
    // leave spec_ alone.
    text_ = spec_.caption;
    enabled_ = (spec_.style & cs::Disabled) == 0;
    visible_ = (spec_.style & cs::Hidden) == 0;
}

// Without a view the change is simply kept, so controls can be prepared before the window opens.
void Control::changed() {
    if (DialogView* v = owner_.view()) v->controlChanged(*this);
}

// Equal text returns early, so a view that writes the same text back does not set off another
// round.
void Control::setText(const Str& text) {
    if (text_ == text) return;
    text_ = text;
    changed();
}

void Control::setCheck(int state) {
    if (check_ == state) return;
    check_ = state;
    changed();
}

void Control::enable(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    changed();
}

void Control::show(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    changed();
}

// Zero means no limit, and negative values become zero. Text already in the control is not cut.
void Control::setLimitText(int n) {
    limit_ = n < 0 ? 0 : n;
    changed();
}

// With the Sort style the item goes before the first greater one, ignoring ASCII case: "b" added
// to "A", "C" lands at 1. Equal texts keep the order in which they were added.
int Control::addString(const Str& s) {
    int pos = count();
    if (spec_.style & cs::Sort) {
        auto lower = [](Str t) { return t.makeLowerAscii(), t; };
        const Str key = lower(s);
        pos = 0;
        while (pos < count() && !(key < lower(items_[static_cast<size_t>(pos)]))) ++pos;
    }
    items_.insert(items_.begin() + pos, s);
    // Keeps the selection on the same item: with item 2 selected, an insertion at 1 makes it 3. No
    // selection is -1 and never matches.
    if (curSel_ >= pos) ++curSel_;
    changed();
    return pos;
}

// A negative position appends and one past the end is refused with -1. The Sort style is not
// applied here.
int Control::insertString(int position, const Str& s) {
    if (position < 0) position = count();
    else if (position > count()) return -1;
    items_.insert(items_.begin() + position, s);
    if (curSel_ >= position) ++curSel_;
    changed();
    return position;
}

// Returns the number of items left, or -1 for a bad position. Deleting the selected item clears
// the selection but leaves the control's text.
int Control::deleteString(int position) {
    if (position < 0 || position >= count()) return -1;
    items_.erase(items_.begin() + position);
    if (curSel_ == position) curSel_ = -1;
    else if (curSel_ > position) --curSel_;
    changed();
    return count();
}

void Control::resetContent() {
    items_.clear();
    curSel_ = -1;
    if (spec_.style & cs::DropDownList) text_.clear();
    changed();
}

Str Control::itemText(int position) const {
    return (position >= 0 && position < count()) ? items_[static_cast<size_t>(position)] : Str();
}

// Position -1 clears both selection and text. Any other position out of range clears the selection
// but keeps the text; both return -1.
int Control::setCurSel(int position) {
    if (position < -1 || position >= count()) {
        curSel_ = -1;
        changed();
        return -1;
    }
    curSel_ = position;
    text_ = itemText(position);
    changed();
    return position;
}

// ---------------------------------------------------------------- Dialog

Dialog::Dialog(DialogTemplate tmpl) : tmpl_(std::move(tmpl)), caption_(tmpl_.caption) {
    // Controls are held by pointer, so addresses given out by control() do not depend on the
    // vector's storage. Each control refers back to this dialog.
    controls_.reserve(tmpl_.controls.size());
    for (const auto& spec : tmpl_.controls) controls_.push_back(std::make_unique<Control>(*this, spec));
}

Dialog::~Dialog() = default;

int Dialog::doModal() { return backend().runDialog(*this); }

bool Dialog::create() { return backend().showModeless(*this); }

void Dialog::destroyWindow() {
    if (open_) backend().closeModeless(*this);
}

bool Dialog::usesVni() const { return tmpl_.fontName.left(3) == Str("VNI"); }

void Dialog::setCaption(const Str& text) {
    caption_ = text;
    if (view_) view_->captionChanged();
}

// When controls share an id, the first in template order is returned.
Control* Dialog::control(int id) {
    for (auto& c : controls_) {
        if (c->id() == id) return c.get();
    }
    return nullptr;
}

const Control* Dialog::control(int id) const { return const_cast<Dialog*>(this)->control(id); }

Str Dialog::itemText(int id) const {
    const Control* c = control(id);
    return c ? c->text() : Str();
}

void Dialog::setItemText(int id, const Str& text) {
    if (Control* c = control(id)) c->setText(text);
}

// With groups starting at the first and third of four radio buttons, asking for the second gives
// the first two. Controls of other kinds are skipped without ending the group, and an unknown id
// gives an empty list.
std::vector<int> Dialog::radioGroup(int id) const {
    // A group runs from a control marked as a group start to the next one.
    size_t start = 0;
    size_t at = controls_.size();
    for (size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i]->spec().style & cs::GroupStart) start = i;
        if (controls_[i]->id() == id) {
            at = i;
            break;
        }
    }
    std::vector<int> out;
    if (at == controls_.size()) return out;
    for (size_t i = start; i < controls_.size(); ++i) {
        if (i > start && (controls_[i]->spec().style & cs::GroupStart)) break;
        if (controls_[i]->kind() == ControlKind::Radio) out.push_back(controls_[i]->id());
    }
    return out;
}

// Reading stops at the first field that fails, so fields before it have already been stored. The
// logic_error for a missing control is not caught here.
bool Dialog::updateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate);
    try {
        doDataExchange(dx);
    } catch (const DataExchange::Failure&) {
        return false;
    }
    return true;
}

// Reads like updateData(true), but the quiet flag makes fail() throw without a message or a change
// of focus.
bool Dialog::readDataQuietly() {
    DataExchange dx(*this, true, true);
    try {
        doDataExchange(dx);
    } catch (const DataExchange::Failure&) {
        return false;
    }
    return true;
}

// Records the result without closing the window; whoever runs the window has to act on the ended
// flag.
void Dialog::endDialog(int result) {
    ended_ = true;
    result_ = result;
}

// Moves the focus without KillFocus or SetFocus notifications, unlike userFocus.
void Dialog::gotoControl(int id) {
    focus_ = id;
    if (view_) view_->focusChanged(id);
}

// True lets windowOpened pick the first focus; an override that wants no such choice returns
// false.
bool Dialog::onInitDialog() {
    updateData(false);
    return true;
}

void Dialog::onOK() {
    if (updateData(true)) endDialog(IdOk);
}

void Dialog::onCancel() { endDialog(IdCancel); }

void Dialog::on(int id, Notify code, std::function<void()> handler) { handlers_[{id, code}] = std::move(handler); }

void Dialog::notify(int id, Notify code) {
    auto it = handlers_.find({id, code});
    if (it == handlers_.end()) return;
    // Copied because the handler may replace its own entry while it runs.
    auto h = it->second;
    h();
}

// The view is attached and the last run's result cleared before onInitDialog, so its changes reach
// the view and the same object can be opened again. A caption set before opening is kept.
void Dialog::windowOpened(DialogView* view) {
    view_ = view;
    open_ = true;
    ended_ = false;
    result_ = 0;
    focus_ = 0;
    caption_ = caption_.isEmpty() ? tmpl_.caption : caption_;
    const bool defaultFocus = onInitDialog();
    // A focus chosen by gotoControl during onInitDialog is respected even when it returned true.
    if (defaultFocus && focus_ == 0) {
        for (const auto& c : controls_) {
            const bool focusable = c->kind() != ControlKind::Static && c->kind() != ControlKind::Group;
            if (focusable && c->isEnabled() && c->isVisible()) {
                gotoControl(c->id());
                break;
            }
        }
    }
}

// onDestroy runs while the view is still attached, so an override can still use it.
void Dialog::windowClosed() {
    onDestroy();
    view_ = nullptr;
    open_ = false;
}

// The new focus is in place before the handlers run, and the old control's KillFocus comes before
// the new one's SetFocus.
void Dialog::userFocus(int id) {
    if (id == focus_) return;
    const int old = focus_;
    focus_ = id;
    if (view_) view_->focusChanged(id);
    if (const Control* c = control(old)) {
        if (c->kind() == ControlKind::Edit || c->kind() == ControlKind::Combo) notify(old, Notify::KillFocus);
    }
    notify(id, Notify::SetFocus);
}

// An id without a control is still processed, so IdOk and IdCancel work in a dialog that has no
// such buttons.
void Dialog::userClick(int id) {
    Control* c = control(id);
    if (c && (!c->isEnabled() || !c->isVisible())) return;
    if (c) userFocus(id);
    // The focus change may have run a KillFocus handler that ended the dialog; the click is then
    // dropped.
    if (ended_) return;
    // Changed before the notification, so the Clicked handler reads the new state. Both 1 and 2 go
    // to 0.
    if (c && c->kind() == ControlKind::Check) c->setCheck(c->check() ? 0 : 1);
    if (c && c->kind() == ControlKind::Radio) {
        for (int other : radioGroup(id)) {
            if (Control* o = control(other)) o->setCheck(other == id ? 1 : 0);
        }
    }
    if (id == IdOk) onOK();
    else if (id == IdCancel) onCancel();
    else notify(id, Notify::Clicked);
}

void Dialog::userSelect(int id, int position) {
    Control* c = control(id);
    if (!c || !c->isEnabled()) return;
    userFocus(id);
    c->setCurSel(position);
    notify(id, Notify::SelChange);
    notify(id, Notify::SelEndOk);
}

void Dialog::userEdit(int id, const Str& text) {
    Control* c = control(id);
    if (!c || !c->isEnabled()) return;
    userFocus(id);
    Str t = text;
    // A limit of 5 cuts "abcdefg" to "abcde". Text set by the program through setText is not cut.
    if (c->limitText() > 0 && t.length() > c->limitText()) t = t.left(c->limitText());
    c->setText(t);
    notify(id, Notify::Change);
}

// ---------------------------------------------------------------- exchange

Str dialogIntegerMessage() { return Str("Please enter an integer."); }
Str dialogNumberMessage() { return Str("Please enter a number."); }
Str dialogIntegerRangeMessage(int min, int max) {
    return format("Please enter an integer between %d and %d.", min, max);
}
Str dialogNumberRangeMessage(const Str& min, const Str& max) {
    return Str("Please enter a number between ") + min + " and " + max + ".";
}
Str dialogMaxCharsMessage(int n) { return format("Please enter no more than %d characters.", n); }

// FLT_DIG is 6 for IEEE floats, so 0.1f shows as "0.1" and not as the longer digits of its double
// value; 1234567 shows as "1.23457e+06".
Str floatText(float v) { return format("%.*g", FLT_DIG, static_cast<double>(v)); }
Str doubleText(double v) { return format("%.*g", DBL_DIG, v); }

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'; }

Str trimmed(const Str& t) {
    Str s = t;
    s.trim();
    return s;
}

} // namespace

// Accepts an optional sign and digits, with blanks around them trimmed: "+7" passes, while "", "-"
// and "1.5" fail. The output is written only on success.
bool parseWholeInt(const Str& text, int& out) {
    const Str s = trimmed(text);
    int i = 0;
    bool negative = false;
    if (s.at(0) == u'+' || s.at(0) == u'-') {
        negative = s.at(0) == u'-';
        i = 1;
    }
    if (i >= s.length()) return false;
    long long v = 0;
    for (; i < s.length(); ++i) {
        const char16_t c = s.at(i);
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c - u'0');
        // One more than INT_MAX is let through because "-2147483648" reaches 2147483648 before its
        // sign is applied; without a minus the range test below refuses it. Stopping here also
        // keeps long digit strings from overflowing v.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Empty text counts as 0, unlike in parseWholeInt. Otherwise the conversion must use up the whole
// trimmed text.
bool parseWholeDouble(const Str& text, double& out) {
    const Str s = trimmed(text);
    if (s.isEmpty()) {
        out = 0.0;
        return true;
    }
    int used = 0;
    const double v = toDouble(s.units(), &used);
    if (used != s.length()) return false;
    for (int i = 0; i < used; ++i) {
        if (isBlank(s.at(i))) return false;
    }
    out = v;
    return true;
}

bool parseWholeFloat(const Str& text, double& out) {
    double d = 0.0;
    // Written as a negated range test so that NaN, which compares false with everything, is
    // refused along with infinities.
    if (!parseWholeDouble(text, d) || !(d <= FLT_MAX && d >= -FLT_MAX)) return false;
    out = d;
    return true;
}

// Remembers the id for fail() and maxChars(), so a check has to follow the exchange of its own
// field before another field is looked up. A missing control is a programming error and throws
// logic_error.
Control& DataExchange::find(int id) {
    Control* c = dialog_.control(id);
    if (!c)
        throw std::logic_error("dialog " + std::to_string(dialog_.templateId()) + " has no control " +
                               std::to_string(id));
    lastId_ = id;
    return *c;
}

// Does not return: both branches throw, which is why callers store the value right after the call
// without an else. The focus moves once the message box has been answered.
void DataExchange::fail(const Str& message) {
    if (quiet_) throw Failure{};
    MessageRequest r;
    r.text = message;
    r.buttons = Buttons::Ok;
    r.icon = Icon::Warning;
    backend().messageBox(r);
    dialog_.gotoControl(lastId_);
    throw Failure{};
}

void DataExchange::text(int id, Str& value) {
    Control& c = find(id);
    if (saving_) value = c.text();
    else c.setText(value);
}

void DataExchange::text(int id, int& value) {
    Control& c = find(id);
    if (!saving_) {
        c.setText(format("%d", value));
        return;
    }
    int v = 0;
    if (!parseWholeInt(c.text(), v)) fail(dialogIntegerMessage());
    value = v;
}

void DataExchange::text(int id, float& value) {
    Control& c = find(id);
    if (!saving_) {
        c.setText(floatText(value));
        return;
    }
    double d = 0.0;
    if (!parseWholeFloat(c.text(), d)) fail(dialogNumberMessage());
    value = static_cast<float>(d);
}

void DataExchange::text(int id, double& value) {
    Control& c = find(id);
    if (!saving_) {
        c.setText(doubleText(value));
        return;
    }
    double d = 0.0;
    if (!parseWholeDouble(c.text(), d) || !std::isfinite(d)) fail(dialogNumberMessage());
    value = d;
}

// Checks that the text is a number within float range but stores it as typed, so "1.50" stays
// "1.50". Empty text passes, since it parses as 0.
void DataExchange::number(int id, Str& value) {
    Control& c = find(id);
    if (!saving_) {
        c.setText(value);
        return;
    }
    double d = 0.0;
    if (!parseWholeFloat(c.text(), d)) fail(dialogNumberMessage());
    value = c.text();
}

void DataExchange::check(int id, int& value) {
    Control& c = find(id);
    if (saving_) value = c.check();
    else c.setCheck(value);
}

void DataExchange::control(int id, Control*& c) { c = &find(id); }

// Both bounds are allowed values. Nothing is checked while the controls are being filled, so an
// out-of-range variable can still be shown.
void DataExchange::minMax(int value, int min, int max) {
    if (saving_ && (value < min || value > max)) fail(dialogIntegerRangeMessage(min, max));
}

void DataExchange::minMax(float value, float min, float max) {
    if (saving_ && (value < min || value > max)) fail(dialogNumberRangeMessage(floatText(min), floatText(max)));
}

void DataExchange::minMax(double value, double min, double max) {
    if (saving_ && (value < min || value > max)) fail(dialogNumberRangeMessage(doubleText(min), doubleText(max)));
}

// Filling sets the typing limit on the last field looked up; saving checks the length again
// because setText can exceed that limit.
void DataExchange::maxChars(const Str& value, int n) {
    if (!saving_) {
        if (Control* c = dialog_.control(lastId_)) c->setLimitText(n);
        return;
    }
    if (value.length() > n) fail(dialogMaxCharsMessage(n));
}

// An empty refusal means that the value was accepted.
void DataExchange::validate(const Str& refusal) {
    if (saving_ && !refusal.isEmpty()) fail(refusal);
}

} // namespace lv::ui
