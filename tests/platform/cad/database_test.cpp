// The database's rules: opening, layers, extended data, system variables,
// selections; the command stack and user input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/database.h"
#include "cad/document.h"
#include "cad/dxf.h"
#include "cad/errors.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/selection.h"
#include "cad/transaction.h"
#include "temp_dir.h"

using namespace lv;
using namespace lv::cad;

namespace {

// The layer is set while the line is still outside the drawing, then ownership moves to the
// database and only the id is usable. The EXPECT checks report a refusal but do not stop the test
// that called.
ObjectId addLine(Database& db, Point3d a, Point3d b, const char* layer = "0") {
    auto l = std::make_unique<Line>(a, b);
    EXPECT_EQ(l->setLayer(Str(layer)), Status::Ok);
    ObjectId id;
    EXPECT_EQ(db.appendEntity(std::move(l), &id), Status::Ok);
    return id;
}

// The position stays at its default, so these points serve the tests that tell entities apart by
// kind and layer, not by place.
ObjectId addPoint(Database& db, const char* layer) {
    auto pt = std::make_unique<PointEntity>();
    EXPECT_EQ(pt->setLayer(Str(layer)), Status::Ok);
    ObjectId id;
    EXPECT_EQ(db.appendEntity(std::move(pt), &id), Status::Ok);
    return id;
}

} // namespace

TEST(CadDatabase, OpenModeRules) {
    Database db;
    EXPECT_EQ(db.addLayer(Str("LOCKED")), lv::cad::Status::Ok);
    ObjectId line = addLine(db, {0, 0, 0}, {1, 1, 0});
    ObjectId onLocked = addLine(db, {0, 0, 0}, {1, 1, 0}, "LOCKED");
    // The lock is set directly on the peeked record, without opening it, once the line is already
    // on the layer. The inner function turns the layer's name into the id that peekAs needs.
    db.peekAs<LayerRecord>([&] {
          ObjectId id;
          EXPECT_EQ(db.peekAs<SymbolTable>(db.layerTableId())->getAt(Str("LOCKED"), id), lv::cad::Status::Ok);
          return id;
      }())
        ->isLocked = true;

    struct Case {
        const char* what;
        OpenMode first;
        OpenMode second;
        Status expected;
    };
    const Case cases[] = {
        {"two readers", OpenMode::Read, OpenMode::Read, Status::Ok},
        {"write while read", OpenMode::Read, OpenMode::Write, Status::WasOpenForRead},
        {"read while written", OpenMode::Write, OpenMode::Read, Status::WasOpenForWrite},
        {"write while written", OpenMode::Write, OpenMode::Write, Status::WasOpenForWrite},
    };
    // The first open is held while the second is tried on the same line. Only two readers may
    // share it, and the refusal names the mode already held: a write asked for during a read gives
    // WasOpenForRead.
    for (const Case& c : cases) {
        DbObject* a = nullptr;
        DbObject* b = nullptr;
        ASSERT_EQ(db.open(line, c.first, a), Status::Ok) << c.what;
        EXPECT_EQ(db.open(line, c.second, b), c.expected) << c.what;
        // The pointer starts null and is closed only if the second open set it. With two readers
        // both must be closed, or openObjects() would still list the line.
        if (b) {
            EXPECT_EQ(b->close(), lv::cad::Status::Ok);
        }
        EXPECT_EQ(a->close(), lv::cad::Status::Ok);
        EXPECT_TRUE(db.openObjects().empty()) << c.what;
    }

    DbObject* o = nullptr;
    EXPECT_EQ(db.open(onLocked, OpenMode::Write, o), Status::OnLockedLayer);
    ASSERT_EQ(db.open(onLocked, OpenMode::Read, o), Status::Ok);
    // Raising a read to a write is held to the same rule as opening for write, so a reader cannot
    // get round the lock. The refused upgrade leaves the read open, and it still has to be closed.
    EXPECT_EQ(o->upgradeOpen(), Status::OnLockedLayer);
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    EXPECT_EQ(db.open(ObjectId{}, OpenMode::Read, o), Status::NullObjectId);
    // No object has been given this handle, which is told apart from a handle whose object was
    // erased: that one gives WasErased below.
    EXPECT_EQ(db.open(ObjectId{0xFFFFF}, OpenMode::Read, o), Status::UnknownHandle);
    EXPECT_EQ(statusText(Status::KeyNotFound), "KeyNotFound");

    ASSERT_EQ(db.open(line, OpenMode::Read, o), Status::Ok);
    // There are two ways to meet a missing write open: erase() returns a status, while
    // assertWriteEnabled() throws HostAbort. After upgradeOpen() the same erase succeeds.
    EXPECT_EQ(o->erase(), Status::NotOpenForWrite);
    EXPECT_THROW(o->assertWriteEnabled(), HostAbort);
    ASSERT_EQ(o->upgradeOpen(), Status::Ok);
    EXPECT_EQ(o->erase(), Status::Ok);
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    EXPECT_EQ(db.open(line, OpenMode::Read, o), Status::WasErased);
    // The last argument asks for erased objects too. It helps only while some holder still has the
    // object open; here the close above was the last one.
    EXPECT_EQ(db.open(line, OpenMode::Read, o, true), Status::WasErased) << "gone with its last close";
    EXPECT_EQ(db.modelSpaceCount(), 1);

    Line* asLine = nullptr;
    Circle* asCircle = nullptr;
    // The object exists and could be read, but it is a line. The open made to find that out has to
    // be undone, or a later write would be refused because of a reader nobody holds.
    EXPECT_EQ(db.openAs(onLocked, OpenMode::Read, asCircle), Status::NotThatKindOfClass);
    EXPECT_TRUE(db.openObjects().empty()) << "a refused class open leaves nothing open";
    EXPECT_EQ(db.openAs(onLocked, OpenMode::Read, asLine), Status::Ok);
    EXPECT_EQ(asLine->close(), lv::cad::Status::Ok);
}

TEST(CadDatabase, TransactionsCloseWhatTheyGotWhenTheyEnd) {
    Database db;
    const ObjectId a = addLine(db, {0, 0, 0}, {1, 1, 0});
    const ObjectId b = addLine(db, {0, 0, 0}, {2, 2, 0});
    TransactionManager tm(db);
    DbObject* o = nullptr;
    // Objects are got on behalf of a transaction, which closes them at its end. Without one there
    // is nobody to close them, so the call is refused.
    EXPECT_EQ(tm.getObject(o, a, OpenMode::Read), Status::NotApplicable) << "no transaction";
    EXPECT_EQ(tm.endTransaction(), Status::NotApplicable);

    tm.startTransaction();
    ASSERT_EQ(tm.getObject(o, a, OpenMode::Read), Status::Ok);
    DbObject* again = nullptr;
    // A second get in the same transaction returns the pointer already held. A caller may
    // therefore ask again freely and does not close what it got.
    ASSERT_EQ(tm.getObject(again, a, OpenMode::Read), Status::Ok);
    EXPECT_EQ(again, o) << "the same object, opened once";
    ASSERT_EQ(tm.getObject(o, b, OpenMode::Write), Status::Ok);
    DbObject* outside = nullptr;
    EXPECT_EQ(db.open(b, OpenMode::Read, outside), Status::WasOpenForWrite) << "the usual rules hold";
    tm.startTransaction(); // nested: its gets end with it
    // The outer transaction holds the first line for read and the second for write; the inner one
    // gets the first line again. Ending the inner one leaves two open objects, and ending the
    // outer one leaves none.
    ASSERT_EQ(tm.getObject(o, a, OpenMode::Read), Status::Ok);
    EXPECT_EQ(tm.numActiveTransactions(), 2);
    EXPECT_EQ(tm.endTransaction(), Status::Ok);
    EXPECT_EQ(db.openObjects().size(), 2u);
    EXPECT_EQ(tm.endTransaction(), Status::Ok);
    EXPECT_TRUE(db.openObjects().empty());
    EXPECT_EQ(tm.numActiveTransactions(), 0);

    tm.startTransaction();
    // A failed get does not spoil the transaction: the gets that follow in it still work.
    EXPECT_EQ(tm.getObject(o, ObjectId{0xFFFFF}, OpenMode::Read), Status::UnknownHandle);
    ASSERT_EQ(tm.getObject(o, a, OpenMode::Read), Status::Ok);
    ASSERT_EQ(tm.getObject(o, a, OpenMode::Write), Status::Ok) << "a held read is upgraded";
    // The erase is made through the transaction's pointer and no close is called here. Ending the
    // transaction closes the line, and with that last close the line is gone.
    EXPECT_EQ(o->erase(), Status::Ok);
    EXPECT_EQ(tm.endTransaction(), Status::Ok);
    EXPECT_EQ(db.open(a, OpenMode::Read, o), Status::WasErased);

    Document& doc = DocumentManager::instance().newDocument();
    // The free function answers with the manager of the current document, which the new document
    // has just become.
    ASSERT_EQ(transactionManager(), &doc.transactionManager());
    // The document manager is shared by all tests in the process, so a document left open here
    // would be the working drawing of the next test.
    DocumentManager::instance().closeDocument(doc);
}

// Erased entities used to stay in the drawing for good, so that every later
// selection and save walked them and each redraw of a sheet grew the drawing.
TEST(CadDatabase, ErasedEntitiesLeaveTheDrawingAtTheirLastCloseSoItDoesNotGrow) {
    Database db;
    const ObjectId a = addLine(db, {0, 0, 0}, {1, 0, 0});
    const ObjectId b = addLine(db, {0, 0, 0}, {2, 0, 0});
    const ObjectId c = addLine(db, {0, 0, 0}, {3, 0, 0});
    // The handle the next object will get. It is noted before the erasing, to show later that
    // erasing gives no handle back.
    const std::uint64_t seed = db.handseed();

    DbObject* o = nullptr;
    ASSERT_EQ(db.open(a, OpenMode::Write, o), Status::Ok);
    ASSERT_EQ(o->erase(), Status::Ok);
    // An erase is only a mark while the object is open, so erase(false) can take it back. The
    // removal itself waits for the last close.
    ASSERT_EQ(o->erase(false), Status::Ok) << "unerased while still open";
    ASSERT_EQ(o->erase(), Status::Ok);
    // The write is lowered to a read with the erased mark still set, so that a second reader can
    // join. Two opens are then held, and the first close must not remove the line under the second
    // reader.
    ASSERT_EQ(o->downgradeOpen(), Status::Ok);
    DbObject* again = nullptr;
    ASSERT_EQ(db.open(a, OpenMode::Read, again, true), Status::Ok) << "still there while open";
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    EXPECT_NE(db.peek(a), nullptr) << "one open left";
    EXPECT_EQ(again->close(), lv::cad::Status::Ok);
    EXPECT_EQ(db.peek(a), nullptr);
    EXPECT_TRUE(db.idFromHandle(a.handle).isNull());
    // The two lines left keep their creation order; taking out the first of three must not reorder
    // the rest.
    EXPECT_EQ(db.modelSpace(), (std::vector<ObjectId>{b, c}));
    EXPECT_EQ(db.open(a, OpenMode::Write, o, true), Status::WasErased);

    // Handles go on from where they were; an erased one is never given again.
    const ObjectId d = addLine(db, {0, 0, 0}, {4, 0, 0});
    EXPECT_EQ(d.handle, seed);
    // The last argument asks for a certain handle. The erased line's handle counts as used, so the
    // new object gets another one. It is added to the database but not to model space, which is
    // why model space can be empty further down.
    const ObjectId e = db.addObject(std::make_unique<Line>(), {}, a.handle);
    EXPECT_NE(e.handle, a.handle);

    // Erased in any order, every one of them leaves.
    for (ObjectId id : {c, b, d}) {
        ASSERT_EQ(db.open(id, OpenMode::Write, o), Status::Ok);
        EXPECT_EQ(o->erase(), lv::cad::Status::Ok);
        EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    }
    EXPECT_TRUE(db.modelSpace().empty());
    EXPECT_EQ(db.modelSpaceCount(), 0);
    for (ObjectId id : {a, b, c, d}) EXPECT_EQ(db.open(id, OpenMode::Read, o), Status::WasErased) << id.handle;
    // A handle beyond the next one to be given was never used, so the answer differs from that for
    // the four erased lines, though neither kind can be opened.
    EXPECT_EQ(db.open(ObjectId{db.handseed() + 10}, OpenMode::Read, o), Status::UnknownHandle);
}

