// The plug-in inside the host: load and unload, the route dialog, the command
// patterns and the route's stored records in the drawing and in its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "banghi.h"
#include "cad/dxf.h"
#include "cad/host.h"
#include "cad/tables.h"
#include "clumviraarxapp.h"
#include "dxf_audit.h"
#include "htthaydoituyenthietke.h"
#include "khelop.h"
#include "lenh.h"
#include "luudulieuquacad.h"
#include "luudulieuquacad2.h"
#include "temp_dir.h"
#include "ui/prompt.h"

using lv::Str;
using namespace lv::cad;

namespace {

int diemVao(int message, void* packet) {
    return static_cast<int>(ClumviraarxApp::instance().dispatch(static_cast<AppMessage>(message), packet));
}

std::string thuMucTam() {
    auto dir = lvtest::processTempDir() / "lv_plugin_test";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Chooses route `tuyen` (or cancels with 0) in the next route dialog and
// remembers what the dialog showed when it opened.
struct TraLoiTuyen {
    int chonLucMo = -2;
    int soMuc = 0;
};

class PlugIn : public ::testing::Test {
protected:
    void SetUp() override {
        scope_ = std::make_unique<lv::ui::BackendScope>(ui_);
        host().newDocument();
        Str loi;
        ASSERT_EQ(host().loadApplication(Str("lumviraarx"), &diemVao, &loi), Status::Ok) << loi.toUtf8();
        host().commandLine().clear();
    }
    void TearDown() override {
        host().unloadAll();
        DocumentManager::instance().closeAll();
        host().commandLine().clear();
        for (const char* lop :
             {"htxoacachangmuc", "hthotroluachotuden", "httracngangthongso", "htF3F4nhapsuatracngang"})
            for (const char* pt :
                 {"choncachangmucdexoa", "OnTracngangTinhmucsosanh", "savequavemorika2014", "vetracngang_tn",
                  "OnTracngangXuatmotbangkhoiluong", "Openfilevemorika2014", "taotracngangmoiF3"})
                datTinhNang(lop, pt, {});
        scope_.reset();
    }

    void chonTuyen(int tuyen, TraLoiTuyen* thay = nullptr) {
        ui_.answerDialog(
            [tuyen, thay](lv::ui::DialogDriver& d) {
                auto* combo = d.dialog().control(htthaydoituyenthietke::IDC_COMBO_TUYEN);
                if (thay) {
                    thay->chonLucMo = combo->curSel();
                    thay->soMuc = combo->count();
                }
                if (tuyen == 0) {
                    d.cancel();
                    return;
                }
                d.select(htthaydoituyenthietke::IDC_COMBO_TUYEN, tuyen - 1);
                d.ok();
            },
            htthaydoituyenthietke::IDD);
    }

    static Dictionary* tuDien(const char* khoa) {
        Database* db = workingDatabase();
        auto* nod = db->peekAs<Dictionary>(db->namedObjectsDictionaryId());
        ObjectId id;
        if (nod->getAt(Str(khoa), id) != Status::Ok) return nullptr;
        return db->peekAs<Dictionary>(id);
    }
    template <class O>
    static O* banGhiDau(const char* khoa) {
        Dictionary* d = tuDien(khoa);
        if (!d || d->numEntries() == 0) return nullptr;
        return workingDatabase()->peekAs<O>(d->entries().front().second);
    }

    lv::ui::HeadlessBackend ui_;
    std::unique_ptr<lv::ui::BackendScope> scope_;
};

} // namespace

TEST_F(PlugIn, LoadPreparesTheDrawingAndRegistersEverything) {
    // A second drawing, loaded into with a locked layer.
    host().unloadAll();
    Document& doc = host().newDocument();
    Database& db = doc.database();
    ObjectId khoa;
    ASSERT_EQ(db.addLayer(Str("KHOA"), 1, &khoa), Status::Ok);
    db.peekAs<LayerRecord>(khoa)->isLocked = true;
    const size_t hangDoi = host().queuedExpressions().size();
    ASSERT_EQ(host().loadApplication(Str("lumviraarx"), &diemVao), Status::Ok);

    EXPECT_FALSE(db.peekAs<LayerRecord>(khoa)->isLocked);
    // The route-1 layer set: 113 route layers and three fixed ones.
    for (const char* ten : {"DM", "LVRDEXOA", "LVRLUOITAMGIAC", "LVR_AN_TNTKT1", "LVRDUONGKHUNGTDT1",
                            "LVRHATCHKCLOP8GCTNTKT1", "LVRDHMEPTRONGBOVIA1"})
        EXPECT_TRUE(db.hasLayer(Str(ten))) << ten;
    auto* bang = db.peekAs<SymbolTable>(db.layerTableId());
    EXPECT_EQ(bang->recordIds().size(), 1u + 1u + 116u); // "0", "KHOA", the set
    ObjectId an;
    ASSERT_EQ(bang->getAt(Str("LVR_AN_TNTKT1"), an), Status::Ok);
    EXPECT_TRUE(db.peekAs<LayerRecord>(an)->isOff);
    ObjectId vai;
    ASSERT_EQ(bang->getAt(Str("LVRBDDVAIDUONG1"), vai), Status::Ok);
    EXPECT_EQ(db.peekAs<LayerRecord>(vai)->colorIndex, 0);
    EXPECT_EQ(layCData().tenlayer[kLopDuongKhungTd], Str("LVRDUONGKHUNGTDT1"));
    EXPECT_TRUE(db.hasTextStyle(Str("VemoRika")));
    TypedValue v;
    ASSERT_EQ(db.getVar(Str("PLINETYPE"), v), Status::Ok);
    EXPECT_EQ(v.number(), 2.0);
    ASSERT_EQ(db.getVar(Str("TEXTSTYLE"), v), Status::Ok);
    EXPECT_EQ(*v.str(), Str("VemoRika"));
    // The drawing audit is asked for twice.
    ASSERT_EQ(host().queuedExpressions().size(), hangDoi + 2);
    EXPECT_EQ(host().queuedExpressions().back(), Str("(command \"_.audit\" \"y\")"));

    // Every command of the table, with its group, local name and flags.
    for (const DongLenh& d : bangLenh()) {
        const Command* c = host().commands().lookup(Str(d.ten));
        ASSERT_TRUE(c) << d.ten;
        EXPECT_EQ(c->group, Str(nhomCua(d))) << d.ten;
        EXPECT_EQ(c->localName, tenDiaPhuongCua(d)) << d.ten;
        EXPECT_EQ(c->flags, coCua(d)) << d.ten;
    }
    EXPECT_TRUE(classRegistry().find(Str("luudulieuquacad")));
    EXPECT_TRUE(classRegistry().find(Str("luudulieuquacad2")));
    // The load reads and writes nothing of the drawing's routes.
    EXPECT_EQ(tuDien("TUYEN11"), nullptr);

    ASSERT_EQ(host().unloadApplication(Str("lumviraarx")), Status::Ok);
    for (const DongLenh& d : bangLenh()) EXPECT_FALSE(host().commands().has(Str(d.ten))) << d.ten;
    EXPECT_FALSE(classRegistry().find(Str("luudulieuquacad")));
    EXPECT_EQ(luudulieuquacad::gpDesc, nullptr);
    // No route was ever chosen: the unload wrote nothing and created nothing.
    EXPECT_EQ(tuDien("TUYEN11"), nullptr);
    EXPECT_EQ(host().commandLine().text().find(Str("Chưa tạo")), -1);
}

TEST_F(PlugIn, CommandTableRowsAndPatterns) {
    const auto& bang = bangLenh();
    ASSERT_EQ(bang.size(), 99u);
    int a = 0, b = 0, c = 0, khac = 0;
    for (const DongLenh& d : bang) {
        switch (d.mau) {
            case MauLenh::A: ++a; break;
            case MauLenh::MoDuAn: ++a; break;
            case MauLenh::B: ++b; break;
            case MauLenh::C: ++c; break;
            default: ++khac;
        }
    }
    EXPECT_EQ(a, 54);
    EXPECT_EQ(b, 23);
    EXPECT_EQ(c, 18);
    EXPECT_EQ(khac, 4); // cs and the three samples
    struct Ca {
        int so;
        const char* ten;
        int hien;
        int chon;
    };
    for (const Ca& ca : {Ca{1, "stn", -1, -1}, Ca{2, "atn", 0, 0}, Ca{4, "td", 1, 1}, Ca{6, "atd", 0, 0},
                         Ca{52, "bd", 1, 1}, Ca{63, "tstd", 1, 0}, Ca{92, "cs", -1, -1}, Ca{97, "tn", 1, 1},
                         Ca{98, "tstn", 1, 0}, Ca{99, "ttn", -1, -1}}) {
        const DongLenh& d = bang[static_cast<size_t>(ca.so - 1)];
        EXPECT_EQ(Str(d.ten), Str(ca.ten));
        EXPECT_EQ(d.hienthongso, ca.hien) << ca.ten;
        EXPECT_EQ(d.chondiembatdau, ca.chon) << ca.ten;
    }
    EXPECT_EQ(coCua(bang[76]), 0);        // MyCommand
    EXPECT_EQ(coCua(bang[77]), 0x2);      // MyPickFirst
    EXPECT_EQ(coCua(bang[78]), 0x200000); // MySessionCmd
    EXPECT_EQ(tenDiaPhuongCua(bang[78]), Str("MySessionCmdLocal"));
    EXPECT_EQ(coCua(bang[0]), 1);
}

TEST_F(PlugIn, ChoosingRoute3CreatesItsRecordsAndSaysSo) {
    TraLoiTuyen thay;
    chonTuyen(3, &thay);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    EXPECT_EQ(thay.soMuc, 8);
    EXPECT_EQ(thay.chonLucMo, 0); // route 1 preselected
    ASSERT_EQ(ui_.dialogs(), std::vector<int>{102});

    const Str dong = host().commandLine().text();
    // cs first reads the station record of the default route.
    const Str mong = Str("\nDữ liệu không có (luudulieuquacad) trong cad. Please create it first!");
    EXPECT_EQ(dong.find(mong), 0);
    const Str sau = Str("\nDữ liệu không có (luudulieuquacad) trong cad. Please create it first!"
                        "\nĐã tạo cơ sở dữ liệu mới (luudulieuquacad) cho tuyến đường hiện hành 3"
                        "\nDữ liệu không có (luudulieuquacad2) trong cad. Please create it first!"
                        "\nĐã tạo cơ sở dữ liệu mới (luudulieuquacad2) cho tuyến đường hiện hành 3");
    EXPECT_EQ(dong.right(sau.length()), sau);
    EXPECT_NE(dong.find(Str("\nLayer LVRDUONGKHUNGTDT3 is created.")), -1);

    ASSERT_TRUE(tuDien("TUYEN13"));
    ASSERT_TRUE(tuDien("TUYEN23"));
    EXPECT_EQ(tuDien("TUYEN13")->numEntries(), 1);
    EXPECT_EQ(tuDien("TUYEN23")->numEntries(), 1);
    EXPECT_TRUE(banGhiDau<luudulieuquacad>("TUYEN13"));
    EXPECT_TRUE(banGhiDau<luudulieuquacad2>("TUYEN23"));
    EXPECT_EQ(layCDocData().tuyenhientai, 3);
    EXPECT_EQ(layCDocData().canchontuyen, 0);
    EXPECT_EQ(layCData().tenlayer[kLopDuongKhungTd], Str("LVRDUONGKHUNGTDT3"));

    // A later pattern-A command asks nothing more (msstn here without its feature).
    datTinhNang("hthotroluachotuden", "OnTracngangTinhmucsosanh", nullptr);
    host().commandLine().clear();
    ASSERT_EQ(host().commands().run(Str("msstn")), Status::Ok);
    EXPECT_EQ(ui_.dialogs().size(), 1u);
    EXPECT_EQ(host().commandLine().text(), Str("\nLệnh msstn chưa có trong bản này."));
}

TEST_F(PlugIn, PatternsWriteBackOnlyWhereTheySay) {
    chonTuyen(1);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    ASSERT_TRUE(banGhiDau<luudulieuquacad>("TUYEN11"));

    int lanGoi = 0;
    int hien = -9, chon = -9;
    datTinhNang("httracngangthongso", "vetracngang_tn", [&](const DongLenh& d) {
        ++lanGoi;
        hien = d.hienthongso;
        chon = d.chondiembatdau;
        layCDocData().tylengang = 500 + lanGoi;
    });
    // atn: pattern B, no write-back.
    ASSERT_EQ(host().commands().run(Str("atn")), Status::Ok);
    EXPECT_EQ(hien, 0);
    EXPECT_EQ(chon, 0);
    EXPECT_EQ(banGhiDau<luudulieuquacad>("TUYEN11")->tylengang, 200);
    // tstn: pattern A, written back.
    ASSERT_EQ(host().commands().run(Str("tstn")), Status::Ok);
    EXPECT_EQ(hien, 1);
    EXPECT_EQ(chon, 0);
    EXPECT_EQ(banGhiDau<luudulieuquacad>("TUYEN11")->tylengang, 502);
    // Pattern C asks for no route and writes nothing.
    int lanC = 0;
    datTinhNang("httracngangthongso", "savequavemorika2014", [&](const DongLenh&) { ++lanC; });
    ASSERT_EQ(host().commands().run(Str("szq")), Status::Ok);
    EXPECT_EQ(lanC, 1);
    EXPECT_EQ(ui_.dialogs().size(), 1u);
}

TEST_F(PlugIn, CancelledFirstDialogNeverOverwritesTheStoredDesign) {
    // msstn stands for any pattern-A command: its own dialog is not counted.
    datTinhNang("hthotroluachotuden", "OnTracngangTinhmucsosanh", nullptr);
    // Route 1 holds a design.
    chonTuyen(1);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    layCDocData().sotracngang = 2;
    layCDocData().tenmatcat[1] = Str("C1");
    layCDocData().tenmatcat[2] = Str("C2"); // a station with nothing entered would be no station
    layCData().maxghichu = 4000;
    ASSERT_EQ(host().commands().run(Str("msstn")), Status::Ok);
    ASSERT_EQ(banGhiDau<luudulieuquacad>("TUYEN11")->sotracngang, 2);

    // The drawing saved and opened again: its records start afresh.
    const std::string tep = thuMucTam() + "/huy.dxf";
    ASSERT_EQ(writeDxf(*workingDatabase(), Str(tep)), Status::Ok);
    host().closeDocument(*currentDocument());
    ASSERT_TRUE(host().openDocument(Str(tep)));

    // First command: the route dialog is cancelled.
    chonTuyen(0);
    ASSERT_EQ(host().commands().run(Str("msstn")), Status::Ok);
    EXPECT_EQ(layCDocData().canchontuyen, 1);
    EXPECT_EQ(layCDocData().sotracngang, 0);
    ASSERT_TRUE(banGhiDau<luudulieuquacad>("TUYEN11"));
    EXPECT_EQ(banGhiDau<luudulieuquacad>("TUYEN11")->sotracngang, 2);
    EXPECT_EQ(banGhiDau<luudulieuquacad>("TUYEN11")->tenmatcat[1], Str("C1"));
    EXPECT_EQ(banGhiDau<luudulieuquacad2>("TUYEN21")->maxghichu, 4000);

    // cs cancelled after reading the station record alone: still nothing written.
    chonTuyen(0);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    EXPECT_EQ(layCDocData().sotracngang, 2);
    layCData().maxghichu = 100;
    ASSERT_EQ(host().commands().run(Str("td")), Status::Ok); // asks again: unanswered, cancelled
    // The route dialog cancelled ends the command: the profile's own dialog never shows.
    EXPECT_EQ(ui_.dialogs().size(), 4u);
    EXPECT_EQ(banGhiDau<luudulieuquacad2>("TUYEN21")->maxghichu, 4000);

    // Unload in that state writes nothing either.
    ASSERT_EQ(host().unloadApplication(Str("lumviraarx")), Status::Ok);
    auto* proxy = tuDien("TUYEN21");
    ASSERT_TRUE(proxy);
    EXPECT_EQ(host().commandLine().text().find(Str("Chưa tạo")), -1);
}

// A drawing saved with a route and its sections, then opened again: a report
// or a save is not made from the empty records of the reopened drawing; the
// route is asked for first, as for every command on the route's data.
TEST_F(PlugIn, ReopenedDrawingIsNotReportedOrSavedFromEmptyRecords) {
    datTinhNang("hthotroluachotuden", "OnTracngangTinhmucsosanh", nullptr);
    chonTuyen(1);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    layCDocData().sotracngang = 2;
    layCDocData().tenmatcat[1] = Str("C1");
    layCDocData().tenmatcat[2] = Str("C2");
    ASSERT_EQ(host().commands().run(Str("msstn")), Status::Ok);
    const std::string tep = thuMucTam() + "/molai.dxf";
    ASSERT_EQ(writeDxf(*workingDatabase(), Str(tep)), Status::Ok);
    host().closeDocument(*currentDocument());
    ASSERT_TRUE(host().openDocument(Str(tep)));

    int luu = -1, bang = -1;
    datTinhNang("httracngangthongso", "savequavemorika2014", [&](const DongLenh&) { luu = layCDocData().sotracngang; });
    datTinhNang("hthotroluachotuden", "OnTracngangXuatmotbangkhoiluong",
                [&](const DongLenh&) { bang = layCDocData().sotracngang; });
    const std::size_t truoc = ui_.dialogs().size();
    // The route dialog cancelled: no file is written.
    chonTuyen(0);
    ASSERT_EQ(host().commands().run(Str("szq")), Status::Ok);
    EXPECT_EQ(luu, -1);
    EXPECT_EQ(ui_.dialogs().size(), truoc + 1);
    EXPECT_EQ(ui_.dialogs().back(), htthaydoituyenthietke::IDD);
    EXPECT_EQ(layCDocData().canchontuyen, 1);
    // Confirmed: the report reads the stored sections.
    chonTuyen(1);
    ASSERT_EQ(host().commands().run(Str("bkl")), Status::Ok);
    EXPECT_EQ(bang, 2);
    EXPECT_EQ(layCDocData().canchontuyen, 0);
    // From then on nothing more is asked.
    ASSERT_EQ(host().commands().run(Str("szq")), Status::Ok);
    EXPECT_EQ(luu, 2);
    EXPECT_EQ(ui_.dialogs().size(), truoc + 2);
    // The about boxes read no route: they ask for none.
    host().closeDocument(*currentDocument());
    ASSERT_TRUE(host().openDocument(Str(tep)));
    datTinhNang("htgioithieuchuongtrinh", "thongtinvechuongtrinh", [](const DongLenh&) {});
    ASSERT_EQ(host().commands().run(Str("ttct")), Status::Ok);
    EXPECT_EQ(ui_.dialogs().size(), truoc + 2);
    datTinhNang("htgioithieuchuongtrinh", "thongtinvechuongtrinh", {});
}

// A cancelled route dialog on a drawing whose records were never read ends
// the command before its feature: nothing is asked of the user that would
// then be thrown away, nothing drawn from default records.
TEST_F(PlugIn, CancelledRouteDialogEndsTheCommandBeforeItsFeature) {
    struct Ca {
        const char* lenh;
        const char* lop;
        const char* phuongThuc;
    };
    const Ca cac[] = {
        {"ttn", "htF3F4nhapsuatracngang", "taotracngangmoiF3"}, // pattern A
        {"atn", "httracngangthongso", "vetracngang_tn"},        // pattern B
        {"opzq", "httracngangthongso", "Openfilevemorika2014"}, // open and draw
        {"szq", "httracngangthongso", "savequavemorika2014"},   // pattern C on the records
        {"bkl", "hthotroluachotuden", "OnTracngangXuatmotbangkhoiluong"},
    };
    for (const Ca& ca : cac) {
        SCOPED_TRACE(ca.lenh);
        int lan = 0;
        datTinhNang(ca.lop, ca.phuongThuc, [&lan](const DongLenh&) { ++lan; });
        chonTuyen(0);
        ASSERT_EQ(host().commands().run(Str(ca.lenh)), Status::Ok);
        EXPECT_EQ(lan, 0);
        EXPECT_EQ(ui_.dialogs().back(), htthaydoituyenthietke::IDD);
        EXPECT_EQ(layCDocData().canchontuyen, 1);
        datTinhNang(ca.lop, ca.phuongThuc, {});
    }
    EXPECT_FALSE(tuDien("TUYEN11"));
    // Confirmed, the command runs.
    int lan = 0;
    datTinhNang("htF3F4nhapsuatracngang", "taotracngangmoiF3", [&lan](const DongLenh&) { ++lan; });
    chonTuyen(1);
    ASSERT_EQ(host().commands().run(Str("ttn")), Status::Ok);
    EXPECT_EQ(lan, 1);
}

// opzq with a project file that cannot be read says so and ends: no sheet,
// profile or plan dialog, no start point asked for.
TEST_F(PlugIn, OpzqEndsWhenItsProjectCannotBeRead) {
    int ve = 0;
    datTinhNang("httracngangthongso", "vetracngang_tn", [&ve](const DongLenh&) { ++ve; });
    chonTuyen(1);
    const std::string thieu = thuMucTam() + "/khongco.lvr";
    std::filesystem::remove(thieu);
    ui_.answerFile(Str(thieu));
    ASSERT_EQ(host().commands().run(Str("opzq")), Status::Ok);
    EXPECT_EQ(ve, 0);
    EXPECT_EQ(ui_.dialogs(), std::vector<int>{htthaydoituyenthietke::IDD});
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].find(Str(thieu)), -1) << ui_.messages()[0].toUtf8();
    // The file dialog cancelled: nothing to draw either.
    ASSERT_EQ(host().commands().run(Str("opzq")), Status::Ok);
    EXPECT_EQ(ve, 0);
    EXPECT_EQ(ui_.dialogs().size(), 1u);
}

