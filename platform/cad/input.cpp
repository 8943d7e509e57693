/*
 * Turns typed answers into points, numbers, keywords, texts and entity picks. Requests get their
 * answer through ask, which echoes prompt and answer on the command line, and then try the
 * possible readings in a fixed order. Point, distance, number, keyword and text requests loop
 * until an answer fits or the input is cancelled, while the two picks take one answer and return
 * Error when it fails. Refusals are printed and then passed to the onRefused_ callback, which is
 * how the caller learns of them. The allowed keywords, the last matched keyword and the pick
 * distance are state kept between requests, so they must be set before the request that relies on
 * them.
 */
#include "cad/input.h"

#include <cmath>
#include <limits>

#include "cad/database.h"
#include "cad/document.h"
#include "cad/geometry.h"
#include "cad/host.h"
#include "cad/selection.h"
#include "text/number.h"

namespace lv::cad {

namespace {
// Works in both directions: an answer equal to it cancels the request, and ask prints it when the
// source has no answer left.
const Str kCancel(u"*cancel*");

// Reads a whole text as one number; false when anything else is there.
bool wholeNumber(const Str& text, double& v) {
    Str t = text;
    t.trim();
    if (t.isEmpty()) return false;
    int used = 0;
    // used receives how many units the number took, so "12abc" fails with 2 of 5 units read. An
    // infinite value still passes; callers that need a finite one check for it themselves.
    v = lv::toDouble(t.units(), &used);
    return used == t.length();
}

// The root of the squares; where they overflow (points near the largest
// double) or underflow, hypot, which scales them: only a distance beyond the
// largest double is infinite.
double distanceBetween(const Point3d& a, const Point3d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    const double squares = dx * dx + dy * dy + dz * dz;
    // min() is the smallest normal positive double, not the most negative one. Differences of
    // 1e200 square to infinity and go to hypot; so do two equal points, whose sum 0 is below the
    // limit and whose distance comes out as 0.
    if (std::isfinite(squares) && squares >= std::numeric_limits<double>::min()) return std::sqrt(squares);
    return std::hypot(dx, dy, dz);
}

// Whether the answer begins with the nearest-point snap word, followed by a
// blank or nothing; rest is what follows, trimmed.
bool snapWord(const Str& answer, Str& rest) {
    Str t = answer;
    t.trim();
    const int sp = t.find(u' ');
    Str word = sp < 0 ? t : t.left(sp);
    if (word.length() > 0 && word[0] == u'_') word = word.mid(1);
    const Str full(u"nearest");
    // With "_nea 5,5" the word is "nea" and is compared with the first three letters of the full
    // word. "ne" is too short and "nearestx" too long. rest is written only after a match.
    if (word.length() < 3 || word.length() > full.length() || !sameName(full.left(word.length()), word)) return false;
    rest = sp < 0 ? Str() : t.mid(sp + 1);
    rest.trim();
    return true;
}

// The corners run counter-clockwise from the lower left, without z: a pick at 10,5 with r = 1
// gives 9,4 then 11,4 then 11,6 then 9,6.
std::vector<Point2d> pickBox(const Point3d& pt, double r) {
    return {{pt.x - r, pt.y - r}, {pt.x + r, pt.y - r}, {pt.x + r, pt.y + r}, {pt.x - r, pt.y + r}};
}

const Str kSnapNeedsPoint(u"The snap needs a point after it: nea x,y.");
} // namespace

std::optional<Str> ScriptedAnswers::next() {
    if (answers_.empty()) return std::nullopt;
    Str a = answers_.front();
    answers_.pop_front();
    return a;
}

// The returned function holds a pointer to this object, which must outlive it and stay in place.
// Copies of the function draw from the same queue.
InputSource ScriptedAnswers::source() {
    return [this](const Str&) { return next(); };
}

bool parsePoint(const Str& text, Point3d& pt) {
    Str t = text;
    t.trim();
    double c[3] = {0, 0, 0};
    int n = 0;
    int start = 0;
    while (true) {
        // Stops a fourth coordinate before it is written past the end of c. A trailing comma, as
        // in "3,4,", fails one step later because the empty part is no number.
        if (n == 3) return false;
        int comma = t.find(u',', start);
        Str part = comma < 0 ? t.mid(start) : t.mid(start, comma - start);
        // 1e400 reads as infinity, which is no coordinate.
        if (!wholeNumber(part, c[n]) || !std::isfinite(c[n])) return false;
        ++n;
        if (comma < 0) break;
        start = comma + 1;
    }
    // A lone number is no point. With two coordinates z stays 0, and pt is written only once the
    // whole text has been read.
    if (n < 2) return false;
    pt = {c[0], c[1], c[2]};
    return true;
}

std::optional<Str> Input::ask(const Str& prompt) {
    CommandLine& cl = host().commandLine();
    cl.print(prompt);
    std::optional<Str> a = source_ ? source_(prompt) : std::nullopt;
    cl.print(a ? *a : kCancel);
    // A typed cancel and an exhausted source both become nullopt, so callers have one case to
    // test. An empty text passes through as an answer of its own.
    if (a && *a == kCancel) return std::nullopt;
    return a;
}

bool Input::matchKeyword(const Str& answer, const Str& keywords, Str& keyword) const {
    Str a = answer;
    a.trim();
    if (a.isEmpty()) return false;
    int start = 0;
    while (start < keywords.length()) {
        int sp = keywords.find(u' ', start);
        Str k = sp < 0 ? keywords.mid(start) : keywords.mid(start, sp - start);
        // The first keyword that fits wins, so their order decides between shared beginnings: with
        // "Left Layer" the answer "L" gives Left, and "La" is needed for Layer.
        if (!k.isEmpty() && a.length() <= k.length() && sameName(k.left(a.length()), a)) {
            keyword = k;
            return true;
        }
        if (sp < 0) break;
        start = sp + 1;
    }
    return false;
}

void Input::refuse(const Str& expected, const Str& keywords) const {
    Str msg = Str(u"The answer is not ") + expected;
    if (!keywords.isEmpty()) msg += Str(u", nor one of: ") + keywords;
    refuse(msg + Str(u"."));
}

void Input::refuse(const Str& message) const {
    host().commandLine().print(Str(u"\n") + message);
    if (onRefused_) onRefused_(message);
}

InputStatus Input::refusePick() const {
    refuse(Str(u"The answer is not a pick (#handle, last or x,y)."));
    return InputStatus::Error;
}

bool Input::snapNearest(const Point3d& pt, ObjectId& id, Point3d& nearest) const {
    const Database* db = workingDatabase();
    std::vector<ObjectId> hits;
    if (!db ||
        selectWindowPolygon(*db, pickBox(pt, pickDistance_), WindowMode::Crossing, {}, hits) != InputStatus::Normal)
        return false;
    // The nearest entity, not the newest as a plain pick takes: a short line
    // across a curve (a station's mark) passes through the box wherever the
    // curve is picked near it, and the snap is meant for the curve.
    double best = std::numeric_limits<double>::infinity();
    // Walking from the newest hit to the oldest with a strict comparison lets the newer of two
    // equally near entities win. The distance is measured in x and y only.
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        Point3d on;
        const auto* e = db->peekAs<Entity>(*it);
        if (!e || nearestPoint(*e, pt, on) != Status::Ok) continue;
        if (const double d = std::hypot(on.x - pt.x, on.y - pt.y); d < best) {
            best = d;
            id = *it;
            nearest = on;
        }
    }
    // best is still infinite when no hit had a nearest point; id and nearest are then untouched.
    return best < std::numeric_limits<double>::infinity();
}