// A drawing erased and drawn again many times: handles run on past every
// block of the object table, blocks empty of objects go, and each object is
// still found by its handle, in handle order, a far handle included.
TEST(CadDatabase, ObjectsStayFoundByHandleAcrossManyRedraws) {
    Database db;
    const ObjectId kept = addLine(db, {0, 0, 0}, {1, 0, 0});
    std::vector<ObjectId> erased;
    std::vector<ObjectId> drawn;
    // The first round has nothing to erase. Each later one erases the 2500 lines of the round
    // before it, so the four rounds draw 10000 lines, of which 7500 are erased and 2500 stay.
    for (int round = 0; round < 4; ++round) {
        for (ObjectId id : drawn) {
            DbObject* o = nullptr;
            ASSERT_EQ(db.open(id, OpenMode::Write, o), Status::Ok);
            EXPECT_EQ(o->erase(), Status::Ok);
            EXPECT_EQ(o->close(), Status::Ok);
            erased.push_back(id);
        }
        drawn.clear();
        for (int k = 0; k < 2500; ++k) drawn.push_back(addLine(db, {0, 0, 0}, {1.0 + k, 0, 0}));
    }
    // Far beyond the table, then the table grown in steps to take it in.
    const ObjectId far = db.addObject(std::make_unique<Line>(), {}, db.handseed() + 100000);
    EXPECT_EQ(far.handle, db.handseed() - 1);
    // With S the next free handle before the far object, the far one is S + 100000 and this one is
    // S + 60000. It lies in the gap that was jumped over, so it is unused and can be given
    // although larger handles exist.
    const ObjectId between = db.addObject(std::make_unique<Line>(), {}, far.handle - 40000);
    EXPECT_EQ(between.handle, far.handle - 40000);
    const ObjectId after = db.addObject(std::make_unique<Line>(), {}, far.handle + 1);
    EXPECT_EQ(after.handle, far.handle + 1);

    DbObject* o = nullptr;
    // The first, middle and last erased line come from different stretches of handles, so the
    // answer is checked across the table and not only at its end.
    for (ObjectId id : {erased.front(), erased[erased.size() / 2], erased.back()})
        EXPECT_EQ(db.open(id, OpenMode::Read, o), Status::WasErased) << id.handle;
    std::vector<ObjectId> live{kept};
    live.insert(live.end(), drawn.begin(), drawn.end());
    for (ObjectId id : {between, far, after}) live.push_back(id);
    for (ObjectId id : live) {
        ASSERT_NE(db.peek(id), nullptr) << id.handle;
        // Finding some object is not enough: it must carry the very id that was looked up, which a
        // wrong position in the table would not give.
        EXPECT_EQ(db.peek(id)->objectId(), id);
    }
    const std::vector<ObjectId> all = db.allObjects();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // The full list may also hold the drawing's own tables and records, so each line is counted in
    // it instead of comparing the list as a whole.
    for (ObjectId id : live) EXPECT_EQ(std::count(all.begin(), all.end(), id), 1) << id.handle;
    for (ObjectId id : erased) EXPECT_EQ(std::count(all.begin(), all.end(), id), 0) << id.handle;
    // The three objects added with a chosen handle are missing here on purpose: addObject does not
    // place them in model space.
    std::vector<ObjectId> space{kept};
    space.insert(space.end(), drawn.begin(), drawn.end());
    EXPECT_EQ(db.modelSpace(), space);
}

// The erase of a redraw: what a selection finds goes in one pass, but an
// entity another holder has open or one on a locked layer stays, as an open
// for write would refuse it.
TEST(CadDatabase, EraseAllTakesWhatASelectionFindsAndCanOpenForWrite) {
    Database db;
    for (const char* layer : {"A", "B", "LOCKED"}) EXPECT_EQ(db.addLayer(Str(layer)), Status::Ok);
    const ObjectId a1 = addLine(db, {0, 0, 0}, {1, 0, 0}, "A");
    const ObjectId b1 = addLine(db, {0, 1, 0}, {1, 1, 0}, "B");
    const ObjectId held = addLine(db, {0, 2, 0}, {1, 2, 0}, "A");
    const ObjectId pA = addPoint(db, "A");
    const ObjectId locked = addLine(db, {0, 3, 0}, {1, 3, 0}, "LOCKED");
    // The lower-case name means the same layer as "A", so this line must be erased together with
    // the first one.
    const ObjectId a2 = addLine(db, {0, 4, 0}, {1, 4, 0}, "a");
    ObjectId rec;
    ASSERT_EQ(db.peekAs<SymbolTable>(db.layerTableId())->getAt(Str("LOCKED"), rec), Status::Ok);
    db.peekAs<LayerRecord>(rec)->isLocked = true;

    DbObject* reader = nullptr;
    ASSERT_EQ(db.open(held, OpenMode::Read, reader), Status::Ok);
    SelectionFilter f;
    // Four lines match: a1, held, a2 and the locked one. The point on A has the wrong kind and b1
    // the wrong layer. Of the four, one has a reader and one is on a locked layer, so two are
    // erased.
    f.kindsOnLayers = {{Str("LINE"), Str("A")}, {Str("LINE"), Str("LOCKED")}};
    EXPECT_EQ(eraseAll(db, f), 2);
    DbObject* o = nullptr;
    for (ObjectId id : {a1, a2}) EXPECT_EQ(db.open(id, OpenMode::Read, o), Status::WasErased) << id.handle;
    EXPECT_EQ(db.modelSpace(), (std::vector<ObjectId>{b1, held, pA, locked}));
    // The reader's object is skipped altogether, not marked to go later: its close leaves it in
    // the drawing.
    EXPECT_FALSE(reader->isErased());
    EXPECT_EQ(reader->close(), Status::Ok);
    EXPECT_NE(db.peek(held), nullptr);

    // With the reader closed, the same filter now takes the line it had to leave. The locked one
    // still matches and still stays.
    EXPECT_EQ(eraseAll(db, f), 1) << "no longer held";
    EXPECT_EQ(db.modelSpace(), (std::vector<ObjectId>{b1, pA, locked}));
    EXPECT_EQ(eraseAll(db, f), 0);
    // A filter without conditions accepts every entity. Three are left, b1, the point and the
    // locked line, and the first two go.
    EXPECT_EQ(eraseAll(db, SelectionFilter{}), 2) << "all but the locked one";
    EXPECT_EQ(db.modelSpace(), (std::vector<ObjectId>{locked}));
    EXPECT_EQ(db.modelSpaceCount(), 1);
}

TEST(CadDatabase, AnEntityOutsideADrawingTakesDataAndClosesHarmlessly) {
    // This line lives on the stack and belongs to no database, so close() must neither look for a
    // drawing nor free the object.
    Line l;
    EXPECT_EQ(l.setXData({{code::XAppName, Str("TRACNGANG")}, {code::XString, Str("1.000000")}}), Status::Ok);
    EXPECT_EQ(l.upgradeOpen(), Status::Ok);
    EXPECT_EQ(l.close(), Status::Ok);
    // The data read for an application includes its head, so one string makes two values.
    EXPECT_EQ(l.xData(Str("TRACNGANG")).size(), 2u);
}

TEST(CadDatabase, ExtendedDataIsReplacedPerApplication) {
    Line l;
    ASSERT_EQ(l.setXData({{code::XAppName, Str("A")}, {code::XString, Str("1")}}), Status::Ok);
    ASSERT_EQ(l.setXData({{code::XAppName, Str("B")}, {code::XString, Str("2")}}), Status::Ok);
    // Application names are matched without case, so "a" replaces the data of "A" as a whole. The
    // result is the head and two strings, not the old string with the new ones added.
    ASSERT_EQ(l.setXData({{code::XAppName, Str("a")}, {code::XString, Str("3")}, {code::XString, Str("4")}}),
              Status::Ok);
    EXPECT_EQ(l.xData(Str("A")).size(), 3u);
    // The replacement for one application leaves the data of another alone.
    EXPECT_EQ(*l.xData(Str("B"))[1].str(), Str("2"));
    EXPECT_TRUE(l.xData(Str("C")).empty());
    ASSERT_EQ(l.setXData({{code::XAppName, Str("B")}}), Status::Ok);
    EXPECT_TRUE(l.xData(Str("B")).empty()) << "the head alone removes the application's data";

    struct Bad {
        const char* why;
        ValueList list;
    };
    const Bad bad[] = {
        {"empty", {}},
        {"no head", {{code::XString, Str("x")}}},
        {"empty name", {{code::XAppName, Str("")}}},
        {"not an extended-data code", {{code::XAppName, Str("A")}, {code::String, Str("x")}}},
        {"a second head", {{code::XAppName, Str("A")}, {code::XAppName, Str("B")}}},
    };
    // A list has to start with one non-empty application name and hold only extended-data codes
    // after it. A second head is refused too, so one call sets the data of one application.
    for (const Bad& b : bad) EXPECT_EQ(l.setXData(b.list), Status::InvalidInput) << b.why;
}

