// Writes a drawing as ASCII DXF (AC1018, or the release of the file it was
// read from when that is AC1021 or later, with UTF-8 texts; an earlier file's
// texts in the code page it was read in). Records the host does not model
// (viewport, line types, view, UCS, dimension style, block records) are written
// with fixed handles below the first handle a drawing gives out; a drawing read
// from a file has what the file held of them written back as read instead.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sys/mman.h>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "cad/dxf.h"
#include "cad/dxf_codepage.h"
#include "cad/filer.h"
#include "cad/hatch_line_groups.h"
#include "cad/material.h"
#include "cad/mesh.h"
#include "cad/surface.h"
#include "text/files.h"

namespace lv::cad {

namespace {

namespace fixed {
constexpr std::uint64_t BlockRecordTable = 0x1, LtypeTable = 0x5, ViewTable = 0x6, UcsTable = 0x7, VportTable = 0x8,
                        DimStyleTable = 0xA, ModelSpace = 0x10, PaperSpace = 0x11, ModelBlock = 0x12, ModelEnd = 0x13,
                        PaperBlock = 0x14, PaperEnd = 0x15, LtByBlock = 0x16, LtByLayer = 0x17, LtContinuous = 0x18,
                        ActiveVport = 0x19, StandardDimStyle = 0x1A, GroupDict = 0x1B;
}

// The file's text. Groups are written straight into the text's own storage,
// which grows a step at a time inside the room reserved for the whole file,
// or, for a save, inside a piece that goes to the file whenever it is full.
class Out {
public:
    explicit Out(std::uint64_t seed) : next_(seed) {}
    void raw(int code, std::string_view value) {
        if (page_ && value.find('\\') != std::string_view::npos &&
            (verbatim_.empty() || !verbatim_.count(std::string(value)))) {
            encoded_.clear();
            page_->encode(value, encoded_);
            value = encoded_;
        }
        char* p = room(value.size() + 16);
        p += putCode(p, code);
        std::memcpy(p, value.data(), value.size());
        p += value.size();
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - s_.data());
    }
    void str(int code, const Str& v) {
        scratch_.clear();
        appendDxfText(scratch_, v);
        raw(code, scratch_);
    }
    void str(int code, const char* v) { raw(code, v); }
    void num(int code, double v) {
        char* p = room(64);
        p += putCode(p, code);
        p += putDxfDouble(p, v);
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - s_.data());
    }
    void integer(int code, long long v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        raw(code, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    }
    void handle(int code, std::uint64_t h) {
        char buf[24];
        raw(code, std::string_view(buf, hex(buf, h)));
    }
    // h in upper-case hex digits; answers how many.
    static std::size_t hex(char* buf, std::uint64_t h) {
        auto r = std::to_chars(buf, buf + 24, h, 16);
        for (char* c = buf; c != r.ptr; ++c)
            if (*c >= 'a') *c = static_cast<char>(*c - 'a' + 'A');
        return static_cast<std::size_t>(r.ptr - buf);
    }
    void reserve(std::size_t n) {
        s_.reserve(n);
        preferLargePages(s_.data(), s_.capacity());
    }
    void point(int code, const Point3d& p) {
        num(code, p.x);
        num(code + 10, p.y);
        num(code + 20, p.z);
    }
    void point2(int code, const Point2d& p) {
        num(code, p.x);
        num(code + 10, p.y);
    }
    std::uint64_t fresh() { return next_++; }
    // Texts in the encoding of a drawing read from a file (UTF-8 from release
    // AC1021 on, else its code page): the escapes the host keeps its texts in
    // are written as the characters they stand for, where the encoding holds them.
    void writeIn(const DxfCodePage& page) { page_ = page; }
    const std::optional<DxfCodePage>& page() const { return page_; }
    // Texts written as they are, their escapes kept.
    void keepEscaped(std::unordered_set<std::string> texts) { verbatim_ = std::move(texts); }
    // The group code right-aligned in three places, as "%3d" would write it,
    // and its line end; answers the length written (at most 13).
    static std::size_t putCode(char* buf, int code) {
        if (code >= 0 && code < static_cast<int>(kCodeLines.size())) {
            const CodeLine& line = kCodeLines[static_cast<std::size_t>(code)];
            std::memcpy(buf, line.text, sizeof line.text);
            return line.size;
        }
        char digits[12];
        auto r = std::to_chars(digits, digits + sizeof digits, code);
        const auto len = static_cast<std::size_t>(r.ptr - digits);
        std::size_t n = 0;
        for (; n + len < 3; ++n) buf[n] = ' ';
        std::memcpy(buf + n, digits, len);
        n += len;
        buf[n++] = '\n';
        return n;
    }
    std::uint64_t seed() const { return next_; }
    // How much is written.
    std::size_t size() const { return sent_ + used_; }
    // The text written, taken away.
    std::string take() {
        s_.resize(used_);
        used_ = 0;
        return std::move(s_);
    }
    // Where pos of the text is, while it is still here.
    char* at(std::size_t pos) { return pos >= sent_ ? s_.data() + (pos - sent_) : nullptr; }
    // The text goes to file a piece at a time from now on, and only the piece
    // being written is kept: a large drawing's save holds no copy of its file.
    void sendTo(AtomicFile& file) {
        file_ = &file;
        reserve(kPiece + kStep);
    }
    // What is still here, to the file.
    bool send() {
        if (!file_) return false;
        const bool ok = file_->write(std::span(reinterpret_cast<const std::uint8_t*>(s_.data()), used_));
        sent_ += used_;
        used_ = 0;
        return ok;
    }

private:
    // The lines of the codes a file uses, made once: a code is mostly a
    // constant of the writer, and copying its line beats formatting it.
    struct CodeLine {
        char text[8];
        std::size_t size;
    };
    static constexpr std::array<CodeLine, 1072> kCodeLines = [] {
        std::array<CodeLine, 1072> lines{};
        for (int code = 0; code < static_cast<int>(lines.size()); ++code) {
            CodeLine& l = lines[static_cast<std::size_t>(code)];
            char digits[4];
            int len = 0;
            for (int v = code; len == 0 || v > 0; v /= 10) digits[len++] = static_cast<char>('0' + v % 10);
            std::size_t n = 0;
            for (int pad = len; pad < 3; ++pad) l.text[n++] = ' ';
            while (len > 0) l.text[n++] = digits[--len];
            l.text[n++] = '\n';
            l.size = n;
        }
        return lines;
    }();

    // Where the next n bytes go.
    char* room(std::size_t n) {
        if (file_ && used_ >= kPiece) (void)send();
        if (used_ + n > s_.size()) {
            const std::size_t size = std::max(s_.size() + kStep, used_ + n);
            if (size > s_.capacity()) reserve(std::max(size, 2 * s_.capacity()));
            s_.resize(size);
        }
        return s_.data() + used_;
    }
    // A large file's text is touched page by page as it is written; in pages
    // of 2 MiB that costs a few hundred faults where small ones cost thousands.
    static void preferLargePages(char* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
        constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
        if (size < 4 * kLarge) return;
        const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
        const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kLarge - 1);
        // Only advice: where the system keeps no large pages the text is written as before.
        if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
        (void)data;
        (void)size;
#endif
    }
    static constexpr std::size_t kStep = 256 * 1024;
    static constexpr std::size_t kPiece = 4 * 1024 * 1024;
    std::string s_; // written up to used_; the rest is room
    std::size_t used_ = 0;
    AtomicFile* file_ = nullptr;
    std::size_t sent_ = 0; // of the text, gone to file_ before s_
    std::string scratch_;
    std::string encoded_;
    std::optional<DxfCodePage> page_;
    std::unordered_set<std::string> verbatim_;
    std::uint64_t next_;
};

// Every object of the drawing by handle, gathered in one walk. Asked in
// handle order, as model space mostly is, an answer is the next item or a few
// steps on; otherwise it is found by halving.
class ObjectIndex {
public:
    explicit ObjectIndex(const Database& db) {
        db.forEachObject([this](std::uint64_t h, const DbObject* o) { items_.emplace_back(h, o); });
    }
    const DbObject* find(ObjectId id) const {
        const std::uint64_t h = id.handle;
        for (std::size_t i = next_, end = std::min(next_ + 4, items_.size()); i < end; ++i)
            if (items_[i].first == h) return take(i);
        auto it = std::lower_bound(items_.begin(), items_.end(), h,
                                   [](const auto& item, std::uint64_t v) { return item.first < v; });
        if (it == items_.end() || it->first != h) return nullptr;
        return take(static_cast<std::size_t>(it - items_.begin()));
    }
    const std::vector<std::pair<std::uint64_t, const DbObject*>>& items() const { return items_; }

private:
    const DbObject* take(std::size_t i) const {
        next_ = i + 1;
        return items_[i].second;
    }
    std::vector<std::pair<std::uint64_t, const DbObject*>> items_;
    mutable std::size_t next_ = 0;
};

