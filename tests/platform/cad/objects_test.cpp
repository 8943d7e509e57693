// Custom objects: registered classes file their fields through the typed filer
// into the drawing file; without their class, or when their reader asks for it,
// they are kept as proxies whose data is written back unchanged.
#include <gtest/gtest.h>

#include <filesystem>

#include "cad/database.h"
#include "cad/document.h"
#include "cad/dxf.h"
#include "cad/errors.h"
#include "cad/filer.h"
#include "dxf_audit.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

using lvtest::tempPath;

// A record with one field of every filer type, versioned like the plug-in's.
class Sample : public DbObject {
public:
    // The newest version readFields accepts: 2014 itself reads, while 2015 is refused and the
    // object stays a proxy.
    static constexpr std::uint32_t kVersion = 2014;
    // Filled by registerSample and null while the class is not registered. isA answers this
    // pointer, so the identity of an instance follows the registration.
    static const ClassDesc* gpDesc;
    static const ClassDesc* desc() { return gpDesc; }
    const ClassDesc* isA() const override { return gpDesc; }

    std::uint32_t version = kVersion;
    std::int16_t i16 = -12345;
    std::int32_t i32 = -2000000000;
    // Above 2147483647, the largest signed 32-bit value, so a filer that passed it through a
    // signed field would show up in the comparison.
    std::uint32_t u32 = 4000000000u;
    bool flag = true;
    // 0.1 has no exact binary form, so it comes back equal only if the file carries enough digits.
    double real = 0.1;
    float single = 0.1f;
    // Holds a letter outside ASCII, a tab and line breaks, one of them at the very end. DXF is
    // line based, so raw breaks would split the value.
    Str text = Str("Tuyeán 1\r\n-3.500 \t2.000\t*\r\n");
    Point3d point{1.5, -2.25, 1e-9};

    // Writes the base class's fields, then the version, then the rest. readFields must take them
    // in exactly this order and with the same types, so a field added here needs its match there.
    Status writeFields(Filer& f) const override {
        assertReadEnabled();
        if (Status s = DbObject::writeFields(f); s != Status::Ok) return s;
        if (Status s = f.writeUInt32(version); s != Status::Ok) return s;
        // Each field's status shows in the filer's final one.
        (void)f.writeInt16(i16);
        (void)f.writeInt32(i32);
        (void)f.writeUInt32(u32);
        (void)f.writeBool(flag);
        (void)f.writeDouble(real);
        (void)f.writeDouble(single);
        (void)f.writeString(text);
        (void)f.writePoint3d(point);
        return f.filerStatus();
    }
    // Mirrors writeFields. The base part and the version are checked at once, because they decide
    // whether the remaining fields can be understood; the later reads are judged together by the
    // filer's status at the end.
    Status readFields(Filer& f) override {
        assertWriteEnabled();
        if (Status s = DbObject::readFields(f); s != Status::Ok) return s;
        std::uint32_t v = 0;
        if (Status s = f.readUInt32(&v); s != Status::Ok) return s;
        // Returns before any member is changed. The status asks for the object to be kept as a
        // proxy, so data from a newer layout is not lost.
        if (v > kVersion) return Status::MakeMeProxy;
        version = v;
        (void)f.readInt16(&i16);
        (void)f.readInt32(&i32);
        (void)f.readUInt32(&u32);
        (void)f.readBool(&flag);
        (void)f.readDouble(&real);
        double d = 0;
        (void)f.readDouble(&d);
        // The filer has no float type, so the value travels as a double. Each float is exact as a
        // double, and narrowing it gives back the same 0.1f.
        single = static_cast<float>(d);
        (void)f.readString(&text);
        (void)f.readPoint3d(&point);
        // A type mismatch in any read above surfaces here, which is why their own results may be
        // dropped.
        return f.filerStatus();
    }
};
const ClassDesc* Sample::gpDesc = nullptr;