// One application's point held beside the list: read as that application's
// data, written after the list's and read back beside it, so that entities
// marked alike but for it share their list; setting that application's data
// in the list replaces it.
TEST(CadDatabase, AnApplicationsPointIsHeldBesideTheSharedList) {
    Database db;
    // One list for both lines, given as a shared pointer so that each can hold the list itself in
    // place of a copy. Its head uses the drawing's shared name.
    const auto mark =
        std::make_shared<const ValueList>(ValueList{{code::XAppName, db.sharedName(u"A")}, {code::XString, Str("1")}});
    std::vector<ObjectId> ids;
    for (int k = 0; k < 2; ++k) {
        auto l = std::make_unique<Line>(Point3d{double(k), 0, 0}, Point3d{5, 5, 0});
        ASSERT_EQ(l->setXData(mark), Status::Ok);
        // The start point differs between the two lines, (0,0,0) and (1,0,0). Had the point been
        // put in the list, the lists would differ and could not be shared.
        ASSERT_EQ(l->setXDataPoint(Str("P"), l->start), Status::Ok);
        ObjectId id;
        ASSERT_EQ(db.appendEntity(std::move(l), &id), Status::Ok);
        ids.push_back(id);
    }
    const auto* l0 = db.peekAs<Line>(ids[0]);
    ASSERT_NE(l0, nullptr);
    // The point reads like ordinary data of its application: a head and one value, found without
    // regard to case.
    ASSERT_EQ(l0->xData(Str("p")).size(), 2u);
    EXPECT_EQ(std::get<Point3d>(l0->xData(Str("P"))[1].value), (Point3d{0, 0, 0}));
    EXPECT_EQ(*l0->xData(Str("A"))[1].str(), Str("1"));

    const Str path((lvtest::processTempDir() / "xdata_point.dxf").string());
    ASSERT_EQ(writeDxf(db, path), Status::Ok);
    const auto back = readDxf(path);
    ASSERT_TRUE(back);
    std::vector<const Line*> lines;
    // The type check passes over whatever in model space is not a line; the count below makes sure
    // both lines came back.
    for (const ObjectId id : back->modelSpace())
        if (const auto* l = back->peekAs<Line>(id)) lines.push_back(l);
    ASSERT_EQ(lines.size(), 2u);
    // The addresses are compared, not the contents: the reader must have recognised the two equal
    // lists and kept one.
    EXPECT_EQ(&lines[0]->allXData(), &lines[1]->allXData()) << "one list for both, their points beside it";
    for (const Line* l : lines) {
        ASSERT_NE(l->xdataPoint(), nullptr);
        EXPECT_EQ(l->xdataPoint()->point, l->start);
        EXPECT_EQ(*l->xdataPoint()->app, Str("P"));
    }

    Line l;
    ASSERT_EQ(l.setXDataPoint(Str("P"), Point3d{1, 2, 0}), Status::Ok);
    // An application's data is in one place at a time. Setting it in the list drops the point held
    // beside it, or the name would have two answers.
    ASSERT_EQ(l.setXData({{code::XAppName, Str("P")}, {code::XString, Str("x")}}), Status::Ok);
    EXPECT_EQ(l.xdataPoint(), nullptr);
    EXPECT_EQ(*l.xData(Str("P"))[1].str(), Str("x"));
    EXPECT_EQ(l.setXDataPoint(Str(""), Point3d{}), Status::InvalidInput);
}

// One application's integer held beside the list as its point is: read as
// that application's data while the list stays the one given, shared; set
// again it replaces its value, and that application's data set in the list
// replaces it; the list's own data of that application leaves the list.
TEST(CadDatabase, AnApplicationsIntegerIsHeldBesideTheSharedList) {
    Database db;
    const SharedText a = db.sharedName(u"A"), d = db.sharedName(u"D");
    const auto mark = std::make_shared<const ValueList>(ValueList{{code::XAppName, a}, {code::XString, Str("1")}});
    // What reading the application's data has to give while its integer is held beside the list: a
    // head made for the occasion and one 32-bit value.
    const ValueList held{{code::XAppName, Str("D")}, {code::XInt32, std::int32_t{-7}}};
    ObjectId id;
    {
        auto l = std::make_unique<Line>(Point3d{}, Point3d{5, 5, 0});
        ASSERT_EQ(l->setXData(mark), Status::Ok);
        ASSERT_EQ(l->setXDataLong(Str("D"), -7), Status::Ok);
        ASSERT_EQ(db.appendEntity(std::move(l), &id), Status::Ok);
    }
    {
        // The read is limited to this block. It must be closed before the line is opened for write
        // below, which a remaining reader would prevent.
        Opened<Line> r(db, id, OpenMode::Read);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->setXDataLong(d, 1), Status::NotOpenForWrite);
        // The same address as the list given shows that no copy was made to hold the integer.
        EXPECT_EQ(&r->allXData(), mark.get()) << "the list is held as given, the integer beside it";
        ASSERT_NE(r->xdataLong(), nullptr);
        EXPECT_EQ(r->xdataLong()->value, -7);
        EXPECT_EQ(r->xData(Str("d")), held);
        EXPECT_EQ(r->xdataPoint(), nullptr);
    }
    Opened<Line> l(db, id, OpenMode::Write);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->setXDataLong(Str("D"), 2147483647), Status::Ok);
    // The name was passed as a text of its own, yet the pointer held is the drawing's shared one,
    // so many entities marked with one name do not each keep a copy.
    EXPECT_EQ(l->xdataLong()->app, d) << "the drawing's own name";
    // The largest 32-bit value, to show that it is held and read back without being narrowed.
    EXPECT_EQ(l->xData(Str("D"))[1], (TypedValue{code::XInt32, std::int32_t{2147483647}}));
    EXPECT_EQ(&l->allXData(), mark.get());
    EXPECT_EQ(l->setXDataLong(Str(""), 1), Status::InvalidInput);
    // An empty share holds no name at all, and is refused like an empty name.
    EXPECT_EQ(l->setXDataLong(SharedText{}, 1), Status::InvalidInput);
    EXPECT_EQ(l->xdataLong()->value, 2147483647) << "a refusal changes nothing";

    // That application's data set in the list, given or shared, replaces it.
    const auto inList = std::make_shared<const ValueList>(ValueList{{code::XAppName, d}, {code::XString, Str("x")}});
    // The list is passed by value here and as a shared pointer a few lines down. These are
    // separate ways in, and both must drop the integer held for that application.
    ASSERT_EQ(l->setXData(ValueList(*inList)), Status::Ok);
    EXPECT_EQ(l->xdataLong(), nullptr);
    EXPECT_EQ(l->xData(Str("D")), *inList);
    ASSERT_EQ(l->setXDataLong(d, 3), Status::Ok);
    // The list now holds the data of A and of D, and holding an integer for D takes D's part out.
    // What remains is equal to the first list in content but need not be the same object, so
    // contents are compared.
    EXPECT_TRUE(l->allXData() == *mark) << "its data left the list for the integer";
    ASSERT_EQ(l->setXData(inList), Status::Ok);
    EXPECT_EQ(l->xdataLong(), nullptr);
    EXPECT_EQ(l->xData(Str("D")), *inList);
    ASSERT_EQ(l->setXDataLong(d, 4), Status::Ok);
    ASSERT_EQ(l->setXData({{code::XAppName, Str("d")}}), Status::Ok);
    EXPECT_EQ(l->xdataLong(), nullptr) << "the head alone removes it";
    EXPECT_TRUE(l->xData(Str("D")).empty());

    // The list's data of the application held goes from the list, shared or not.
    ASSERT_EQ(l->setXDataLong(Str("a"), 5), Status::Ok);
    // The integer is for "a", the same application as "A", whose data was all the list held. The
    // list becomes empty, and the head reads back in the spelling given last.
    EXPECT_TRUE(l->allXData().empty());
    EXPECT_EQ(l->xData(Str("A")), (ValueList{{code::XAppName, Str("a")}, {code::XInt32, std::int32_t{5}}}));
    EXPECT_EQ(mark->size(), 2u) << "the shared list is never changed";
}

// An object holds one application beside its list, a point or an integer.
// Holding another application's item moves the one held before into the
// list, after its applications, where the file keeps it in its place: a
// point held was dropped, that application's data lost unsaid. The same
// application's item replaces the one held.
TEST(CadDatabase, OneApplicationIsHeldBesideTheListAndAnotherJoinsTheList) {
    // Each case makes two steps on a line that already has a shared list for application A. The
    // order of the data written to the file then shows where the first step's item went.
    enum class Kind { Point, Integer };
    struct Step {
        Kind kind;
        const char* app;
    };
    struct Case {
        const char* what;
        Step first, then;
        const char* written; // the entity's data in the file after A's
        bool shared;         // the object still holds the list given
    } cases[] = {
        {"a point, then another's integer",
         {Kind::Point, "P"},
         {Kind::Integer, "Q"},
         "1001\nP\n1010\n1.5\n1020\n2.0\n1030\n0.0\n1001\nQ\n1071\n-9\n",
         false},
        {"an integer, then another's point",
         {Kind::Integer, "Q"},
         {Kind::Point, "P"},
         "1001\nQ\n1071\n-9\n1001\nP\n1010\n1.5\n1020\n2.0\n1030\n0.0\n",
         false},
        {"a point, then another's point",
         {Kind::Point, "P"},
         {Kind::Point, "R"},
         "1001\nP\n1010\n1.5\n1020\n2.0\n1030\n0.0\n1001\nR\n1010\n1.5\n1020\n2.0\n1030\n0.0\n",
         false},
        {"an integer, then another's integer",
         {Kind::Integer, "Q"},
         {Kind::Integer, "R"},
         "1001\nQ\n1071\n-9\n1001\nR\n1071\n-9\n",
         false},
        {"a point, then that application's integer",
         {Kind::Point, "P"},
         {Kind::Integer, "p"},
         "1001\np\n1071\n-9\n",
         true},
        {"an integer, then that application's point",
         {Kind::Integer, "Q"},
         {Kind::Point, "q"},
         "1001\nq\n1010\n1.5\n1020\n2.0\n1030\n0.0\n",
         true},
    };
    // In the first case P's point is held beside the list. Q's integer then takes that place, and
    // the point moves into the list after A, so the file reads A, P, Q. In the fifth the names
    // differ only in case, so the integer replaces the point and the list stays untouched.
    for (const Case& c : cases) {
        Database db;
        const auto mark = std::make_shared<const ValueList>(
            ValueList{{code::XAppName, db.sharedName(u"A")}, {code::XString, Str("1")}});
        auto l = std::make_unique<Line>(Point3d{}, Point3d{5, 5, 0});
        ASSERT_EQ(l->setXData(mark), Status::Ok);
        // The point is written as 1.5, 2.0 and 0.0 and the integer as -9, which are the values in
        // the expected texts.
        for (const Step& s : {c.first, c.then})
            ASSERT_EQ(s.kind == Kind::Point ? l->setXDataPoint(Str(s.app), Point3d{1.5, 2, 0})
                                            : l->setXDataLong(Str(s.app), -9),
                      Status::Ok)
                << c.what;
        // The list given is still used only when both steps name the same application. Otherwise
        // the first item has to join a list, which is then one of the line's own.
        EXPECT_EQ(&l->allXData() == mark.get(), c.shared) << c.what;
        // Other entities may hold the same list, so an item joining it must not be added to the
        // shared one.
        EXPECT_EQ(mark->size(), 2u) << c.what;
        const bool point = c.then.kind == Kind::Point;
        // A point and an integer are not held together: the one set last is there and the other
        // reads as null.
        ASSERT_EQ(l->xdataPoint() != nullptr, point) << c.what;
        ASSERT_EQ(l->xdataLong() != nullptr, !point) << c.what;
        EXPECT_EQ(point ? *l->xdataPoint()->app : *l->xdataLong()->app, Str(c.then.app)) << c.what;
        ASSERT_EQ(db.appendEntity(std::move(l)), Status::Ok);
        const std::string text = dxfText(db);
        // The lines that application A's data takes in the file. They serve as a landmark: the
        // text compared starts right behind them.
        const std::string list = "1001\nA\n1000\n1\n";
        const std::size_t from = text.find(list);
        ASSERT_NE(from, std::string::npos) << c.what;
        const std::size_t at = from + list.size();
        // The text runs up to the next group code 0, which starts the next record. That code is
        // padded to three characters, so a value such as 0.0 does not end the text early.
        EXPECT_EQ(text.substr(at, text.find("  0\n", at) - at), c.written) << c.what;
    }
}

