// Reads DXF drawings: layers, text styles, application names, model-space
// entities with their extended data, and the objects reachable from the
// named-objects dictionary into the drawing; everything else the file holds
// (other tables, blocks, paper space, objects no dictionary reaches, the
// groups of modelled records the host does not use) is kept as read. Entities
// of kinds the host does not model, and objects of classes no loaded
// application registers, are kept as proxies and written back as read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>

#include "cad/dxf.h"
#include "cad/dxf_handles.h"
#include "cad/dxf_tokens.h"
#include "cad/filer.h"
#include "cad/hatch_line_groups.h"
#include "cad/material.h"
#include "cad/mesh.h"
#include "cad/object_extra.h"
#include "cad/opened.h"
#include "cad/surface.h"
#include "cad/value.h"

namespace lv::cad {

namespace {

using Group = DxfGroup;

double toNumber(std::string_view s, bool* ok = nullptr, bool* outOfRange = nullptr) {
    double v = 0;
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) b = s.size();
    const char* first = s.data() + b;
    const char* last = s.data() + s.size();
    while (last > first && last[-1] == ' ') --last;
    auto r = std::from_chars(first, last, v);
    bool good = r.ec == std::errc() && r.ptr == last;
    if (outOfRange) *outOfRange = r.ec == std::errc::result_out_of_range && r.ptr == last;
    if (ok) *ok = good;
    return good ? v : 0;
}

long long toInteger(std::string_view s, bool* ok = nullptr) {
    long long v = 0;
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) b = s.size();
    const char* first = s.data() + b;
    const char* last = s.data() + s.size();
    while (last > first && last[-1] == ' ') --last;
    auto r = std::from_chars(first, last, v);
    bool good = r.ec == std::errc() && r.ptr == last;
    if (ok) *ok = good;
    return good ? v : 0;
}

std::uint64_t toHandle(std::string_view s) {
    std::uint64_t v = 0;
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return 0;
    std::from_chars(s.data() + b, s.data() + s.size(), v, 16);
    return v;
}

using BadFile = DxfError;

// The smallest and largest value an integer group may hold, by its code.
// Groups 90 to 99 are signed 32 bits; other writers also put them unsigned,
// and either form keeps its bits.
std::pair<long long, long long> integerRange(int code) {
    if (code >= 90 && code <= 99) return {INT32_MIN, UINT32_MAX};
    switch (kindOfCode(code)) {
        case ValueKind::Int16: return {-32768, 32767};
        case ValueKind::UInt32: return {0, UINT32_MAX};
        default: return {INT32_MIN, INT32_MAX};
    }
}

// An integer group's value. A number outside the group's range makes the file
// damaged at that line, rather than being cut to an int by chance. A text that
// is no number reads as 0, as other readers of the format do.
int integerValue(std::string_view text, int code, int line) {
    bool ok = false;
    bool tooLarge = false;
    const double v = toNumber(text, &ok, &tooLarge);
    const auto [lo, hi] = integerRange(code);
    if (tooLarge || (ok && !(v >= static_cast<double>(lo) && v <= static_cast<double>(hi))))
        throw BadFile("group " + std::to_string(code) + " holds " + std::string(text.substr(0, 40)) + ", outside " +
                          std::to_string(lo) + ".." + std::to_string(hi),
                      line);
    // Values of unsigned groups above INT_MAX keep their bits.
    return ok ? static_cast<int>(static_cast<std::int64_t>(v) & 0xFFFFFFFF) : 0;
}

// True for nan, inf and infinity in any case and with a sign: texts that read
// as numbers but are none a drawing can hold.
bool nonFinite(std::string_view text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return false;
    if (text[b] == '+' || text[b] == '-') ++b;
    if (b == text.size() || ((text[b] | 0x20) != 'n' && (text[b] | 0x20) != 'i')) return false;
    bool ok = false;
    const double v = toNumber(text.substr(b), &ok);
    return ok && !std::isfinite(v);
}

// Codes of real values, coordinates included (the extended data's too).
bool realCode(int code) {
    const ValueKind k = kindOfCode(code);
    return k == ValueKind::Double || k == ValueKind::Point || (code >= 1020 && code <= 1033);
}

[[noreturn]] void refuseNonFinite(std::string_view text, int code, int line) {
    throw BadFile("group " + std::to_string(code) + " holds " + std::string(text.substr(0, 40)) +
                      ", which is no finite number",
                  line);
}

// A real group's value; a number too large for a double, or a text that is no
// (finite) number, makes the file damaged.
double realValue(std::string_view text, int code, int line) {
    bool ok = false;
    bool tooLarge = false;
    const double v = toNumber(text, &ok, &tooLarge);
    if (tooLarge)
        throw BadFile("group " + std::to_string(code) + " holds " + std::string(text.substr(0, 40)) + ", too large",
                      line);
    if (!ok)
        throw BadFile("group " + std::to_string(code) + " holds " + std::string(text.substr(0, 40)) +
                          ", which is no number",
                      line);
    if (!std::isfinite(v)) refuseNonFinite(text, code, line);
    return v;
}

// The groups of one record (entity or object) after its type line.
struct Record {
    std::string type;
    int line = 0;
    std::uint64_t handle = 0;
    std::uint64_t owner = 0;
    std::vector<RawGroup> body;          // after the owner (or the handle), up to the extended data
    std::vector<int> bodyLines;          // the value line of each body group
    std::vector<RawGroup> xdata;         // from the first group of extended data on
    std::vector<int> xdataLines;         // the value line of each of them
    std::vector<std::uint64_t> reactors; // file handles of the persistent reactors
    std::vector<RawGroup> head;          // other application groups before the owner
    std::vector<RawGroup> front;         // the groups up to the owner as read
    std::size_t bodyInFront = 0;         // how many of the body's groups front holds

    int lineOf(std::size_t i) const { return i < bodyLines.size() ? bodyLines[i] : line; }
    int xdataLineOf(std::size_t i) const { return i < xdataLines.size() ? xdataLines[i] : line; }
    int integer(std::size_t i) const { return integerValue(body[i].text, body[i].code, lineOf(i)); }
    double real(std::size_t i) const { return realValue(body[i].text, body[i].code, lineOf(i)); }
};

} // namespace

class DxfReader {
public:
    DxfReader(std::string_view text, const DxfReading& how) : tokens_(text) { start(how); }
    // fileSize sizes the lists that grow with the records read.
    DxfReader(int fd, std::size_t fileSize, const DxfReading& how)
        : tokens_(fd), expectedRecords_(fileSize / kLeastRecordBytes) {
        start(how);
    }

    std::unique_ptr<Database> run() {
        db_ = std::make_unique<Database>();
        db_->kept_ = std::make_unique<KeptDrawing>();
        kept_ = db_->kept_.get();
        handles_.reserve(expectedRecords_);
        db_->modelSpace_.reserve(expectedRecords_);
        parkOwnRecords();
        mapHandle(0, {});
        bool sections = false;
        bool end = false;
        while (haveAhead_) {
            const Group g = next(true);
            if (g.code == 0 && g.value == "EOF") {
                end = true;
                break;
            }
            if (g.code != 0 || g.value != "SECTION") throw BadFile("SECTION expected", g.line);
            sections = true;
            sectionLine_ = g.line;
            const Group name = next();
            if (name.code != 2) throw BadFile("section name expected", name.line);
            section_ = name.value.substr(0, 40);
            if (name.value == "HEADER") header();
            else if (name.value == "CLASSES") classes();
            else if (name.value == "TABLES") tables();
            else if (name.value == "BLOCKS") blocks();
            else if (name.value == "ENTITIES") entities();
            else if (name.value == "OBJECTS") objects();
            else skipSection();
            section_.clear();
        }
        if (!sections) throw BadFile("The drawing file holds no SECTION: it is no DXF drawing", 0);
        if (!end)
            throw BadFile("The drawing file ends at line " + std::to_string(tokens_.line()) +
                              " without its EOF: it is incomplete",
                          0);
        if (!keepApart_.empty()) throw DxfReadAgain{false, std::move(keepApart_)};
        keepCodePage();
        finishUnit();
        buildObjects();
        keepUnreached();
        resolveMaterials();
        resolveHatchSources();
        resolveReactors();
        finishHeader();
        return std::move(db_);
    }

private:
    void start(const DxfReading& how) {
        if (how.guessUtf8) tokens_.guessUtf8();
        tokens_.keepApart(&how.keptApart);
        haveAhead_ = tokens_.next(ahead_);
    }

    // The name (group 2) of a record of a table. Two records whose names are
    // alike only once letters and tone marks are joined must stay two: the
    // file is read again with those names kept as read.
    void noteName(const std::string& table, const Record& r) {
        if (!tokens_.joinsLetters()) return;
        for (std::size_t i = 0; i < r.body.size(); ++i) {
            if (r.body[i].code != 2) continue;
            const std::string* unjoined = tokens_.unjoinedAt(r.lineOf(i));
            std::string asRead = dxfFoldedName(unjoined ? *unjoined : r.body[i].text);
            const auto [it, fresh] = names_[table].try_emplace(dxfFoldedName(r.body[i].text), asRead);
            if (!fresh && it->second != asRead) keepApart_.insert(it->first);
            return;
        }
    }

    // The next group; its value stays valid through one more next(). Between
    // sections the file ends at its EOF: what follows (a DOS end-of-file
    // character, blank lines) is not read.
    Group next(bool betweenSections = false) {
        if (!haveAhead_) throw BadFile("unexpected end of file", tokens_.line());
        const Group g = ahead_;
        if (!betweenSections && g.code == 0 && (g.value == "SECTION" || g.value == "EOF")) unclosedSection(g);
        if (betweenSections && g.code == 0 && g.value == "EOF") haveAhead_ = false;
        else haveAhead_ = tokens_.next(ahead_);
        return g;
    }

    // A SECTION or EOF stands only between sections: met inside one, that
    // section lost its ENDSEC, and what follows would be read as its records.
    [[noreturn]] void unclosedSection(const Group& g) const {
        if (section_.empty())
            throw BadFile("the SECTION of line " + std::to_string(sectionLine_) + " names no section", g.line);
        throw BadFile("the section " + section_ + " of line " + std::to_string(sectionLine_) +
                          " has no ENDSEC before this " + std::string(g.value),
                      g.line);
    }

    // A POLYLINE's vertices or an INSERT's attributes kept as read end with
    // their SEQEND; one that another record or the end of its block or section
    // cuts short would be saved without it.
    [[noreturn]] static void noSeqEnd(const std::string& type, int opened, std::string_view at, int line) {
        throw BadFile("the " + type + " of line " + std::to_string(opened) + " has no SEQEND before this " +
                          std::string(at.substr(0, 40)),
                      line);
    }
    const Group* peekGroup() const { return haveAhead_ ? &ahead_ : nullptr; }
    bool atZero() const { return !peekGroup() || peekGroup()->code == 0; }

    void skipSection() {
        while (true) {
            const Group g = next();
            if (g.code == 0 && g.value == "ENDSEC") return;
        }
    }

    // While a file is read, the drawing's own records (root dictionary,
    // tables, layer "0"...) and the records it makes itself wait at handles
    // far above any a file uses, so the file's records keep theirs. The
    // drawing's own take the file's handles of the same records as those are
    // read; what still waits at the end takes the next free handles, as do
    // the records of a file that gives them none.
    void parkOwnRecords() {
        std::map<std::uint64_t, std::uint64_t> moves;
        std::uint64_t next = Database::kParked;
        for (ObjectId id : db_->allObjects()) moves[id.handle] = next++;
        db_->rehandle(moves);
    }

    // Gives an object of the drawing the handle a file gave the same record.
    void takeHandle(ObjectId own, std::uint64_t fileHandle) {
        if (fileHandle != 0 && !mapped(fileHandle) && db_->rehandle(own, fileHandle))
            mapHandle(fileHandle, ObjectId{fileHandle});
    }

    // A record as it stood in the file.
    static KeptRecord raw(const Record& r) {
        KeptRecord k;
        k.type = r.type;
        k.groups.reserve(r.front.size() + r.body.size() + r.xdata.size());
        k.groups.insert(k.groups.end(), r.front.begin(), r.front.end());
        k.groups.insert(k.groups.end(), r.body.begin() + static_cast<std::ptrdiff_t>(r.bodyInFront), r.body.end());
        k.groups.insert(k.groups.end(), r.xdata.begin(), r.xdata.end());
        return k;
    }