TEST_F(PlugIn, AFeatureThatSwitchesRouteKeepsEachRouteItsOwnData) {
    chonTuyen(1);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    chonTuyen(2);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    layCDocData().tenmatcat[1] = Str("route 2");
    ASSERT_EQ(host().commands().run(Str("msstn")), Status::Ok);
    chonTuyen(1);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    ASSERT_TRUE(layCDocData().tenmatcat[1].isEmpty());

    // The erase dialog makes route 2 current without reading it.
    datTinhNang("htxoacachangmuc", "choncachangmucdexoa", [](const DongLenh&) {
        layCDocData().tenmatcat[1] = Str("route 1 edited");
        layCDocData().tuyenhientai = 2;
    });
    ASSERT_EQ(host().commands().run(Str("xoa")), Status::Ok);
    EXPECT_EQ(banGhiDau<luudulieuquacad>("TUYEN11")->tenmatcat[1], Str("route 1 edited"));
    EXPECT_EQ(banGhiDau<luudulieuquacad>("TUYEN12")->tenmatcat[1], Str("route 2"));
    EXPECT_EQ(layCDocData().tuyenhientai, 2);
    EXPECT_EQ(layCDocData().tenmatcat[1], Str("route 2"));
}

TEST_F(PlugIn, StoredRecordOperationsAtTheirEdges) {
    htthaydoituyenthietke ql;
    CDocData& doc = layCDocData();
    // Route 0 and 9 select no key.
    for (int tuyen : {0, 9}) {
        doc.tuyenhientai = tuyen;
        doc.canchontuyen = 0;
        host().commandLine().clear();
        EXPECT_EQ(ql.docMyObjects(), htthaydoituyenthietke::KetQuaDoc::KhongCo);
        EXPECT_EQ(ql.docMyObjects2(), htthaydoituyenthietke::KetQuaDoc::KhongCo);
        EXPECT_FALSE(ql.ghiMyObjects());
        EXPECT_FALSE(ql.ghiMyObjects2());
        ql.taomoiMyObjects();
        ql.taomoiMyObjects2();
        EXPECT_EQ(host().commandLine().text(),
                  Str("\nDữ liệu không có (luudulieuquacad) trong cad. Please create it first!"
                      "\nDữ liệu không có (luudulieuquacad2) trong cad. Please create it first!"
                      "\nChưa tạo dự liệu (luudulieuquacad) ban đầu cho cad. Please create it first!"
                      "\nChưa tạo dự liệu (luudulieuquacad2) ban đầu cho cad. Please create it first!"))
            << tuyen;
    }
    doc.tuyenhientai = 1;
    // Two entries, and a foreign object among them that is no record.
    doc.tenmatcat[1] = Str("A");
    ql.taomoiMyObjects();
    doc.tenmatcat[1] = Str("B");
    ql.taomoiMyObjects();
    Dictionary* td = tuDien("TUYEN11");
    ASSERT_TRUE(td);
    {
        Dictionary* mo = nullptr;
        ASSERT_EQ(workingDatabase()->openAs(td->objectId(), OpenMode::Write, mo), Status::Ok);
        ASSERT_EQ(mo->setAt(Str("*X"), std::make_unique<Dictionary>()), Status::Ok);
        EXPECT_EQ(mo->close(), lv::cad::Status::Ok);
    }
    EXPECT_EQ(td->numEntries(), 3);
    host().commandLine().clear();
    doc.tenmatcat[1] = Str("C");
    EXPECT_EQ(ql.docMyObjects(), htthaydoituyenthietke::KetQuaDoc::DaDoc);
    EXPECT_EQ(doc.tenmatcat[1], Str("B"));              // the last record wins
    EXPECT_EQ(host().commandLine().lines().size(), 3u); // two read messages

    doc.tenmatcat[1] = Str("D");
    EXPECT_TRUE(ql.ghiMyObjects());
    for (const auto& [khoa, id] : td->entries())
        if (auto* r = workingDatabase()->peekAs<luudulieuquacad>(id)) {
            EXPECT_EQ(r->tenmatcat[1], Str("D")) << khoa.toUtf8();
        }
    EXPECT_TRUE(workingDatabase()->openObjects().empty());

    // The band line is cut to what the 16-bit field holds.
    CData& data = layCData();
    ql.taomoiMyObjects2();
    data.maxghichu = 60000;
    EXPECT_TRUE(ql.ghiMyObjects2());
    EXPECT_EQ(data.maxghichu, 32767);
    EXPECT_EQ(banGhiDau<luudulieuquacad2>("TUYEN21")->maxghichu, 32767);
    data.maxghichu = 30000;
    EXPECT_TRUE(ql.ghiMyObjects2());
    EXPECT_EQ(banGhiDau<luudulieuquacad2>("TUYEN21")->maxghichu, 30000);
}