// A text given as a value of its own and one shared by many values are the
// same value to every reader.
TEST(CadValue, TextsReadAndCompareAlikeHoweverHeld) {
    const auto shared = std::make_shared<const Str>(Str("LYTRINHTN"));
    const TypedValue held{code::XAppName, shared};
    ASSERT_TRUE(held.isString());
    EXPECT_EQ(*held.str(), Str("LYTRINHTN"));
    struct Case {
        TypedValue other;
        bool equal;
    };
    // Equality looks at the group code and the content. Unlike the lookup of names, it minds case,
    // so the lower-case text differs, as does the same text under another code or a number under
    // the same one.
    const Case cases[] = {
        {{code::XAppName, Str("LYTRINHTN")}, true},
        {{code::XAppName, std::make_shared<const Str>(Str("LYTRINHTN"))}, true},
        {{code::XAppName, Str("lytrinhtn")}, false},
        {{code::XAppName, Str("LYTRINHT")}, false},
        {{code::XString, Str("LYTRINHTN")}, false},
        {{code::XAppName, 1.0}, false},
        {{code::XAppName, {}}, false},
    };
    for (const Case& c : cases) {
        // Each pair is compared both ways, since one side may hold a plain text and the other a
        // shared one.
        EXPECT_EQ(held == c.other, c.equal) << (c.other.str() ? c.other.str()->toUtf8() : "not a text");
        EXPECT_EQ(c.other == held, c.equal);
    }
    EXPECT_FALSE((TypedValue{code::XAppName, SharedText{}}).isString()) << "an empty share holds no text";
}

TEST(CadDatabase, LayersStylesAndVariables) {
    Database db;
    // A new database comes with layer 0 and a standard text style. Names are found without case,
    // and for the same reason "lvr1" is a duplicate of "LVR1" below.
    EXPECT_TRUE(db.hasLayer(Str("0")));
    EXPECT_TRUE(db.hasTextStyle(Str("standard")));
    EXPECT_EQ(db.addLayer(Str("LVR1"), 3), Status::Ok);
    EXPECT_EQ(db.addLayer(Str("lvr1"), 3), Status::DuplicateKey);
    EXPECT_EQ(db.regApp(Str("LYTRINHTN")), Status::Ok);
    EXPECT_EQ(db.regApp(Str("LYTRINHTN")), Status::Ok) << "registering again is harmless";

    auto& dm = DocumentManager::instance();
    // A second database is made the working drawing, because a line outside any drawing has its
    // layer name checked against that one.
    Document& doc = dm.adoptDatabase(std::make_unique<Database>());
    Line fresh;
    EXPECT_EQ(fresh.setLayer(Str("NOSUCH")), Status::InvalidLayer) << "checked against the working drawing";
    // The refused name leaves the line on the layer it had.
    EXPECT_EQ(fresh.layer(), Str("0"));
    dm.closeDocument(doc);

    struct Var {
        const char* name;
        TypedValue value;
        Status expected;
    };
    const Var vars[] = {
        {"PLINETYPE", {70, std::int16_t{2}}, Status::Ok},
        {"plinetype", {70, 1.0}, Status::Ok},
        {"PLINETYPE", {70, 1.5}, Status::InvalidInput},
        {"TEXTSTYLE", {7, Str("NOSUCH")}, Status::InvalidInput},
        {"TEXTSTYLE", {7, Str("Standard")}, Status::Ok},
        {"CLAYER", {8, Str("LVR1")}, Status::Ok},
        {"NOSUCHVAR", {70, std::int16_t{1}}, Status::InvalidInput},
    };
    // The rows run in order on one database. The value 1.0 is taken because it is whole, while 1.5
    // is refused. A style must exist in this drawing, and layer LVR1 does since it was added
    // above.
    for (const Var& v : vars) EXPECT_EQ(db.setVar(Str(v.name), v.value), v.expected) << v.name;
    TypedValue got;
    ASSERT_EQ(db.getVar(Str("PLINETYPE"), got), Status::Ok);
    // The last accepted value is 1; the refused 1.5 after it must have left that alone.
    EXPECT_EQ(got.number(), 1);

    ObjectId onCurrent;
    EXPECT_EQ(db.appendEntity(std::make_unique<Line>(), &onCurrent), lv::cad::Status::Ok);
    // The variable CLAYER was set to LVR1 in the table of variables, and this line was given no
    // layer.
    EXPECT_EQ(db.peekAs<Line>(onCurrent)->layer(), Str("LVR1")) << "a new entity goes on the current layer";
    auto chosen = std::make_unique<Line>();
    // Layer 0 set on purpose must be told apart from no layer set, although a fresh line reports
    // "0" in both cases. Here the append must not move the line to the current layer.
    EXPECT_EQ(chosen->setLayer(Str("0")), lv::cad::Status::Ok);
    EXPECT_EQ(db.appendEntity(std::move(chosen), &onCurrent), lv::cad::Status::Ok);
    EXPECT_EQ(db.peekAs<Line>(onCurrent)->layer(), Str("0"));

    // Found by name without case, under a new name once renamed; an erased
    // record is found only when asked for, and its name may be taken again.
    ObjectId renamed;
    ASSERT_EQ(db.addLayer(Str("Cu"), 1, &renamed), Status::Ok);
    LayerRecord* rec = nullptr;
    ASSERT_EQ(db.openAs(renamed, OpenMode::Write, rec), Status::Ok);
    // The name belongs to another record, and the refusal leaves this one open and usable, so the
    // next rename goes through on the same open.
    EXPECT_EQ(rec->setName(Str("LVR1")), Status::DuplicateKey);
    ASSERT_EQ(rec->setName(Str("Moi")), Status::Ok);
    EXPECT_EQ(rec->close(), lv::cad::Status::Ok);
    // The old name must stop finding the record and the new one must start to, both without case.
    EXPECT_FALSE(db.hasLayer(Str("CU")));
    EXPECT_TRUE(db.hasLayer(Str("mOI")));
    ASSERT_EQ(db.openAs(renamed, OpenMode::Write, rec), Status::Ok);
    // Unlike an entity, an erased layer record stays in its table after its last close. It is
    // hidden from ordinary lookups, which frees its name for another record.
    EXPECT_EQ(rec->erase(), lv::cad::Status::Ok);
    EXPECT_EQ(rec->close(), lv::cad::Status::Ok);
    EXPECT_FALSE(db.hasLayer(Str("Moi")));
    ObjectId fresh2;
    ASSERT_EQ(db.addLayer(Str("MOI"), 2, &fresh2), Status::Ok);
    const auto* layers = db.peekAs<SymbolTable>(db.layerTableId());
    ObjectId found;
    ASSERT_EQ(layers->getAt(Str("moi"), found), Status::Ok);
    EXPECT_EQ(found, fresh2);
    // With the last argument set, erased records count as well. Two records now answer to this
    // name and the older one comes first, so callers who want the living layer must leave the
    // argument out.
    ASSERT_EQ(layers->getAt(Str("moi"), found, true), Status::Ok);
    EXPECT_EQ(found, renamed) << "the first of that name, erased or not";

    ObjectId tid;
    EXPECT_EQ(db.addTextStyle(Str("VemoRika"), Str("VNI-Helve")), lv::cad::Status::Ok);
    // The current style works for a text as the current layer does for an entity: it fills in what
    // was not set before the append.
    EXPECT_EQ(db.setVar(Str("TEXTSTYLE"), {7, Str("VemoRika")}), lv::cad::Status::Ok);
    EXPECT_EQ(db.appendEntity(std::make_unique<Text>(), &tid), lv::cad::Status::Ok);
    EXPECT_EQ(db.peekAs<Text>(tid)->style, Str("VemoRika")) << "a text without a style takes the current one";
}