    // Reads one record whose type line was just taken.
    Record record(const Group head) {
        Record r;
        record(head, r);
        return r;
    }
    // The same into r, whose storage is used again.
    void record(const Group head, Record& r) {
        r.type = head.value;
        r.line = head.line;
        r.handle = 0;
        r.owner = 0;
        // The body's texts are written over, keeping their storage for the next record.
        std::size_t n = 0;
        std::size_t nx = 0;
        r.bodyLines.clear();
        r.xdataLines.clear();
        r.reactors.clear();
        r.front.clear();
        r.head.clear();
        r.bodyInFront = 0;
        bool ownerSeen = false;
        // The owner stands before the first subclass marker; a 330 after one is
        // a link of that subclass (a layout's block record, a hatch's boundary).
        bool subclassSeen = false;
        bool inXdata = false;
        while (!atZero()) {
            const Group g = next();
            if (nonFinite(g.value) && realCode(g.code)) refuseNonFinite(g.value, g.code, g.line);
            if (g.code >= 1000 || inXdata) {
                inXdata = true;
                if (nx == r.xdata.size()) r.xdata.emplace_back();
                RawGroup& x = r.xdata[nx++];
                x.code = g.code;
                x.text.assign(g.value);
                r.xdataLines.push_back(g.line);
                continue;
            }
            if (!ownerSeen && (g.code == 5 || g.code == 105) && r.handle == 0) {
                r.handle = toHandle(g.value);
                r.front.push_back({g.code, std::string(g.value)});
                continue;
            }
            if (!ownerSeen && g.code == 102 && !g.value.empty() && g.value[0] == '{') {
                const bool reactors = g.value == "{ACAD_REACTORS";
                r.front.push_back({g.code, std::string(g.value)});
                if (!reactors) r.head.push_back({g.code, std::string(g.value)});
                while (true) {
                    const Group in = next();
                    r.front.push_back({in.code, std::string(in.value)});
                    if (!reactors) r.head.push_back({in.code, std::string(in.value)});
                    if (in.code == 102) break;
                    if (reactors && in.code == 330) r.reactors.push_back(toHandle(in.value));
                }
                continue;
            }
            if (!ownerSeen && !subclassSeen && g.code == 330) {
                r.owner = toHandle(g.value);
                r.front.push_back({g.code, std::string(g.value)});
                ownerSeen = true;
                continue;
            }
            subclassSeen = subclassSeen || g.code == 100;
            if (n == r.body.size()) r.body.emplace_back();
            RawGroup& b = r.body[n++];
            b.code = g.code;
            b.text.assign(g.value);
            if (!ownerSeen) {
                r.front.push_back(b);
                ++r.bodyInFront;
            }
            r.bodyLines.push_back(g.line);
        }
        r.body.resize(n);
        r.xdata.resize(nx);
    }

    void header() {
        bool afterEnd = false;
        while (true) {
            // Variables after the section's ENDSEC, as an older DXF library wrote
            // them, are the header's too, up to the next group 0.
            if (afterEnd && atZero() && peekGroup() && peekGroup()->value != "ENDSEC") return;
            const Group g = next();
            if (g.code == 0 && g.value == "ENDSEC") {
                if (!peekGroup() || peekGroup()->code != 9) return;
                afterEnd = true;
                continue;
            }
            if (g.code != 9) continue;
            std::string name(g.value);
            if (!name.empty() && name[0] == '$')
                name = name.substr(1); // "$" alone as well: it is written back with its "$"
            if (atZero()) continue;
            const Group v = next();
            if (name == "ACADVER" || name == "DWGCODEPAGE") {
                (name == "ACADVER" ? acadVer_ : codePage_) = v.value;
                if (name == "ACADVER") kept_->acadVer = acadVer_;
                tokens_.setCodePage(DxfCodePage::of(acadVer_, codePage_));
            } else if (name == "CLAYER" || name == "TEXTSTYLE") {
                pendingVars_.emplace_back(Str(name), TypedValue(v.code, decodeDxfText(v.value)));
            } else if (name == "TEXTSIZE" || name == "PDSIZE" || name == "PDMODE" || name == "ORTHOMODE" ||
                       name == "LUNITS" || name == "LUPREC" || name == "AUNITS" || name == "AUPREC" ||
                       name == "INSUNITS") {
                const double value = kindOfCode(v.code) == ValueKind::Double ? realValue(v.value, v.code, v.line)
                                                                             : integerValue(v.value, v.code, v.line);
                pendingVars_.emplace_back(Str(name), TypedValue(v.code, value));
            } else if (name != "ACADVER" && name != "DWGCODEPAGE" && name != "HANDSEED") {
                std::vector<RawGroup> values{{v.code, std::string(v.value)}};
                while (!atZero() && peekGroup()->code != 9) {
                    const Group more = next();
                    values.push_back({more.code, std::string(more.value)});
                }
                kept_->variables.emplace_back("$" + name, std::move(values));
            }
            // Points and other values of the variable: skip to the next variable.
            while (!atZero() && peekGroup()->code != 9) next();
        }
    }

    // The code page a save writes the texts in: the file's, where the host
    // knows it. ANSI_1252 is also what the host's own files name, holding all
    // beyond ASCII as escapes; a file read as ANSI_1252 that held only those is
    // saved so again, one that held bytes above ASCII (another program's) is
    // saved with them as bytes.
    void keepCodePage() {
        // A file read as UTF-8 by its bytes alone is saved in the first release
        // whose texts are UTF-8, so that every reader reads its letters as written.
        if (tokens_.guessingUtf8()) {
            if (tokens_.heldBytesBeyondAscii()) kept_->acadVer = "AC1021";
            return;
        }
        const DxfCodePage page = DxfCodePage::of(acadVer_, codePage_);
        if (!page.isUtf8() && (page.number() != 1252 || tokens_.heldBytesBeyondAscii())) kept_->codePage = page.name();
    }

    void classes() {
        while (true) {
            const Group g = next();
            if (g.code == 0 && g.value == "ENDSEC") return;
            if (g.code == 0 && g.value == "CLASS") {
                KeptRecord kept{"CLASS", {}};
                ProxyClassInfo info;
                while (!atZero()) {
                    const Group c = next();
                    kept.groups.push_back({c.code, std::string(c.value)});
                    if (c.code == 1) info.dxfName = decodeDxfText(c.value);
                    else if (c.code == 2) info.className = decodeDxfText(c.value);
                    else if (c.code == 3) info.appName = decodeDxfText(c.value);
                    else if (c.code == 90) info.proxyFlags = integerValue(c.value, c.code, c.line);
                    else if (c.code == 281) info.isEntity = integerValue(c.value, c.code, c.line) != 0;
                }
                classes_[info.dxfName.toUtf8()] = info;
                proxyKinds_.clear(); // a kind read from here on takes its class
                kept_->classes.push_back(std::move(kept));
            }
        }
    }

    static const RawGroup* firstGroup(const Record& r, int code) {
        for (const auto& g : r.body)
            if (g.code == code) return &g;
        return nullptr;
    }
    static Str groupStr(const Record& r, int code, const Str& fallback = {}) {
        for (const auto& g : r.body)
            if (g.code == code) return decodeDxfText(g.text);
        return fallback;
    }
    static double groupNum(const Record& r, int code, double fallback = 0) {
        for (std::size_t i = 0; i < r.body.size(); ++i)
            if (r.body[i].code == code) return r.real(i);
        return fallback;
    }
    static int groupInt(const Record& r, int code, int fallback = 0) {
        for (std::size_t i = 0; i < r.body.size(); ++i)
            if (r.body[i].code == code) return r.integer(i);
        return fallback;
    }
    static bool hasGroup(const Record& r, int code) {
        for (const auto& g : r.body)
            if (g.code == code) return true;
        return false;
    }
    static Point3d groupPoint(const Record& r, int code) {
        return {groupNum(r, code), groupNum(r, code + 10), groupNum(r, code + 20)};
    }

    // An object's extended data: each application's head (1001) and its
    // items, as the file gives them. An item no reader can take (a real that
    // is no number, a point's y or z that follows no x, a code
    // extended data does not have, an integer group holding no integer) makes
    // the file damaged at its line. An integer beyond its code's range, which
    // ezdxf writes as a program gives it, and an item before any application's
    // head, as LibreCAD writes a style's font family, are left out and said
    // (leftOut). A last application whose data is one point or one 32-bit
    // integer is held beside the list, which the entities of one cell then
    // share.
    void applyXdata(DbObject& obj, const Record& r) {
        if (r.xdata.empty()) return;
        const std::size_t heldAt = heldApplicationAt(r.xdata);
        DbObject::Extra* held = obj.extraOrNull();
        const bool fresh = !held || (!held->xdata && !held->heldApp());
        // An integer the list would not hold as it stands (beyond its range,
        // or no integer) is left out or refused as any other item.
        std::int32_t integer = 0;
        const bool isInteger = heldAt < r.xdata.size() && r.xdata[heldAt + 1].code == code::XInt32;
        if (fresh && (!isInteger || int32Value(r.xdata[heldAt + 1].text, integer)) &&
            (heldAt == 0 || sameAsLastList(r.xdata, heldAt))) {
            DbObject::Extra& x = obj.extra();
            if (heldAt > 0) x.xdata = lastXData_;
            if (isInteger) x.held = {appName(r.xdata[heldAt].text), integer};
            else if (heldAt < r.xdata.size()) x.point = pointApplication(r, heldAt);
            return;
        }
        const std::size_t before = leftOutCount_;
        ValueList& all = xdataItems(r);
        if (all.empty()) return;
        DbObject::Extra& x = obj.extra();
        bool besideHeld = false;
        if (const std::size_t n = all.size(); !x.heldApp() && endsInHeld(all)) {
            const SharedText& app = std::get<SharedText>(all[n - 2].value);
            if (const auto* v = std::get_if<std::int32_t>(&all[n - 1].value)) x.held = {app, *v};
            else
                x.point = std::make_unique<DbObject::XDataPoint>(
                    DbObject::XDataPoint{app, std::get<Point3d>(all[n - 1].value)});
            all.resize(n - 2);
            besideHeld = true;
        }
        if (all.empty()) return;
        if (x.xdata) all.insert(all.begin(), x.xdata->begin(), x.xdata->end());
        x.xdata = shareList(all);
        // The groups this list was read whole from, for the entities that
        // follow with the same groups.
        if (fresh && leftOutCount_ == before && besideHeld == (heldAt < r.xdata.size())) {
            lastRaw_.assign(r.xdata.begin(), r.xdata.begin() + static_cast<std::ptrdiff_t>(heldAt));
            lastEndsInHeld_ = endsInHeld(*lastXData_);
        }
    }

    // True when the items' last application's data is one item held beside
    // a list: a point (1010) or a 32-bit integer (1071).
    static bool endsInHeld(const ValueList& items) {
        const std::size_t n = items.size();
        if (n < 2 || items[n - 2].code != code::XAppName || !std::holds_alternative<SharedText>(items[n - 2].value))
            return false;
        const TypedValue& v = items[n - 1];
        return (v.code == code::XPoint && std::holds_alternative<Point3d>(v.value)) ||
               (v.code == code::XInt32 && std::holds_alternative<std::int32_t>(v.value));
    }

    // Where the last application of the groups begins when its data is one
    // point given whole and in order (1010, then 1020 and 1030 when given) or
    // one integer of 32 bits (1071); the end of the groups when it is not.
    static std::size_t heldApplicationAt(const std::vector<RawGroup>& xd) {
        const std::size_t n = xd.size();
        if (n >= 2 && xd[n - 2].code == code::XAppName && xd[n - 1].code == code::XInt32) return n - 2;
        for (std::size_t parts = 1; parts <= 3; ++parts) {
            if (n < parts + 1) break;
            const std::size_t at = n - parts - 1;
            if (xd[at].code != code::XAppName || xd[at + 1].code != code::XPoint) continue;
            if (parts >= 2 && xd[at + 2].code != code::XPoint + 10) continue;
            if (parts == 3 && xd[at + 3].code != code::XPoint + 20) continue;
            return at;
        }
        return n;
    }

