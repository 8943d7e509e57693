/*
 * Keeps the state common to a drawing's objects: their place in it, how they are open, the erase
 * mark, extended data and reactors. One word, home_, holds either the drawing's address or a
 * tagged pointer to an Extra, which is made when something rare is first stored. Changes to
 * extended data and reactors need the object open for write, or outside a drawing. An object's
 * extended data is a list that other objects may share, plus at most one single item held beside
 * it, and the setters keep an application in only one of the two.
 */
#include "cad/object.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "cad/classes.h"
#include "cad/database.h"
#include "cad/errors.h"
#include "cad/filer.h"
#include "cad/kept.h"
#include "cad/object_extra.h"

namespace lv::cad {

namespace {
// Small letters lie 32 above capitals, so 97 becomes 65. Letters beyond ASCII pass unchanged and
// keep their case.
char16_t upperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }
} // namespace

bool sameName(const Str& a, const Str& b) {
    if (a.length() != b.length()) return false;
    for (int i = 0; i < a.length(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

DbObject::~DbObject() {
    // The tag is the lowest bit of home_, so each address stored there must have that bit clear,
    // which an alignment above 1 ensures.
    static_assert(alignof(Database) > kExtra && alignof(Extra) > kExtra);
    // Most marked entities of a drawing have one: it fits a heap block of 112 bytes.
    static_assert(sizeof(Extra) <= 104);
    delete extraOrNull();
}

DbObject::Extra* DbObject::extraOrNull() {
    // The address stored is that of the Place part, which place() reads directly, so the way back
    // to Extra goes through Place as well.
    return (home_ & kExtra) ? static_cast<Extra*>(reinterpret_cast<Place*>(home_ & ~kExtra)) : nullptr;
}

const DbObject::Extra* DbObject::extraOrNull() const { return const_cast<DbObject*>(this)->extraOrNull(); }

DbObject::Extra& DbObject::extra() {
    if (Extra* x = extraOrNull()) return *x;
    auto x = std::make_unique<Extra>();
    // Must come before home_ is overwritten, while database() can still read the plain address
    // from it.
    x->db = database();
    home_ = reinterpret_cast<std::uintptr_t>(static_cast<Place*>(x.release())) | kExtra;
    return *extraOrNull();
}

// An object with neither Extra nor owner keeps the bare drawing address. When an owner forces an
// Extra, extra() first copies the old drawing into it, so db is set afterwards.
void DbObject::settle(Database* db, ObjectId owner) {
    if (Extra* x = extraOrNull()) {
        x->db = db;
        x->owner = owner;
    } else if (owner) {
        extra().owner = owner;
        extraOrNull()->db = db;
    } else {
        home_ = reinterpret_cast<std::uintptr_t>(db);
    }
}

void DbObject::setOwnerId(ObjectId owner) {
    // A null owner makes no Extra, since ownerId() already answers null without one.
    if (Extra* x = extraOrNull()) x->owner = owner;
    else if (owner) extra().owner = owner;
}

const ValueList& DbObject::allXData() const {
    // The empty list is static because the result is a reference and must outlive the call.
    static const ValueList none;
    const Extra* x = extraOrNull();
    return x && x->xdata ? *x->xdata : none;
}

const DbObject::Reactors& DbObject::persistentReactors() const {
    static const Reactors none;
    const Extra* x = extraOrNull();
    return x ? x->reactors : none;
}

const KeptGroups* DbObject::keptGroups() const {
    const Extra* x = extraOrNull();
    return x ? x->kept.get() : nullptr;
}

std::size_t NameHash::operator()(const Str& name) const noexcept {
    std::size_t h = 14695981039346656037ull;
    // Hashes the capital form of each unit, so names that sameName finds equal, such as "Wall" and
    // "WALL", get the same hash. A change to one function's folding must be made in the other too.
    for (char16_t c : name.units()) h = (h ^ upperAscii(c)) * 1099511628211ull;
    return h;
}

const ClassDesc* DbObject::isA() const { return builtinClass(kRootClassName); }

bool DbObject::isKindOf(const ClassDesc* cls) const {
    const ClassDesc* mine = isA();
    return mine && cls && mine->isDerivedFrom(cls);
}

Str DbObject::className() const {
    const ClassDesc* c = isA();
    return c ? c->name : Str();
}

void DbObject::assertReadEnabled() const {
    if (!isReadEnabled()) throw HostAbort("object not open for read: " + className().toUtf8());
}

void DbObject::assertWriteEnabled() const {
    if (!isWriteEnabled()) throw HostAbort("object not open for write: " + className().toUtf8());
}

Status DbObject::close() {
    Database* db = database();
    if (!db) return Status::Ok;
    // A write open is ended before any read open is counted down. With neither left the call is
    // one close too many and changes nothing.
    if (writer_) writer_ = false;
    else if (readers_ > 0) --readers_;
    else return Status::NotApplicable;
    // The last open of an erased entity ends: it leaves the drawing, and this object with it.
    if (erased_ && readers_ == 0) db->dropErased(*this);
    // No member may be touched from here on, as dropErased may have destroyed this object.
    return Status::Ok;
}

Status DbObject::upgradeOpen() {
    const Database* db = database();
    if (!db) return Status::Ok;
    if (writer_) return Status::Ok;
    if (readers_ == 0) return Status::NotOpenForRead;
    // A single reader is taken to be the caller's own open. With 2 or more, someone else is
    // reading, and the object stays as it was.
    if (readers_ > 1) return Status::WasOpenForRead;
    // Only an entity whose layer record is found and locked is refused; it then stays open for
    // read.
    if (isEntity())
        if (auto* rec = db->peekAs<LayerRecord>(db->layerOf(static_cast<const Entity&>(*this))); rec && rec->isLocked)
            return Status::OnLockedLayer;
    // The read open turns into the write open, so one close() still ends it.
    readers_ = 0;
    writer_ = true;
    // Moves with each upgrade of an entity, whether or not a change follows.
    if (isEntity()) ++db->entityStamp_;
    return Status::Ok;
}

Status DbObject::downgradeOpen() {
    if (isNewObject()) return Status::Ok;
    if (!writer_) return Status::NotOpenForWrite;
    writer_ = false;
    // The write open becomes one read open, which the caller still has to close.
    readers_ = 1;
    return Status::Ok;
}

Status DbObject::erase(bool erasing) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    // A table record that comes or goes changes what its name finds.
    if (const Database* db = database();
        db && erased_ != erasing && !ownerId().isNull() && dynamic_cast<const SymbolTableRecord*>(this))
        db->tablesChanged();
    // Only the mark changes. The object leaves the drawing in close(), when its last open ends, so
    // erase(false) before that brings it back.
    erased_ = erasing;
    return Status::Ok;
}

void DbObject::addPersistentReactor(ObjectId reactor) {
    assertWriteEnabled();
    // Returns before extra() is called, so a null id costs the object no Extra.
    if (!reactor) return;
    Reactors& reactors = extra().reactors;
    if (std::find(reactors.begin(), reactors.end(), reactor) == reactors.end()) reactors.push_back(reactor);
}

void DbObject::removePersistentReactor(ObjectId reactor) {
    assertWriteEnabled();
    Extra* x = extraOrNull();
    if (!x) return;
    Reactors& reactors = x->reactors;
    reactors.erase(std::remove(reactors.begin(), reactors.end(), reactor), reactors.end());
}

namespace {

// Where the application whose head is at `at` ends: the next head or the end.
std::size_t appEnd(const ValueList& xdata, std::size_t at) {
    // Starts past the head itself. For {1001 A, 1070, 1001 B} the answer is 2 from 0, and 3, the
    // list's size, from 2.
    std::size_t end = at + 1;
    while (end < xdata.size() && xdata[end].code != code::XAppName) ++end;
    return end;
}

} // namespace

ValueList DbObject::xData(const Str& appName) const {
    const ValueList& xdata = allXData();
    // Each step lands on a head. The setters accept only lists that begin with a named head, which
    // is why str() is used without a check.
    for (std::size_t at = 0; at < xdata.size(); at = appEnd(xdata, at))
        if (sameName(*xdata[at].str(), appName))
            return ValueList(xdata.begin() + at, xdata.begin() + appEnd(xdata, at));
    if (const XDataLong* l = xdataLong(); l && sameName(*l->app, appName))
        return {{code::XAppName, l->app}, {code::XInt32, l->value}};
    if (const XDataPoint* p = xdataPoint(); p && sameName(*p->app, appName))
        return {{code::XAppName, p->app}, {code::XPoint, p->point}};
    return {};
}

namespace {

// The application's name first, then items of extended-data codes only.
bool validXData(const ValueList& list) {
    if (list.empty() || list.front().code != code::XAppName || !list.front().str() || list.front().str()->isEmpty())
        return false;
    // The extended-data codes: texts 1000 to 1005 but the head 1001, points
    // 1010 to 1013, reals 1040 to 1042, integers 1070 and 1071.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const int c = list[i].code;
        // A second 1001 is refused, so one list can carry the data of one application only.
        const bool xd = (c >= 1000 && c <= 1005 && c != code::XAppName) || (c >= 1010 && c <= 1013) ||
                        (c >= 1040 && c <= 1042) || c == 1070 || c == 1071;
        if (!xd) return false;
    }
    return true;
}

} // namespace

Status DbObject::setXData(std::shared_ptr<const ValueList> list) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (!list || !validXData(*list)) return Status::InvalidInput;
    // Done after the checks, so a refused list leaves the held item in place.
    if (Extra* held = extraOrNull(); held && held->heldApp() && sameName(*held->heldApp(), *list->front().str()))
        held->dropHeld();
    const Database* db = database();
    const Extra* x = extraOrNull();
    const Str& app = *list->front().str();
    // Held as given only where nothing of it needs changing: items to hold,
    // the drawing's own name, and no other application's data beside it.
    const bool alone =
        !x || !x->xdata || (sameName(*x->xdata->front().str(), app) && appEnd(*x->xdata, 0) == x->xdata->size());
    // Outside a drawing any head will do. Inside one, a head with a text of its own must be
    // exchanged for the drawing's shared name, which means changing the list.
    const bool name = !db || !std::holds_alternative<Str>(list->front().value);
    // The other overload works on a copy, so the caller's shared list stays untouched. A list of
    // the head alone goes there too, as it means removal.
    if (list->size() == 1 || !alone || !name) return setXData(ValueList(*list));
    extra().xdata = std::move(list);
    return Status::Ok;
}