class Writer {
public:
    explicit Writer(const Database& db) : db_(db), index_(db), out_(db.handseed()), kept_(db.kept()) {
        if (utf8Release()) out_.writeIn(DxfCodePage::utf8());
        else if (kept_ && !kept_->codePage.empty()) out_.writeIn(DxfCodePage::of("", kept_->codePage));
        if (kept_) {
            auto take = [this](const KeptRecord& r) {
                if (std::uint64_t h = r.handle()) keptHandles_.insert(h);
            };
            for (const auto& t : kept_->tables) {
                take(t.head);
                for (const auto& r : t.records) take(r);
            }
            for (const auto* list : {&kept_->blocks, &kept_->paperEntities, &kept_->objects, &kept_->classes})
                for (const auto& r : *list) take(r);
        }
        ms_ = kept_ && kept_->modelSpace ? kept_->modelSpace : fx(fixed::ModelSpace);
        collectNames();
        keepNamesApart();
    }

    std::string run() {
        // Entities take most of the file; what the estimate leaves unused is
        // never touched.
        out_.reserve(64 * 1024 + entities_.size() * 640);
        write();
        char buf[24];
        const std::size_t n = Out::hex(buf, out_.seed());
        if (n == seedLength_) {
            std::memcpy(out_.at(seedAt_), buf, n);
            return out_.take();
        }
        std::string text = out_.take();
        text.replace(seedAt_, seedLength_, buf, n);
        return text;
    }

    // The same text to file a piece at a time. Written answers false where
    // the handle seed came to need more digits than the header gave it: the
    // text is then to be made whole first.
    struct ToFile {
        bool ok = false, written = false;
    };
    ToFile run(AtomicFile& file) {
        out_.sendTo(file);
        write();
        char buf[24];
        const std::size_t n = Out::hex(buf, out_.seed());
        if (n != seedLength_) return {};
        bool ok = true;
        if (char* at = out_.at(seedAt_)) std::memcpy(at, buf, n);
        else ok = file.writeAt(seedAt_, std::span(reinterpret_cast<const std::uint8_t*>(buf), n));
        ok = out_.send() && ok;
        return {ok, true};
    }

private:
    void write() {
        header();
        classes();
        tables();
        blocks();
        entities();
        objects();
        out_.str(0, "EOF");
        // The sections after the header may have given out fresh handles, and
        // the header's $HANDSEED must lie past all of them: it is set last.
    }

    // A handle of the host's fixed records; in a drawing read from a file that
    // used it for something else, a fresh one (the same throughout one save).
    std::uint64_t fx(std::uint64_t h) {
        if (!kept_ || (!keptHandles_.count(h) && !index_.find(ObjectId{h}))) return h;
        auto it = remapped_.find(h);
        if (it == remapped_.end()) it = remapped_.emplace(h, out_.fresh()).first;
        return it->second;
    }

    template <class T>
    const T* get(ObjectId id) const {
        return cast<T>(index_.find(id));
    }
    const DbObject* peek(ObjectId id) const { return index_.find(id); }

    static const Str& styleOf(const Text& t) {
        static const Str standard(u"Standard");
        return t.style.isEmpty() ? standard : t.style;
    }

    // ANSI_1258 writes "ộ" and "ô" with a combining dot below alike. Of the
    // names of a table written alike, the one those bytes read back as keeps
    // its escapes, one other is written in the page and the rest keep their
    // escapes too: the file names as many records as the drawing holds.
    void keepNamesApart() {
        const std::optional<DxfCodePage>& page = out_.page();
        if (!page || !page->composes()) return;
        std::vector<std::vector<std::string>> tables;
        auto ownTable = [&](ObjectId table, const std::vector<Str>& extra) {
            auto& names = tables.emplace_back();
            if (auto* t = get<SymbolTable>(table))
                for (ObjectId id : t->recordIds())
                    if (auto* r = get<SymbolTableRecord>(id); r && !r->isErased())
                        names.push_back(encodeDxfText(r->name()));
            for (const Str& n : extra) names.push_back(encodeDxfText(n));
        };
        ownTable(db_.layerTableId(), extraLayers_);
        ownTable(db_.textStyleTableId(), extraStyles_);
        ownTable(db_.regAppTableId(), extraApps_);
        auto keptNames = [&](const std::vector<KeptRecord>& records, const char* type) {
            auto& names = tables.emplace_back();
            for (const KeptRecord& r : records)
                if (!type || r.type == type)
                    for (const RawGroup& g : r.groups)
                        if (g.code == 2) {
                            names.push_back(g.text);
                            break;
                        }
        };
        if (kept_) {
            for (const auto& t : kept_->tables) keptNames(t.records, nullptr);
            keptNames(kept_->blocks, "BLOCK");
        }
        std::unordered_set<std::string> escaped;
        for (const auto& names : tables) {
            std::map<std::string, std::vector<std::string>> alike; // by the bytes written, as names compare
            for (const std::string& n : names) {
                if (n.find('\\') == std::string::npos) continue;
                std::string bytes;
                page->encode(n, bytes);
                auto& same = alike[dxfFoldedName(bytes)];
                if (std::none_of(same.begin(), same.end(),
                                 [&](const std::string& o) { return dxfFoldedName(o) == dxfFoldedName(n); }))
                    same.push_back(n);
            }
            for (const auto& [bytes, same] : alike) {
                if (same.size() < 2) continue;
                std::string back;
                page->rewrite(bytes, back);
                bool inPage = false;
                for (const std::string& n : same) {
                    if (dxfFoldedName(n) != dxfFoldedName(back) && !inPage) inPage = true;
                    else escaped.insert(n);
                }
            }
        }
        out_.keepEscaped(std::move(escaped));
    }

    void collectNames() {
        ltypes_ = {Str(u"ByBlock"), Str(u"ByLayer"), Str(u"Continuous")};
        // Each list's names as names compare, found in one step: one entity
        // may name tens of thousands of applications.
        std::unordered_map<const std::vector<Str>*, std::unordered_set<Str, NameHash, NameEqual>> held;
        auto addName = [&held](std::vector<Str>& list, const Str& n) {
            auto& names = held[&list];
            if (names.size() < list.size()) names.insert(list.begin(), list.end());
            if (names.insert(n).second) list.push_back(n);
        };
        if (auto* t = get<SymbolTable>(db_.layerTableId()))
            for (ObjectId id : t->recordIds())
                if (auto* r = get<LayerRecord>(id); r && !r->isErased()) addName(ltypes_, r->linetype);
        // Neighbours mostly share their names: a name equal to the last one is in the list already.
        const Entity* last = nullptr;
        // The host's own applications, in the order model space first needs them.
        std::vector<Str> ownApps;
        entities_.reserve(db_.modelSpace().size());
        for (ObjectId id : db_.modelSpace()) {
            auto* e = get<Entity>(id);
            if (!e || e->isErased()) continue;
            entities_.push_back(e);
            if (!last || e->linetype() != last->linetype()) addName(ltypes_, e->linetype());
            if (!last || e->layer() != last->layer()) addName(extraLayers_, e->layer());
            if (auto* t = cast<Text>(e)) addName(extraStyles_, styleOf(*t));
            if (e->materialMapper()) addName(ownApps, Str(kMapperApp));
            if (cast<Surface>(e)) addName(ownApps, Str(kSurfaceApp));
            last = e;
        }
        // One pass over every object: the applications of their extended
        // data and the classes of the kinds the host does not build in.
        // A list or a name shared with the object before is in already.
        const ValueList* lastList = nullptr;
        const Str* lastHeldApp = nullptr;
        for (const auto& [handle, o] : index_.items()) {
            if (!o || o->isErased()) continue;
            if (const ValueList& list = o->allXData(); &list != lastList) {
                for (const TypedValue& v : list)
                    if (v.code == code::XAppName) addName(extraApps_, *v.str());
                lastList = &list;
            }
            const DbObject::XDataLong* l = o->xdataLong();
            const DbObject::XDataPoint* p = l ? nullptr : o->xdataPoint();
            if (const Str* held = l ? l->app.get() : p ? p->app.get() : nullptr; held && held != lastHeldApp) {
                addName(extraApps_, *held);
                lastHeldApp = held;
            }
            addClass(*o);
        }
        for (const Str& app : ownApps) addName(extraApps_, app);
        // Keep only the names the tables lack.
        auto prune = [&](std::vector<Str>& list, ObjectId table) {
            auto* t = get<SymbolTable>(table);
            std::vector<Str> kept;
            for (const auto& n : list)
                if (!t->has(n)) kept.push_back(n);
            list.swap(kept);
        };
        prune(extraLayers_, db_.layerTableId());
        prune(extraStyles_, db_.textStyleTableId());
        prune(extraApps_, db_.regAppTableId());
    }

    // A drawing read from a file of release AC1021 or later is saved in that
    // release, its texts in UTF-8 as the file had them; any other is AC1018.
    // The reader's rule, so that what is written UTF-8 reads back as UTF-8. A
    // release name with a character beyond ASCII (read as an escape) or a
    // control character is no release, and would read back other than
    // written: the host's own is written instead.
    bool utf8Release() const {
        return kept_ &&
               std::none_of(kept_->acadVer.begin(), kept_->acadVer.end(),
                            [](char c) {
                                const auto u = static_cast<unsigned char>(c);
                                return c == '\\' || u >= 0x80 || u < 0x20;
                            }) &&
               DxfCodePage::of(kept_->acadVer, "").isUtf8();
    }