    // True when the groups before `end` are those the last list was read
    // from, and the list read from them would be the same: a last
    // application of one item is held beside it only where nothing follows.
    bool sameAsLastList(const std::vector<RawGroup>& xd, std::size_t end) const {
        if (lastRaw_.empty() || lastRaw_.size() != end || (lastEndsInHeld_ && end == xd.size())) return false;
        for (std::size_t i = 0; i < end; ++i)
            if (xd[i].code != lastRaw_[i].code || xd[i].text != lastRaw_[i].text) return false;
        return true;
    }

    // The point held beside the list, from its groups at `at`.
    std::unique_ptr<DbObject::XDataPoint> pointApplication(const Record& r, std::size_t at) {
        auto p = std::make_unique<DbObject::XDataPoint>(DbObject::XDataPoint{appName(r.xdata[at].text), {}});
        double* parts[] = {&p->point.x, &p->point.y, &p->point.z};
        for (std::size_t k = at + 1; k < r.xdata.size(); ++k)
            *parts[k - at - 1] = realValue(r.xdata[k].text, r.xdata[k].code, r.xdataLineOf(k));
        return p;
    }

    // The items of r's extended data, in a list whose storage is used again:
    // every application's head and its items, but applications left with no
    // item and subclass markers (100: none of it, and never written back).
    ValueList& xdataItems(const Record& r) {
        ValueList& out = xdataItems_;
        out.clear();
        std::size_t head = 0;
        bool inApp = false;
        auto close = [&] {
            if (inApp && out.size() == head + 1) out.pop_back();
        };
        const std::vector<RawGroup>& xd = r.xdata;
        for (std::size_t i = 0; i < xd.size(); ++i) {
            const int code = xd[i].code;
            if (code == code::XAppName) {
                close();
                head = out.size();
                inApp = true;
                out.emplace_back(code, appName(xd[i].text));
                continue;
            }
            if (code == 100) continue;
            const std::size_t at = i;
            std::optional<TypedValue> v = xdataItem(r, i);
            if (!v) continue;
            if (!inApp) {
                leftOut(r.xdataLineOf(at), "group " + std::to_string(code) + " holds " + xd[at].text.substr(0, 40) +
                                               " before any application's name (1001)");
                continue;
            }
            out.push_back(std::move(*v));
        }
        close();
        return out;
    }

    // The item at i (i moved past a point's other parts); none when it is left out.
    std::optional<TypedValue> xdataItem(const Record& r, std::size_t& i) {
        const RawGroup& g = r.xdata[i];
        const int line = r.xdataLineOf(i);
        const int code = g.code;
        // Codes 1020 to 1033 are a point's y and z, read with the x they follow.
        if ((code >= 1020 && code <= 1023) || (code >= 1030 && code <= 1033))
            throw BadFile("group " + std::to_string(code) + " follows no group " +
                              std::to_string(code < 1030 ? code - 10 : code - 20) + " of its point",
                          line);
        const ValueKind kind = kindOfCode(code);
        switch (kind) {
            case ValueKind::String:
            case ValueKind::Handle: return TypedValue(code, decodeDxfText(g.text));
            case ValueKind::Double: return TypedValue(code, realValue(g.text, code, line));
            case ValueKind::Point: {
                Point3d p{realValue(g.text, code, line), 0, 0};
                if (i + 1 < r.xdata.size() && r.xdata[i + 1].code == code + 10)
                    p.y = realValue(r.xdata[i + 1].text, code + 10, r.xdataLineOf(i + 1)), ++i;
                if (i + 1 < r.xdata.size() && r.xdata[i + 1].code == code + 20)
                    p.z = realValue(r.xdata[i + 1].text, code + 20, r.xdataLineOf(i + 1)), ++i;
                return TypedValue(code, p);
            }
            case ValueKind::Int16:
            case ValueKind::Int32:
            case ValueKind::UInt32:
            case ValueKind::Bool: {
                long long v = 0;
                if (!xdataInteger(g.text, code, line, v)) return std::nullopt;
                if (kind == ValueKind::Int16) return TypedValue(code, static_cast<std::int16_t>(v));
                if (kind == ValueKind::Int32) return TypedValue(code, static_cast<std::int32_t>(v));
                if (kind == ValueKind::UInt32) return TypedValue(code, static_cast<std::uint32_t>(v));
                return TypedValue(code, v != 0);
            }
            case ValueKind::None: break;
        }
        throw BadFile("group " + std::to_string(code) + " is no code of extended data", line);
    }

    // An integer item's value; false when it lies beyond its code's range and
    // is left out. A text that is no integer makes the file damaged.
    bool xdataInteger(std::string_view text, int code, int line, long long& v) {
        const IntegerText t = integerText(text, v);
        if (t == IntegerText::None)
            throw BadFile("group " + std::to_string(code) + " holds " + std::string(text.substr(0, 40)) +
                              ", which is no integer",
                          line);
        const auto [lo, hi] = xdataRange(code);
        if (t == IntegerText::Read && v >= lo && v <= hi) return true;
        leftOut(line, "group " + std::to_string(code) + " holds " + std::string(text.substr(0, 40)) + ", outside " +
                          std::to_string(lo) + ".." + std::to_string(hi));
        return false;
    }

    // The integer a group's text holds, blanks around it allowed.
    enum class IntegerText { Read, BeyondLongLong, None };
    static IntegerText integerText(std::string_view text, long long& v) {
        std::size_t b = text.find_first_not_of(' ');
        if (b == std::string_view::npos) b = text.size();
        std::size_t e = text.size();
        while (e > b && text[e - 1] == ' ') --e;
        const char* first = text.data() + b;
        const char* last = text.data() + e;
        const auto r = std::from_chars(first, last, v);
        if (r.ptr != last || first == last) return IntegerText::None;
        if (r.ec == std::errc()) return IntegerText::Read;
        return r.ec == std::errc::result_out_of_range ? IntegerText::BeyondLongLong : IntegerText::None;
    }

