// dmb: the design centre line's pieces numbered by picking them, with the
// numbers shown next to the pieces while the command runs.
#include "cad/tables.h"
#include "khelop.h"
#include "nenbinhdo.h"

using lv::Str;
using lvtest::NenBinhDo;
using namespace lv::cad;

namespace {

constexpr int kDlgNhac = 133;

// Two kinds of pieces are used: manh puts them on the centre-line layer, with or without a number,
// and thanh leaves them on layer 0 as fresh pieces for dmb to pick.
class TimTuyenDmb : public NenBinhDo {
protected:
    // A piece on the centre-line layer, numbered when so > 0.
    ObjectId manh(double x, int so) {
        // Each piece is 50 long, so starts at 0, 50 and 100 join end to end. With so at 0 the
        // piece has the layer but no THUTUTHANH mark.
        const ObjectId id = thanh({x, 0}, {x + 50, 0}, lop(kLopTimTuyen));
        if (so > 0) {
            DbObject* o = nullptr;
            EXPECT_EQ(db().open(id, OpenMode::Write, o), Status::Ok);
            layCDocData().ghixdatathututhanh(o, so); // the mark ends the open
            // Makes sure no object stays open when the command under test starts.
            EXPECT_TRUE(db().openObjects().empty());
        }
        return id;
    }
    // Answers the number prompt: checks the proposal and the labels shown, types a number.
    void tra(const char* deNghi, const char* go, size_t nhan) {
        ui_.answerDialog(
            [=, this](lv::ui::DialogDriver& d) {
                EXPECT_EQ(d.text(1023).toUtf8(), std::string(deNghi));
                // Counted inside the answer because the labels exist just while the command runs;
                // after lenh returns they are gone.
                EXPECT_EQ(sua<Text>(lop(kLopTdTam)).size(), nhan) << "labels while numbering";
                // A null go means Cancel; text is typed and confirmed, even when the dialog is
                // going to refuse it.
                if (go) {
                    d.type(1023, Str(go));
                    d.ok();
                } else {
                    d.cancel();
                }
            },
            kDlgNhac);
    }
    int so(ObjectId id) {
        const auto ds = xdata(*db().peek(id), "THUTUTHANH");
        // Returns -1 for a piece without a mark, which keeps it apart from a piece numbered 0.
        return ds.empty() ? -1 : ds[0].toInt();
    }
};

TEST_F(TimTuyenDmb, ProposesTheNextNumberAndShowsLabelsOnlyWhileRunning) {
    manh(0, 1);
    manh(50, 2);
    const ObjectId bay = manh(100, 7);
    manh(150, 0); // no number: no label
    const ObjectId moi = thanh({200, 0}, {250, 0});
    const ObjectId moi2 = thanh({250, 0}, {300, 0});
    // The proposal is the largest number plus one: 1, 2 and 7 give 8, and the gap from 3 to 6 is
    // not filled. The three labels belong to the numbered pieces.
    tra("8", "8", 3);
    // The piece just numbered 8 has gained a label, making four, and 9 is proposed. Typing 12
    // shows that the proposal can be overruled.
    tra("9", "12", 4);
    ASSERT_EQ(lenh("dmb", {chon(moi), chon(moi2), ""}), Status::Ok);
    EXPECT_EQ(so(moi), 8);
    EXPECT_EQ(so(moi2), 12);
    EXPECT_EQ(so(bay), 7);
    EXPECT_EQ(db().peekAs<Entity>(moi)->layer(), lop(kLopTimTuyen));
    EXPECT_TRUE(sua<Text>(lop(kLopTdTam)).empty()) << "every label erased at the end";
    EXPECT_NE(host().commandLine().text().toUtf8().find("Khong co xdata mang ten THUTUTHANH"), std::string::npos);
}

TEST_F(TimTuyenDmb, LabelsStandAtTheStartOfTheirPieces) {
    manh(0, 1);
    manh(100, 2);
    const ObjectId moi = thanh({300, 40}, {350, 40});
    ui_.answerDialog(
        [this](lv::ui::DialogDriver& d) {
            const auto nhan = sua<Text>(lop(kLopTdTam));
            // A wrong count leaves the lambda here, before nhan[0] and nhan[1] are read. The
            // picked piece has no number yet, so there are two labels and not three.
            ASSERT_EQ(nhan.size(), 2u);
            EXPECT_EQ(nhan[0]->text, Str("1"));
            EXPECT_EQ(nhan[0]->alignmentPoint, (Point3d{0, 0, 0}));
            EXPECT_EQ(nhan[1]->text, Str("2"));
            EXPECT_EQ(nhan[1]->alignmentPoint, (Point3d{100, 0, 0}));
            EXPECT_EQ(nhan[1]->height, 15);
            d.ok();
        },
        kDlgNhac);
    ASSERT_EQ(lenh("dmb", {chon(moi), ""}), Status::Ok);
}

TEST_F(TimTuyenDmb, LettersCancelAndWrongPicks) {
    const ObjectId a = thanh({0, 0}, {50, 0}), b = thanh({50, 0}, {100, 0}), c = thanh({100, 0}, {150, 0});
    auto l = std::make_unique<Line>(Point3d{0, 50, 0}, Point3d{10, 50, 0});
    ObjectId line;
    ASSERT_EQ(db().appendEntity(std::move(l), &line), Status::Ok);
    // Number 0 is accepted and labelled within this run, so the next prompt sees one label, yet
    // the proposal stays 0 + 1 = 1. Piece b adds no label, hence one again for c.
    tra("1", "0", 0);
    tra("1", "abc", 1); // letters refused, the prompt left open: moved, not numbered
    tra("1", "3", 1);
    // Four picks but three answers: the Line is turned down with a message and opens no dialog.
    ASSERT_EQ(lenh("dmb", {chon(a), chon(line), chon(b), chon(c), ""}), Status::Ok);
    EXPECT_EQ(ui_.messages(),
              (std::vector<Str>{Str("Bạn chọn không phải là LWPOLYLINE"), Str("Please enter a number.")}));
    EXPECT_EQ(so(a), 0);
    EXPECT_EQ(so(b), -1);
    EXPECT_EQ(db().peekAs<Entity>(b)->layer(), lop(kLopTimTuyen));
    EXPECT_EQ(so(c), 3);
    EXPECT_EQ(db().peekAs<Entity>(line)->layer(), Str("0"));

    // The next run: the piece numbered 0 gets no label; 3 is the largest.
    tra("4", nullptr, 1);
    ASSERT_EQ(lenh("dmb", {chon(a), ""}), Status::Ok);
}

TEST_F(TimTuyenDmb, PiecesOnALockedLayerStillCountTowardsTheProposal) {
    manh(0, 4);
    manh(50, 5);
    ObjectId lopKhoa;
    ASSERT_EQ(db().peekAs<SymbolTable>(db().layerTableId())->getAt(lop(kLopTimTuyen), lopKhoa), Status::Ok);
    // Locked after the pieces were made, so the numbers 4 and 5 must still be read from a locked
    // layer to arrive at 6.
    db().peekAs<LayerRecord>(lopKhoa)->isLocked = true;
    const ObjectId moi = thanh({200, 0}, {250, 0});
    ui_.answerDialog(
        [](lv::ui::DialogDriver& d) {
            EXPECT_EQ(d.text(1023).toUtf8(), "6");
            d.cancel();
        },
        kDlgNhac);
    ASSERT_EQ(lenh("dmb", {chon(moi), ""}), Status::Ok);
    EXPECT_NE(host().commandLine().text().toUtf8().find("Bạn chọn tim tuyến không phải là LWpolyline"),
              std::string::npos);
}

} // namespace