Status DbObject::setXDataPoint(const Str& appName, const Point3d& point) {
    const Database* db = database();
    // Outside a drawing there is no shared name to ask for, so the object gets its own copy.
    return setXDataPoint(db ? db->sharedName(appName.units()) : std::make_shared<const Str>(appName), point);
}

// The callers have already checked write access and the name, so the setXData calls here are given
// valid lists and their status is dropped.
DbObject::Extra& DbObject::besideList(const SharedText& appName) {
    // The reference stays good across the setXData calls below, because they find this Extra and
    // do not replace it.
    Extra& x = extra();
    // Held once: as the list's data it goes from there.
    if (x.xdata && std::any_of(x.xdata->begin(), x.xdata->end(), [&appName](const TypedValue& v) {
            return v.code == code::XAppName && v.str() && sameName(*v.str(), *appName);
        }))
        (void)setXData(ValueList{{code::XAppName, *appName}});
    // Another application's item joins its list, after the applications there.
    if (const Str* other = x.heldApp(); other && !sameName(*other, *appName)) {
        // Takes its own hold of the name and value, so dropHeld() can clear the item before the
        // list receives it.
        ValueList moved;
        if (x.held.app) moved = {{code::XAppName, x.held.app}, {code::XInt32, x.held.value}};
        else moved = {{code::XAppName, x.point->app}, {code::XPoint, x.point->point}};
        x.dropHeld();
        (void)setXData(std::move(moved));
    }
    return x;
}