// A name refused as a layer is taken as soon as the layer is there, however
// it was added: what a name found is not kept past a new record.
TEST(CadDatabase, ALayerNameRefusedIsTakenOnceTheLayerIsAdded) {
    struct Adder {
        const char* how;
        std::function<void(Database&, const Str&)> add;
    };
    // A layer can be added through the database or directly to its table. The second way does not
    // pass through addLayer, so anything kept about names has to notice changes in the table
    // itself.
    const Adder adders[] = {
        {"addLayer", [](Database& db, const Str& n) { EXPECT_EQ(db.addLayer(n, 1), Status::Ok); }},
        {"the table's add",
         [](Database& db, const Str& n) {
             Opened<SymbolTable> t(db, db.layerTableId(), OpenMode::Write);
             ASSERT_TRUE(t);
             auto rec = std::make_unique<LayerRecord>();
             ASSERT_EQ(rec->setName(n), Status::Ok);
             EXPECT_EQ(t->add(std::move(rec)), Status::Ok);
         }},
    };
    auto& dm = DocumentManager::instance();
    for (const Adder& a : adders) {
        // The database is the working drawing here, so the line outside it and the line inside it
        // are checked against the same layers.
        Document& doc = dm.adoptDatabase(std::make_unique<Database>());
        Database& db = doc.database();
        const ObjectId drawn = addLine(db, {0, 0, 0}, {1, 0, 0});

        Line fresh;
        // The refusal has to come before the layer is added: it gives the database the chance to
        // remember that the name found nothing, and that answer must not be used again afterwards.
        EXPECT_EQ(fresh.setLayer(Str("NEW")), Status::InvalidLayer) << a.how;
        {
            Opened<Line> l(db, drawn, OpenMode::Write);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->setLayer(Str("NEW")), Status::InvalidLayer) << a.how;
        }
        a.add(db, Str("NEW"));
        // The same object asks for the same name again, and the only thing changed since the
        // refusal is the new record.
        EXPECT_EQ(fresh.setLayer(Str("NEW")), Status::Ok) << a.how;
        {
            Opened<Line> l(db, drawn, OpenMode::Write);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->setLayer(Str("NEW")), Status::Ok) << a.how;
        }
        ObjectId rec;
        ASSERT_EQ(db.peekAs<SymbolTable>(db.layerTableId())->getAt(Str("NEW"), rec), Status::Ok);
        const auto* l = db.peekAs<Line>(drawn);
        ASSERT_TRUE(l);
        // The layer must also lead to the new record's id, so that the name and the record agree
        // for later selections.
        EXPECT_EQ(db.layerOf(*l), rec) << a.how;
        dm.closeDocument(doc);
    }
}
TEST(CadDatabase, SelectionsFilterByKindAndLayerInCreationOrder) {
    Database db;
    EXPECT_EQ(db.addLayer(Str("A")), lv::cad::Status::Ok);
    EXPECT_EQ(db.addLayer(Str("B")), lv::cad::Status::Ok);
    // The entities are appended in the order l1, p1, l2, p3d, lw, which is the order every
    // expected list follows. The last two are given no layer and land on layer 0.
    ObjectId l1 = addLine(db, {0, 0, 0}, {1, 0, 0}, "A");
    auto pt = std::make_unique<PointEntity>();
    pt->position = {5, 5, 0};
    EXPECT_EQ(pt->setLayer(Str("A")), lv::cad::Status::Ok);
    ObjectId p1;
    EXPECT_EQ(db.appendEntity(std::move(pt), &p1), lv::cad::Status::Ok);
    ObjectId l2 = addLine(db, {0, 1, 0}, {1, 3, 0}, "B");
    ObjectId p3d;
    auto poly3 = std::make_unique<Polyline3d>();
    poly3->vertices = {{0, 0, 0}, {1, 1, 1}};
    EXPECT_EQ(db.appendEntity(std::move(poly3), &p3d), lv::cad::Status::Ok);
    ObjectId lw;
    auto poly = std::make_unique<Polyline>();
    poly->addVertexAt(0, {20, 20});
    poly->addVertexAt(1, {30, 20});
    EXPECT_EQ(db.appendEntity(std::move(poly), &lw), lv::cad::Status::Ok);

    struct Case {
        const char* what;
        ValueList filter;
        std::vector<ObjectId> expected;
    };
    const Case cases[] = {
        {"everything", {}, {l1, p1, l2, p3d, lw}},
        {"lines", {{0, Str("LINE")}}, {l1, l2}},
        {"lines on a (any case)", {{0, Str("line")}, {8, Str("a")}}, {l1}},
        {"polyline takes 3D ones", {{0, Str("POLYLINE")}}, {p3d}},
        {"nothing", {{0, Str("CIRCLE")}}, {}},
    };
    for (const Case& c : cases) {
        std::vector<ObjectId> ids;
        InputStatus s = selectAll(db, SelectionFilter::fromValues(c.filter), ids);
        EXPECT_EQ(ids, c.expected) << c.what;
        // An empty result is reported as an error and not as a normal answer with no entities.
        EXPECT_EQ(s, c.expected.empty() ? InputStatus::Error : InputStatus::Normal) << c.what;
    }

    // (kind, layer) pairs: each kind on its own layer only, in one pass.
    struct Pairs {
        const char* what;
        std::vector<std::pair<Str, Str>> pairs;
        std::vector<ObjectId> expected;
    };
    const Pairs pairCases[] = {
        {"lines on A, points on A", {{Str("LINE"), Str("A")}, {Str("POINT"), Str("A")}}, {l1, p1}},
        {"lines on B, points on a (any case)", {{Str("line"), Str("b")}, {Str("point"), Str("a")}}, {p1, l2}},
        {"points on B: none", {{Str("POINT"), Str("B")}}, {}},
        {"polylines on 0", {{Str("POLYLINE"), Str("0")}, {Str("LWPOLYLINE"), Str("0")}}, {p3d, lw}},
    };
    // The pairs are read as alternatives. Lines on B and points on A give p1 and l2 but not l1, a
    // line on A, which separate lists of kinds and of layers would have let in. The result follows
    // creation order, not the order of the pairs.
    for (const Pairs& c : pairCases) {
        SelectionFilter f;
        f.kindsOnLayers = c.pairs;
        std::vector<ObjectId> ids;
        EXPECT_EQ(selectAll(db, f, ids), c.expected.empty() ? InputStatus::Error : InputStatus::Normal) << c.what;
        EXPECT_EQ(ids, c.expected) << c.what;
        // The test on a single entity and the pass over the drawing must agree for each of the
        // five, whether taken or not.
        for (ObjectId id : {l1, p1, l2, p3d, lw})
            EXPECT_EQ(f.accepts(*db.peekAs<Entity>(id)), std::count(ids.begin(), ids.end(), id) == 1) << c.what;
    }
    // Both conditions are set: the pairs would take the line and the point on A, and the list of
    // kinds then leaves only the line.
    SelectionFilter linesOnly;
    linesOnly.kinds = {Str("LINE")};
    linesOnly.kindsOnLayers = {{Str("LINE"), Str("A")}, {Str("POINT"), Str("A")}};
    std::vector<ObjectId> both;
    selectAll(db, linesOnly, both);
    EXPECT_EQ(both, (std::vector<ObjectId>{l1})) << "kinds and pairs both hold";

    // A window around the first line and the point; the second line pokes out.
    const std::vector<Point2d> window{{-1, -1}, {6, -1}, {6, 1.5}, {0.5, 1.5}, {0.5, 6}, {-1, 6}};
    std::vector<ObjectId> ids;
    selectWindowPolygon(db, window, WindowMode::Inside, {}, ids);
    EXPECT_EQ(ids, (std::vector<ObjectId>{l1, p3d})) << "the point (5,5) lies in the notch, outside";
    selectWindowPolygon(db, window, WindowMode::Crossing, {}, ids);
    // The same vector is used again and holds the new result alone: a selection replaces what was
    // there.
    EXPECT_EQ(ids, (std::vector<ObjectId>{l1, l2, p3d}));
    // A line crossing a window with both ends outside is taken only by crossing.
    const std::vector<Point2d> slit{{25, 10}, {26, 10}, {26, 30}, {25, 30}};
    EXPECT_EQ(selectWindowPolygon(db, slit, WindowMode::Inside, {}, ids), InputStatus::Error);
    selectWindowPolygon(db, slit, WindowMode::Crossing, {}, ids);
    EXPECT_EQ(ids, (std::vector<ObjectId>{lw}));
}

// An entity moved to another layer after its append, and a layer renamed,
// must be found where they are now by a (kind, layer) pass, which decides once
// for each layer and kind: runs of one kind on alternating layers and of
// several kinds on one layer are told apart.
// Lines, texts and points wholly beyond a side of the window's box are passed
// over without the polygon's tests; those that reach the box's sides, touch
// the window at a corner or cross it with both ends beyond are judged as ever.
TEST(CadDatabase, WindowSelectionsAtTheSidesOfTheWindowsBox) {
    // An L: the box is 0..10 by 0..5, its top right 6..10 by 2..5 not in it.
    const std::vector<Point2d> window{{0, 0}, {10, 0}, {10, 2}, {6, 2}, {6, 5}, {0, 5}};
    struct Case {
        const char* what;
        Point3d a, b; // a line from a to b; a text where b is a
        bool text;
        bool inside, crossing;
    };
    // A distance far below the size of the drawing but not zero. It pins the left side of the box
    // exactly: a text at 0 is in, and one at -1e-9 is out.
    const double justOut = -1e-9;
    // The line from (-1,-1) to (11,6) has both ends beyond the box, but beyond different sides. It
    // enters through the bottom at x of about 0.71, so it may not be passed over. The one at y = 6
    // has both ends above the box, and that settles it.
    const Case cases[] = {
        {"along the left side", {0, 1, 0}, {0, 4, 0}, false, true, true},
        {"ending on the left side", {-3, 2, 0}, {0, 2, 0}, false, false, true},
        {"beyond the left and the bottom", {-3, -1, 0}, {-1, -1, 0}, false, false, false},
        {"above, across the whole box", {-3, 6, 0}, {13, 6, 0}, false, false, false},
        {"across from corner to corner", {-1, -1, 0}, {11, 6, 0}, false, false, true},
        {"in the box, not in the window", {7, 3, 0}, {9, 4, 0}, false, false, false},
        {"a text at the window's corner", {0, 0, 0}, {0, 0, 0}, true, true, true},
        {"a text at the box's corner, out of the window", {10, 5, 0}, {10, 5, 0}, true, false, false},
        {"a text just beyond the left side", {justOut, 2, 0}, {justOut, 2, 0}, true, false, false},
        {"a point in the window", {3, 3, 0}, {3, 3, 0}, false, true, true},
    };
    // Each case has a drawing with one entity, so whether the result is empty is the whole answer.
    for (const Case& c : cases) {
        Database db;
        ObjectId id;
        if (c.text) {
            auto t = std::make_unique<Text>();
            t->position = c.a;
            t->text = Str("KM0+20");
            ASSERT_EQ(db.appendEntity(std::move(t), &id), lv::cad::Status::Ok);
        } else if (c.a.x == c.b.x && c.a.y == c.b.y) {
            auto p = std::make_unique<PointEntity>();
            p->position = c.a;
            ASSERT_EQ(db.appendEntity(std::move(p), &id), lv::cad::Status::Ok);
        } else {
            id = addLine(db, c.a, c.b, "0");
        }
        std::vector<ObjectId> ids;
        selectWindowPolygon(db, window, WindowMode::Inside, {}, ids);
        EXPECT_EQ(!ids.empty(), c.inside) << c.what << ", inside";
        selectWindowPolygon(db, window, WindowMode::Crossing, {}, ids);
        EXPECT_EQ(!ids.empty(), c.crossing) << c.what << ", crossing";
    }
}