    void header() {
        Out& o = out_;
        o.str(0, "SECTION");
        o.str(2, "HEADER");
        o.str(9, "$ACADVER");
        o.str(1, utf8Release() ? kept_->acadVer.c_str() : "AC1018");
        o.str(9, "$DWGCODEPAGE");
        o.str(3, !utf8Release() && kept_ && !kept_->codePage.empty() ? kept_->codePage.c_str() : "ANSI_1252");
        o.str(9, "$HANDSEED");
        // Its digits are put right once the rest of the file is written.
        seedAt_ = o.size() + 4; // after "  5\n"
        o.handle(5, o.seed());
        seedLength_ = o.size() - 1 - seedAt_;
        for (const auto& [name, value] : db_.systemVariables()) {
            // Only the variables a drawing file keeps.
            static const char16_t* const kept[] = {u"CLAYER", u"TEXTSTYLE", u"TEXTSIZE", u"PDMODE",
                                                   u"PDSIZE", u"ORTHOMODE", u"LUNITS",   u"LUPREC",
                                                   u"AUNITS", u"AUPREC",    u"INSUNITS"};
            bool keep = false;
            for (auto* k : kept) keep = keep || name == Str(k);
            if (!keep) continue;
            o.str(9, Str(u"$") + name);
            if (value.str()) o.str(value.code, *value.str());
            else if (std::holds_alternative<double>(value.value)) o.num(value.code, value.number());
            else o.integer(value.code, static_cast<long long>(value.number()));
        }
        if (kept_)
            for (const auto& [name, groups] : kept_->variables) {
                o.raw(9, name);
                for (const RawGroup& g : groups) o.raw(g.code, g.text);
            }
        o.str(0, "ENDSEC");
    }

    void addClass(const DbObject& o) {
        const DbObject* obj = &o;
        ProxyClassInfo info;
        if (auto* p = cast<ProxyObject>(obj)) {
            info = p->info;
        } else if (auto* pe = cast<ProxyEntity>(obj)) {
            if (pe->info().className.isEmpty()) return;
            info = pe->info();
        } else {
            const ClassDesc* c = obj->isA();
            if (!c || c->builtIn) return;
            info = ProxyClassInfo{c->name, c->dxfName, c->appName, c->proxyFlags, false};
        }
        for (const auto& s : classes_)
            if (sameName(s.dxfName, info.dxfName)) return;
        classes_.push_back(info);
    }

    void classes() {
        Out& o = out_;
        o.str(0, "SECTION");
        o.str(2, "CLASSES");
        std::vector<std::string> held;
        if (kept_)
            for (const KeptRecord& r : kept_->classes) {
                keptRecord(r);
                for (const RawGroup& g : r.groups)
                    if (g.code == 1) held.push_back(g.text);
            }
        for (const ProxyClassInfo& info : classes_) {
            if (std::find(held.begin(), held.end(), encodeDxfText(info.dxfName)) != held.end()) continue;
            o.str(0, "CLASS");
            o.str(1, info.dxfName);
            o.str(2, info.className);
            o.str(3, info.appName);
            o.integer(90, info.proxyFlags);
            o.integer(91, 0);
            o.integer(280, 0);
            o.integer(281, info.isEntity ? 1 : 0);
        }
        o.str(0, "ENDSEC");
    }

    void tableHead(const char* name, std::uint64_t handle, int count) {
        out_.str(0, "TABLE");
        out_.str(2, name);
        out_.handle(5, handle);
        out_.handle(330, 0);
        out_.str(100, "AcDbSymbolTable");
        out_.integer(70, count);
    }

    void recordHead(const char* type, std::uint64_t handle, std::uint64_t owner, const char* subclass) {
        out_.str(0, type);
        out_.handle(5, handle);
        out_.handle(330, owner);
        out_.str(100, "AcDbSymbolTableRecord");
        out_.str(100, subclass);
    }

    void tables() {
        out_.str(0, "SECTION");
        out_.str(2, "TABLES");
        static constexpr std::array<std::string_view, 9> kTables = {"VPORT", "LTYPE", "LAYER",    "STYLE",       "VIEW",
                                                                    "UCS",   "APPID", "DIMSTYLE", "BLOCK_RECORD"};
        if (kept_) {
            // A drawing read from a file: its tables in its order, then those it lacked.
            for (const KeptDrawing::Table& t : kept_->tables) {
                if (t.name == "LAYER" || t.name == "STYLE" || t.name == "APPID") table(t.name);
                else keptTable(t);
            }
            for (std::string_view name : kTables)
                if (!kept_->table(name)) table(name);
        } else {
            for (std::string_view name : kTables) table(name);
        }
        out_.str(0, "ENDSEC");
    }

    void table(std::string_view name) {
        if (name == "VPORT") vportTable();
        else if (name == "LTYPE") ltypeTable();
        else if (name == "LAYER") layerTable();
        else if (name == "STYLE") styleTable();
        else if (name == "VIEW") viewTable();
        else if (name == "UCS") ucsTable();
        else if (name == "APPID") appTable();
        else if (name == "DIMSTYLE") dimStyleTable();
        else if (name == "BLOCK_RECORD") blockRecordTable();
    }

    void keptRecord(const KeptRecord& r) {
        out_.raw(0, r.type);
        for (const RawGroup& g : r.groups) out_.raw(g.code, g.text);
    }

    // A table kept as read; the line types the drawing uses and the table
    // lacks are added to it, and its count follows.
    void keptTable(const KeptDrawing::Table& t) {
        std::vector<Str> added;
        if (t.name == "LTYPE") {
            std::vector<Str> held;
            for (const KeptRecord& r : t.records)
                for (const RawGroup& g : r.groups)
                    if (g.code == 2) {
                        held.push_back(decodeDxfText(g.text));
                        break;
                    }
            for (const Str& n : ltypes_)
                if (std::none_of(held.begin(), held.end(), [&](const Str& h) { return sameName(h, n); }))
                    added.push_back(n);
        }
        // Block records without the model space's: its record joins them, under
        // the handle its entities name as their owner; the paper space's joins
        // them when the host writes the blocks, whose owners they are.
        const bool addModelSpace = t.name == "BLOCK_RECORD" && kept_->modelSpace == 0;
        const bool addPaperSpace = t.name == "BLOCK_RECORD" && !kept_->hasBlocks && keptPaperSpace() == 0;
        const std::size_t extra = added.size() + (addModelSpace ? 1 : 0) + (addPaperSpace ? 1 : 0);
        // A table head of a file without handles gets one, as the release written has them.
        std::uint64_t owner = t.head.handle();
        const bool giveHandle = owner == 0;
        if (giveHandle) owner = out_.fresh();
        auto handleGroups = [&] {
            out_.handle(5, owner);
            out_.handle(330, 0);
            out_.str(100, "AcDbSymbolTable");
        };
        // After the table's name, as files without handles lead with it; first
        // where a handle group comes before the name or the name comes late, so
        // that a reopen finds the one given among the head's first groups.
        const std::vector<RawGroup>& head = t.head.groups;
        std::size_t name = 0;
        while (name < head.size() && head[name].code != 2 && head[name].code != 5 && head[name].code != 105) ++name;
        const bool afterName = name < 2 && name < head.size() && head[name].code == 2;
        out_.raw(0, t.head.type);
        if (giveHandle && !afterName) handleGroups();
        for (std::size_t i = 0; i < head.size(); ++i) {
            const RawGroup& g = head[i];
            if (g.code == 70 && extra > 0) out_.integer(70, static_cast<long long>(t.records.size() + extra));
            else out_.raw(g.code, g.text);
            if (i == name && giveHandle && afterName) handleGroups();
        }
        for (const KeptRecord& r : t.records) keptRecord(r);
        for (const Str& n : added) ltypeRecord(n, out_.fresh(), owner, false);
        if (addModelSpace) blockRecord("*Model_Space", ms_, owner);
        if (addPaperSpace) blockRecord("*Paper_Space", paperSpace(), owner);
        out_.str(0, "ENDTAB");
    }

    void ltypeRecord(const Str& name, std::uint64_t h, std::uint64_t table, bool solid) {
        recordHead("LTYPE", h, table, "AcDbLinetypeTableRecord");
        out_.str(2, name);
        out_.integer(70, 0);
        out_.str(3, solid ? "Solid line" : "");
        out_.integer(72, 65);
        out_.integer(73, 0);
        out_.num(40, 0);
    }

    void vportTable() {
        Out& o = out_;
        tableHead("VPORT", fx(fixed::VportTable), 1);
        recordHead("VPORT", fx(fixed::ActiveVport), fx(fixed::VportTable), "AcDbViewportTableRecord");
        o.str(2, "*Active");
        o.integer(70, 0);
        o.point2(10, {0, 0});
        o.point2(11, {1, 1});
        o.point2(12, {0, 0});
        o.point2(13, {0, 0});
        o.point2(14, {1, 1});
        o.point2(15, {1, 1});
        o.point(16, {0, 0, 1});
        o.point(17, {0, 0, 0});
        o.num(40, 100);
        o.num(41, 1.5);
        o.num(42, 50);
        o.num(43, 0);
        o.num(44, 0);
        o.num(50, 0);
        o.num(51, 0);
        o.integer(71, 0);
        o.integer(72, 100);
        o.integer(73, 1);
        o.integer(74, 3);
        o.integer(75, 0);
        o.integer(76, 0);
        o.integer(77, 0);
        o.integer(78, 0);
        o.str(0, "ENDTAB");
    }