InputStatus Input::pointOrSnap(const Str& answer, const Point3d* base, bool relative, const Str& expected,
                               Point3d& pt) {
    Str rest;
    const bool snap = snapWord(answer, rest);
    Str t = snap ? rest : answer;
    t.trim();
    // Where relative is false the "@" stays in the text, and parsePoint then rejects it as no
    // number.
    const bool fromBase = relative && t.length() > 0 && t[0] == u'@';
    Point3d p;
    if (parsePoint(fromBase ? t.mid(1) : t, p)) {
        if (fromBase) {
            // Without a base point the offset counts from the origin, so "@5,0" means 5,0. With
            // base 10,10 it means 15,10, and a snap word before it searches around that sum.
            const Point3d b = base ? *base : Point3d{};
            p = {b.x + p.x, b.y + p.y, b.z + p.z};
        }
        // parsePoint vouches only for the typed coordinates; adding the base can still overflow,
        // as 1e308 + 1e308 does.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            refuse(expected, keywords_);
            return InputStatus::Error;
        }
        ObjectId id;
        Point3d on = p;
        if (snap && !snapNearest(p, id, on)) {
            refuse(Str(u"Nothing to snap to passes through the pick box at ") + rest + Str(u"."));
            return InputStatus::Error;
        }
        pt = on;
        return InputStatus::Normal;
    }
    // The whole answer is compared, snap word included, so a bare "nea" can still select a keyword
    // that begins that way before it is refused as a snap without its point.
    if (matchKeyword(answer, keywords_, lastKeyword_)) return InputStatus::Keyword;
    if (snap) refuse(kSnapNeedsPoint);
    else refuse(expected, keywords_);
    return InputStatus::Error;
}