    // A 1071's value where the list would hold it as read.
    static bool int32Value(std::string_view text, std::int32_t& out) {
        long long v = 0;
        if (integerText(text, v) != IntegerText::Read || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }

    // The range of an integer item by its code, as extended data has held it.
    static std::pair<long long, long long> xdataRange(int code) {
        switch (kindOfCode(code)) {
            case ValueKind::Int16: return {-32768, 32767};
            case ValueKind::Int32:
                return {INT32_MIN, code >= 90 && code <= 99 ? static_cast<long long>(UINT32_MAX) : INT32_MAX};
            case ValueKind::UInt32: return {INT32_MIN, UINT32_MAX};
            default: return {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
        }
    }

    // An item the drawing cannot hold, left out: the reading says so.
    void leftOut(int line, std::string what) {
        if (leftOutCount_++ < kLeftOutNamed) leftOutNamed_.push_back("line " + std::to_string(line) + ": " + what);
    }

public:
    // What the reading left out, to tell the user; empty when nothing.
    std::string leftOutNote() const {
        if (leftOutCount_ == 0) return {};
        std::string note = "The drawing opened without " + std::to_string(leftOutCount_) +
                           (leftOutCount_ == 1 ? " item" : " items") + " of extended data it cannot hold: ";
        for (std::size_t i = 0; i < leftOutNamed_.size(); ++i) note += (i ? "; " : "") + leftOutNamed_[i];
        if (leftOutCount_ > leftOutNamed_.size())
            note += "; and " + std::to_string(leftOutCount_ - leftOutNamed_.size()) + " more";
        return note;
    }

private:
    // The list of these items, one with the last list where they are alike;
    // the groups of the last list are forgotten once another takes its place.
    std::shared_ptr<const ValueList> shareList(const ValueList& items) {
        const ValueList* last = lastXData_.get();
        std::shared_ptr<const ValueList> list = sharedXData(items, lastXData_);
        if (lastXData_.get() != last) lastRaw_.clear();
        return list;
    }

    // The drawing's name of an application as a head spells it: nearly every
    // entity names the few applications the ones before it named.
    SharedText appName(const std::string& spelt) {
        for (const auto& [s, t] : lastApps_)
            if (s == spelt) return t;
        SharedText t = db_->sharedName(decodeDxfText(spelt).units());
        if (lastApps_.size() == 4) lastApps_.erase(lastApps_.begin());
        lastApps_.emplace_back(spelt, t);
        return t;
    }

    void mapHandle(std::uint64_t fileHandle, ObjectId id) { handles_.set(fileHandle, id); }
    ObjectId mapped(std::uint64_t fileHandle) const { return handles_.find(fileHandle); }

    // The host's own tables (layers, styles, applications) are read into the
    // drawing; every other table is kept as read.
    void tables() {
        KeptDrawing::Table* table = nullptr;
        bool own = false;
        while (true) {
            // Groups where only a TABLE may begin (after the section's name or an
            // ENDTAB) that name a table are its head, the TABLE before them lost.
            if (!atZero()) {
                const Record head = record(Group{0, "TABLE", peekGroup()->line});
                if (!groupStr(head, 2).isEmpty()) {
                    dropEmptyUnnamed(table);
                    table = openTable(head, own);
                }
                continue;
            }
            const Group g = next();
            if (g.code == 0 && g.value == "ENDSEC") {
                dropEmptyUnnamed(table);
                return;
            }
            if (g.value == "ENDTAB") {
                dropEmptyUnnamed(table);
                table = nullptr;
                continue;
            }
            if (g.value == "TABLE") {
                dropEmptyUnnamed(table);
                table = openTable(record(g), own);
                continue;
            }
            Record r = record(g);
            noteName(r.type, r);
            if (own || !table) {
                if (r.type == "LAYER") layer(r);
                else if (r.type == "STYLE") style(r);
                else if (r.type == "APPID") appId(r);
                // Kept nowhere, it would be lost from the copy saved.
                else if (!table) throw BadFile("this " + r.type.substr(0, 40) + " stands in no table", g.line);
                continue;
            }
            table->records.push_back(raw(r));
            // Only the block records' table names the spaces, as the writer takes
            // them from it alone: a block record another table holds is kept there.
            if (r.type == "BLOCK_RECORD" && table->name == "BLOCK_RECORD") {
                const Str name = groupStr(r, 2);
                if (sameName(name, Str(u"*Paper_Space"))) paperSpace_ = r.handle;
                if (sameName(name, Str(u"*Model_Space"))) kept_->modelSpace = r.handle;
            }
        }
    }

    // The table a TABLE record begins; own tells whether its records are read
    // into the drawing's own table of their kind.
    KeptDrawing::Table* openTable(const Record& head, bool& own) {
        const std::string name = groupStr(head, 2).toUtf8();
        own = name == "LAYER" || name == "STYLE" || name == "APPID";
        // A table of the host's own given twice is read as one: the drawing
        // holds one table of each, and is saved with one.
        if (own)
            for (KeptDrawing::Table& held : kept_->tables)
                if (held.name == name) return &held;
        kept_->tables.push_back({name, raw(head), {}});
        KeptDrawing::Table* table = &kept_->tables.back();
        if (own) {
            table->head = {};
            takeHandle(name == "LAYER"   ? db_->layerTableId()
                       : name == "STYLE" ? db_->textStyleTableId()
                                         : db_->regAppTableId(),
                       head.handle);
        }
        return table;
    }

    // A table with neither name nor records (a TABLE given twice, or saved so
    // by an earlier build) holds nothing, and a strict reader takes no table
    // without a name: it is not kept.
    void dropEmptyUnnamed(const KeptDrawing::Table* table) {
        if (table && table == &kept_->tables.back() && table->name.empty() && table->records.empty())
            kept_->tables.pop_back();
    }

    // The section is kept as read, so it is read only as far as its records
    // nest soundly: each BLOCK closed by its ENDBLK, and the vertices or
    // attributes in a block by their SEQEND.
    void blocks() {
        kept_->hasBlocks = true;
        std::string block; // the open block's name
        int blockLine = 0; // the line of its BLOCK, 0 when none is open
        std::string unit;  // the POLYLINE or INSERT whose followers are read
        int unitLine = 0;
        int followers = 0;
        while (true) {
            const Group g = next();
            const bool end = g.code == 0 && g.value == "ENDSEC";
            if (g.code != 0) continue;
            Record r;
            if (!end) record(g, r);
            const std::string_view type = end ? g.value : std::string_view(r.type);
            const bool follower = type == "VERTEX" || type == "ATTRIB";
            if (type == "SEQEND" || (!follower && unitLine != 0)) {
                if (type != "SEQEND" && followers > 0) noSeqEnd(unit, unitLine, type, g.line);
                unitLine = 0;
            } else if (follower && unitLine != 0) {
                ++followers;
            }
            if (type == "BLOCK" || end) {
                if (blockLine != 0)
                    throw BadFile("the block " + block + (block.empty() ? "" : " ") + "of line " +
                                      std::to_string(blockLine) + " has no ENDBLK before this " + std::string(type),
                                  g.line);
                if (end) return;
                block = groupStr(r, 2).toUtf8().substr(0, 40);
                blockLine = g.line;
            } else if (type == "ENDBLK") {
                if (blockLine == 0) throw BadFile("this ENDBLK ends no block", g.line);
                blockLine = 0;
            } else if (type == "POLYLINE" || (type == "INSERT" && groupInt(r, 66) != 0)) {
                unit = r.type;
                unitLine = g.line;
                followers = 0;
            }
            if (r.type == "BLOCK") noteName(r.type, r);
            kept_->blocks.push_back(raw(r));
        }
    }

    template <class T>
    T* tableRecord(ObjectId table, const Str& name, const Record& r, bool& fresh) {
        auto* t = db_->peekAs<SymbolTable>(table);
        ObjectId id;
        fresh = false;
        if (t->getAt(name, id) != Status::Ok) {
            auto rec = std::make_unique<T>();
            (void)rec->setName(name); // refused only for no name: kept unnamed, as read
            id = db_->addObject(std::move(rec), table, r.handle);
            t->append(id);
            fresh = true;
        } else if (!taken_.count(id.handle)) {
            // One of the drawing's own records ("0", "Standard", "ACAD"): it takes the
            // file's handle when that is free, and the name as the file spells it.
            if (db_->rehandle(id, r.handle)) id = ObjectId{r.handle};
            if (Opened<T> own(*db_, id, OpenMode::Write); own) (void)own->setName(name);
        }
        taken_.insert(id.handle);
        mapHandle(r.handle, id);
        return db_->peekAs<T>(id);
    }

    void layer(const Record& r) {
        const Str name = groupStr(r, 2);
        if (name.isEmpty()) return;
        bool fresh;
        auto* rec = tableRecord<LayerRecord>(db_->layerTableId(), name, r, fresh);
        const int flags = groupInt(r, 70);
        const int color = groupInt(r, 62, 7);
        rec->colorIndex = color < 0 ? -color : color;
        rec->isOff = color < 0;
        rec->isFrozen = (flags & 1) != 0;
        rec->isLocked = (flags & 4) != 0;
        rec->linetype = groupStr(r, 6, Str(u"Continuous"));
        applyXdata(*rec, r);
        keepRecordGroups(*rec, r, {2, 62, 6}, {370, 390});
        if (flags & ~(1 | 4)) keptOf(*rec).replaced.push_back({70, std::to_string(flags)});
        // Colour 0 is no colour a layer of the host's own takes; the file's goes back as read.
        if (color == 0) keptOf(*rec).replaced.push_back({62, "0"});
    }

    void style(const Record& r) {
        const Str name = groupStr(r, 2);
        if (name.isEmpty()) return; // shape files have no name
        bool fresh;
        auto* rec = tableRecord<TextStyleRecord>(db_->textStyleTableId(), name, r, fresh);
        rec->textSize = groupNum(r, 40);
        rec->widthFactor = groupNum(r, 41, 1);
        const double oblique = groupNum(r, 50);
        rec->obliquingAngle = dxfRadians(oblique);
        rec->fileName = groupStr(r, 3);
        rec->bigFontFileName = groupStr(r, 4);
        applyXdata(*rec, r);
        keepRecordGroups(*rec, r, {2, 40, 41, 50, 3, 4}, {70, 71, 42});
        if (dxfKeepsDegrees(oblique)) keepDegrees(keptOf(*rec), 50, oblique);
    }

    // The groups of a table record the host does not use, and those it writes
    // with a value of its own, as read. Flags (70) of layers are kept by bits.
    void keepRecordGroups(DbObject& rec, const Record& r, std::initializer_list<int> used,
                          std::initializer_list<int> replaced) {
        if (!r.head.empty()) keptOf(rec).head = r.head;
        for (const RawGroup& g : r.body) {
            if (g.code == 100 || (g.code == 70 && cast<LayerRecord>(&rec))) continue;
            if (std::find(used.begin(), used.end(), g.code) != used.end()) continue;
            KeptGroups& k = keptOf(rec);
            if (std::find(replaced.begin(), replaced.end(), g.code) != replaced.end()) {
                if (!k.replacedGroup(g.code)) k.replaced.push_back(g);
                continue;
            }
            if (k.parts.empty()) k.parts.push_back({"", 0, {}});
            k.parts.front().groups.push_back(g);
        }
    }

    void appId(const Record& r) {
        const Str name = groupStr(r, 2);
        if (name.isEmpty()) return;
        bool fresh;
        auto* rec = tableRecord<AppIdRecord>(db_->regAppTableId(), name, r, fresh);
        keepRecordGroups(*rec, r, {2}, {70});
    }

    // An entity and the records that follow it as one unit: the vertices of
    // a polyline, the attributes of an INSERT, and their SEQEND.
    enum class Unit { None, Paper, Polyline, Kept };

    void entities() {
        while (true) {
            const Group g = next();
            if (g.code == 0 && g.value == "ENDSEC") {
                unitCutShort(g.value, g.line);
                finishUnit();
                return;
            }
            if (g.code != 0) continue;
            Record& r = entity_;
            record(g, r);
            const bool follower = r.type == "VERTEX" || r.type == "SEQEND" || r.type == "ATTRIB";
            if (follower && unit_ != Unit::None) {
                const bool end = r.type == "SEQEND";
                ++unitFollowers_;
                if (unit_ == Unit::Paper) {
                    kept_->paperEntities.push_back(raw(r));
                } else if (unit_ == Unit::Kept) {
                    keptOf(*unitOwner_).followers.push_back(raw(r));
                    if (keptOf(*unitOwner_).followers.size() == 1) withFollowers_.push_back(unitOwner_);
                } else {
                    polylineRaw_.push_back(raw(r));
                    if (r.type == "VERTEX") vertices_.push_back(r);
                    else if (end) seqEnd_ = r;
                }
                if (end) finishUnit();
                continue;
            }
            unitCutShort(r.type, r.line);
            finishUnit();
            if (follower) continue; // belongs to nothing
            const bool opensUnit = r.type == "POLYLINE" || (r.type == "INSERT" && groupInt(r, 66) != 0);
            if (opensUnit) {
                unitType_ = r.type;
                unitLine_ = r.line;
            }
            if ((paperSpace_ != 0 && r.owner == paperSpace_) || groupInt(r, 67) != 0) {
                kept_->paperEntities.push_back(raw(r));
                if (opensUnit) unit_ = Unit::Paper;
                continue;
            }
            if (r.type == "POLYLINE") {
                polylineHead_ = r;
                unit_ = Unit::Polyline;
                continue;
            }
            Entity* e = add(makeEntity(r), r);
            if (opensUnit && e) {
                unit_ = Unit::Kept;
                unitOwner_ = e;
            }
        }
    }

    void finishUnit() {
        if (unit_ == Unit::Polyline) finishPolyline();
        unit_ = Unit::None;
        unitOwner_ = nullptr;
        unitFollowers_ = 0;
    }

    // A unit the drawing keeps as read is saved with its followers as read, so
    // it needs its SEQEND; a polyline the host models is saved with one of its own.
    void unitCutShort(std::string_view at, int line) const {
        const bool asRead =
            unit_ == Unit::Kept || unit_ == Unit::Paper || (unit_ == Unit::Polyline && polylineKeptAsRead());
        if (asRead && unitFollowers_ > 0) noSeqEnd(unitType_, unitLine_, at, line);
    }

    // A mesh, or a polyline whose fitted vertices the file holds, is kept as
    // read. So is a polyface mesh whose records are not its vertices and then
    // its faces, the order the host writes them in: what each record keeps
    // would go to another.
    bool polylineKeptAsRead() const {
        const int flags = groupInt(polylineHead_, 70);
        bool asRead = (flags & 16) != 0;
        bool faceSeen = false;
        for (const Record& v : vertices_) {
            const int vf = groupInt(v, 70);
            if (!(flags & 64)) {
                asRead = asRead || (vf & (8 | 16));
                continue;
            }
            const bool face = !(vf & 64);
            asRead = asRead || (face && !(vf & 128)) || (!face && faceSeen);
            faceSeen = faceSeen || face;
        }
        return asRead;
    }

    // The degrees of an angle as read, written back while the angle is unchanged.
    static void keepDegrees(KeptGroups& kept, int code, double degrees) {
        kept.replaced.push_back({code, formatDxfDouble(degrees)});
    }

    // The radians of an angle read in degrees, which the object remembers by
    // their step from the radians, or else keeps as read.
    static double readAngle(DbObject& o, FileDegrees& read, int code, double degrees) {
        const double radians = dxfRadians(degrees);
        if (!read.remember(degrees, radians) && dxfKeepsDegrees(degrees)) keepDegrees(keptOf(o), code, degrees);
        return radians;
    }

    static KeptGroups& keptOf(DbObject& o) {
        std::unique_ptr<KeptGroups>& kept = o.extra().kept;
        if (!kept) kept = std::make_unique<KeptGroups>();
        return *kept;
    }

    Entity* add(std::unique_ptr<Entity> e, const Record& r) {
        if (!e) return nullptr;
        Entity* entity = e.get();
        common(*e, r);
        keepUnused(*e, r);
        ObjectId id = db_->addObject(std::move(e), {}, r.handle);
        mapHandle(r.handle, id);
        db_->appendToModelSpaceOrder(id);
        if (!r.reactors.empty()) pendingReactors_.push_back({id, r.reactors});
        return entity;
    }

    // Codes of the entity subclass (AcDbEntity), for files that mark no subclasses.
    static bool entityCode(int code) {
        switch (code) {
            case 6:
            case 8:
            case 48:
            case 60:
            case 62:
            case 67:
            case 92:
            case 160:
            case 284:
            case 310:
            case 347:
            case 348:
            case 370:
            case 390:
            case 410:
            case 420:
            case 430:
            case 440: return true;
            default: return false;
        }
    }

    // The subclass a modelled kind's own groups stand in, and whether the
    // host writes a code of it itself. Null for kinds whose every group the
    // host writes (those holding more are kept as read).
    static const char* mainSubclass(const Entity& e, bool vertex = false) {
        if (vertex) {
            if (cast<Polyline3d>(&e)) return "AcDb3dPolylineVertex";
            if (cast<PolyfaceMesh>(&e)) return "AcDbPolyFaceMeshVertex";
            return "AcDb2dVertex";
        }
        if (cast<Line>(&e)) return "AcDbLine";
        if (cast<Circle>(&e) || cast<Arc>(&e)) return "AcDbCircle";
        if (cast<PointEntity>(&e)) return "AcDbPoint";
        if (cast<Text>(&e)) return "AcDbText";
        if (cast<Polyline>(&e)) return "AcDbPolyline";
        if (cast<Face3d>(&e)) return "AcDbFace";
        if (cast<Surface>(&e)) return nullptr;
        if (cast<Polyline2d>(&e)) return "AcDb2dPolyline";
        if (cast<Polyline3d>(&e)) return "AcDb3dPolyline";
        if (cast<PolyfaceMesh>(&e)) return "AcDbPolyFaceMesh";
        return nullptr;
    }
    // The codes a kind of record has that the host writes itself.
    class CodeSet {
    public:
        constexpr CodeSet(std::initializer_list<int> codes) {
            for (int c : codes) bits_[static_cast<std::size_t>(c) / 64] |= std::uint64_t{1} << (c % 64);
        }
        bool has(int code) const {
            return code >= 0 && code < kCodes && (bits_[static_cast<std::size_t>(code) / 64] >> (code % 64)) & 1;
        }

    private:
        static constexpr int kCodes = 1088;
        std::array<std::uint64_t, kCodes / 64> bits_{};
    };
    // Looked up once per record rather than per group.
    static const CodeSet& usedCodes(const Entity& e, bool vertex) {
        static constexpr CodeSet kVertex{5, 8, 10, 20, 30, 42, 70, 71, 72, 73, 74};
        static constexpr CodeSet kLine{8, 6, 62, 347, 10, 20, 30, 11, 21, 31};
        static constexpr CodeSet kCircle{8, 6, 62, 347, 10, 20, 30, 40, 210, 220, 230};
        static constexpr CodeSet kArc{8, 6, 62, 347, 10, 20, 30, 40, 210, 220, 230, 50, 51};
        static constexpr CodeSet kPoint{8, 6, 62, 347, 10, 20, 30};
        static constexpr CodeSet kText{8, 6, 62, 347, 1, 7, 10, 20, 30, 11, 21, 31, 40, 41, 50, 72, 73};
        static constexpr CodeSet kPolyline{8, 6, 62, 347, 90, 70, 43, 38, 10, 20, 40, 41, 42};
        static constexpr CodeSet kFace{8, 6, 62, 347, 10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 70};
        static constexpr CodeSet kPolyface{8, 6, 62, 347, 66, 10, 20, 30, 70, 71, 72};
        static constexpr CodeSet kOther{8, 6, 62, 347, 66, 10, 20, 30, 70, 75};
        if (vertex) return kVertex;
        if (cast<Line>(&e)) return kLine;
        if (cast<Circle>(&e)) return kCircle;
        if (cast<Arc>(&e)) return kArc;
        if (cast<PointEntity>(&e)) return kPoint;
        if (cast<Text>(&e)) return kText;
        if (cast<Polyline>(&e)) return kPolyline;
        if (cast<Face3d>(&e)) return kFace;
        if (cast<PolyfaceMesh>(&e)) return kPolyface;
        return kOther;
    }

    // The groups of a record that the host does not use, by subclass.
    static void keepGroups(const Entity& e, const std::vector<RawGroup>& body, bool vertex, KeptGroups& kept,
                           std::vector<RawGroup>* flat) {
        const char* main = mainSubclass(e, vertex);
        const CodeSet& used = usedCodes(e, vertex);
        const std::string* sub = nullptr; // the subclass marker the groups stand under
        std::size_t subAt = 0;
        for (std::size_t i = 0; i < body.size(); ++i) {
            const RawGroup& g = body[i];
            if (g.code == 100) {
                sub = &g.text;
                subAt = i;
                continue;
            }
            if (used.has(g.code)) {
                // A line type or colour given as "by layer", which the host writes by leaving it out.
                if (!vertex && ((g.code == 6 && sameName(decodeDxfText(g.text), Str(u"ByLayer"))) ||
                                (g.code == 62 && toInteger(g.text) == kColorByLayer)))
                    kept.replaced.push_back(g);
                // Flags keep the bits the host does not model.
                if (g.code == 70 && !vertex) {
                    const long long bits = toInteger(g.text);
                    const long long modelled = cast<Polyline>(&e) ? 1 : 1 | 2 | 4 | 8 | 64;
                    if ((cast<Polyline>(&e) || cast<Polyline2d>(&e) || cast<Polyline3d>(&e)) && (bits & ~modelled))
                        kept.replaced.push_back(g);
                }
                continue;
            }
            if (flat) {
                flat->push_back(g);
                continue;
            }
            const bool unmarked = !sub || sub->empty();
            const std::string where = unmarked ? (entityCode(g.code) ? "AcDbEntity" : main) : *sub;
            // Which of the markers of that name it is, from 0.
            const int at = unmarked ? 0
                                    : static_cast<int>(std::count_if(
                                          body.begin(), body.begin() + static_cast<std::ptrdiff_t>(subAt),
                                          [&](const RawGroup& m) { return m.code == 100 && m.text == *sub; }));
            auto part = std::find_if(kept.parts.begin(), kept.parts.end(), [&](const KeptGroups::Part& p) {
                return p.subclass == where && p.occurrence == at;
            });
            if (part == kept.parts.end()) part = kept.parts.insert(kept.parts.end(), {where, at, {}});
            part->groups.push_back(g);
        }
    }

    void keepUnused(Entity& e, const Record& r) {
        if (!r.head.empty()) keptOf(e).head = r.head;
        if (!mainSubclass(e)) return;
        KeptGroups kept;
        keepGroups(e, r.body, false, kept, nullptr);
        if (!cast<PolyfaceMesh>(&e) && !cast<Polyline2d>(&e) && !cast<Polyline3d>(&e)) {
        } else {
            bool any = false;
            for (const Record& v : vertices_) {
                kept.vertices.emplace_back();
                followerHead(e, r, v, kept.vertices.back());
                keepGroups(e, v.body, true, kept, &kept.vertices.back());
                any = any || !kept.vertices.back().empty();
            }
            // The SEQEND's head, when it has one to keep, follows the vertices'.
            std::vector<RawGroup> end;
            if (seqEnd_) followerHead(e, r, *seqEnd_, end);
            if (!end.empty()) kept.vertices.push_back(std::move(end));
            else if (!any) kept.vertices.clear();
        }
        if (kept.parts.empty() && kept.replaced.empty() && kept.vertices.empty()) return;
        if (std::any_of(kept.vertices.begin(), kept.vertices.end(),
                        [](const std::vector<RawGroup>& v) { return !v.empty() && v.front().code == 5; }))
            vertexOwners_.push_back(&e);
        KeptGroups& into = keptOf(e);
        into.parts = std::move(kept.parts);
        // After the angles' degrees kept as the entity was made.
        into.replaced.insert(into.replaced.end(), kept.replaced.begin(), kept.replaced.end());
        into.vertices = std::move(kept.vertices);
    }

    // What a VERTEX or SEQEND of a modelled polyline keeps of its head where a
    // save would write another: its handle, its layer where it is not the
    // polyline's, and a vertex's flags where they are not those the host
    // writes. Its handle is then taken, as an object's would be. A handle
    // given after the owner is its handle all the same, and no other group 5
    // is kept: a save writes one handle, the one kept first.
    void followerHead(const Entity& e, const Record& polyline, const Record& f, std::vector<RawGroup>& into) {
        std::uint64_t handle = f.handle;
        if (const RawGroup* later = firstGroup(f, 5); handle == 0 && later) handle = toHandle(later->text);
        if (handle != 0 && handle < Database::kParked && !mapped(handle)) {
            char hex[16];
            const auto end = std::to_chars(hex, hex + sizeof hex, handle, 16).ptr;
            into.push_back({5, std::string(hex, end)});
            followersTop_ = std::max(followersTop_, handle + 1);
        }
        const RawGroup* layer = firstGroup(f, 8);
        const RawGroup* own = firstGroup(polyline, 8);
        if (layer && !layer->text.empty() && (!own || layer->text != own->text)) {
            into.push_back({8, layer->text});
            if (const Str name = decodeDxfText(layer->text); !db_->hasLayer(name))
                (void)db_->addLayer(name, 7); // missing: not refused, as for an entity
        }
        if (f.type != "VERTEX" || !hasGroup(f, 70)) return;
        const int flags = groupInt(f, 70);
        const int written = cast<Polyline3d>(&e) ? 32 : cast<PolyfaceMesh>(&e) ? (flags & 64 ? 192 : 128) : 0;
        if (flags != written) into.push_back({70, std::to_string(flags)});
    }

    void common(Entity& e, const Record& r) {
        e.layerChosen_ = true;
        // Neighbours mostly share a layer, spelt the same: its text is decoded
        // and looked up only when it differs from the last entity's.
        const RawGroup* layer = firstGroup(r, 8);
        // An empty name is no layer's (no table keeps one): such an entity
        // goes on "0", as one without the group does.
        if (layer && layer->text.empty()) layer = nullptr;
        if (layer && lastLayerName_ && layer->text == lastLayerText_) {
            e.layer_ = *lastLayerName_;
        } else {
            const NameEntry& name = db_->nameEntry(layer ? decodeDxfText(layer->text) : Str(u"0"));
            if (!lastLayer_ || *name.text != *lastLayer_) {
                if (!db_->hasLayer(*name.text)) (void)db_->addLayer(*name.text, 7); // missing: not refused
                lastLayer_ = *name.text;
            }
            lastLayerText_ = layer ? layer->text : std::string();
            lastLayerName_ = layer ? &name : nullptr;
            e.layer_ = name;
        }
        e.color_ = static_cast<std::int16_t>(groupInt(r, 62, kColorByLayer));
        if (const RawGroup* linetype = firstGroup(r, 6))
            if (Str name = decodeDxfText(linetype->text); name != DbObject::Extra::ByLayer::value())
                e.extra().linetype = std::move(name);
        applyXdata(e, r);
        if (!e.extraOrNull()) return addMaterial(e, r);
        // The host's own records come back out of the extended data.
        const auto& held = e.extraOrNull()->xdata;
        // A list the entity shares with the one before was looked through then.
        const bool kept =
            held && held != withoutOwn_ && std::any_of(held->begin(), held->end(), [](const TypedValue& v) {
                return v.code == code::XAppName && (v.str()->units() == std::u16string_view(kMapperApp) ||
                                                    v.str()->units() == std::u16string_view(kSurfaceApp));
            });
        if (!kept) {
            if (held) withoutOwn_ = held;
            return addMaterial(e, r);
        }
        ValueList xd = *held;
        const std::size_t read = xd.size();
        for (auto it = xd.begin(); it != xd.end();) {
            const auto end =
                std::find_if(it + 1, xd.end(), [](const TypedValue& v) { return v.code == code::XAppName; });
            if (*it->str() == Str(kMapperApp)) {
                MaterialMapper m;
                if (mapperFromRecord(ValueList(it, end), m)) e.putMapper(m);
                it = xd.erase(it, end);
            } else if (*it->str() == Str(kSurfaceApp) && cast<Surface>(&e)) {
                it = xd.erase(it, end);
            } else {
                it = end;
            }
        }
        if (xd.size() != read) e.extraOrNull()->xdata = shareList(xd);
        addMaterial(e, r);
    }

    void addMaterial(Entity& e, const Record& r) {
        if (hasGroup(r, 347)) pendingMaterials_.push_back({&e, toHandle(groupText(r, 347))});
    }

    static std::string groupText(const Record& r, int code) {
        for (const auto& g : r.body)
            if (g.code == code) return g.text;
        return {};
    }

    // An entity's material is kept by name; one the file does not hold is dropped.
    void resolveMaterials() {
        for (auto& [e, h] : pendingMaterials_)
            if (const auto* m = db_->peekAs<Material>(mapped(h))) e->putMaterial(m->name);
    }

    // Surfaces are polyface meshes that carry the host's record of their inputs.
    std::unique_ptr<Entity> surfaceOf(const Record& r) {
        ValueList values;
        if (!typedValuesOf(r.xdata, values)) return nullptr;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i].code != code::XAppName || !values[i].str() || *values[i].str() != Str(kSurfaceApp)) continue;
            std::size_t end = i + 1;
            while (end < values.size() && values[end].code != code::XAppName) ++end;
            const ValueList record(values.begin() + static_cast<std::ptrdiff_t>(i),
                                   values.begin() + static_cast<std::ptrdiff_t>(end));
            auto s = std::make_unique<Surface>();
            if (surfaceFromRecord(record, *s)) return s;
            return nullptr;
        }
        return nullptr;
    }

    std::unique_ptr<Entity> subDMesh(const Record& r) {
        auto e = std::make_unique<SubDMesh>();
        const auto& b = r.body;
        std::vector<Point3d> vertices;
        std::vector<int> faces;
        int level = 0;
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (b[i].code == 91) {
                level = r.integer(i);
            } else if (b[i].code == 92) {
                const long long n = r.integer(i);
                for (long long k = 0; k < n && i + 1 < b.size() && b[i + 1].code == 10; ++k) {
                    Point3d p{r.real(++i), 0, 0};
                    if (i + 1 < b.size() && b[i + 1].code == 20) p.y = r.real(++i);
                    if (i + 1 < b.size() && b[i + 1].code == 30) p.z = r.real(++i);
                    vertices.push_back(p);
                }
            } else if (b[i].code == 93) {
                const long long n = r.integer(i);
                for (long long k = 0; k < n && i + 1 < b.size() && b[i + 1].code == 90; ++k)
                    faces.push_back(r.integer(++i));
            }
        }
        // A mesh whose faces do not fit its vertices is kept as read, unchecked.
        if (e->setSubDMesh(vertices, faces, level) != Status::Ok) {
            e->vertices_ = std::move(vertices);
            e->faceList_ = std::move(faces);
            e->level_ = std::max(level, 0);
        }
        return e;
    }

    std::unique_ptr<Entity> proxyEntity(const Record& r) {
        auto [it, fresh] = proxyKinds_.try_emplace(r.type, nullptr);
        if (fresh) {
            ProxyClassInfo info;
            if (auto c = classes_.find(r.type); c != classes_.end()) info = c->second;
            info.dxfName = decodeDxfText(r.type);
            info.isEntity = true;
            it->second = &db_->keepProxyClass(std::move(info));
        }
        if (!lacksCoordinate(r.body)) return std::make_unique<ProxyEntity>(*it->second, r.body);
        std::vector<RawGroup> whole = r.body;
        wholePoints(whole);
        return std::make_unique<ProxyEntity>(*it->second, whole);
    }

    // A point whose y the file left out (an ELLIPSE of Dia's lacks its 21) is
    // taken with y 0, as lenient readers take it, and written whole: strict
    // readers refuse it as read.
    static bool lacksCoordinate(const std::vector<RawGroup>& data) {
        for (std::size_t i = 0; i < data.size(); ++i) {
            const int c = data[i].code;
            if (c >= 10 && c <= 18 && (i + 1 == data.size() || data[i + 1].code != c + 10)) return true;
        }
        return false;
    }

    static void wholePoints(std::vector<RawGroup>& data) {
        for (std::size_t i = 0; i < data.size(); ++i) {
            const int c = data[i].code;
            if (c >= 10 && c <= 18 && (i + 1 == data.size() || data[i + 1].code != c + 10))
                data.insert(data.begin() + static_cast<std::ptrdiff_t>(i + 1), RawGroup{c + 10, "0.0"});
        }
    }

    // True when every group of the record is one the host writes back, with
    // the values given (as numbers) where it writes a fixed one.
    static bool writesAll(const Record& r, std::initializer_list<int> codes,
                          std::initializer_list<std::pair<int, double>> fixedValues = {}) {
        for (std::size_t i = 0; i < r.body.size(); ++i) {
            const int c = r.body[i].code;
            if (c == 100 || c == 8 || c == 6 || c == 62 || c == 347) continue;
            if (std::find(codes.begin(), codes.end(), c) == codes.end()) return false;
            for (const auto& [code, value] : fixedValues) {
                bool ok = false;
                if (c == code && toNumber(r.body[i].text, &ok) != value) return false;
            }
        }
        return true;
    }

    std::unique_ptr<Entity> makeEntity(const Record& r) {
        const std::string& t = r.type;
        if (t == "SPLINE") {
            auto e = spline(r);
            const int flags =
                (e->closed ? 1 : 0) | (e->weights.empty() ? 0 : 4) | 8 | (e->controlPoints.empty() ? 1024 : 0);
            if (!writesAll(r, {210, 220, 230, 70, 71, 72, 73, 74, 42, 43, 44, 40, 41, 10, 20, 30, 11, 21, 31},
                           {{210, 0}, {220, 0}, {230, 1}, {70, flags}, {42, 1e-10}, {43, 1e-10}}))
                return proxyEntity(r);
            return e;
        }
        if (t == "HATCH") {
            if (!writesAll(r, {10,  20, 30, 210, 220, 230, 2,  70, 71, 91, 92, 72, 73, 93, 42, 97,
                               330, 75, 76, 52,  41,  77,  78, 53, 43, 44, 45, 46, 79, 49, 98},
                           {{75, 0}, {77, 0}, {98, 0}, {73, 1}}))
                return proxyEntity(r);
            return hatch(r);
        }
        if (t == "MESH") {
            if (!writesAll(r, {71, 72, 91, 92, 10, 20, 30, 93, 90, 94, 95}, {{71, 2}, {72, 0}, {94, 0}, {95, 0}}))
                return proxyEntity(r);
            return subDMesh(r);
        }
        if (t == "LINE") {
            auto e = std::make_unique<Line>(groupPoint(r, 10), groupPoint(r, 11));
            return e;
        }
        if (t == "CIRCLE" || t == "ARC") {
            Point3d normal{groupNum(r, 210), groupNum(r, 220), groupNum(r, 230, 1)};
            if (t == "CIRCLE") {
                auto e = std::make_unique<Circle>();
                e->center = groupPoint(r, 10);
                e->radius = groupNum(r, 40);
                e->normal = normal;
                return e;
            }
            auto e = std::make_unique<Arc>();
            e->center = groupPoint(r, 10);
            e->radius = groupNum(r, 40);
            e->normal = normal;
            e->startAngle_ = readAngle(*e, e->startRead_, 50, groupNum(r, 50));
            e->endAngle_ = readAngle(*e, e->endRead_, 51, groupNum(r, 51));
            return e;
        }
        if (t == "POINT") {
            auto e = std::make_unique<PointEntity>();
            e->position = groupPoint(r, 10);
            return e;
        }
        if (t == "TEXT") {
            auto e = std::make_unique<Text>();
            e->position = groupPoint(r, 10);
            e->alignmentPoint = hasGroup(r, 11) ? groupPoint(r, 11) : e->position;
            e->height = groupNum(r, 40);
            e->rotation_ = readAngle(*e, e->rotationRead_, 50, groupNum(r, 50));
            e->widthFactor = groupNum(r, 41, 1);
            e->text = groupStr(r, 1);
            e->style = db_->nameEntry(groupStr(r, 7, Str(u"Standard")));
            e->horizontalMode = static_cast<TextHorzMode>(std::clamp(groupInt(r, 72), 0, 5));
            e->verticalMode = static_cast<TextVertMode>(std::clamp(groupInt(r, 73), 0, 3));
            // Readers place an aligned text by its alignment point: one the file
            // left out stays out. A left, baseline text's means nothing, and is
            // written as the host writes it.
            e->alignmentGiven_ =
                hasGroup(r, 11) || (e->horizontalMode == TextHorzMode::Left && e->verticalMode == TextVertMode::Base);
            if (!db_->hasTextStyle(e->style)) (void)db_->addTextStyle(e->style, Str(u"txt")); // missing: not refused
            return e;
        }
        if (t == "LWPOLYLINE") {
            auto e = std::make_unique<Polyline>();
            e->closed = (groupInt(r, 70) & 1) != 0;
            e->elevation = groupNum(r, 38);
            e->constantWidth = groupNum(r, 43);
            for (std::size_t i = 0; i < r.body.size(); ++i) {
                const int c = r.body[i].code;
                if (c == 10) e->vertices.push_back({{r.real(i), 0}, 0, 0, 0});
                else if (e->vertices.empty()) continue;
                else if (c == 20) e->vertices.back().point.y = r.real(i);
                else if (c == 40) e->vertices.back().startWidth = r.real(i);
                else if (c == 41) e->vertices.back().endWidth = r.real(i);
                else if (c == 42) e->vertices.back().bulge = r.real(i);
            }
            return e;
        }
        return otherEntity(r);
    }

    std::unique_ptr<Spline> spline(const Record& r) {
        {
            auto e = std::make_unique<Spline>();
            e->degree = groupInt(r, 71, 3);
            e->closed = (groupInt(r, 70) & 1) != 0;
            e->fitTolerance = groupNum(r, 44);
            for (std::size_t i = 0; i < r.body.size(); ++i) {
                const auto& g = r.body[i];
                auto pointAt = [&](int c) {
                    Point3d p{r.real(i), 0, 0};
                    if (i + 1 < r.body.size() && r.body[i + 1].code == c + 10) p.y = r.real(++i);
                    if (i + 1 < r.body.size() && r.body[i + 1].code == c + 20) p.z = r.real(++i);
                    return p;
                };
                if (g.code == 40) e->knots.push_back(r.real(i));
                else if (g.code == 41) e->weights.push_back(r.real(i));
                else if (g.code == 10) e->controlPoints.push_back(pointAt(10));
                else if (g.code == 11) e->fitPoints.push_back(pointAt(11));
            }
            return e;
        }
    }

    std::unique_ptr<Entity> otherEntity(const Record& r) {
        const std::string& t = r.type;
        if (t == "3DFACE") {
            auto e = std::make_unique<Face3d>();
            for (int k = 0; k < 4; ++k) e->corners[static_cast<std::size_t>(k)] = groupPoint(r, 10 + k);
            e->invisibleEdges = groupInt(r, 70);
            return e;
        }
        return proxyEntity(r);
    }

    std::unique_ptr<Entity> hatch(const Record& r) {
        auto e = std::make_unique<Hatch>();
        e->patternName = groupStr(r, 2, Str(u"SOLID"));
        e->associative = groupInt(r, 71) != 0;
        e->elevation = groupNum(r, 30);
        e->normal = {groupNum(r, 210), groupNum(r, 220), groupNum(r, 230, 1)};
        e->patternType = static_cast<HatchPatternType>(std::clamp(groupInt(r, 76, 1), 0, 2));
        const double degrees = groupNum(r, 52);
        e->patternAngle_ = readAngle(*e, e->patternRead_, 52, degrees);
        e->patternScale = groupNum(r, 41, 1);
        const auto& b = r.body;
        std::size_t i = 0;
        while (i < b.size() && b[i].code != 91) ++i;
        if (i == b.size()) return e;
        // Counts are refused when the record has fewer groups than they promise.
        auto countAt = [&](std::size_t k) {
            const long long n = static_cast<unsigned>(r.integer(k));
            if (n > static_cast<long long>(b.size()))
                throw BadFile("hatch count " + b[k].text.substr(0, 40) + " exceeds the record", r.lineOf(k));
            return n;
        };
        const long long loops = countAt(i++);
        std::vector<std::vector<std::uint64_t>> sources;
        for (long long n = 0; n < loops; ++n) {
            if (i >= b.size() || b[i].code != 92) return proxyEntity(r);
            Hatch::Loop loop;
            const int flags = r.integer(i++);
            if (!(flags & 2)) return proxyEntity(r); // edge paths are kept as read
            loop.flags = flags & ~2;
            bool bulged = false;
            if (i < b.size() && b[i].code == 72) bulged = r.integer(i++) != 0;
            if (i < b.size() && b[i].code == 73) ++i;
            if (i >= b.size() || b[i].code != 93) return proxyEntity(r);
            const long long count = countAt(i++);
            for (long long k = 0; k < count; ++k) {
                Point2d p;
                if (i < b.size() && b[i].code == 10) p.x = r.real(i++);
                if (i < b.size() && b[i].code == 20) p.y = r.real(i++);
                loop.points.push_back(p);
                if (bulged) loop.bulges.push_back(i < b.size() && b[i].code == 42 ? r.real(i++) : 0.0);
            }
            std::vector<std::uint64_t> src;
            if (i < b.size() && b[i].code == 97) {
                const long long ns = countAt(i++);
                for (long long k = 0; k < ns && i < b.size() && b[i].code == 330; ++k)
                    src.push_back(toHandle(b[i++].text));
            }
            e->loops.push_back(std::move(loop));
            sources.push_back(std::move(src));
        }
        pendingHatches_.push_back({e.get(), std::move(sources)});
        if (e->isSolid()) return e;
        if (const HatchPatternDef* def = findHatchPattern(e->patternName)) {
            std::vector<RawGroup> groups;
            patternLinesOf(r, i, &groups);
            keepLineGroups(*e, *def, std::move(groups), degrees);
        } else {
            e->patternLines = patternLinesOf(r, i);
        }
        return e;
    }

    // The groups a file gave a standard pattern's lines where a save would
    // write others for the same lines (a writer rounding them, say), with the
    // scale they were read at.
    static void keepLineGroups(Hatch& h, const HatchPatternDef& def, std::vector<RawGroup> groups, double degrees) {
        if (!h.patternRead_.isRead()) return;
        const auto lines = placedPatternLines(def, h.patternScale, h.patternAngle_, degrees);
        if (!roundedPatternLines(groups, lines, true) || !writtenOtherwise(groups, lines)) return;
        std::vector<RawGroup>& kept = keptOf(h).replaced;
        kept.reserve(kept.size() + 1 + groups.size());
        kept.push_back({41, formatDxfDouble(h.patternScale)});
        kept.insert(kept.end(), std::make_move_iterator(groups.begin()), std::make_move_iterator(groups.end()));
    }

    // The pattern lines after the loops (group 78 and its families), and
    // their groups as read but the dash counts.
    static std::vector<HatchPatternLine> patternLinesOf(const Record& r, std::size_t i,
                                                        std::vector<RawGroup>* groups = nullptr) {
        const auto& b = r.body;
        std::vector<HatchPatternLine> lines;
        while (i < b.size() && b[i].code != 78) ++i;
        if (i == b.size()) return lines;
        const long long count = r.integer(i++);
        auto real = [&](double& v) {
            v = r.real(i);
            if (groups) groups->push_back(b[i]);
            ++i;
        };
        for (long long n = 0; n < count && i < b.size() && b[i].code == 53; ++n) {
            HatchPatternLine l;
            auto take = [&](int code, double& v) {
                if (i < b.size() && b[i].code == code) real(v);
            };
            take(53, l.angle);
            take(43, l.base.x);
            take(44, l.base.y);
            take(45, l.offset.x);
            take(46, l.offset.y);
            if (i < b.size() && b[i].code == 79) {
                const long long dashes = r.integer(i++);
                for (long long k = 0; k < dashes && i < b.size() && b[i].code == 49; ++k) real(l.dashes.emplace_back());
            }
            lines.push_back(std::move(l));
        }
        return lines;
    }

    // Reactors naming objects the file does not hold are dropped.
    void resolveReactors() {
        for (auto& [id, handles] : pendingReactors_) {
            DbObject* obj = db_->peek(id);
            if (!obj) continue;
            for (std::uint64_t h : handles)
                if (ObjectId r = mapped(h)) {
                    DbObject::Reactors& reactors = obj->extra().reactors;
                    if (std::find(reactors.begin(), reactors.end(), r) == reactors.end()) reactors.push_back(r);
                }
        }
    }

    void resolveHatchSources() {
        for (auto& [h, sources] : pendingHatches_)
            for (std::size_t l = 0; l < sources.size() && l < h->loops.size(); ++l)
                for (std::uint64_t s : sources[l])
                    if (ObjectId id = mapped(s)) h->loops[l].sources.push_back(id);
    }

    void finishPolyline() {
        const Record& r = polylineHead_;
        const int flags = groupInt(r, 70);
        if (polylineKeptAsRead()) {
            Entity* e = add(proxyEntity(r), r);
            keptOf(*e).followers = std::move(polylineRaw_);
            withFollowers_.push_back(e);
            polylineRaw_.clear();
            vertices_.clear();
            seqEnd_.reset();
            return;
        }
        polylineRaw_.clear();
        const int curve = groupInt(r, 75);
        auto curveOf = [&] {
            if (flags & 2) return PolylineCurve::FitCurve;
            return curve == 5   ? PolylineCurve::QuadSpline
                   : curve == 6 ? PolylineCurve::CubicSpline
                                : PolylineCurve::Simple;
        };
        std::unique_ptr<Entity> e;
        if (flags & 64) e = surfaceOf(r);
        if (e) {
        } else if (flags & 64) {
            auto m = std::make_unique<PolyfaceMesh>();
            for (const Record& v : vertices_) {
                const int vf = groupInt(v, 70);
                if (vf & 64) m->vertices.push_back(groupPoint(v, 10));
                else if (vf & 128)
                    m->faces.push_back({groupInt(v, 71), groupInt(v, 72), groupInt(v, 73), groupInt(v, 74)});
            }
            e = std::move(m);
        } else if (flags & 8) {
            auto p = std::make_unique<Polyline3d>();
            p->closed = flags & 1;
            p->curve = curveOf();
            for (const Record& v : vertices_)
                if (!(groupInt(v, 70) & 16)) p->vertices.push_back(groupPoint(v, 10));
            e = std::move(p);
        } else {
            auto p = std::make_unique<Polyline2d>();
            p->closed = flags & 1;
            p->curve = curveOf();
            p->elevation = groupNum(r, 30);
            for (const Record& v : vertices_)
                if (!(groupInt(v, 70) & 16)) p->vertices.push_back({groupPoint(v, 10), groupNum(v, 42)});
            e = std::move(p);
        }
        add(std::move(e), r);
        vertices_.clear();
        seqEnd_.reset();
    }

    void objects() {
        bool first = true;
        while (true) {
            const Group g = next();
            if (g.code == 0 && g.value == "ENDSEC") return;
            if (g.code != 0) continue;
            Record r = record(g);
            if (first) {
                root_ = r.handle;
                first = false;
            }
            objectOrder_.emplace_back(r.handle, raw(r));
            objects_[r.handle] = std::move(r);
        }
    }

    // Builds the objects reachable from the root dictionary, parents first.
    void buildObjects() {
        auto it = objects_.find(root_);
        if (it == objects_.end() || it->second.type != "DICTIONARY") return;
        takeHandle(db_->namedObjectsDictionaryId(), root_);
        mapHandle(root_, db_->namedObjectsDictionaryId());
        fillDictionary(*db_->peekAs<Dictionary>(db_->namedObjectsDictionaryId()), it->second, true, 0);
    }

    // Objects no dictionary of the drawing reaches (extension dictionaries and
    // what they hold, reactors of images...) are kept as read, in file order.
    void keepUnreached() {
        std::optional<std::map<std::uint64_t, std::string>> holders;
        for (auto& [h, raw] : objectOrder_) {
            if (h != 0 && (mapped(h) || writersOwn_.count(h))) continue;
            if (h != 0) giveOwner(objects_.at(h), raw, holders);
            kept_->objects.push_back(std::move(raw));
        }
        objectOrder_.clear();
    }

    // An object the file gives no owner (the placeholder an older DXF library
    // writes into its plot style dictionary) is owned by the object whose entry
    // names it, as strict readers require of every object.
    void giveOwner(const Record& r, KeptRecord& raw,
                   std::optional<std::map<std::uint64_t, std::string>>& holders) const {
        if (std::any_of(r.front.begin(), r.front.end(), [](const RawGroup& g) { return g.code == 330; })) return;
        if (!holders) holders = entryHolders();
        const auto holder = holders->find(r.handle);
        if (holder == holders->end()) return;
        // Within the groups kept, which are another record's when the file gives a handle twice.
        const std::size_t head = std::min(r.front.size() - r.bodyInFront, raw.groups.size());
        const auto at = raw.groups.begin() + static_cast<std::ptrdiff_t>(head);
        raw.groups.insert(at, {330, holder->second});
    }

    // The handle, as the file spells it, of the first object whose entries (a
    // key, then the handle) name each object.
    std::map<std::uint64_t, std::string> entryHolders() const {
        std::map<std::uint64_t, std::string> holders;
        for (const auto& [h, holder] : objects_) {
            const auto handle =
                std::find_if(holder.front.begin(), holder.front.end(), [](const RawGroup& g) { return g.code == 5; });
            if (h == 0 || handle == holder.front.end()) continue;
            bool keyed = false;
            for (const RawGroup& g : holder.body) {
                if ((g.code == 350 || g.code == 360) && keyed && toHandle(g.text) != h)
                    holders.emplace(toHandle(g.text), handle->text);
                keyed = g.code == 3;
            }
        }
        return holders;
    }

    // Whether a dictionary read from r would hold any entry: a key followed by
    // the handle of an object read and not owned elsewhere.
    bool holdsEntries(const Record& r) const {
        bool keyed = false;
        for (const auto& g : r.body) {
            if (g.code == 3) {
                keyed = !decodeDxfText(g.text).isEmpty();
            } else if ((g.code == 350 || g.code == 360) && keyed) {
                const std::uint64_t h = toHandle(g.text);
                if (!mapped(h) && objects_.count(h)) return true;
                keyed = false;
            }
        }
        return false;
    }

    void fillDictionary(Dictionary& dict, const Record& r, bool root, int depth) {
        if (depth > 64) throw BadFile("dictionaries nested too deep", r.line);
        applyXdata(dict, r);
        Str key;
        for (const auto& g : r.body) {
            if (g.code == 3) {
                key = decodeDxfText(g.text);
            } else if ((g.code == 350 || g.code == 360) && !key.isEmpty()) {
                const std::uint64_t h = toHandle(g.text);
                const Str k = key;
                key = Str();
                if (mapped(h)) continue; // an object is owned once
                auto child = objects_.find(h);
                if (child == objects_.end()) continue;
                // The empty group dictionary every file carries is the writer's, not the drawing's.
                if (root && k == Str(u"ACAD_GROUP") && child->second.type == "DICTIONARY" &&
                    !holdsEntries(child->second)) {
                    writersOwn_.insert(h);
                    continue;
                }
                std::unique_ptr<DbObject> obj = makeObject(child->second, depth);
                if (!obj) continue;
                if (!child->second.head.empty() && cast<ProxyObject>(obj.get())) keptOf(*obj).head = child->second.head;
                ObjectId id = db_->addObject(std::move(obj), dict.objectId(), h);
                dict.entries_.emplace_back(k, id);
                mapHandle(h, id);
                if (!child->second.reactors.empty()) pendingReactors_.push_back({id, child->second.reactors});
                if (auto* sub = db_->peekAs<Dictionary>(id)) fillDictionary(*sub, child->second, false, depth + 1);
            }
        }
        // Anonymous keys already present must not be given out again.
        for (const auto& [k, id] : dict.entries_) {
            if (k.length() > 2 && k[0] == u'*') {
                // Kept well below the top of int, so the next key can still count up.
                const int n = std::min(Str(k.mid(2)).toInt(), 1'000'000'000);
                if (n > dict.anonymousSeed_) dict.anonymousSeed_ = n;
            }
        }
    }

    std::unique_ptr<DbObject> makeObject(const Record& r, int depth) {
        (void)depth;
        if (r.type == "DICTIONARY") return std::make_unique<Dictionary>();
        if (r.type == "MATERIAL") {
            auto m = material(r);
            applyXdata(*m, r);
            return m;
        }
        std::vector<RawGroup> fields;
        std::size_t i = 0;
        while (i < r.body.size() && r.body[i].code == 100) ++i;
        fields.assign(r.body.begin() + static_cast<std::ptrdiff_t>(i), r.body.end());
        // The kind name in the host's form, as an entity's: read back raw, an
        // escape in it would be escaped once more at every save.
        const Str dxfName = decodeDxfText(r.type);
        ProxyClassInfo info;
        if (auto c = classes_.find(dxfName.toUtf8()); c != classes_.end()) info = c->second;
        info.dxfName = dxfName;
        if (info.className.isEmpty() && !r.body.empty() && r.body.front().code == 100)
            info.className = decodeDxfText(r.body.back().code == 100 ? r.body.back().text : r.body.front().text);

        std::unique_ptr<DbObject> obj;
        if (const ClassDesc* cls = classRegistry().findByDxfName(dxfName); cls && cls->create) {
            ValueList values;
            if (typedValuesOf(fields, values)) {
                obj = cls->create();
                Filer filer(std::move(values));
                if (!obj || obj->readFields(filer) != Status::Ok) obj.reset();
            }
        }
        if (!obj) {
            auto proxy = std::make_unique<ProxyObject>();
            proxy->info = info;
            proxy->data = r.body;
            obj = std::move(proxy);
        }
        applyXdata(*obj, r);
        return obj;
    }

    static Rgb rgbOf(std::uint32_t v) {
        return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
    }

    // The elements of a procedural texture's definition from b[i] on: a name
    // (300) and its value, or a name followed by the elements of a table that a
    // 292 ends. Stops at the first group that belongs to none.
    static void readVariant(const Record& r, std::size_t& i, Variant& table, bool nested, int depth) {
        if (depth > 32) throw BadFile("texture definition nested too deep", r.lineOf(i));
        const auto& b = r.body;
        while (i < b.size()) {
            if (b[i].code == 292) {
                if (nested) ++i;
                return;
            }
            if (b[i].code != 300 || i + 1 >= b.size()) return;
            const Str name = decodeDxfText(b[i].text);
            const std::size_t v = ++i;
            switch (b[v].code) {
                case 300: {
                    Variant sub;
                    readVariant(r, i, sub, true, depth + 1);
                    table.setElem(name, sub);
                    continue;
                }
                case 292: table.setElem(name, Variant()); break;
                case 291: table.setElem(name, Variant::fromBool(r.integer(v) != 0)); break;
                case 271: table.setElem(name, Variant::fromInt(r.integer(v))); break;
                case 469: table.setElem(name, Variant::fromDouble(r.real(v))); break;
                case 301: table.setElem(name, Variant::fromString(decodeDxfText(b[v].text))); break;
                case 420:
                    table.setElem(name, Variant::fromColor(rgbOf(static_cast<std::uint32_t>(r.integer(v)))));
                    break;
                default: return;
            }
            ++i;
        }
    }

    // A material's channels; a procedural texture follows the settings of its map.
    std::unique_ptr<Material> material(const Record& r) {
        auto m = std::make_unique<Material>();
        MaterialMap* map = nullptr;
        const auto& b = r.body;
        for (std::size_t i = 0; i < b.size(); ++i) {
            switch (b[i].code) {
                case 1: m->name = decodeDxfText(b[i].text); break;
                case 2: m->description = decodeDxfText(b[i].text); break;
                case 70: m->ambient.method = r.integer(i); break;
                case 40: m->ambient.factor = r.real(i); break;
                case 90: m->ambient.color = rgbOf(static_cast<std::uint32_t>(r.integer(i))); break;
                case 71: m->diffuse.method = r.integer(i); break;
                case 41: m->diffuse.factor = r.real(i); break;
                case 91: m->diffuse.color = rgbOf(static_cast<std::uint32_t>(r.integer(i))); break;
                case 42: m->diffuseMap.blendFactor = r.real(i); break;
                case 72: map = &m->diffuseMap; break;
                case 44: m->gloss = r.real(i); break;
                case 76: m->specular.method = r.integer(i); break;
                case 45: m->specular.factor = r.real(i); break;
                case 92: m->specular.color = rgbOf(static_cast<std::uint32_t>(r.integer(i))); break;
                case 46: m->specularMap.blendFactor = r.real(i); break;
                case 77: map = &m->specularMap; break;
                case 300: {
                    Variant definition;
                    readVariant(r, i, definition, false, 0);
                    if (map && !definition.elements().empty()) map->setTexture(GenericTexture{definition});
                    --i; // the loop steps onto the group that ended it
                    break;
                }
                default: break;
            }
        }
        return m;
    }

    void finishHeader() {
        // A new drawing is in millimetres; a file that names no units had none
        // and keeps that rather than taking the new drawing's default.
        (void)db_->setVar(Str(u"INSUNITS"), TypedValue(70, std::int16_t{0}));
        // A variable the drawing refuses (a current layer the file lacks) keeps its default.
        for (auto& [name, value] : pendingVars_) (void)db_->setVar(name, value);
        // New handles continue after the objects kept and the vertices of
        // polylines, which keep theirs. Handles the file gave to records not
        // kept (layouts) may be given out again: nothing refers to them any
        // more, and saving the same drawing twice gives the same file. New handles come after every record kept as read; a
        // handle at the top of the range (FFFFFFFFFFFFFFFF and those just
        // below, where the drawing parks its records) has no room after it and
        // does not move the seed, so no handle after it ever wraps to 0.
        std::uint64_t keptTop = 0;
        auto take = [&](const std::vector<KeptRecord>& list) {
            for (const KeptRecord& r : list)
                if (const std::uint64_t h = r.handle(); h < Database::kParked) keptTop = std::max(keptTop, h + 1);
        };
        for (const auto& t : kept_->tables) {
            take({t.head});
            take(t.records);
        }
        for (const auto* list : {&kept_->blocks, &kept_->paperEntities, &kept_->objects}) take(*list);
        for (const Entity* e : withFollowers_) take(e->keptGroups()->followers);
        dropTakenVertexHandles();
        std::uint64_t top = std::max<std::uint64_t>({keptTop, followersTop_, 0x20});
        db_->forEachObject([&](std::uint64_t h, const DbObject*) {
            if (h < Database::kParked) top = std::max(top, h + 1);
        });
        db_->seed_ = db_->unpark(top);
    }

    // A vertex keeps its handle only while no other record has it (a file may
    // give a handle twice, and an object read later may have it) and it lies
    // above those of the records a save adds where the file lacks them (below
    // 0x20): else a save gives it a fresh one, which the next save keeps.
    void dropTakenVertexHandles() {
        if (vertexOwners_.empty()) return;
        std::set<std::uint64_t> taken;
        auto add = [&](const std::vector<KeptRecord>& list) {
            for (const KeptRecord& r : list) taken.insert(r.handle());
        };
        for (const auto& t : kept_->tables) {
            add({t.head});
            add(t.records);
        }
        for (const auto* list : {&kept_->blocks, &kept_->paperEntities, &kept_->objects}) add(*list);
        for (const Entity* e : withFollowers_) add(e->keptGroups()->followers);
        for (Entity* e : vertexOwners_)
            for (std::vector<RawGroup>& v : keptOf(*e).vertices) {
                if (v.empty() || v.front().code != 5) continue;
                std::uint64_t h = 0;
                std::from_chars(v.front().text.data(), v.front().text.data() + v.front().text.size(), h, 16);
                if (h < kFixedRecords || mapped(h) || !taken.insert(h).second) v.erase(v.begin());
            }
    }

    static constexpr std::uint64_t kFixedRecords = 0x20;
    // Few records take fewer bytes than this (a LINE of the host's takes twice as many).
    static constexpr std::size_t kLeastRecordBytes = 64;
    DxfTokens tokens_;
    std::size_t expectedRecords_ = 0;
    Group ahead_;
    bool haveAhead_ = false;
    std::string acadVer_, codePage_;
    std::unique_ptr<Database> db_;
    DxfHandleMap handles_;
    Record entity_;                            // the entity being read, its storage used again for the next
    std::optional<Str> lastLayer_;             // the layer of the entity read last, which the drawing holds
    std::string lastLayerText_;                // its text as the file gave it
    const NameEntry* lastLayerName_ = nullptr; // null when the file gave none
    std::map<std::string, ProxyClassInfo> classes_;
    std::map<std::string, const ProxyClassInfo*> proxyKinds_; // by the type line, as the drawing holds them
    std::map<std::uint64_t, Record> objects_;
    std::uint64_t root_ = 0;
    std::vector<std::pair<std::uint64_t, KeptRecord>> objectOrder_;
    std::uint64_t paperSpace_ = 0;
    KeptDrawing* kept_ = nullptr;
    // The extended data read last: the entities of a cross-section cell,
    // marked alike one after another, share one list.
    std::shared_ptr<const ValueList> lastXData_;
    std::vector<RawGroup> lastRaw_;               // the groups lastXData_ was read from, when the list was read whole
    bool lastEndsInHeld_ = false;                 // its last application's data is one item held beside a list
    ValueList xdataItems_;                        // a record's items, before they become a list
    std::shared_ptr<const ValueList> withoutOwn_; // a list holding none of the host's own records
    std::vector<std::pair<std::string, SharedText>> lastApps_;
    // The items of extended data left out, and the first of them named.
    static constexpr std::size_t kLeftOutNamed = 5;
    std::size_t leftOutCount_ = 0;
    std::vector<std::string> leftOutNamed_;
    std::vector<const Entity*> withFollowers_;
    std::set<std::uint64_t> writersOwn_;
    std::set<std::uint64_t> taken_;
    // The names of each table read, as names compare, and how they were read.
    std::map<std::string, std::map<std::string, std::string>> names_;
    std::unordered_set<std::string> keepApart_;
    std::vector<std::pair<Str, TypedValue>> pendingVars_;
    Unit unit_ = Unit::None;
    Entity* unitOwner_ = nullptr;
    std::string unitType_; // the record that opened the unit, and its line
    int unitLine_ = 0;
    int unitFollowers_ = 0;
    std::string section_; // the section being read, and the line of its SECTION
    int sectionLine_ = 0;
    std::vector<KeptRecord> polylineRaw_;
    Record polylineHead_;
    std::vector<Record> vertices_;
    std::optional<Record> seqEnd_;
    std::vector<Entity*> vertexOwners_; // modelled polylines whose vertices keep handles
    std::uint64_t followersTop_ = 0;    // past the handles the vertices of modelled polylines keep
    std::vector<std::pair<Hatch*, std::vector<std::vector<std::uint64_t>>>> pendingHatches_;
    std::vector<std::pair<ObjectId, std::vector<std::uint64_t>>> pendingReactors_;
    std::vector<std::pair<Entity*, std::uint64_t>> pendingMaterials_;
};