    void ltypeTable() {
        Out& o = out_;
        tableHead("LTYPE", fx(fixed::LtypeTable), static_cast<int>(ltypes_.size()));
        for (std::size_t i = 0; i < ltypes_.size(); ++i) {
            std::uint64_t h = i == 0   ? fx(fixed::LtByBlock)
                              : i == 1 ? fx(fixed::LtByLayer)
                              : i == 2 ? fx(fixed::LtContinuous)
                                       : o.fresh();
            ltypeRecord(ltypes_[i], h, fx(fixed::LtypeTable), i == 2);
        }
        o.str(0, "ENDTAB");
    }

    void layerTable() {
        Out& o = out_;

        auto* layers = get<SymbolTable>(db_.layerTableId());
        std::vector<const LayerRecord*> layerRecs;
        for (ObjectId id : layers->recordIds())
            if (auto* r = get<LayerRecord>(id); r && !r->isErased()) layerRecs.push_back(r);
        tableHead("LAYER", layers->objectId().handle, static_cast<int>(layerRecs.size() + extraLayers_.size()));
        for (const LayerRecord* r : layerRecs) {
            recordHead("LAYER", r->objectId().handle, layers->objectId().handle, "AcDbLayerTableRecord");
            o.str(2, r->name());
            o.integer(70, flags(*r, 70, 1 | 4, (r->isFrozen ? 1 : 0) | (r->isLocked ? 4 : 0)));
            const KeptGroups* k = r->keptGroups();
            const bool readAsZero = k && k->replacedGroup(62);
            const int aci = r->colorIndex == 0 && !readAsZero ? 7 : r->colorIndex;
            o.integer(62, r->isOff ? -aci : aci);
            o.str(6, r->linetype);
            orKept(r, 370, "-3");
            orKept(r, 390, "0");
            kept(*r, "");
            xdata(*r);
        }
        for (const Str& n : extraLayers_) {
            recordHead("LAYER", o.fresh(), layers->objectId().handle, "AcDbLayerTableRecord");
            o.str(2, n);
            o.integer(70, 0);
            o.integer(62, 7);
            o.str(6, "Continuous");
            o.integer(370, -3);
            o.handle(390, 0);
        }
        o.str(0, "ENDTAB");
    }

    void styleTable() {
        Out& o = out_;
        auto* styles = get<SymbolTable>(db_.textStyleTableId());
        std::vector<const TextStyleRecord*> styleRecs;
        for (ObjectId id : styles->recordIds())
            if (auto* r = get<TextStyleRecord>(id); r && !r->isErased()) styleRecs.push_back(r);
        tableHead("STYLE", styles->objectId().handle, static_cast<int>(styleRecs.size() + extraStyles_.size()));
        auto styleBody = [&](const Str& name, const Str& font, const Str& bigFont, double size, double width,
                             double oblique, const DbObject* rec) {
            o.str(2, name);
            orKept(rec, 70, "0");
            o.num(40, size);
            o.num(41, width);
            angle(rec, 50, oblique);
            orKept(rec, 71, "0");
            if (rec && rec->keptGroups() && rec->keptGroups()->replacedGroup(42)) orKept(rec, 42, "");
            else o.num(42, size > 0 ? size : 2.5);
            o.str(3, font);
            o.str(4, bigFont);
            if (rec) kept(*rec, "");
        };
        for (const TextStyleRecord* r : styleRecs) {
            recordHead("STYLE", r->objectId().handle, styles->objectId().handle, "AcDbTextStyleTableRecord");
            styleBody(r->name(), r->fileName, r->bigFontFileName, r->textSize, r->widthFactor, r->obliquingAngle, r);
            xdata(*r);
        }
        for (const Str& n : extraStyles_) {
            recordHead("STYLE", o.fresh(), styles->objectId().handle, "AcDbTextStyleTableRecord");
            styleBody(n, Str(u"txt"), Str(), 0, 1, 0, nullptr);
        }
        o.str(0, "ENDTAB");
    }

    void viewTable() {
        tableHead("VIEW", fx(fixed::ViewTable), 0);
        out_.str(0, "ENDTAB");
    }

    void ucsTable() {
        tableHead("UCS", fx(fixed::UcsTable), 0);
        out_.str(0, "ENDTAB");
    }

    void appTable() {
        Out& o = out_;

        auto* apps = get<SymbolTable>(db_.regAppTableId());
        std::vector<const AppIdRecord*> appRecs;
        for (ObjectId id : apps->recordIds())
            if (auto* r = get<AppIdRecord>(id); r && !r->isErased()) appRecs.push_back(r);
        tableHead("APPID", apps->objectId().handle, static_cast<int>(appRecs.size() + extraApps_.size()));
        for (const AppIdRecord* r : appRecs) {
            recordHead("APPID", r->objectId().handle, apps->objectId().handle, "AcDbRegAppTableRecord");
            o.str(2, r->name());
            orKept(r, 70, "0");
            kept(*r, "");
        }
        for (const Str& n : extraApps_) {
            recordHead("APPID", o.fresh(), apps->objectId().handle, "AcDbRegAppTableRecord");
            o.str(2, n);
            o.integer(70, 0);
        }
        o.str(0, "ENDTAB");
    }

    void dimStyleTable() {
        Out& o = out_;
        tableHead("DIMSTYLE", fx(fixed::DimStyleTable), 1);
        o.str(100, "AcDbDimStyleTable");
        o.integer(71, 0);
        o.str(0, "DIMSTYLE");
        o.handle(105, fx(fixed::StandardDimStyle));
        o.handle(330, fx(fixed::DimStyleTable));
        o.str(100, "AcDbSymbolTableRecord");
        o.str(100, "AcDbDimStyleTableRecord");
        o.str(2, "Standard");
        o.integer(70, 0);
        o.str(0, "ENDTAB");
    }

    // A release-12 file has blocks but no block records; the release written
    // needs a record for each block, owning the block's entities.
    bool blocksWithoutRecords() const { return kept_ && kept_->hasBlocks && !kept_->table("BLOCK_RECORD"); }

    enum class Space { None, Model, Paper };

    // The space a kept BLOCK record begins, by its name in either spelling;
    // None for any other block and any other record.
    static Space spaceOf(const KeptRecord& r, const std::string** name = nullptr) {
        if (r.type != "BLOCK") return Space::None;
        for (const RawGroup& g : r.groups)
            if (g.code == 2) {
                if (name) *name = &g.text;
                const Str n = decodeDxfText(g.text);
                if (sameName(n, Str(u"*Model_Space")) || sameName(n, Str(u"$Model_Space"))) return Space::Model;
                if (sameName(n, Str(u"*Paper_Space")) || sameName(n, Str(u"$Paper_Space"))) return Space::Paper;
                return Space::None;
            }
        return Space::None;
    }

    // The name of a kept BLOCK record, as written; empty for the two spaces,
    // which have records of their own.
    static const std::string* userBlockName(const KeptRecord& r) {
        const std::string* name = nullptr;
        return spaceOf(r, &name) == Space::None ? name : nullptr;
    }

    void blockRecordTable() {
        Out& o = out_;
        std::vector<const std::string*> userBlocks;
        if (blocksWithoutRecords())
            for (const KeptRecord& r : kept_->blocks)
                if (const std::string* name = userBlockName(r)) userBlocks.push_back(name);
        const std::uint64_t table = fx(fixed::BlockRecordTable);
        tableHead("BLOCK_RECORD", table, static_cast<int>(2 + userBlocks.size()));
        blockRecord("*Model_Space", ms_, table);
        blockRecord("*Paper_Space", fx(fixed::PaperSpace), table);
        for (const std::string* name : userBlocks) {
            blockRecords_.push_back(o.fresh());
            blockRecord(*name, blockRecords_.back(), table);
        }
        o.str(0, "ENDTAB");
    }

    // The handle of the block record "*Paper_Space" a file's block records hold, 0 when none.
    std::uint64_t keptPaperSpace() const {
        if (const KeptDrawing::Table* t = kept_ ? kept_->table("BLOCK_RECORD") : nullptr)
            for (const KeptRecord& r : t->records)
                for (const RawGroup& g : r.groups)
                    if (g.code == 2 && sameName(decodeDxfText(g.text), Str(u"*Paper_Space"))) return r.handle();
        return 0;
    }
    std::uint64_t paperSpace() {
        const std::uint64_t h = keptPaperSpace();
        return h != 0 ? h : fx(fixed::PaperSpace);
    }

    void blockRecord(std::string_view name, std::uint64_t h, std::uint64_t table) {
        recordHead("BLOCK_RECORD", h, table, "AcDbBlockTableRecord");
        out_.raw(2, name);
        out_.handle(340, 0);
        out_.integer(70, 0);
        out_.integer(280, 1);
        out_.integer(281, 0);
    }

    // The record the host writes for a kept BLOCK of one of the two spaces, 0 for any other block.
    std::uint64_t spaceRecordOf(const KeptRecord& r) {
        switch (spaceOf(r)) {
            case Space::Model: return ms_;
            case Space::Paper: return fx(fixed::PaperSpace);
            case Space::None: break;
        }
        return 0;
    }