// Builds an equal descriptor on each call. RegistrationRules relies on that to add the same
// definition twice, and edits copies of it to make conflicting ones.
ClassDesc sampleClass() {
    ClassDesc d;
    d.name = Str("lvsample");
    d.parentName = Str(kRootClassName);
    d.dxfName = Str("LVSAMPLE");
    d.appName = Str("LVTEST |Product Desc: sample");
    d.dwgVersion = 31;
    d.maintenanceVersion = 81;
    d.create = [] { return std::make_unique<Sample>(); };
    return d;
}

// The parent is given by name only, so the hierarchy is built after the class is added.
void registerSample() {
    Sample::gpDesc = classRegistry().add(sampleClass());
    classRegistry().buildHierarchy();
}

// May be called twice: tests that drop the class midway call it themselves, and TearDown then
// finds a null pointer and does nothing.
void unregisterSample() {
    if (Sample::gpDesc) {
        EXPECT_EQ(classRegistry().remove(Sample::gpDesc), lv::cad::Status::Ok);
    }
    Sample::gpDesc = nullptr;
}

// Saves the database and has the independent reader check the file. A failed ASSERT leaves only
// this helper, so the calling test goes on.
void expectAccepted(const Database& db, const std::string& name) {
    const std::string path = tempPath(name);
    ASSERT_EQ(writeDxf(db, Str(path)), Status::Ok);
    lvtest::AuditResult a = lvtest::auditDxf(path);
    ASSERT_TRUE(a.ran) << a.output;
    EXPECT_TRUE(a.clean) << a.output;
}

// Puts obj under NOD[key] (a dictionary made when missing) with an anonymous key.
ObjectId store(Database& db, const Str& key, std::unique_ptr<DbObject> obj, const Str& entry = Str("*M")) {
    Dictionary* nod = nullptr;
    EXPECT_EQ(db.openAs(db.namedObjectsDictionaryId(), OpenMode::Write, nod), Status::Ok);
    Dictionary* route = nullptr;
    DbObject* found = nullptr;
    // On success the dictionary found is already open for write; on KeyNotFound a new one is added
    // and then opened by its id. Either way route ends up open for write and has to be closed
    // below.
    if (nod->getAt(key, found, OpenMode::Write) == Status::KeyNotFound) {
        ObjectId rid;
        EXPECT_EQ(nod->setAt(key, std::make_unique<Dictionary>(), &rid), Status::Ok);
        EXPECT_EQ(db.openAs(rid, OpenMode::Write, route), Status::Ok);
    } else {
        route = cast<Dictionary>(found);
    }
    EXPECT_EQ(nod->close(), lv::cad::Status::Ok);
    ObjectId id;
    // Ownership of the object passes to the dictionary here, so callers keep only the id.
    EXPECT_EQ(route->setAt(entry, std::move(obj), &id), Status::Ok);
    EXPECT_EQ(route->close(), lv::cad::Status::Ok);
    return id;
}

// Answers null when the key is missing. It peeks instead of opening, so callers have nothing to
// close.
const Dictionary* routeDict(const Database& db, const Str& key) {
    ObjectId id;
    if (db.peekAs<Dictionary>(db.namedObjectsDictionaryId())->getAt(key, id) != Status::Ok) return nullptr;
    return db.peekAs<Dictionary>(id);
}

class CadObjects : public ::testing::Test {
protected:
    void SetUp() override { registerSample(); }
    void TearDown() override { unregisterSample(); }
};

} // namespace