Status DbObject::setXDataPoint(SharedText appName, const Point3d& point) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (!appName || appName->isEmpty()) return Status::InvalidInput;
    Extra& x = besideList(appName);
    // besideList has moved away any other application's item, so an integer still held belongs to
    // appName and is replaced by the point.
    x.held = {};
    if (!x.point) x.point = std::make_unique<XDataPoint>();
    x.point->app = std::move(appName);
    x.point->point = point;
    return Status::Ok;
}

const DbObject::XDataPoint* DbObject::xdataPoint() const {
    const Extra* x = extraOrNull();
    return x ? x->point.get() : nullptr;
}

Status DbObject::setXDataLong(const Str& appName, std::int32_t value) {
    const Database* db = database();
    return setXDataLong(db ? db->sharedName(appName.units()) : std::make_shared<const Str>(appName), value);
}

Status DbObject::setXDataLong(SharedText appName, std::int32_t value) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (!appName || appName->isEmpty()) return Status::InvalidInput;
    Extra& x = besideList(appName);
    // The reverse of setXDataPoint: a point still here is this application's own, and only one
    // kind may be held.
    x.point.reset();
    x.held.app = std::move(appName);
    x.held.value = value;
    return Status::Ok;
}

const DbObject::XDataLong* DbObject::xdataLong() const {
    const Extra* x = extraOrNull();
    // The name tells whether an integer is held; the value cannot, since 0 is a valid one.
    return x && x->held.app ? &x->held : nullptr;
}