    // A kept record with its owner (the first 330 outside an application's
    // groups) replaced.
    void keptRecordOwnedBy(const KeptRecord& r, std::uint64_t owner) {
        out_.raw(0, r.type);
        bool inApp = false, replaced = false;
        for (const RawGroup& g : r.groups) {
            if (g.code == 102) inApp = !g.text.empty() && g.text.front() == '{';
            if (g.code == 330 && !inApp && !replaced) {
                out_.handle(330, owner);
                replaced = true;
            } else {
                out_.raw(g.code, g.text);
            }
        }
    }

    // The blocks of a file without block records, each record given the owner
    // the release written needs: a block's own record for BLOCK, ENDBLK and
    // its entities, the POLYLINE or INSERT for the VERTEXs, ATTRIBs and SEQEND
    // after it. A record that names an owner keeps it, but for the BLOCK and
    // ENDBLK of a space: the host writes the space's record, under a handle
    // of its own when another record of the file holds the one they name.
    void ownedBlocks() {
        std::size_t nextRecord = 0;
        std::uint64_t block = 0, parent = 0, space = 0;
        for (const KeptRecord& r : kept_->blocks) {
            std::uint64_t owner = block;
            if (r.type == "BLOCK") {
                owner = block = userBlockName(r) && nextRecord < blockRecords_.size() ? blockRecords_[nextRecord++] : 0;
                space = spaceRecordOf(r);
                parent = 0;
            } else if (r.type == "VERTEX" || r.type == "ATTRIB" || r.type == "SEQEND") {
                owner = parent;
                if (r.type == "SEQEND") parent = 0;
            } else {
                parent = r.type == "POLYLINE" || r.type == "INSERT" ? r.handle() : 0;
            }
            const bool named =
                std::any_of(r.groups.begin(), r.groups.end(), [](const RawGroup& g) { return g.code == 330; });
            const std::uint64_t spaceOwner = named && (r.type == "BLOCK" || r.type == "ENDBLK") ? space : 0;
            if (r.type == "ENDBLK") block = space = 0;
            if (spaceOwner != 0) {
                keptRecordOwnedBy(r, spaceOwner);
                continue;
            }
            if (owner == 0 || named) {
                keptRecord(r);
                continue;
            }
            out_.raw(0, r.type);
            const bool handled = !r.groups.empty() && r.groups.front().code == 5;
            if (!handled) out_.handle(330, owner);
            for (std::size_t i = 0; i < r.groups.size(); ++i) {
                out_.raw(r.groups[i].code, r.groups[i].text);
                if (i == 0 && handled) out_.handle(330, owner);
            }
        }
    }

    void blocks() {
        Out& o = out_;
        o.str(0, "SECTION");
        o.str(2, "BLOCKS");
        if (kept_ && kept_->hasBlocks) {
            if (blocksWithoutRecords()) ownedBlocks();
            else
                for (const KeptRecord& r : kept_->blocks) keptRecord(r);
            o.str(0, "ENDSEC");
            return;
        }
        struct B {
            const char* name;
            std::uint64_t record, begin, end;
        };
        for (const B& b : {B{"*Model_Space", ms_, fx(fixed::ModelBlock), fx(fixed::ModelEnd)},
                           B{"*Paper_Space", paperSpace(), fx(fixed::PaperBlock), fx(fixed::PaperEnd)}}) {
            o.str(0, "BLOCK");
            o.handle(5, b.begin);
            o.handle(330, b.record);
            o.str(100, "AcDbEntity");
            o.str(8, "0");
            o.str(100, "AcDbBlockBegin");
            o.str(2, b.name);
            o.integer(70, 0);
            o.point(10, {});
            o.str(3, b.name);
            o.str(1, "");
            o.str(0, "ENDBLK");
            o.handle(5, b.end);
            o.handle(330, b.record);
            o.str(100, "AcDbEntity");
            o.str(8, "0");
            o.str(100, "AcDbBlockEnd");
        }
        o.str(0, "ENDSEC");
    }

    void entityHead(const Entity& e, const char* type, std::uint64_t handle, std::uint64_t owner) {
        out_.str(0, type);
        out_.handle(5, handle);
        reactors(e);
        keptHead(e);
        out_.handle(330, owner);
        out_.str(100, "AcDbEntity");
        out_.str(8, e.layer());
        static const Str byLayer(u"ByLayer");
        const KeptGroups* k = e.keptGroups();
        if (!sameName(e.linetype(), byLayer)) out_.str(6, e.linetype());
        else if (const RawGroup* g = k ? k->replacedGroup(6) : nullptr) out_.raw(6, g->text);
        if (!e.material().isEmpty())
            if (ObjectId m = findMaterial(db_, e.material())) out_.handle(347, m.handle);
        if (e.colorIndex() != kColorByLayer) out_.integer(62, e.colorIndex());
        else if (const RawGroup* g = k ? k->replacedGroup(62) : nullptr) out_.raw(62, g->text);
        kept(e, "AcDbEntity");
    }

    // The application groups a file gave the object, as read.
    void keptHead(const DbObject& obj) {
        if (const KeptGroups* k = obj.keptGroups())
            for (const RawGroup& g : k->head) out_.raw(g.code, g.text);
    }

    // The groups of a subclass that a file gave the entity and the host does not use.
    void kept(const DbObject& obj, std::string_view subclass, int occurrence = 0) {
        if (const KeptGroups* k = obj.keptGroups())
            if (const auto* groups = k->part(subclass, occurrence))
                for (const RawGroup& g : *groups) out_.raw(g.code, g.text);
    }

    // A group the host writes with a value of its own (a record's flags, line
    // weight, plot style): the file's value when it gave one.
    void orKept(const DbObject* obj, int code, std::string_view value) {
        const KeptGroups* k = obj ? obj->keptGroups() : nullptr;
        const RawGroup* g = k ? k->replacedGroup(code) : nullptr;
        out_.raw(code, g ? std::string_view(g->text) : value);
    }

    // An angle in degrees, as the file gave them while it is the angle read.
    void angle(const DbObject* obj, int code, double radians, const FileDegrees& read = {}) {
        out_.num(code, degreesOf(obj, code, radians, read));
    }

    // The degrees written for an angle: those the object remembers or keeps
    // as read while they give its radians, else the shortest that give them.
    static double degreesOf(const DbObject* obj, int code, double radians, const FileDegrees& read) {
        if (read.isRead()) return read.degrees(radians);
        const KeptGroups* k = obj ? obj->keptGroups() : nullptr;
        if (const RawGroup* g = k ? k->replacedGroup(code) : nullptr) {
            double degrees = 0;
            const auto [end, ec] = std::from_chars(g->text.data(), g->text.data() + g->text.size(), degrees);
            if (ec == std::errc() && dxfRadians(degrees) == radians) return degrees;
        }
        return dxfDegrees(radians);
    }

    // Flags as the host models them, with the other bits the file gave them.
    static long long flags(const DbObject& obj, int code, long long modelled, long long value) {
        if (const KeptGroups* k = obj.keptGroups())
            if (const RawGroup* g = k->replacedGroup(code))
                return (std::strtoll(g->text.c_str(), nullptr, 10) & ~modelled) | value;
        return value;
    }

    // The unused groups of vertex i of a polyline, when the vertices are still those read.
    void keptVertex(const DbObject& obj, std::size_t i, std::size_t count) {
        if (const std::vector<RawGroup>* groups = follower(obj, i, count); groups && i < count)
            for (const RawGroup& g : *groups)
                if (g.code != 5 && g.code != 8 && g.code != 70) out_.raw(g.code, g.text);
    }

    // What a file gave follower i of a polyline of count vertices (a VERTEX,
    // or at count its SEQEND): the groups the host does not write, and the
    // head (handle 5, layer 8, flags 70) where it writes another. Null when
    // nothing is kept or the vertices are no longer those read.
    static const std::vector<RawGroup>* follower(const DbObject& obj, std::size_t i, std::size_t count) {
        const KeptGroups* k = obj.keptGroups();
        if (!k || (k->vertices.size() != count && k->vertices.size() != count + 1) || i >= k->vertices.size())
            return nullptr;
        return &k->vertices[i];
    }
    static const RawGroup* headGroup(const std::vector<RawGroup>* groups, int code) {
        if (groups)
            for (const RawGroup& g : *groups)
                if (g.code == code) return &g;
        return nullptr;
    }
    // A follower's handle, layer and, for a vertex, flags: as read, else the host's.
    void followerHandleAndLayer(const Entity& owner, std::uint64_t ownerHandle, const std::vector<RawGroup>* read) {
        if (const RawGroup* h = headGroup(read, 5)) {
            std::uint64_t v = 0;
            std::from_chars(h->text.data(), h->text.data() + h->text.size(), v, 16);
            out_.handle(5, v);
        } else {
            out_.handle(5, out_.fresh());
        }
        out_.handle(330, ownerHandle);
        out_.str(100, "AcDbEntity");
        if (const RawGroup* l = headGroup(read, 8)) out_.raw(8, l->text);
        else out_.str(8, owner.layer());
    }
    void vertexFlags(const std::vector<RawGroup>* read, int flags) {
        if (const RawGroup* f = headGroup(read, 70)) out_.raw(70, f->text);
        else out_.integer(70, flags);
    }