TEST_F(CadObjects, EveryFilerTypeSurvivesSaveAndReopen) {
    Database db;
    auto s = std::make_unique<Sample>();
    // Replaces the default with another value that has no finite binary form, so the test also
    // proves that the value read is not just the constructor's 0.1.
    s->real = 1.0 / 3.0;
    store(db, Str("TUYEN11"), std::move(s));
    expectAccepted(db, "sample.dxf");

    auto back = parseDxf(dxfText(db));
    ASSERT_TRUE(back);
    const Dictionary* route = routeDict(*back, Str("TUYEN11"));
    ASSERT_TRUE(route);
    ASSERT_EQ(route->numEntries(), 1);
    const auto* r = back->peekAs<Sample>(route->entries()[0].second);
    ASSERT_TRUE(r) << "read back as " << back->peek(route->entries()[0].second)->className().toUtf8();
    // An untouched instance supplies the expected values; only real was changed, so it is compared
    // with its own literal.
    const Sample ref;
    EXPECT_EQ(r->version, 2014u);
    EXPECT_EQ(r->i16, ref.i16);
    EXPECT_EQ(r->i32, ref.i32);
    EXPECT_EQ(r->u32, ref.u32);
    EXPECT_EQ(r->flag, ref.flag);
    EXPECT_EQ(r->real, 1.0 / 3.0);
    EXPECT_EQ(r->single, 0.1f);
    EXPECT_EQ(r->text, ref.text);
    EXPECT_EQ(r->point, ref.point);
    EXPECT_EQ(r->ownerId(), route->objectId());
}

TEST_F(CadObjects, WithoutItsClassAnObjectIsAProxyWrittenBackUnchanged) {
    Database db;
    store(db, Str("TUYEN11"), std::make_unique<Sample>());
    // Taken while the class is still registered, this text is the baseline the proxy's output must
    // match exactly.
    const std::string first = dxfText(db);

    unregisterSample();
    auto proxyDb = parseDxf(first);
    ASSERT_TRUE(proxyDb);
    const Dictionary* route = routeDict(*proxyDb, Str("TUYEN11"));
    ASSERT_TRUE(route);
    const DbObject* obj = proxyDb->peek(route->entries()[0].second);
    ASSERT_TRUE(cast<ProxyObject>(obj));
    // The registry no longer knows the class, so the name has to come from the drawing text.
    EXPECT_EQ(cast<ProxyObject>(obj)->info.className, Str("lvsample"));
    EXPECT_EQ(dxfText(*proxyDb), first);
    expectAccepted(*proxyDb, "proxy.dxf");

    // With the class back, the data written by the proxy reads as the record again.
    registerSample();
    auto again = parseDxf(dxfText(*proxyDb));
    EXPECT_TRUE(again->peekAs<Sample>(routeDict(*again, Str("TUYEN11"))->entries()[0].second));
}

TEST_F(CadObjects, ANewerVersionAsksToBeKeptAsAProxy) {
    Database db;
    auto s = std::make_unique<Sample>();
    // writeFields does not check the version, so 2015 is saved normally and is refused only on
    // reading.
    s->version = 2015;
    store(db, Str("TUYEN21"), std::move(s), Str("*N"));
    const std::string first = dxfText(db);
    auto back = parseDxf(first);
    const DbObject* obj = back->peek(routeDict(*back, Str("TUYEN21"))->entries()[0].second);
    EXPECT_TRUE(cast<ProxyObject>(obj));
    EXPECT_FALSE(cast<Sample>(obj));
    EXPECT_EQ(dxfText(*back), first);
}