bool Input::refusedSnap(const Str& answer) const {
    Str rest;
    Point3d p;
    // Only the snap word followed by a complete point counts, so a text such as "near the gate"
    // remains a valid answer for getString.
    if (!snapWord(answer, rest) || !parsePoint(rest.left(1) == Str(u"@") ? rest.mid(1) : rest, p)) return false;
    refuse(Str(u"The snap gives a point, and this prompt asks for none."));
    return true;
}

InputStatus Input::getPoint(const Str& prompt, Point3d& pt, const Point3d* base) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        if (a->isEmpty()) return InputStatus::None;
        const InputStatus s = pointOrSnap(*a, base, true, Str(u"a point (x,y or x,y,z)"), pt);
        // Error means pointOrSnap has already told the user why, so the loop just asks again. On
        // None pt keeps the caller's value.
        if (s != InputStatus::Error) return s;
    }
}

InputStatus Input::getDistance(const Str& prompt, double& d, const Point3d* base) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        if (a->isEmpty()) return InputStatus::None;
        const Str expected = base ? Str(u"a distance (a number, or a point)") : Str(u"a distance (a number)");
        double v;
        // A number is tried before a point or a keyword. One that reads as infinity is refused at
        // once and not tried as anything else.
        if (wholeNumber(*a, v)) {
            if (std::isfinite(v)) {
                d = v;
                return InputStatus::Normal;
            }
            refuse(expected, keywords_);
            continue;
        }
        // With no base point there is nothing to measure from, so a point is not accepted here.
        if (!base) {
            if (refusedSnap(*a)) continue;
            if (matchKeyword(*a, keywords_, lastKeyword_)) return InputStatus::Keyword;
            refuse(expected, keywords_);
            continue;
        }
        Point3d p;
        const InputStatus s = pointOrSnap(*a, base, false, expected, p);
        if (s != InputStatus::Normal) {
            if (s != InputStatus::Error) return s;
            continue;
        }
        // z counts too: from base 1,1,0 the answer "4,5" gives 5, but from base 1,1,12 it gives
        // 13, because the typed point has z 0.
        const double between = distanceBetween(p, *base);
        if (std::isfinite(between)) {
            d = between;
            return InputStatus::Normal;
        }
        refuse(expected, keywords_);
    }
}

InputStatus Input::getReal(const Str& prompt, double& v) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        if (a->isEmpty()) return InputStatus::None;
        double x;
        if (wholeNumber(*a, x)) {
            v = x;
            return InputStatus::Normal;
        }
        if (refusedSnap(*a)) continue;
        if (matchKeyword(*a, keywords_, lastKeyword_)) return InputStatus::Keyword;
        refuse(Str(u"a number"), keywords_);
    }
}

InputStatus Input::getInt(const Str& prompt, int& v) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        if (a->isEmpty()) return InputStatus::None;
        double x;
        // Judged by value, not spelling: "5.0" and "1e3" are taken as 5 and 1000, while 2.5 is
        // refused. The range test comes before the cast, so the cast always fits, and it also
        // keeps infinity out.
        if (wholeNumber(*a, x) && x == std::floor(x) && std::abs(x) <= 32767) {
            v = static_cast<int>(x);
            return InputStatus::Normal;
        }
        if (refusedSnap(*a)) continue;
        if (matchKeyword(*a, keywords_, lastKeyword_)) return InputStatus::Keyword;
        refuse(Str(u"a whole number from -32767 to 32767"), keywords_);
    }
}

InputStatus Input::getString(const Str& prompt, Str& s, bool allowSpaces) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        // An empty answer is a valid text here, so Enter gives Normal with an empty s and None is
        // not returned.
        if (refusedSnap(*a)) continue;
        Str t = *a;
        if (!allowSpaces) {
            int sp = t.find(u' ');
            if (sp >= 0) t = t.left(sp);
        }
        s = t;
        return InputStatus::Normal;
    }
}