    // Reactors that are still in the drawing; an erased one is not written.
    void reactors(const DbObject& obj) {
        std::vector<ObjectId> live;
        for (ObjectId r : obj.persistentReactors())
            if (const DbObject* ro = peek(r); ro && !ro->isErased()) live.push_back(r);
        if (live.empty()) return;
        out_.str(102, "{ACAD_REACTORS");
        for (ObjectId r : live) out_.handle(330, r.handle);
        out_.str(102, "}");
    }

    // One typed value as rawGroupsOf gives it, written straight out.
    void value(const TypedValue& v) {
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, Str>) out_.str(v.code, x);
                else if constexpr (std::is_same_v<T, SharedText>) x ? out_.str(v.code, *x) : out_.raw(v.code, "");
                else if constexpr (std::is_same_v<T, Point3d>) out_.point(v.code, x);
                else if constexpr (std::is_same_v<T, double>) out_.num(v.code, x);
                else if constexpr (std::is_same_v<T, bool>) out_.raw(v.code, x ? "1" : "0");
                else if constexpr (std::is_same_v<T, std::monostate>) out_.raw(v.code, "");
                // Groups 90 to 99 are signed 32 bits in the format.
                else if constexpr (std::is_same_v<T, std::uint32_t>)
                    out_.integer(v.code, v.code >= 90 && v.code <= 99 ? static_cast<std::int32_t>(x) : x);
                else out_.integer(v.code, x);
            },
            v.value);
    }

    void xdata(const DbObject& obj) {
        for (const TypedValue& v : obj.allXData())
            if (v.code != 100) value(v);
        if (const DbObject::XDataLong* l = obj.xdataLong()) {
            out_.str(code::XAppName, *l->app);
            out_.integer(code::XInt32, l->value);
        } else if (const DbObject::XDataPoint* p = obj.xdataPoint()) {
            out_.str(code::XAppName, *p->app);
            out_.point(code::XPoint, p->point);
        }
        // The host's own records of an entity go last, under its own applications.
        if (auto* e = cast<Entity>(&obj)) {
            ValueList extra;
            if (e->materialMapper()) extra = mapperRecord(*e->materialMapper());
            if (auto* sf = cast<Surface>(e)) {
                const ValueList rec = surfaceRecord(*sf);
                extra.insert(extra.end(), rec.begin(), rec.end());
            }
            for (const TypedValue& v : extra) value(v);
        }
    }

    void polyface(const Entity& e, const std::vector<Point3d>& vertices, const std::vector<std::array<int, 4>>& faces) {
        Out& o = out_;
        const std::uint64_t h = e.objectId().handle;
        entityHead(e, "POLYLINE", h, ms_);
        o.str(100, "AcDbPolyFaceMesh");
        o.integer(66, 1);
        o.point(10, {});
        o.integer(70, 64);
        o.integer(71, static_cast<int>(vertices.size()));
        o.integer(72, static_cast<int>(faces.size()));
        kept(e, "AcDbPolyFaceMesh");
        xdata(e);
        const std::size_t records = vertices.size() + faces.size();
        std::size_t at = 0;
        for (const auto& v : vertices) {
            const std::vector<RawGroup>* read = follower(e, at, records);
            vertexHead(e, h, read);
            o.str(100, "AcDbPolyFaceMeshVertex");
            o.point(10, v);
            vertexFlags(read, 192);
            keptVertex(e, at++, records);
        }
        for (const auto& f : faces) {
            const std::vector<RawGroup>* read = follower(e, at, records);
            out_.str(0, "VERTEX");
            followerHandleAndLayer(e, h, read);
            out_.str(100, "AcDbFaceRecord");
            o.point(10, {});
            vertexFlags(read, 128);
            for (int k = 0; k < 4; ++k)
                if (f[static_cast<std::size_t>(k)] != 0 || k < 3) o.integer(71 + k, f[static_cast<std::size_t>(k)]);
            keptVertex(e, at++, records);
        }
        seqEnd(e, h, records);
    }

    void surface(const Surface& sf) {
        std::vector<Point3d> vertices;
        std::vector<std::array<int, 4>> faces;
        const auto& rows = sf.rows();
        const int cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        for (const auto& r : rows) vertices.insert(vertices.end(), r.begin(), r.end());
        for (int i = 0; i + 1 < static_cast<int>(rows.size()); ++i)
            for (int j = 0; j + 1 < cols; ++j) {
                const int a = i * cols + j + 1;
                faces.push_back({a, a + 1, a + cols + 1, a + cols});
            }
        polyface(sf, vertices, faces);
    }

    void mesh(const SubDMesh& m) {
        Out& o = out_;
        entityHead(m, "MESH", m.objectId().handle, ms_);
        o.str(100, "AcDbSubDMesh");
        o.integer(71, 2);
        o.integer(72, 0);
        o.integer(91, m.subdivisionLevel());
        o.integer(92, static_cast<int>(m.vertices().size()));
        for (const Point3d& p : m.vertices()) o.point(10, p);
        o.integer(93, static_cast<int>(m.faceList().size()));
        for (int v : m.faceList()) o.integer(90, v);
        o.integer(94, 0);
        o.integer(95, 0);
        o.integer(90, 0);
        xdata(m);
    }

    // An entity colour of the RGB kind as the format keeps it.
    static std::uint32_t colorValue(Rgb c) {
        return 0xC2000000u | (static_cast<std::uint32_t>(c.r & 0xFF) << 16) |
               (static_cast<std::uint32_t>(c.g & 0xFF) << 8) | static_cast<std::uint32_t>(c.b & 0xFF);
    }
    static long long signedValue(std::uint32_t v) { return static_cast<std::int32_t>(v); }

    void variantElements(const Variant& v) {
        for (const auto& [name, e] : v.elements()) {
            out_.str(300, name);
            switch (e.type()) {
                case Variant::Type::Bool: out_.integer(291, e.asBool() ? 1 : 0); break;
                case Variant::Type::Int: out_.integer(271, e.asInt()); break;
                case Variant::Type::Double: out_.num(469, e.asDouble()); break;
                case Variant::Type::String: out_.str(301, e.asString()); break;
                case Variant::Type::Color: out_.integer(420, colorValue(e.asColor()) & 0xFFFFFF); break;
                default:
                    variantElements(e);
                    out_.integer(292, 1);
                    break;
            }
        }
    }

    void mapSettings(const MaterialMap& m, int blendCode, int sourceCode, int fileCode, int projectionCode,
                     int tilingCode, int autoCode, int matrixCode) {
        out_.num(blendCode, m.blendFactor);
        out_.integer(sourceCode, m.texture ? 2 : 1);
        out_.str(fileCode, "");
        out_.integer(projectionCode, 1);
        out_.integer(tilingCode, 1);
        out_.integer(autoCode, 1);
        for (int k = 0; k < 16; ++k) out_.num(matrixCode, k % 5 == 0 ? 1.0 : 0.0);
        if (m.texture) variantElements(m.texture->definition);
    }

    void material(const Material& m, std::uint64_t owner) {
        Out& o = out_;
        objectHead("MATERIAL", m, owner);
        o.str(100, "AcDbMaterial");
        o.str(1, m.name);
        o.str(2, m.description);
        o.integer(70, m.ambient.method);
        o.num(40, m.ambient.factor);
        o.integer(90, signedValue(colorValue(m.ambient.color)));
        o.integer(71, m.diffuse.method);
        o.num(41, m.diffuse.factor);
        o.integer(91, signedValue(colorValue(m.diffuse.color)));
        mapSettings(m.diffuseMap, 42, 72, 3, 73, 74, 75, 43);
        o.num(44, m.gloss);
        o.integer(76, m.specular.method);
        o.num(45, m.specular.factor);
        o.integer(92, signedValue(colorValue(m.specular.color)));
        mapSettings(m.specularMap, 46, 77, 4, 78, 79, 170, 47);
        xdata(m);
    }

    void vertexHead(const Entity& owner, std::uint64_t ownerHandle, const std::vector<RawGroup>* read) {
        out_.str(0, "VERTEX");
        followerHandleAndLayer(owner, ownerHandle, read);
        out_.str(100, "AcDbVertex");
    }

    void seqEnd(const Entity& owner, std::uint64_t ownerHandle, std::size_t count) {
        out_.str(0, "SEQEND");
        followerHandleAndLayer(owner, ownerHandle, follower(owner, count, count));
    }

    static int curveFlag(PolylineCurve c) {
        switch (c) {
            case PolylineCurve::QuadSpline: return 5;
            case PolylineCurve::CubicSpline: return 6;
            case PolylineCurve::FitCurve: return 8;
            default: return 0;
        }
    }

    void entity(const Entity& e) {
        Out& o = out_;
        const std::uint64_t h = e.objectId().handle;
        const std::uint64_t ms = ms_;
        if (auto* l = cast<Line>(&e)) {
            entityHead(e, "LINE", h, ms);
            o.str(100, "AcDbLine");
            o.point(10, l->start);
            o.point(11, l->end);
            kept(e, "AcDbLine");
            xdata(e);
        } else if (auto* c = cast<Circle>(&e)) {
            entityHead(e, "CIRCLE", h, ms);
            o.str(100, "AcDbCircle");
            o.point(10, c->center);
            o.num(40, c->radius);
            o.point(210, c->normal);
            kept(e, "AcDbCircle");
            xdata(e);
        } else if (auto* a = cast<Arc>(&e)) {
            entityHead(e, "ARC", h, ms);
            o.str(100, "AcDbCircle");
            o.point(10, a->center);
            o.num(40, a->radius);
            o.point(210, a->normal);
            kept(e, "AcDbCircle");
            o.str(100, "AcDbArc");
            angle(&e, 50, a->startAngle(), a->startDegreesRead());
            angle(&e, 51, a->endAngle(), a->endDegreesRead());
            kept(e, "AcDbArc");
            xdata(e);
        } else if (auto* p = cast<PointEntity>(&e)) {
            entityHead(e, "POINT", h, ms);
            o.str(100, "AcDbPoint");
            o.point(10, p->position);
            kept(e, "AcDbPoint");
            xdata(e);
        } else if (auto* t = cast<Text>(&e)) {
            entityHead(e, "TEXT", h, ms);
            o.str(100, "AcDbText");
            o.point(10, t->position);
            o.num(40, t->height);
            o.str(1, t->text);
            angle(&e, 50, t->rotation(), t->rotationDegreesRead());
            o.num(41, t->widthFactor);
            o.str(7, styleOf(*t));
            o.integer(72, static_cast<int>(t->horizontalMode));
            if (t->alignmentPointGiven() || t->alignmentPoint != t->position) o.point(11, t->alignmentPoint);
            kept(e, "AcDbText");
            o.str(100, "AcDbText");
            o.integer(73, static_cast<int>(t->verticalMode));
            kept(e, "AcDbText", 1);
            xdata(e);
        } else if (auto* pl = cast<Polyline>(&e)) {
            entityHead(e, "LWPOLYLINE", h, ms);
            o.str(100, "AcDbPolyline");
            o.integer(90, pl->numVerts());
            o.integer(70, flags(e, 70, 1, pl->closed ? 1 : 0));
            o.num(43, pl->constantWidth);
            o.num(38, pl->elevation);
            for (const auto& v : pl->vertices) {
                o.point2(10, v.point);
                o.num(40, v.startWidth);
                o.num(41, v.endWidth);
                o.num(42, v.bulge);
            }
            kept(e, "AcDbPolyline");
            xdata(e);
        } else if (auto* p2 = cast<Polyline2d>(&e)) {
            entityHead(e, "POLYLINE", h, ms);
            o.str(100, "AcDb2dPolyline");
            o.integer(66, 1);
            o.point(10, {0, 0, p2->elevation});
            const int curve = curveFlag(p2->curve);
            o.integer(70, flags(e, 70, 1 | 2 | 4 | 8 | 64, (p2->closed ? 1 : 0) | (curve == 8 ? 2 : curve ? 4 : 0)));
            o.integer(75, curve == 8 ? 0 : curve);
            kept(e, "AcDb2dPolyline");
            xdata(e);
            for (std::size_t i = 0; i < p2->vertices.size(); ++i) {
                const auto& v = p2->vertices[i];
                const std::vector<RawGroup>* read = follower(e, i, p2->vertices.size());
                vertexHead(e, h, read);
                o.str(100, "AcDb2dVertex");
                o.point(10, v.point);
                o.num(42, v.bulge);
                vertexFlags(read, 0);
                keptVertex(e, i, p2->vertices.size());
            }
            seqEnd(e, h, p2->vertices.size());
        } else if (auto* p3 = cast<Polyline3d>(&e)) {
            entityHead(e, "POLYLINE", h, ms);
            o.str(100, "AcDb3dPolyline");
            o.integer(66, 1);
            o.point(10, {});
            const int curve = curveFlag(p3->curve);
            o.integer(70, flags(e, 70, 1 | 2 | 4 | 8 | 64, 8 | (p3->closed ? 1 : 0) | (curve ? 4 : 0)));
            o.integer(75, curve);
            kept(e, "AcDb3dPolyline");
            xdata(e);
            for (std::size_t i = 0; i < p3->vertices.size(); ++i) {
                const std::vector<RawGroup>* read = follower(e, i, p3->vertices.size());
                vertexHead(e, h, read);
                o.str(100, "AcDb3dPolylineVertex");
                o.point(10, p3->vertices[i]);
                vertexFlags(read, 32);
                keptVertex(e, i, p3->vertices.size());
            }
            seqEnd(e, h, p3->vertices.size());
        } else if (auto* pf = cast<PolyfaceMesh>(&e)) {
            polyface(e, pf->vertices, pf->faces);
        } else if (auto* sf = cast<Surface>(&e)) {
            surface(*sf);
        } else if (auto* me = cast<SubDMesh>(&e)) {
            mesh(*me);
        } else if (auto* s = cast<Spline>(&e)) {
            entityHead(e, "SPLINE", h, ms);
            o.str(100, "AcDbSpline");
            o.point(210, {0, 0, 1});
            const bool rational = !s->weights.empty();
            o.integer(70, (s->closed ? 1 : 0) | (rational ? 4 : 0) | 8 | (s->controlPoints.empty() ? 1024 : 0));
            o.integer(71, s->degree);
            o.integer(72, static_cast<int>(s->knots.size()));
            o.integer(73, static_cast<int>(s->controlPoints.size()));
            o.integer(74, static_cast<int>(s->fitPoints.size()));
            o.num(42, 1e-10);
            o.num(43, 1e-10);
            o.num(44, s->fitTolerance);
            for (double k : s->knots) o.num(40, k);
            for (double w : s->weights) o.num(41, w);
            for (const auto& p : s->controlPoints) o.point(10, p);
            for (const auto& p : s->fitPoints) o.point(11, p);
            xdata(e);
        } else if (auto* ht = cast<Hatch>(&e)) {
            hatch(*ht);
        } else if (auto* f = cast<Face3d>(&e)) {
            entityHead(e, "3DFACE", h, ms);
            o.str(100, "AcDbFace");
            for (int k = 0; k < 4; ++k) o.point(10 + k, f->corners[static_cast<std::size_t>(k)]);
            o.integer(70, f->invisibleEdges);
            kept(e, "AcDbFace");
            xdata(e);
        } else if (auto* px = cast<ProxyEntity>(&e)) {
            out_.str(0, px->info().dxfName);
            out_.handle(5, h);
            reactors(e);
            keptHead(e);
            out_.handle(330, ms);
            for (const PackedGroups::Group g : px->data()) out_.raw(g.code, g.text);
            xdata(e);
            if (const KeptGroups* k = e.keptGroups())
                for (const KeptRecord& r : k->followers) keptRecord(r);
        }
    }

    void hatch(const Hatch& ht) {
        Out& o = out_;
        entityHead(ht, "HATCH", ht.objectId().handle, ms_);
        o.str(100, "AcDbHatch");
        o.point(10, {0, 0, ht.elevation});
        o.point(210, ht.normal);
        o.str(2, ht.patternName);
        o.integer(70, ht.isSolid() ? 1 : 0);
        o.integer(71, ht.associative ? 1 : 0);
        o.integer(91, static_cast<int>(ht.loops.size()));
        for (const auto& loop : ht.loops) {
            const bool bulged = !loop.bulges.empty();
            o.integer(92, loop.flags | 2);
            o.integer(72, bulged ? 1 : 0);
            o.integer(73, 1);
            o.integer(93, static_cast<int>(loop.points.size()));
            for (std::size_t i = 0; i < loop.points.size(); ++i) {
                o.point2(10, loop.points[i]);
                if (bulged) o.num(42, i < loop.bulges.size() ? loop.bulges[i] : 0.0);
            }
            std::vector<ObjectId> sources;
            for (ObjectId s : loop.sources)
                if (const DbObject* so = peek(s); so && !so->isErased()) sources.push_back(s);
            o.integer(97, static_cast<int>(sources.size()));
            for (ObjectId s : sources) o.handle(330, s.handle);
        }
        o.integer(75, 0);
        o.integer(76, static_cast<int>(ht.patternType));
        // A solid fill has no lines to turn, but keeps the angle a file gave it.
        if (ht.isSolid() && ht.patternAngle() != 0)
            o.num(52, degreesOf(&ht, 52, ht.patternAngle(), ht.patternDegreesRead()));
        if (!ht.isSolid()) {
            const double degrees = degreesOf(&ht, 52, ht.patternAngle(), ht.patternDegreesRead());
            o.num(52, degrees);
            o.num(41, ht.patternScale);
            o.integer(77, 0);
            const std::vector<HatchPatternLine>& lines = patternLines(ht, degrees);
            o.integer(78, static_cast<int>(lines.size()));
            bool lengths = false;
            const std::span<const RawGroup> read = keptLineGroups(ht, lines, lengths);
            std::size_t k = 0;
            // Each value as the file gave it while kept, else as computed.
            auto value = [&](int code, double v) {
                const RawGroup* g = k < read.size() ? &read[k++] : nullptr;
                if (g && (code == 53 || lengths)) o.raw(code, g->text);
                else o.num(code, v);
            };
            for (const HatchPatternLine& l : lines) {
                value(53, l.angle);
                value(43, l.base.x);
                value(44, l.base.y);
                value(45, l.offset.x);
                value(46, l.offset.y);
                o.integer(79, static_cast<int>(l.dashes.size()));
                for (double d : l.dashes) value(49, d);
            }
        }
        o.integer(98, 0);
        xdata(ht);
    }

    // The groups a file gave the lines of a standard pattern while they are
    // still its lines but for rounding: the hatch's angle is the one read and
    // so, for its lines' lengths, is its scale (lengths tells). Else none.
    static std::span<const RawGroup> keptLineGroups(const Hatch& ht, const std::vector<HatchPatternLine>& lines,
                                                    bool& lengths) {
        const KeptGroups* k = ht.keptGroups();
        if (!k || !ht.patternDegreesRead().isRead()) return {};
        const std::vector<RawGroup>& kept = k->replaced;
        const auto scale = std::find_if(kept.begin(), kept.end(), [](const RawGroup& g) { return g.code == 41; });
        if (scale == kept.end()) return {};
        const auto first = scale + 1;
        const std::span<const RawGroup> groups(
            first, std::find_if(first, kept.end(), [](const RawGroup& g) { return !isPatternLineGroup(g.code); }));
        double read = 0;
        const auto [end, ec] = std::from_chars(scale->text.data(), scale->text.data() + scale->text.size(), read);
        lengths = ec == std::errc() && read == ht.patternScale;
        if (!roundedPatternLines(groups, lines, lengths)) return {};
        return groups;
    }

    // The lines a hatch's pattern is written with, turned by the degrees its
    // angle is written in. Hatches mostly share a pattern, scale and angle:
    // each placing is made once per file.
    const std::vector<HatchPatternLine>& patternLines(const Hatch& ht, double degrees) {
        auto known = patternNames_.find(ht.patternName);
        if (known == patternNames_.end())
            known = patternNames_.emplace(ht.patternName, findHatchPattern(ht.patternName)).first;
        const HatchPatternDef* def = known->second;
        if (!def) return ht.patternLines;
        // Keyed by the values' bits: only the very same values share a placing.
        const auto key =
            std::tuple(def, std::bit_cast<std::uint64_t>(ht.patternScale),
                       std::bit_cast<std::uint64_t>(ht.patternAngle()), std::bit_cast<std::uint64_t>(degrees));
        auto placed = placed_.find(key);
        if (placed == placed_.end())
            placed = placed_.emplace(key, placedPatternLines(*def, ht.patternScale, ht.patternAngle(), degrees)).first;
        return placed->second;
    }

    void entities() {
        out_.str(0, "SECTION");
        out_.str(2, "ENTITIES");
        for (const Entity* e : entities_) entity(*e);
        if (kept_) {
            // A file without block records has the host write the paper space's,
            // which owns the paper-space entities; their followers keep theirs.
            const std::uint64_t paper = kept_->table("BLOCK_RECORD") ? 0 : fx(fixed::PaperSpace);
            for (const KeptRecord& r : kept_->paperEntities) {
                const bool follower = r.type == "VERTEX" || r.type == "SEQEND" || r.type == "ATTRIB";
                if (paper != 0 && !follower) keptRecordOwnedBy(r, paper);
                else keptRecord(r);
            }
        }
        out_.str(0, "ENDSEC");
    }

    void objectHead(const char* type, const DbObject& obj, std::uint64_t owner) {
        out_.str(0, type);
        out_.handle(5, obj.objectId().handle);
        if (owner != 0) {
            out_.str(102, "{ACAD_REACTORS");
            out_.handle(330, owner);
            out_.str(102, "}");
        }
        out_.handle(330, owner);
    }

    void dictionary(const Dictionary& d, std::uint64_t owner, bool root) {
        Out& o = out_;
        objectHead("DICTIONARY", d, owner);
        o.str(100, "AcDbDictionary");
        o.integer(281, 1);
        if (root && !d.has(Str(u"ACAD_GROUP"))) {
            o.str(3, "ACAD_GROUP");
            o.handle(350, fx(fixed::GroupDict));
        }
        for (const auto& [key, id] : d.entries()) {
            const DbObject* child = peek(id);
            if (!child || child->isErased()) continue;
            o.str(3, key);
            o.handle(350, id.handle);
        }
        xdata(d);
        if (root && !d.has(Str(u"ACAD_GROUP"))) {
            o.str(0, "DICTIONARY");
            o.handle(5, fx(fixed::GroupDict));
            o.str(102, "{ACAD_REACTORS");
            o.handle(330, d.objectId().handle);
            o.str(102, "}");
            o.handle(330, d.objectId().handle);
            o.str(100, "AcDbDictionary");
            o.integer(281, 1);
        }
        for (const auto& [key, id] : d.entries()) {
            const DbObject* child = peek(id);
            if (!child || child->isErased()) continue;
            object(*child, d.objectId().handle);
        }
    }

    void object(const DbObject& obj, std::uint64_t owner) {
        if (auto* d = cast<Dictionary>(&obj)) {
            dictionary(*d, owner, false);
        } else if (auto* m = cast<Material>(&obj)) {
            material(*m, owner);
        } else if (auto* p = cast<ProxyObject>(&obj)) {
            out_.str(0, p->info.dxfName);
            out_.handle(5, obj.objectId().handle);
            if (obj.persistentReactors().empty()) {
                out_.str(102, "{ACAD_REACTORS");
                out_.handle(330, owner);
                out_.str(102, "}");
            } else {
                reactors(obj);
            }
            keptHead(obj);
            out_.handle(330, owner);
            for (const RawGroup& g : p->data) out_.raw(g.code, g.text);
            xdata(obj);
        } else {
            const ClassDesc* c = obj.isA();
            if (!c || c->builtIn) return; // nothing of the host's own kinds lives here
            Filer filer;
            // What the class filed before any refusal is what the file keeps.
            (void)db_.fileOut(obj, filer);
            objectHead(encodeDxfText(c->dxfName).c_str(), obj, owner);
            for (const RawGroup& g : rawGroupsOf(c->name, filer.values())) out_.raw(g.code, g.text);
            xdata(obj);
        }
    }

    void objects() {
        out_.str(0, "SECTION");
        out_.str(2, "OBJECTS");
        if (auto* nod = get<Dictionary>(db_.namedObjectsDictionaryId())) dictionary(*nod, 0, true);
        if (kept_)
            for (const KeptRecord& r : kept_->objects) keptRecord(r);
        out_.str(0, "ENDSEC");
    }

    const Database& db_;
    const ObjectIndex index_;
    Out out_;
    const KeptDrawing* kept_;
    std::set<std::uint64_t> keptHandles_;
    std::map<std::uint64_t, std::uint64_t> remapped_;
    std::uint64_t ms_ = 0;
    std::vector<std::uint64_t> blockRecords_; // given to the blocks of a file without block records, in order
    std::vector<Str> ltypes_, extraLayers_, extraStyles_, extraApps_;
    // The model space's entities that are written, in order.
    std::vector<const Entity*> entities_;
    std::vector<ProxyClassInfo> classes_;
    std::size_t seedAt_ = 0, seedLength_ = 0;
    std::map<Str, const HatchPatternDef*> patternNames_;
    std::map<std::tuple<const HatchPatternDef*, std::uint64_t, std::uint64_t, std::uint64_t>,
             std::vector<HatchPatternLine>>
        placed_;
};

} // namespace