bool typedValuesOf(const std::vector<RawGroup>& groups, ValueList& values) {
    values.clear();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const RawGroup& g = groups[i];
        bool ok = true;
        switch (kindOfCode(g.code)) {
            case ValueKind::String:
            case ValueKind::Handle: values.emplace_back(g.code, decodeDxfText(g.text)); break;
            case ValueKind::Double: values.emplace_back(g.code, toNumber(g.text, &ok)); break;
            case ValueKind::Int16: {
                long long v = toInteger(g.text, &ok);
                ok = ok && v >= -32768 && v <= 32767;
                values.emplace_back(g.code, static_cast<std::int16_t>(v));
                break;
            }
            case ValueKind::Int32: {
                long long v = toInteger(g.text, &ok);
                const long long top = g.code >= 90 && g.code <= 99 ? static_cast<long long>(UINT32_MAX) : INT32_MAX;
                ok = ok && v >= INT32_MIN && v <= top;
                values.emplace_back(g.code, static_cast<std::int32_t>(v));
                break;
            }
            case ValueKind::UInt32: {
                long long v = toInteger(g.text, &ok);
                ok = ok && v >= INT32_MIN && v <= static_cast<long long>(UINT32_MAX);
                values.emplace_back(g.code, static_cast<std::uint32_t>(v));
                break;
            }
            case ValueKind::Bool: values.emplace_back(g.code, toInteger(g.text, &ok) != 0); break;
            case ValueKind::Point: {
                Point3d p{toNumber(g.text, &ok), 0, 0};
                bool okY = true, okZ = true;
                if (i + 1 < groups.size() && groups[i + 1].code == g.code + 10) p.y = toNumber(groups[++i].text, &okY);
                if (i + 1 < groups.size() && groups[i + 1].code == g.code + 20) p.z = toNumber(groups[++i].text, &okZ);
                ok = ok && okY && okZ;
                values.emplace_back(g.code, p);
                break;
            }
            case ValueKind::None: return false;
        }
        if (!ok) return false;
    }
    return true;
}

