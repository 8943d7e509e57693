#include "cad/input.h"

#include <cmath>

#include "cad/database.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/selection.h"
#include "text/number.h"

namespace lv::cad {

namespace {
const Str kCancel(u"*cancel*");

// Reads a whole text as one number; false when anything else is there.
bool wholeNumber(const Str& text, double& v) {
    Str t = text;
    t.trim();
    if (t.isEmpty()) return false;
    int used = 0;
    v = lv::toDouble(t.units(), &used);
    return used == t.length();
}
} // namespace

std::optional<Str> ScriptedAnswers::next() {
    if (answers_.empty()) return std::nullopt;
    Str a = answers_.front();
    answers_.pop_front();
    return a;
}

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
        if (n == 3) return false;
        int comma = t.find(u',', start);
        Str part = comma < 0 ? t.mid(start) : t.mid(start, comma - start);
        if (!wholeNumber(part, c[n])) return false;
        ++n;
        if (comma < 0) break;
        start = comma + 1;
    }
    if (n < 2) return false;
    pt = {c[0], c[1], c[2]};
    return true;
}

std::optional<Str> Input::ask(const Str& prompt) {
    CommandLine& cl = host().commandLine();
    cl.print(prompt);
    std::optional<Str> a = source_ ? source_(prompt) : std::nullopt;
    cl.print(a ? *a : kCancel);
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

InputStatus Input::getPoint(const Str& prompt, Point3d& pt, const Point3d* base) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        if (a->isEmpty()) return InputStatus::None;
        Str t = *a;
        bool relative = t.length() > 0 && t[0] == u'@';
        if (relative) t = t.mid(1);
        Point3d p;
        if (!parsePoint(t, p)) {
            if (matchKeyword(*a, keywords_, lastKeyword_)) return InputStatus::Keyword;
            refuse(Str(u"a point (x,y or x,y,z)"), keywords_);
            continue;
        }
        if (relative) {
            Point3d b = base ? *base : Point3d{};
            p = {b.x + p.x, b.y + p.y, b.z + p.z};
        }
        pt = p;
        return InputStatus::Normal;
    }
}

InputStatus Input::getDistance(const Str& prompt, double& d, const Point3d* base) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        if (a->isEmpty()) return InputStatus::None;
        double v;
        if (wholeNumber(*a, v)) {
            d = v;
            return InputStatus::Normal;
        }
        Point3d p;
        if (base && parsePoint(*a, p)) {
            d = std::sqrt((p.x - base->x) * (p.x - base->x) + (p.y - base->y) * (p.y - base->y) +
                          (p.z - base->z) * (p.z - base->z));
            return InputStatus::Normal;
        }
        if (matchKeyword(*a, keywords_, lastKeyword_)) return InputStatus::Keyword;
        refuse(base ? Str(u"a distance (a number, or a point)") : Str(u"a distance (a number)"), keywords_);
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
        if (wholeNumber(*a, x) && x == std::floor(x) && std::abs(x) <= 32767) {
            v = static_cast<int>(x);
            return InputStatus::Normal;
        }
        if (matchKeyword(*a, keywords_, lastKeyword_)) return InputStatus::Keyword;
        refuse(Str(u"a whole number from -32767 to 32767"), keywords_);
    }
}

InputStatus Input::getString(const Str& prompt, Str& s, bool allowSpaces) {
    auto a = ask(prompt);
    if (!a) return InputStatus::Cancel;
    Str t = *a;
    if (!allowSpaces) {
        int sp = t.find(u' ');
        if (sp >= 0) t = t.left(sp);
    }
    s = t;
    return InputStatus::Normal;
}

InputStatus Input::getKeyword(const Str& prompt, const Str& keywords, Str& keyword) {
    while (true) {
        auto a = ask(prompt);
        if (!a) return InputStatus::Cancel;
        if (a->isEmpty()) return InputStatus::None;
        if (matchKeyword(*a, keywords, keyword)) return InputStatus::Normal;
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
    if (first.length() > 1 && first[0] == u'#') {
        std::uint64_t h = 0;
        for (int i = 1; i < first.length(); ++i) {
            char16_t c = first[i];
            int v = (c >= u'0' && c <= u'9')   ? c - u'0'
                    : (c >= u'A' && c <= u'F') ? c - u'A' + 10
                    : (c >= u'a' && c <= u'f') ? c - u'a' + 10
                                               : -1;
            if (v < 0) return refusePick();
            h = h * 16 + static_cast<std::uint64_t>(v);
        }
        chosen = db->idFromHandle(h);
    } else if (sameName(first, Str(u"last"))) {
        for (auto it = db->modelSpace().rbegin(); it != db->modelSpace().rend(); ++it)
            if (const DbObject* o = db->peek(*it); o && !o->isErased()) {
                chosen = *it;
                break;
            }
    } else if (parsePoint(t, pt)) {
        // The newest entity with a defining point or segment near the pick.
        const double r = pickDistance_;
        std::vector<Point2d> box{
            {pt.x - r, pt.y - r}, {pt.x + r, pt.y - r}, {pt.x + r, pt.y + r}, {pt.x - r, pt.y + r}};
        std::vector<ObjectId> hits;
        if (selectWindowPolygon(*db, box, WindowMode::Crossing, {}, hits) == InputStatus::Normal) chosen = hits.back();
        if (!chosen) return InputStatus::Error;
        id = chosen;
        picked = pt;
        return InputStatus::Normal;
    } else {
        return refusePick();
    }
    if (!rest.isEmpty() && !parsePoint(rest, pt)) return refusePick();
    const DbObject* o = db->peek(chosen);
    if (!o || o->isErased() || !cast<Entity>(o)) return InputStatus::Error;
    id = chosen;
    picked = pt;
    return InputStatus::Normal;
}

InputStatus Input::selectAtPick(const Str& prompt, std::vector<ObjectId>& ids) {
    ids.clear();
    auto a = ask(prompt);
    if (!a) return InputStatus::Cancel;
    if (a->isEmpty()) return InputStatus::None;
    Database* db = workingDatabase();
    Point3d pt;
    if (!db) return InputStatus::Error;
    if (!parsePoint(*a, pt)) return refusePick();
    const double r = pickDistance_;
    const std::vector<Point2d> box{
        {pt.x - r, pt.y - r}, {pt.x + r, pt.y - r}, {pt.x + r, pt.y + r}, {pt.x - r, pt.y + r}};
    return selectWindowPolygon(*db, box, WindowMode::Crossing, {}, ids);
}

} // namespace lv::cad