InputStatus Input::getKeyword(const Str& prompt, const Str& keywords, Str& keyword) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        if (a->isEmpty()) return InputStatus::None;
        // Matches against the keywords passed in, not those of setKeywords, and leaves
        // lastKeyword_ alone.
        if (matchKeyword(*a, keywords, keyword)) return InputStatus::Normal;
        if (refusedSnap(*a)) continue;
        refuse(Str(u"The answer is not one of: ") + keywords + Str(u"."));
    }
}

InputStatus Input::entSel(const Str& prompt, ObjectId& id, Point3d& picked) {
    auto a = ask(prompt);
    if (!a) return InputStatus::Cancel;
    if (a->isEmpty()) return InputStatus::None;
    Database* db = workingDatabase();
    if (!db) return InputStatus::Error;
    Str t = *a;
    t.trim();
    int sp = t.find(u' ');
    Str first = sp < 0 ? t : t.left(sp);
    Str rest = sp < 0 ? Str() : t.mid(sp + 1);
    Point3d pt;
    ObjectId chosen;
    // Tested before the other forms. A bare snap word is told that a point must follow; one
    // followed by something else is refused as no pick.
    if (Str after; snapWord(t, after)) {
        if (!parsePoint(after, pt)) {
            if (!after.isEmpty()) return refusePick();
            refuse(kSnapNeedsPoint);
            return InputStatus::Error;
        }
        return snapNearest(pt, id, picked) ? InputStatus::Normal : InputStatus::Error;
    }
    if (first.length() > 1 && first[0] == u'#') {
        std::uint64_t h = 0;
        for (int i = 1; i < first.length(); ++i) {
            char16_t c = first[i];
            int v = (c >= u'0' && c <= u'9')   ? c - u'0'
                    : (c >= u'A' && c <= u'F') ? c - u'A' + 10
                    : (c >= u'a' && c <= u'f') ? c - u'a' + 10
                                               : -1;
            if (v < 0) return refusePick();
            // Builds the handle digit by digit: "#1F" gives 1, then 1 * 16 + 15 = 31.
            h = h * 16 + static_cast<std::uint64_t>(v);
        }
        chosen = db->idFromHandle(h);
    } else if (sameName(first, Str(u"last"))) {
        // Runs backwards through model space so that the first object not erased is the newest.
        for (auto it = db->modelSpace().rbegin(); it != db->modelSpace().rend(); ++it)
            if (const DbObject* o = db->peek(*it); o && !o->isErased()) {
                chosen = *it;
                break;
            }
    } else if (parsePoint(t, pt)) {
        // The newest entity with a defining point or segment near the pick.
        std::vector<ObjectId> hits;
        // The hits come in creation order, so the last is the newest.
        if (selectWindowPolygon(*db, pickBox(pt, pickDistance_), WindowMode::Crossing, {}, hits) == InputStatus::Normal)
            chosen = hits.back();
        if (!chosen) return InputStatus::Error;
        id = chosen;
        picked = pt;
        return InputStatus::Normal;
    } else {
        return refusePick();
    }
    if (!rest.isEmpty() && !parsePoint(rest, pt)) return refusePick();
    const DbObject* o = db->peek(chosen);
    // A handle may name nothing, an erased object or one that is no entity. That gives Error
    // without a refusal message, and id and picked stay as they were.
    if (!o || o->isErased() || !cast<Entity>(o)) return InputStatus::Error;
    id = chosen;
    picked = pt;
    return InputStatus::Normal;
}

InputStatus Input::selectAtPick(const Str& prompt, std::vector<ObjectId>& ids) {
    // Cleared before asking, so a cancelled or empty answer leaves no ids from an earlier
    // selection.
    ids.clear();
    auto a = ask(prompt);
    if (!a) return InputStatus::Cancel;
    if (a->isEmpty()) return InputStatus::None;
    Database* db = workingDatabase();
    Point3d pt;
    if (!db) return InputStatus::Error;
    if (Str after; snapWord(*a, after)) {
        ObjectId id;
        Point3d typed;
        if (!parsePoint(after, typed)) {
            if (!after.isEmpty()) return refusePick();
            refuse(kSnapNeedsPoint);
            return InputStatus::Error;
        }
        if (!snapNearest(typed, id, pt)) return InputStatus::Error;
    } else if (!parsePoint(*a, pt)) {
        return refusePick();
    }
    // After a snap the box is centred on the snapped point, not the typed one: if "nea 5,5.4"
    // snaps to 5,5, the entities around 5,5 are selected.
    return selectWindowPolygon(*db, pickBox(pt, pickDistance_), WindowMode::Crossing, {}, ids);
}

} // namespace lv::cad