namespace {

// Reads with the reader made by make; a broken file answers null with its
// reason. path names the file in what is said, when there is one.
template <class Make>
std::unique_ptr<Database> readWith(Make make, const Str& path, Status* status, Str* message) {
    try {
        // A guess proved wrong reads the file again without it. Each time
        // reads it otherwise than the last, so a few times are the most.
        DxfReading how;
        for (int time = 0;; ++time) {
            try {
                const auto reader = make(how);
                auto db = reader->run();
                if (status) *status = Status::Ok;
                if (message) *message = Str(reader->leftOutNote());
                return db;
            } catch (DxfReadAgain& again) {
                const std::size_t apart = how.keptApart.size();
                how.keptApart.merge(again.keepApart);
                if (time == 4 || (!again.notUtf8 && how.keptApart.size() == apart))
                    throw BadFile("The drawing file holds names that cannot be told apart", 0);
                if (again.notUtf8) how.guessUtf8 = false;
            }
        }
    } catch (const DxfOtherFormat& e) {
        if (status) *status = Status::BadDxfFile;
        if (message)
            *message = (path.isEmpty() ? Str("The drawing file") : path) + Str(" is a ") + Str(e.format) +
                       Str(" drawing, which this host does not read: save it as ASCII DXF and open that.");
        return nullptr;
    } catch (const BadFile& e) {
        if (status) *status = Status::BadDxfFile;
        // A fault of the whole file is said as it is; damage is said with its line.
        if (message)
            *message = e.line == 0 ? Str(e.what())
                                   : Str("The drawing file is damaged near line ") + Str(std::to_string(e.line)) +
                                         ": " + Str(e.what());
        return nullptr;
    }
}

} // namespace

std::unique_ptr<Database> parseDxf(std::string_view text, Status* status, Str* message) {
    return readWith([&](const DxfReading& how) { return std::make_unique<DxfReader>(text, how); }, Str(), status,
                    message);
}

std::unique_ptr<Database> readDxf(const Str& path, Status* status, Str* message) {
    struct stat st {};
    const int fd = ::open(path.toUtf8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        if (status) *status = Status::FileNotFound;
        if (message) *message = Str("Cannot open the drawing file ") + path;
        return nullptr;
    }
    // Read as it goes: the file's bytes are not held beside the drawing made of them.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    return readWith(
        [&](const DxfReading& how) {
            if (::lseek(fd, 0, SEEK_SET) != 0) throw BadFile("The drawing file cannot be read again", 0);
            return std::make_unique<DxfReader>(fd, static_cast<std::size_t>(st.st_size), how);
        },
        path, status, message);
}

} // namespace lv::cad