TEST(CadDatabase, PairSelectionsFollowLayersChangedAfterTheAppend) {
    Database db;
    EXPECT_EQ(db.addLayer(Str("A")), Status::Ok);
    EXPECT_EQ(db.addLayer(Str("B")), Status::Ok);
    const ObjectId a1 = addLine(db, {0, 0, 0}, {1, 0, 0}, "A");
    const ObjectId b1 = addLine(db, {0, 1, 0}, {1, 1, 0}, "B");
    const ObjectId a2 = addLine(db, {0, 2, 0}, {1, 2, 0}, "A");
    const ObjectId pA = addPoint(db, "A");
    const ObjectId a3 = addLine(db, {0, 3, 0}, {1, 3, 0}, "A");

    // Gives the entities found for a set of pairs in creation order, whatever the order of the
    // pairs.
    auto pairs = [&](std::vector<std::pair<Str, Str>> p) {
        SelectionFilter f;
        f.kindsOnLayers = std::move(p);
        std::vector<ObjectId> ids;
        (void)selectAll(db, f, ids); // an empty answer is a case of its own
        return ids;
    };
    // After the move a name that does not exist is tried on the same open. Its refusal must leave
    // the layer just set, and what is remembered for it, as they were.
    auto moveTo = [&](ObjectId id, const char* layer) {
        Entity* e = nullptr;
        ASSERT_EQ(db.openAs(id, OpenMode::Write, e), Status::Ok);
        EXPECT_EQ(e->setLayer(Str(layer)), Status::Ok);
        EXPECT_EQ(e->setLayer(Str("NOSUCH")), Status::InvalidLayer);
        EXPECT_EQ(e->close(), Status::Ok);
    };
    using Ids = std::vector<ObjectId>;
    // The three lines on A are interrupted by a line on B and a point on A. An answer kept from
    // the entity before, without a look at both layer and kind, would let one of these in or leave
    // a line out.
    EXPECT_EQ(pairs({{Str("LINE"), Str("A")}, {Str("POINT"), Str("B")}}), (Ids{a1, a2, a3}));
    EXPECT_EQ(pairs({{Str("POINT"), Str("A")}, {Str("LINE"), Str("B")}}), (Ids{b1, pA}));

    // The two lines change places between the layers. The expected lists keep creation order, so
    // b1 now stands between a1 and a3.
    moveTo(b1, "A");
    moveTo(a2, "B");
    EXPECT_EQ(pairs({{Str("LINE"), Str("A")}}), (Ids{a1, b1, a3}));
    EXPECT_EQ(pairs({{Str("LINE"), Str("B")}, {Str("POINT"), Str("A")}}), (Ids{a2, pA}));
    SelectionFilter onB;
    onB.layers = {Str("b")};
    std::vector<ObjectId> ids;
    EXPECT_EQ(selectAll(db, onB, ids), InputStatus::Normal);
    EXPECT_EQ(ids, (Ids{a2}));

    // A layer added changes what names may find: the records kept are looked up again.
    EXPECT_EQ(db.addLayer(Str("D")), Status::Ok);
    // The line moves to a layer that did not exist during the earlier selections, so nothing kept
    // from them can decide about it.
    moveTo(a3, "D");
    EXPECT_EQ(pairs({{Str("LINE"), Str("A")}, {Str("LINE"), Str("D")}}), (Ids{a1, b1, a3}));
    EXPECT_EQ(pairs({{Str("LINE"), Str("B")}, {Str("POINT"), Str("A")}}), (Ids{a2, pA}));
    ObjectId recA;
    ASSERT_EQ(db.peekAs<SymbolTable>(db.layerTableId())->getAt(Str("A"), recA), Status::Ok);
    EXPECT_TRUE(db.peek(a1)->isEntity());
    // Layer records are database objects like the line, and share the lookup by id, but they are
    // not entities.
    EXPECT_FALSE(db.peek(recA)->isEntity());
}

TEST(CadDatabase, DataManagerRecordsAreCopiesMadePerDrawing) {
    struct Rec {
        int route = 0;
        int copies = 0;
        Rec() = default;
        // Copying is made visible: a copy has route 1 whatever its source had, and one more in its
        // count. A default record would show 0 in both.
        Rec(const Rec& o) : route(1), copies(o.copies + 1) {}
    };
    auto& dm = DocumentManager::instance();
    {
        DataManager<Rec> manager;
        Document& a = dm.newDocument();
        // The call without an argument serves the current document, here the one just made. The
        // record is made on this first call; asking hasData does not make one.
        Rec& ra = manager.docData();
        EXPECT_EQ(ra.route, 1) << "the drawing's record is the copy constructor's";
        EXPECT_EQ(ra.copies, 1);
        ra.route = 5;
        Document& b = dm.newDocument();
        // The new document is the current one now, so this is its own record, and the 5 written
        // for the other document stays with that one.
        EXPECT_EQ(manager.docData().route, 1);
        EXPECT_EQ(manager.docData(a).route, 5);
        dm.closeDocument(b);
        // Closing one document drops its own record and leaves the other's.
        EXPECT_TRUE(manager.hasData(a));
        dm.closeDocument(a);
        Document& c = dm.newDocument();
        // A new document starts without a record although others have been closed before it;
        // nothing of theirs may be taken for its own.
        EXPECT_FALSE(manager.hasData(c));
        // Gives the open document a record, so that the manager goes out of scope at the end of
        // this block while it still has one to clean up.
        manager.docData();
    }
    // The manager went away: its records with it, the drawing stays.
    ASSERT_FALSE(dm.documents().empty());
    dm.closeAll();
}

TEST(CadCommands, StackLookupAndRun) {
    CommandStack stack;
    int ran = 0;
    EXPECT_EQ(stack.addCommand(Str("lumviraarx"), Str("tn"), Str("tn"), cmdflags::Transparent, [&] { ++ran; }),
              Status::Ok);
    // The name is compared without case within the group, so this counts as the command already
    // there.
    EXPECT_EQ(stack.addCommand(Str("lumviraarx"), Str("TN"), Str("x"), 0, [] {}), Status::DuplicateKey);
    EXPECT_EQ(stack.addCommand(Str("MyGroup"), Str("MyCommand"), Str("MyCommandLocal"), 0, [&] { ran += 10; }),
              Status::Ok);
    // An empty function could not be called later, so it is refused when it is added.
    EXPECT_EQ(stack.addCommand(Str("MyGroup"), Str("Empty"), Str(""), 0, {}), Status::InvalidInput);
    EXPECT_EQ(stack.run(Str("TN")), Status::Ok);
    // The local name finds the command as well as the global one, and a leading underscore is
    // ignored.
    EXPECT_EQ(stack.run(Str("_mycommandlocal")), Status::Ok);
    // The first command adds 1 and the second 10, so 11 means that each ran exactly once.
    EXPECT_EQ(ran, 11);
    EXPECT_EQ(stack.run(Str("nosuch")), Status::UnknownCommand);
    // The group's name is matched without case too, and the result is the number of commands
    // removed. The refused one was not added, so it is one.
    EXPECT_EQ(stack.removeGroup(Str("MYGROUP")), 1);
    EXPECT_FALSE(stack.has(Str("MyCommand")));
    EXPECT_EQ(stack.removeCommand(Str("lumviraarx"), Str("tn")), Status::Ok);
    EXPECT_TRUE(stack.commands().empty());
}

TEST(CadCommands, ACommandInsideAnotherMustBeTransparent) {
    // This is the host's own stack and not a local one, so the group has to be removed at the end
    // or later tests would find these commands.
    CommandStack& stack = host().commands();
    Status inner = Status::Ok;
    EXPECT_EQ(stack.addCommand(Str("T"), Str("MODALCMD"), Str(""), cmdflags::Modal, [] {}), lv::cad::Status::Ok);
    EXPECT_EQ(stack.addCommand(Str("T"), Str("TRANSCMD"), Str(""), cmdflags::Transparent, [] {}), lv::cad::Status::Ok);
    EXPECT_EQ(stack.addCommand(Str("T"), Str("OUTER"), Str(""), cmdflags::Modal,
                               [&] {
                                   // The outer command is still active when it runs these two. The
                                   // modal one is refused, and the transparent one is allowed to
                                   // run inside it. The first status is kept and checked after the
                                   // outer command has returned.
                                   inner = stack.run(Str("MODALCMD"));
                                   EXPECT_EQ(stack.run(Str("TRANSCMD")), Status::Ok);
                               }),
              lv::cad::Status::Ok);
    EXPECT_EQ(
        stack.addCommand(Str("T"), Str("THROWS"), Str(""), cmdflags::Modal, [] { throw std::runtime_error("boom"); }),
        lv::cad::Status::Ok);
    EXPECT_EQ(stack.run(Str("OUTER")), Status::Ok);
    EXPECT_EQ(inner, Status::CommandRefused);
    // Cleared first, so that the text compared below is what the failing command printed and
    // nothing else.
    host().commandLine().clear();
    // The exception does not leave run(): it becomes a status, and its message goes to the command
    // line.
    EXPECT_NE(stack.run(Str("THROWS")), Status::Ok);
    EXPECT_EQ(host().commandLine().text(), Str("\n*Error* boom"));
    // The active command must be reset after an exception as well, or every later modal command
    // would be refused as if inside this one.
    EXPECT_EQ(stack.active(), nullptr);
    stack.removeGroup(Str("T"));
    host().commandLine().clear();
}

TEST(CadInput, AnswersGiveStatuses) {
    ScriptedAnswers answers;
    // Each prompt below takes the next answer, so the order of this list is the order of the
    // calls. Adding a prompt means adding an answer at the same place.
    for (const char* a : {"10,20", "@1,2", "", "*cancel*", "Ye", "12.5", "3,4", "7", "some text here", "n", "abc"})
        answers.add(Str(a));
    Input in;
    in.setSource(answers.source());
    Point3d p;
    const Point3d base{100, 100, 0};
    EXPECT_EQ(in.getPoint(Str("\nP: "), p), InputStatus::Normal);
    EXPECT_EQ(p, (Point3d{10, 20, 0}));
    EXPECT_EQ(in.getPoint(Str("\nP: "), p, &base), InputStatus::Normal);
    // The @ makes the answer an offset from the base point: (100,100) plus (1,2) gives (101,102).
    EXPECT_EQ(p, (Point3d{101, 102, 0}));
    EXPECT_EQ(in.getPoint(Str("\nP: "), p), InputStatus::None);
    EXPECT_EQ(in.getPoint(Str("\nP: "), p), InputStatus::Cancel);
    in.setKeywords(Str("Yes No"));
    // "Ye" is enough to name the keyword, and the full word "Yes" is what lastKeyword() gives.
    EXPECT_EQ(in.getPoint(Str("\nP: "), p), InputStatus::Keyword);
    EXPECT_EQ(in.lastKeyword(), Str("Yes"));
    // The keywords are taken away again before the prompts for numbers.
    in.setKeywords(Str());
    double d = 0;
    EXPECT_EQ(in.getDistance(Str("\nD: "), d), InputStatus::Normal);
    EXPECT_EQ(d, 12.5);
    const Point3d origin{0, 0, 0};
    EXPECT_EQ(in.getDistance(Str("\nD: "), d, &origin), InputStatus::Normal);
    // With a base point a distance may be answered by a point: from (0,0) to (3,4) it is 5.
    EXPECT_EQ(d, 5);
    int i = 0;
    EXPECT_EQ(in.getInt(Str("\nI: "), i), InputStatus::Normal);
    EXPECT_EQ(i, 7);
    Str s;
    // With the last argument false the text ends at the first space. The rest of that answer is
    // dropped and not kept for the next prompt, which gets "n".
    EXPECT_EQ(in.getString(Str("\nS: "), s, false), InputStatus::Normal);
    EXPECT_EQ(s, Str("some"));
    Str k;
    EXPECT_EQ(in.getKeyword(Str("\nK: "), Str("Yes No"), k), InputStatus::Normal);
    EXPECT_EQ(k, Str("No"));
    // A text answer takes anything.
    EXPECT_EQ(in.getString(Str("\nS: "), s), InputStatus::Normal);
    EXPECT_EQ(s, Str("abc"));
    EXPECT_EQ(in.getReal(Str("\nR: "), d), InputStatus::Cancel) << "no answer left is a cancel";
}