Status DbObject::setXData(ValueList list) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    if (!validXData(list)) return Status::InvalidInput;
    if (Extra* held = extraOrNull(); held && held->heldApp() && sameName(*held->heldApp(), *list.front().str()))
        held->dropHeld();
    // Every mark of one application in a drawing holds the same name.
    if (const Database* db = database(); db && std::holds_alternative<Str>(list.front().value))
        list.front().value = db->sharedName(*list.front().str());
    const Str& app = *list.front().str();
    // Removing from an object without Extra has nothing to do, and must not make one.
    if (list.size() == 1 && !extraOrNull()) return Status::Ok;
    Extra& x = extra();
    // An object with no other application's data holds the list given.
    if (!x.xdata || (sameName(*x.xdata->front().str(), app) && appEnd(*x.xdata, 0) == x.xdata->size())) {
        // A head alone leaves a null pointer, which allXData() answers with the empty list.
        if (list.size() > 1) x.xdata = std::make_shared<const ValueList>(std::move(list));
        else x.xdata = nullptr;
        return Status::Ok;
    }
    // The object's list is shared: the change is made on a copy of it.
    ValueList xdata = *x.xdata;
    bool found = false;
    for (std::size_t at = 0; at < xdata.size(); at = appEnd(xdata, at)) {
        if (!sameName(*xdata[at].str(), app)) continue;
        const auto from = xdata.begin() + static_cast<std::ptrdiff_t>(at);
        const auto to = xdata.begin() + static_cast<std::ptrdiff_t>(appEnd(xdata, at));
        if (list.size() == 1) {
            xdata.erase(from, to);
        } else {
            // The new items in the old ones' place: the applications keep their order.
            const std::ptrdiff_t grow = static_cast<std::ptrdiff_t>(list.size()) - (to - from);
            // Fits the old run to the new length at its tail. With 3 old items, 5 new ones give
            // grow 2 and insert two blanks, while 2 new ones give -1 and erase the last. Equal
            // lengths erase an empty range.
            if (grow > 0) xdata.insert(to, static_cast<std::size_t>(grow), TypedValue{});
            else xdata.erase(to + grow, to);
            // Counts from begin() again, because the insert may have moved the storage and made
            // from and to invalid.
            std::move(list.begin(), list.end(), xdata.begin() + static_cast<std::ptrdiff_t>(at));
        }
        found = true;
        // The search has to stop here: app may refer into list, whose items have just been moved
        // out.
        break;
    }
    if (!found) {
        if (list.size() == 1) return Status::Ok;
        if (xdata.empty()) xdata = std::move(list);
        else xdata.insert(xdata.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    }
    // A fresh list replaces the pointer, so objects still sharing the old list see no change.
    x.xdata = xdata.empty() ? nullptr : std::make_shared<const ValueList>(std::move(xdata));
    return Status::Ok;
}

namespace {

// Items that a file or a reader cannot tell apart: the same codes, kinds
// and values, numbers to the bit, a shared text the same drawing's one.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool heldAlike(const ValueList& a, const ValueList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const TypedValue& x = a[i];
        const TypedValue& y = b[i];
        // Equal indexes mean both hold the same type, so the std::get below cannot throw.
        if (x.code != y.code || x.value.index() != y.value.index()) return false;
        const bool alike = std::visit(
            [&y](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                const T& w = std::get<T>(y.value);
                // Bits rather than ==, so that 0.0 and -0.0 stay apart and a NaN matches the same
                // NaN.
                if constexpr (std::is_same_v<T, double>) return sameBits(v, w);
                else if constexpr (std::is_same_v<T, Point3d>)
                    return sameBits(v.x, w.x) && sameBits(v.y, w.y) && sameBits(v.z, w.z);
                else return v == w;
            },
            x.value);
        if (!alike) return false;
    }
    return true;
}

} // namespace

// Compares with the latest list only: a run A, A, B makes two lists, but A, B, A makes three. It
// saves memory when equal lists come one after another. An empty list gives null and leaves last
// as it was.
std::shared_ptr<const ValueList> sharedXData(const ValueList& list, std::shared_ptr<const ValueList>& last) {
    if (list.empty()) return nullptr;
    if (last && heldAlike(*last, list)) return last;
    last = std::make_shared<const ValueList>(list);
    return last;
}

Status DbObject::writeFields(Filer& filer) const { return filer.filerStatus(); }
Status DbObject::readFields(Filer& filer) { return filer.filerStatus(); }

} // namespace lv::cad