TEST_F(PlugIn, EveryStoredValueSurvivesTheDrawingFile) {
    chonTuyen(2);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    CDocData& doc = layCDocData();
    CData& data = layCData();
    doc.sotracngang = 3;
    for (int i = 1; i <= 749; ++i) {
        doc.tenmatcat[i] = Str("C") + lv::format("%d", i);
        doc.tunhien[i] = Str("-2.560 \t2.560\r\n0.000 \t3.564\r\n");
        doc.bankinhr[i] = 0.1f * static_cast<float>(i);
        doc.cong_sodot[i] = 70000 + i;
        doc.congngang[i] = i % 2;
    }
    doc.tdaodapmd = Str("Đào ^ đắp");
    doc.caotranggiay = 123.456789012345;
    data.dc_ten[0] = Str("Đ0");
    data.khoangcachcoc = 20.1f;
    data.caodotk[750] = -3.25f;
    doc.vekyhieu[2] = 0;
    ASSERT_EQ(host().commands().run(Str("msstn")), Status::Ok);

    const std::string tep = thuMucTam() + "/tuyen2.dxf";
    Str loi;
    ASSERT_EQ(writeDxf(*workingDatabase(), Str(tep), &loi), Status::Ok) << loi.toUtf8();
    const auto kiem = lvtest::auditDxf(tep);
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;

    // The records of the closed drawing go with it.
    host().closeDocument(*currentDocument());
    ASSERT_TRUE(host().openDocument(Str(tep), &loi)) << loi.toUtf8();
    chonTuyen(2);
    ASSERT_EQ(host().commands().run(Str("cs")), Status::Ok);
    const CDocData& lai = layCDocData();
    const CData& laiData = layCData();
    EXPECT_EQ(lai.sotracngang, 3);
    for (int i : {1, 2, 3, 4, 749}) {
        EXPECT_EQ(lai.tenmatcat[i], Str("C") + lv::format("%d", i));
        EXPECT_EQ(lai.tunhien[i], Str("-2.560 \t2.560\r\n0.000 \t3.564\r\n"));
        EXPECT_EQ(lai.bankinhr[i], 0.1f * static_cast<float>(i));
        EXPECT_EQ(lai.cong_sodot[i], 70000 + i);
        EXPECT_EQ(lai.congngang[i], i % 2);
    }
    EXPECT_EQ(lai.tdaodapmd, Str("Đào ^ đắp"));
    EXPECT_EQ(lai.caotranggiay, 123.456789012345);
    EXPECT_EQ(laiData.dc_ten[0], Str("Đ0"));
    EXPECT_EQ(laiData.khoangcachcoc, 20.1f);
    EXPECT_EQ(laiData.caodotk[750], -3.25f);
    EXPECT_EQ(lai.vekyhieu[2], 0);
}