std::vector<RawGroup> rawGroupsOf(const Str& subclassMarker, const ValueList& values) {
    std::vector<RawGroup> out;
    if (!subclassMarker.isEmpty()) out.push_back({100, encodeDxfText(subclassMarker)});
    for (const TypedValue& v : values) {
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, Str>) {
                    out.push_back({v.code, encodeDxfText(x)});
                } else if constexpr (std::is_same_v<T, SharedText>) {
                    out.push_back({v.code, x ? encodeDxfText(*x) : std::string()});
                } else if constexpr (std::is_same_v<T, Point3d>) {
                    out.push_back({v.code, formatDxfDouble(x.x)});
                    out.push_back({v.code + 10, formatDxfDouble(x.y)});
                    out.push_back({v.code + 20, formatDxfDouble(x.z)});
                } else if constexpr (std::is_same_v<T, double>) {
                    out.push_back({v.code, formatDxfDouble(x)});
                } else if constexpr (std::is_same_v<T, bool>) {
                    out.push_back({v.code, x ? "1" : "0"});
                } else if constexpr (std::is_same_v<T, std::monostate>) {
                    out.push_back({v.code, ""});
                } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                    // Groups 90 to 99 are signed 32 bits in the format.
                    out.push_back({v.code, v.code >= 90 && v.code <= 99 ? std::to_string(static_cast<std::int32_t>(x))
                                                                        : std::to_string(x)});
                } else {
                    out.push_back({v.code, std::to_string(x)});
                }
            },
            v.value);
    }
    return out;
}

std::string dxfText(const Database& db) { return Writer(db).run(); }

Status writeDxf(const Database& db, const Str& path, Str* message) {
    bool ok = false, written = false;
    {
        AtomicFile file(path.toUtf8());
        const Writer::ToFile r = Writer(db).run(file);
        written = r.written;
        ok = r.ok && file.commit();
    }
    if (!written) ok = writeFileAtomically(path.toUtf8(), dxfText(db));
    if (!ok) {
        if (message) *message = Str("Cannot write the drawing file ") + path;
        return Status::FileAccessError;
    }
    return Status::Ok;
}

} // namespace lv::cad