// A distance is taken whenever it is a double: two points near the largest
// double (or very near each other) are measured without their squares
// overflowing (or vanishing); a distance beyond the largest double is refused
// as a non-number is, and the prompt asks again.
TEST(CadInput, DistancesOfPointsFarOutAreMeasuredAndOnlyInfiniteOnesRefused) {
    const Point3d origin{};
    const Point3d farLeft{-1e308, 0, 0};
    const char* notADistance = "The answer is not a distance (a number, or a point).";
    struct Row {
        const char* answer;
        const Point3d* base;
        double distance; // 0: refused
        const char* told;
    } rows[] = {
        {"1e308,1e308", &origin, std::sqrt(2.0) * 1e308, ""},
        {"-1e308,1e308,-1e308", &origin, std::sqrt(3.0) * 1e308, ""},
        {"0,1e308", &farLeft, std::sqrt(2.0) * 1e308, ""},
        {"3e-200,4e-200", &origin, 5e-200, ""},
        {"1e308,0", &farLeft, 0, notADistance},
        {"1e308,1e308,1e308", &farLeft, 0, notADistance},
        {"1e400", &origin, 0, notADistance},
        {"-1e400", nullptr, 0, "The answer is not a distance (a number)."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.answer);
        ScriptedAnswers answers;
        answers.add(Str(r.answer));
        Input in;
        in.setSource(answers.source());
        std::vector<Str> told;
        in.setOnRefused([&told](const Str& reason) { told.push_back(reason); });
        // No distance can be negative, so -1 still there at the end shows that a refused answer
        // did not touch the result.
        double d = -1;
        if (r.distance != 0) {
            EXPECT_EQ(in.getDistance(Str("\nDistance: "), d, r.base), InputStatus::Normal);
            EXPECT_DOUBLE_EQ(d, r.distance);
        } else {
            // The only answer is refused, the prompt asks again and finds the script empty, and so
            // the call ends as a cancel.
            EXPECT_EQ(in.getDistance(Str("\nDistance: "), d, r.base), InputStatus::Cancel);
            EXPECT_EQ(d, -1);
        }
        // The message depends on the base point: only where there is one does it offer a point as
        // an answer. Exactly one refusal is expected, or none.
        EXPECT_EQ(told, *r.told ? std::vector<Str>{Str(r.told)} : std::vector<Str>{});
    }
}

// Each point and value prompt: answers of another kind (a command name, a
// command typed too early, a point where a number is asked, four coordinates,
// a fraction for a whole number) are refused with a message, of which the
// input's owner is told, and the prompt is asked again, until an answer fits;
// answers running out end it as a cancel.
TEST(CadInput, AnswersOfAnotherKindAreRefusedAndAskedAgain) {
    struct Kind {
        const char* name;
        std::function<InputStatus(Input&)> ask;
        const char* wrong;
        const char* right;
        const char* message;
    };
    Point3d p;
    double d = 0;
    int i = 0;
    Str k;
    // The wrong answer in each row is one that another prompt would take or nearly take: a point
    // where a number is wanted, a fraction for a whole number. Four coordinates make no point.
    const std::vector<Kind> kinds{
        {"point", [&](Input& in) { return in.getPoint(Str("\nPrompt: "), p); }, "1,2,3,4", "3,4",
         "\nThe answer is not a point (x,y or x,y,z)."},
        {"distance", [&](Input& in) { return in.getDistance(Str("\nPrompt: "), d); }, "3,4", "2.5",
         "\nThe answer is not a distance (a number)."},
        {"real", [&](Input& in) { return in.getReal(Str("\nPrompt: "), d); }, "1,5", "2.5",
         "\nThe answer is not a number."},
        {"int", [&](Input& in) { return in.getInt(Str("\nPrompt: "), i); }, "7.5", "7",
         "\nThe answer is not a whole number from -32767 to 32767."},
        {"keyword", [&](Input& in) { return in.getKeyword(Str("\nPrompt: "), Str("Yes No"), k); }, "maybe", "n",
         "\nThe answer is not one of: Yes No."},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        host().commandLine().clear();
        ScriptedAnswers answers;
        // Three answers that do not fit and then one that does, all used up by a single call.
        for (const char* a : {"td", "SAVEAS /tmp/x.dxf", kind.wrong, kind.right}) answers.add(Str(a));
        Input in;
        in.setSource(answers.source());
        std::vector<Str> told;
        in.setOnRefused([&told](const Str& reason) { told.push_back(reason); });
        EXPECT_EQ(kind.ask(in), InputStatus::Normal);
        EXPECT_TRUE(answers.empty());
        // The owner is given the reason without the line break that comes before it on the command
        // line; mid(1) cuts that off.
        EXPECT_EQ(told, std::vector<Str>(3, Str(kind.message).mid(1)));
        const std::string text = host().commandLine().text().toUtf8();
        const std::string message = Str(kind.message).toUtf8();
        // Both counts are taken from the printed text. Three refusals mean four prompts: the first
        // one and one more after each refusal.
        int refused = 0, asked = 0;
        for (auto at = text.find(message); at != std::string::npos; at = text.find(message, at + 1)) ++refused;
        for (auto at = text.find("\nPrompt: "); at != std::string::npos; at = text.find("\nPrompt: ", at + 1)) ++asked;
        EXPECT_EQ(refused, 3) << text;
        EXPECT_EQ(asked, 4) << text;

        // A script that runs out of answers ends the prompt.
        ScriptedAnswers few;
        few.add(Str("td"));
        in.setSource(few.source());
        // One unfit answer and then nothing: the prompt must end instead of asking for ever.
        EXPECT_EQ(kind.ask(in), InputStatus::Cancel);
    }
    // The values are those of the fitting answers, so the cancelled calls after them changed
    // nothing. A point given with two coordinates has z = 0.
    EXPECT_EQ(p, (Point3d{3, 4, 0}));
    EXPECT_EQ(i, 7);
    EXPECT_EQ(k, Str("No"));
    host().commandLine().clear();
}

TEST(CadInput, EntityPicks) {
    auto& dm = DocumentManager::instance();
    Document& doc = dm.newDocument();
    ObjectId first = addLine(doc.database(), {0, 0, 0}, {10, 0, 0});
    ObjectId second = addLine(doc.database(), {0, 5, 0}, {10, 5, 0});
    ScriptedAnswers answers;
    char handle[32];
    // The answer names the entity by its hexadecimal handle after a # and adds the place where it
    // was picked, which becomes the pick point.
    std::snprintf(handle, sizeof handle, "#%llX 3,0", static_cast<unsigned long long>(first.handle));
    for (const char* a : std::initializer_list<const char*>{handle, "last", "5,4.5", "50,50", "#FFFFF", "abc", ""})
        answers.add(Str(a));
    Input in;
    in.setSource(answers.source());
    // A pick that finds nothing is a miss; a text that names no entity nor point is refused.
    std::vector<Str> told;
    in.setOnRefused([&told](const Str& reason) { told.push_back(reason); });
    ObjectId id;
    Point3d p;
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Normal);
    EXPECT_EQ(id, first);
    EXPECT_EQ(p, (Point3d{3, 0, 0}));
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Normal);
    // "last" means the entity added most recently, the second line.
    EXPECT_EQ(id, second);
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Normal);
    EXPECT_EQ(id, second) << "the segment passes within the pick distance";
    // Two misses follow, a place with nothing near it and a handle nobody has. Both end as errors
    // without a refusal, since each was a proper way to pick.
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Error);
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Error);
    EXPECT_TRUE(told.empty());
    // An unfit answer to a pick ends the call with an error, where the prompts for points and
    // numbers ask again. The empty answer is therefore still there for the next call.
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Error);
    EXPECT_EQ(told, std::vector<Str>{Str("The answer is not a pick (#handle, last or x,y).")});
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::None);
    dm.closeDocument(doc);
}