TEST_F(CadObjects, FieldsThatDoNotReadMakeAProxyNotAHalfRecord) {
    Database db;
    store(db, Str("TUYEN11"), std::make_unique<Sample>());
    std::string text = dxfText(db);
    // The 32-bit field replaced by a text: the reader's types no longer match.
    const auto at = text.find(" 90\n-2000000000\n");
    ASSERT_NE(at, std::string::npos);
    // The 16 characters are the 4 of the group code line and the 12 of the value line, breaks
    // included. One code and value pair replaces another, so the file still parses and only the
    // object's field types disagree.
    text.replace(at, 16, "  1\nabc\n");
    auto back = parseDxf(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(cast<ProxyObject>(back->peek(routeDict(*back, Str("TUYEN11"))->entries()[0].second)));
}

TEST_F(CadObjects, AnonymousKeysAddAnEntryEachTimeInOrder) {
    Database db;
    ObjectId a = store(db, Str("TUYEN11"), std::make_unique<Sample>());
    ObjectId b = store(db, Str("TUYEN11"), std::make_unique<Sample>());
    const Dictionary* route = routeDict(db, Str("TUYEN11"));
    ASSERT_EQ(route->numEntries(), 2);
    EXPECT_NE(route->entries()[0].first, route->entries()[1].first);
    EXPECT_EQ(route->entries()[0].second, a);
    EXPECT_EQ(route->entries()[1].second, b);

    // Reopened, the next anonymous entry still gets a key of its own.
    auto back = parseDxf(dxfText(db));
    // The new key must avoid the ones read from the file, not just those handed out in this
    // session.
    store(*back, Str("TUYEN11"), std::make_unique<Sample>());
    const Dictionary* r2 = routeDict(*back, Str("TUYEN11"));
    ASSERT_EQ(r2->numEntries(), 3);
    EXPECT_NE(r2->entries()[2].first, r2->entries()[0].first);
    EXPECT_NE(r2->entries()[2].first, r2->entries()[1].first);
}

TEST_F(CadObjects, DictionariesKeepInsertionOrderAcrossAReopen) {
    Database db;
    // The keys are deliberately out of alphabetical order, so a dictionary that sorted them would
    // fail.
    for (const char* k : {"TUYEN18", "TUYEN11", "TUYEN25", "TUYEN13"}) store(db, Str(k), std::make_unique<Sample>());
    auto names = [](const Database& d) {
        std::vector<std::string> out;
        for (const auto& [k, id] : d.peekAs<Dictionary>(d.namedObjectsDictionaryId())->entries())
            out.push_back(k.toUtf8());
        return out;
    };
    const std::vector<std::string> expected{"TUYEN18", "TUYEN11", "TUYEN25", "TUYEN13"};
    EXPECT_EQ(names(db), expected);
    auto back = parseDxf(dxfText(db));
    EXPECT_EQ(names(*back), expected);

    const Dictionary* nod = back->peekAs<Dictionary>(back->namedObjectsDictionaryId());
    std::vector<std::string> walked;
    for (DictionaryIterator it(*nod); !it.done(); it.next()) {
        DbObject* o = nullptr;
        // getObject opens the entry, so each pass closes it before moving on.
        ASSERT_EQ(it.getObject(o, OpenMode::Read), Status::Ok);
        walked.push_back(it.name().toUtf8());
        EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    }
    EXPECT_EQ(walked, expected);
}

TEST_F(CadObjects, DictionaryRules) {
    Database db;
    Dictionary* nod = nullptr;
    ASSERT_EQ(db.openAs(db.namedObjectsDictionaryId(), OpenMode::Read, nod), Status::Ok);
    EXPECT_EQ(nod->setAt(Str("X"), std::make_unique<Dictionary>()), Status::NotOpenForWrite);
    ObjectId id;
    EXPECT_EQ(nod->getAt(Str("TUYEN11"), id), Status::KeyNotFound);
    EXPECT_EQ(nod->close(), lv::cad::Status::Ok);

    ASSERT_EQ(db.openAs(db.namedObjectsDictionaryId(), OpenMode::Write, nod), Status::Ok);
    ObjectId first, second;
    ASSERT_EQ(nod->setAt(Str("Key"), std::make_unique<Dictionary>(), &first), Status::Ok);
    EXPECT_EQ(nod->getAt(Str("KEY"), id), Status::Ok) << "keys compare without case";
    // A named key again replaces the entry; the old object is erased.
    ASSERT_EQ(nod->setAt(Str("key"), std::make_unique<Dictionary>(), &second), Status::Ok);
    EXPECT_EQ(nod->numEntries(), 1);
    // The replaced object can still be reached by its old id and is only marked erased.
    EXPECT_TRUE(db.peek(first)->isErased());
    DbObject* o = nullptr;
    EXPECT_EQ(nod->getAt(Str("Key"), o, OpenMode::Read), Status::Ok);
    EXPECT_EQ(o->objectId(), second);
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    EXPECT_EQ(nod->close(), lv::cad::Status::Ok);
    // Every open above has been paired with a close, and the database must agree.
    EXPECT_TRUE(db.openObjects().empty());
}

TEST_F(CadObjects, RegistrationRules) {
    const ClassDesc* again = classRegistry().add(sampleClass());
    EXPECT_EQ(again, Sample::gpDesc) << "the same definition again changes nothing";
    ClassDesc other = sampleClass();
    // One differing field under the same class name is enough to make the definitions conflict.
    other.dxfName = Str("SOMETHINGELSE");
    try {
        classRegistry().add(other);
        FAIL() << "a second definition under a held name must stop the host";
    } catch (const HostAbort& e) {
        EXPECT_STREQ(e.what(), "Class mismatch");
    }
    // The refused definition must leave the first one in place.
    EXPECT_EQ(classRegistry().find(Str("lvsample")), Sample::gpDesc);
    EXPECT_EQ(classRegistry().findByDxfName(Str("LVSAMPLE2")), nullptr);
    EXPECT_EQ(classRegistry().findByDxfName(Str("LVSAMPLE")), Sample::gpDesc);

    Sample s;
    EXPECT_TRUE(s.isKindOf(builtinClass(kRootClassName)));
    // Going through the base pointer makes the cast decide by the object's class at run time.
    EXPECT_TRUE(cast<Sample>(static_cast<DbObject*>(&s)));
    Dictionary d;
    EXPECT_FALSE(cast<Sample>(static_cast<DbObject*>(&d)));

    // A class whose parent is unknown still gets a place under the root.
    ClassDesc orphan = sampleClass();
    orphan.name = Str("lvorphan");
    orphan.dxfName = Str("LVORPHAN");
    orphan.parentName = Str("NoSuchParent");
    const ClassDesc* o = classRegistry().add(orphan);
    // Answers 1 here, with one class of unknown parent registered.
    EXPECT_EQ(classRegistry().buildHierarchy(), 1);
    EXPECT_EQ(o->parent, builtinClass(kRootClassName));
    // TearDown removes only the sample class, so this one must go here or it would stay registered
    // for later tests.
    EXPECT_EQ(classRegistry().remove(o), lv::cad::Status::Ok);
}

// Its extended data too, the application held beside its list among it.
TEST_F(CadObjects, RemovingAClassTurnsItsObjectsIntoProxiesKeepingTheirData) {
    auto& dm = DocumentManager::instance();
    Document& doc = dm.newDocument();
    // Stores two objects under one route: the first holds the long -5 beside its list, the second
    // the point 1,2,3.
    for (const bool point : {false, true}) {
        auto s = std::make_unique<Sample>();
        s->i32 = 77;
        ASSERT_EQ(s->setXData({{code::XAppName, Str("MARK")}, {code::XString, Str("v")}}), Status::Ok);
        ASSERT_EQ(point ? s->setXDataPoint(Str("AT"), Point3d{1, 2, 3}) : s->setXDataLong(Str("AT"), -5), Status::Ok);
        store(doc.database(), Str("TUYEN11"), std::move(s));
    }
    const std::string before = dxfText(doc.database());
    unregisterSample();
    const Dictionary* route = routeDict(doc.database(), Str("TUYEN11"));
    // Entry 0 is the object from the first pass, the one with the long. The text comparison below
    // covers the point of the second as well.
    const auto* proxy = cast<ProxyObject>(doc.database().peek(route->entries()[0].second));
    ASSERT_TRUE(proxy);
    ASSERT_NE(proxy->xdataLong(), nullptr);
    EXPECT_EQ(proxy->xdataLong()->value, -5);
    EXPECT_EQ(dxfText(doc.database()), before);
    // The document manager is shared by the whole process, so the document would otherwise outlive
    // this test.
    dm.closeDocument(doc);
}