// The nearest-point snap, "nea x,y" and its other spellings: at a point, a
// distance from a base point and a pick it gives the nearest point to x,y of
// the entities in the pick box (the nearest entity, of two as near the newer,
// passing over one it cannot snap to, a text);
// where nothing lies in the pick box a point prompt refuses it and a pick
// finds nothing; a prompt for a number, a keyword or a text refuses it. A
// coordinate that is no finite number (1e400) makes no point, snapped or not.
TEST(CadInput, TheNearestSnapTakesThePointOfThePickedEntity) {
    auto& dm = DocumentManager::instance();
    Document& doc = dm.newDocument();
    Database& db = doc.database();
    const ObjectId lineA = addLine(db, {0, 0, 0}, {10, 0, 0});
    auto arc = std::make_unique<Polyline>();
    arc->addVertexAt(0, {20, 0}, -1); // the upper half circle about (25, 0), radius 5
    arc->addVertexAt(1, {30, 0});
    ObjectId arcId;
    ASSERT_EQ(db.appendEntity(std::move(arc), &arcId), Status::Ok);
    auto text = std::make_unique<Text>();
    text->position = {5, 0.2, 0};
    ObjectId textId;
    ASSERT_EQ(db.appendEntity(std::move(text), &textId), Status::Ok);
    // At x = 3 this line is 1.8 above the first one, so a pick at y = 0.9 is equally far from
    // both.
    const ObjectId lineB = addLine(db, {0, 1.8, 0}, {4, 1.8, 0});

    Point3d p;
    ObjectId id;
    std::vector<ObjectId> ids;
    double d = 0;
    int i = 0;
    Str text2, k;
    // The base for the relative answer: @1,3.5 from (2,-3) is (3,0.5), which the snap then brings
    // down to (3,0) on the first line.
    const Point3d base{2, -3, 0};
    const Point3d origin{};
    // Scales the way from the arc's centre to the picked point to the radius. That way is
    // (0.3,5.2), about 5.21 long, so the factor is about 0.96.
    const double arcK = 5 / std::hypot(0.3, 5.2);
    const char* notAPoint = "The answer is not a point (x,y or x,y,z).";
    // A text prompt gives this answer only when a point follows the snap word. "near the bridge"
    // begins with the same word and is taken as an ordinary text.
    const char* noPointHere = "The snap gives a point, and this prompt asks for none.";
    const char* notAPick = "The answer is not a pick (#handle, last or x,y).";
    // Adding 1e308 to this passes the largest double, so a relative answer can be infinite even
    // when both parts are finite.
    const Point3d far{1.7e308, 0, 0};
    struct Row {
        const char* answer;
        std::function<InputStatus(Input&)> ask;
        InputStatus status;
        const char* told; // the refusal, empty when none
        std::function<void()> check;
    };
    auto point = [&](Input& in) { return in.getPoint(Str("\nPoint: "), p, &base); };
    auto pick = [&](Input& in) { return in.entSel(Str("\nPick: "), id, p); };
    auto select = [&](Input& in) { return in.selectAtPick(Str("\nSelect: "), ids); };
    // Builds a check that looks at the point after the prompt has run. z is compared exactly,
    // since snapping in the plane has nothing to compute there.
    auto at = [&](Point3d q) {
        return [&, q] {
            EXPECT_NEAR(p.x, q.x, 1e-12);
            EXPECT_NEAR(p.y, q.y, 1e-12);
            EXPECT_EQ(p.z, q.z);
        };
    };
    auto none = [] {};
    // Each row is one answer to one prompt. Point and number prompts end as Cancel after a refusal
    // because the script is then empty, while picks end as Error at once.
    const Row rows[] = {
        {"nea 3.004,0.3", point, InputStatus::Normal, "", at({3.004, 0, 0})},
        {"_NEAREST 25.3,5.2", point, InputStatus::Normal, "",
         [&] {
             EXPECT_NEAR(p.x, 25 + 0.3 * arcK, 1e-12);
             EXPECT_NEAR(p.y, 5.2 * arcK, 1e-12);
         }},
        {"near @1,3.5", point, InputStatus::Normal, "", at({3, 0, 0})},
        {"nea 3,5", point, InputStatus::Cancel, "Nothing to snap to passes through the pick box at 3,5.", none},
        {"nea", point, InputStatus::Cancel, "The snap needs a point after it: nea x,y.", none},
        {"ne 3,0.3", point, InputStatus::Cancel, notAPoint, none},
        // A coordinate beyond a double reads as infinity, which is no coordinate.
        {"1e400,0", point, InputStatus::Cancel, notAPoint, none},
        {"3,-1e999,0", point, InputStatus::Cancel, notAPoint, none},
        {"@1e308,0", [&](Input& in) { return in.getPoint(Str("\nPoint: "), p, &far); }, InputStatus::Cancel, notAPoint,
         none},
        {"nea 1e400,0.3", point, InputStatus::Cancel, "The snap needs a point after it: nea x,y.", none},
        {"1e400,0", [&](Input& in) { return in.getDistance(Str("\nDistance: "), d, &origin); }, InputStatus::Cancel,
         "The answer is not a distance (a number, or a point).", none},
        {"1e400,0", pick, InputStatus::Error, notAPick, none},
        {"nea 3,1e400", pick, InputStatus::Error, notAPick, none},
        {"nea 1e400,0", select, InputStatus::Error, notAPick, none},
        {"5,0.3", pick, InputStatus::Normal, "", [&] { EXPECT_EQ(id, textId); }},
        {"nea 5,0.3", pick, InputStatus::Normal, "",
         [&] {
             // The text is nearer and newer, and the plain pick in the row before takes it. The
             // snap passes it over and gives the line below it.
             EXPECT_EQ(id, lineA);
             EXPECT_NEAR(p.x, 5, 1e-12);
             EXPECT_EQ(p.y, 0);
         }},
        {"Nea 24,4.7", pick, InputStatus::Normal, "", [&] { EXPECT_EQ(id, arcId); }},
        {"nea 3,5", pick, InputStatus::Error, "", none},
        {"nea #1A", pick, InputStatus::Error, "The answer is not a pick (#handle, last or x,y).", none},
        {"3,0.9", select, InputStatus::Normal, "",
         [&] {
             // A selection takes both lines, each 0.9 away, in creation order. At y = 1 with the
             // snap, the upper line is 0.8 away and the lower 1, and only the nearer is taken.
             EXPECT_EQ(ids, (std::vector<ObjectId>{lineA, lineB}));
         }},
        {"nea 3,1", select, InputStatus::Normal, "", [&] { EXPECT_EQ(ids, std::vector<ObjectId>{lineB}); }},
        // A plain pick takes the newest entity through the box, the snap the nearest.
        {"3,0.85", pick, InputStatus::Normal, "", [&] { EXPECT_EQ(id, lineB); }},
        {"nea 3,0.85", pick, InputStatus::Normal, "", [&] { EXPECT_EQ(id, lineA); }},
        {"nea 3,0.9", pick, InputStatus::Normal, "", [&] { EXPECT_EQ(id, lineB); }},
        {"nea 3,0.3", [&](Input& in) { return in.getDistance(Str("\nDistance: "), d, &origin); }, InputStatus::Normal,
         "", [&] { EXPECT_NEAR(d, 3, 1e-12); }},
        {"nea 3,0.3", [&](Input& in) { return in.getDistance(Str("\nDistance: "), d); }, InputStatus::Cancel,
         noPointHere, none},
        {"nea 3,0.3", [&](Input& in) { return in.getReal(Str("\nReal: "), d); }, InputStatus::Cancel, noPointHere,
         none},
        {"nea 1,2", [&](Input& in) { return in.getInt(Str("\nInt: "), i); }, InputStatus::Cancel, noPointHere, none},
        {"_nea 3,0.3", [&](Input& in) { return in.getKeyword(Str("\nKeyword: "), Str("Yes No"), k); },
         InputStatus::Cancel, noPointHere, none},
        {"nea 3,0.3", [&](Input& in) { return in.getString(Str("\nText: "), text2); }, InputStatus::Cancel, noPointHere,
         none},
        {"near the bridge", [&](Input& in) { return in.getString(Str("\nText: "), text2); }, InputStatus::Normal, "",
         [&] { EXPECT_EQ(text2, Str("near the bridge")); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.answer);
        ScriptedAnswers answers;
        answers.add(Str(r.answer));
        Input in;
        in.setSource(answers.source());
        std::vector<Str> told;
        in.setOnRefused([&told](const Str& reason) { told.push_back(reason); });
        // The rows share these variables, so a selection left by an earlier row must not pass for
        // the result of this one.
        ids.clear();
        EXPECT_EQ(r.ask(in), r.status);
        EXPECT_EQ(told, *r.told ? std::vector<Str>{Str(r.told)} : std::vector<Str>{});
        r.check();
    }
    dm.closeDocument(doc);
}

TEST(CadInput, PickBoxSelectionTakesEveryEntityInTheBox) {
    auto& dm = DocumentManager::instance();
    Document& doc = dm.newDocument();
    // Two lines crossing at (5, 5), a third far away, a fourth through the box but erased.
    const ObjectId a = addLine(doc.database(), {0, 0, 0}, {10, 10, 0});
    const ObjectId b = addLine(doc.database(), {0, 10, 0}, {10, 0, 0});
    (void)addLine(doc.database(), {50, 50, 0}, {60, 50, 0});
    // At x = 5 this line would be 0.2 from the first pick, nearly as close as the other two, so
    // only its erasure keeps it out.
    const ObjectId erased = addLine(doc.database(), {5, 0, 0}, {5, 10, 0});
    DbObject* o = nullptr;
    ASSERT_EQ(doc.database().open(erased, OpenMode::Write, o), Status::Ok);
    EXPECT_EQ(o->erase(true), lv::cad::Status::Ok);
    EXPECT_EQ(o->close(), lv::cad::Status::Ok);
    ScriptedAnswers answers;
    // Four answers for five prompts: the last call finds the script empty and is cancelled.
    for (const char* a : {"5.2,5", "30,30", "", "abc"}) answers.add(Str(a));
    Input in;
    in.setSource(answers.source());
    std::vector<ObjectId> ids;
    // The pick is 0.2 to the right of the crossing, about 0.14 from each of the two lines.
    EXPECT_EQ(in.selectAtPick(Str("\nSelect: "), ids), InputStatus::Normal);
    EXPECT_EQ(ids, (std::vector<ObjectId>{a, b})) << "both, in creation order, no filter";
    EXPECT_EQ(in.selectAtPick(Str("\nSelect: "), ids), InputStatus::Error);
    // A pick that finds nothing empties the list, so the two lines from the call before are gone.
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(in.selectAtPick(Str("\nSelect: "), ids), InputStatus::None);
    EXPECT_EQ(in.selectAtPick(Str("\nSelect: "), ids), InputStatus::Error);
    EXPECT_EQ(in.selectAtPick(Str("\nSelect: "), ids), InputStatus::Cancel);
    dm.closeDocument(doc);
}

// A curved polyline is picked on its arc, not on its chord: from (0,0) to
// (10,0) with a bulge of 0.9 it passes 4.5 below the chord's midpoint.
TEST(CadInput, PicksAndWindowsSeeAPolylinesArcsNotTheirChords) {
    auto& dm = DocumentManager::instance();
    Document& doc = dm.newDocument();
    auto pl = std::make_unique<Polyline>();
    // The depth of an arc is its bulge times half its chord, here 0.9 times 5. A positive bulge
    // turns anticlockwise, which puts the arc below a chord drawn from left to right.
    pl->addVertexAt(0, {0, 0}, 0.9);
    pl->addVertexAt(1, {10, 0});
    ObjectId curve;
    ASSERT_EQ(doc.database().appendEntity(std::move(pl), &curve), Status::Ok);
    auto old = std::make_unique<Polyline2d>();
    // The same shape in the older polyline kind, moved 20 to the right. Its bulge is negative, so
    // the arc rises above the chord.
    old->vertices = {{{20, 0, 0}, -0.9}, {{30, 0, 0}, 0}};
    ObjectId oldCurve;
    ASSERT_EQ(doc.database().appendEntity(std::move(old), &oldCurve), Status::Ok);

    ScriptedAnswers answers;
    for (const char* a : {"5,-4.52", "5,0", "25,4.52", "25,0"}) answers.add(Str(a));
    Input in;
    in.setSource(answers.source());
    // The distance is made small enough to tell arc from chord: a pick at 4.52 is 0.02 off the arc
    // and is taken.
    in.setPickDistance(0.05);
    ObjectId id;
    Point3d p;
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Normal) << "0.02 from the arc";
    EXPECT_EQ(id, curve);
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Error) << "on the chord, 4.5 from the arc";
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Normal) << "the old kind's arc, above";
    EXPECT_EQ(id, oldCurve);
    EXPECT_EQ(in.entSel(Str("\nPick: "), id, p), InputStatus::Error);

    // A window round the chord but not the arc holds the curve only in part.
    std::vector<ObjectId> ids;
    // Both ends of the curve are in this window, from y = -1 to 1, but the arc leaves it through
    // the bottom. A test of the vertices alone would call the curve inside.
    const std::vector<Point2d> aroundChord{{-1, -1}, {11, -1}, {11, 1}, {-1, 1}};
    EXPECT_EQ(selectWindowPolygon(doc.database(), aroundChord, WindowMode::Inside, {}, ids), InputStatus::Error);
    EXPECT_EQ(selectWindowPolygon(doc.database(), aroundChord, WindowMode::Crossing, {}, ids), InputStatus::Normal);
    EXPECT_EQ(ids, std::vector<ObjectId>{curve});
    // Now the window reaches down to -5, below the arc's lowest point at -4.5. With a bulge under
    // 1 the arc is less than a half circle and stays between x = 0 and 10, so the whole curve is
    // inside.
    const std::vector<Point2d> aroundArc{{-1, -5}, {11, -5}, {11, 1}, {-1, 1}};
    EXPECT_EQ(selectWindowPolygon(doc.database(), aroundArc, WindowMode::Inside, {}, ids), InputStatus::Normal);
    EXPECT_EQ(ids, std::vector<ObjectId>{curve});
    dm.closeDocument(doc);
}
