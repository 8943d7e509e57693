/*
 * Switches the current design route and moves its data between the drawing and the records in
 * memory. thaydoituyenthietke asks for a route, and napTuyen reads its two records, each kept in a
 * dictionary of its own, creating those that do not exist. The shared records from layCDocData and
 * layCData hold one route at a time, and tuyenhientai says which. canchontuyen guards the way
 * back: a failed load sets it and the write methods then refuse, so a route must load successfully
 * before anything is written.
 */
#include "htthaydoituyenthietke.h"

#include <memory>

#include "banghi.h"
#include "cad/database.h"
#include "cad/dictionary.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/opened.h"
#include "cad/proxy.h"
#include "cad/tables.h"
#include "cad/types.h"
#include "formwindow.h"
#include "httracngangthongso.h"
#include "lopluutru.h"
#include "luudulieuquacad.h"
#include "luudulieuquacad2.h"
#include "tdhtsuaduongcongnam.h"

namespace {

using lv::Str;
using lv::cad::Database;
using lv::cad::DbObject;
using lv::cad::Dictionary;
using lv::cad::DictionaryIterator;
using lv::cad::ObjectId;
using lv::cad::Opened;
using lv::cad::OpenMode;
using lv::cad::Status;

// Used both in the dialog template and as the first value of loinhacchontuyen, which the data
// exchange puts into the same control.
const char* const kLoiNhac = "Choïn tuyeán ñöôøng thieát keá";

lv::ui::DialogTemplate mauHopThoai() {
    using lv::ui::ControlKind;
    namespace cs = lv::ui::cs;
    return kertavo::dialogTemplate(
        htthaydoituyenthietke::IDD, Str("KHAI BAO THAY DOI THIET KE TUYEN"), Str("VNI-Helve"), 186, 47,
        {
            {1, ControlKind::Button, Str("OK"), 40, 23, 50, 14, cs::DefaultButton},
            {2, ControlKind::Button, Str("Cancel"), 98, 23, 50, 14, 0},
            {htthaydoituyenthietke::IDC_LOINHAC, ControlKind::Static, Str(kLoiNhac), 5, 4, 88, 8, 0},
            {htthaydoituyenthietke::IDC_COMBO_TUYEN, ControlKind::Combo, Str(), 98, 4, 81, 84,
             cs::Sort | cs::VScroll | cs::Border},
        });
}

// Patterns take the class name first and the route number second; some name only the class.
Str thongBao(const char16_t* mau, const char* tenLop, int tuyen) { return lv::format(mau, Str(tenLop), tuyen); }

// The route dictionary under key, opened in mode; empty when the drawing has
// none (or something else stands under the key).
Opened<Dictionary> moTuDienTuyen(const Str& khoa, OpenMode mode) {
    Database* db = lv::cad::workingDatabase();
    // An empty key is what khoaTram and khoaThongSo give for a route outside 1 to 8, so such a
    // route stops here.
    if (!db || khoa.isEmpty()) return {};
    ObjectId id;
    {
        // The outer dictionary is held only within this block, so it is released before the
        // route's own dictionary is opened.
        Opened<Dictionary> nod(*db, db->namedObjectsDictionaryId(), mode);
        if (!nod || nod->getAt(khoa, id) != Status::Ok) return {};
    }
    return Opened<Dictionary>(*db, id, mode);
}

// Reading: every entry of the class is copied over the record in turn, so the
// last one wins. Entries of another class (other applications' objects) are
// no records and are passed over; a record of the class that the host kept as
// a proxy (a newer version's, one read before the plug-in was loaded, or a
// damaged one) makes the route unreadable. A dictionary left without a record
// of the class (its records erased by another program) holds no record: the
// route has none, as when the dictionary is gone, and the records in memory,
// which are no route's own, are never taken for its.
template <class O, class Chep>
htthaydoituyenthietke::KetQuaDoc docBanGhi(const Str& khoa, const char* tenLop, int tuyen, Chep chep) {
    using K = htthaydoituyenthietke::KetQuaDoc;
    // Shared by the two ways of having no record: no dictionary under the key, and a dictionary in
    // which nothing of the class was found.
    const auto khongCo = [&] {
        lv::cad::commandLine().print(
            thongBao(u"\nDữ liệu không có (%s) trong cad. Please create it first!", tenLop, tuyen));
        return K::KhongCo;
    };
    const Opened<Dictionary> tuDien = moTuDienTuyen(khoa, OpenMode::Read);
    if (!tuDien) return khongCo();
    K kq = K::DaDoc;
    // kq starts as DaDoc, so it cannot tell by itself whether a record was really copied; this
    // flag does.
    bool daDoc = false;
    for (DictionaryIterator it(*tuDien); !it.done(); it.next()) {
        DbObject* mo = nullptr;
        if (it.getObject(mo, OpenMode::Read) != Status::Ok) continue;
        // Takes over the opened entry, so it is closed at the end of each turn, whichever branch
        // is taken.
        const Opened<DbObject> obj(mo);
        if (const O* banGhi = O::cast(obj.get())) {
            banGhi->assertReadEnabled();
            chep(*banGhi);
            daDoc = true;
            lv::cad::commandLine().print(
                thongBao(u"\nĐã đọc cơ sở dữ liệu (%s) cho tuyến đường hiện hành %d", tenLop, tuyen));
        } else if (const auto* p = lv::cad::cast<lv::cad::ProxyObject>(obj.get());
                   p && p->info.className == Str(tenLop) && kq == K::DaDoc) {
            // Reached only while kq is still DaDoc, so the first unreadable proxy settles the
            // reason and later ones do not change it.
            switch (luutru::lyDoKhongDoc<O>(*p)) {
                case luutru::KhongDoc::PhienBanMoi: kq = K::PhienBanMoi; break;
                case luutru::KhongDoc::ChuaNap: kq = K::ChuaNap; break;
                case luutru::KhongDoc::Hong: kq = K::Hong; break;
            }
        }
    }
    // Only foreign entries give KhongCo. One good record beside a damaged proxy gives Hong,
    // although the good one has been copied into memory by then.
    return kq == K::DaDoc && !daDoc ? khongCo() : kq;
}

// Called for results other than DaDoc and KhongCo. ChuaNap returns early with its own advice, to
// open the drawing again; the other reasons share the closing sentence that the stored data is
// kept and the route's commands do not run.
Str loiKhongDoc(htthaydoituyenthietke::KetQuaDoc kq, const char* tenLop, int tuyen) {
    using K = htthaydoituyenthietke::KetQuaDoc;
    if (kq == K::ChuaNap)
        return thongBao(u"Dữ liệu (%s) của tuyến đường %d được đọc khi chương trình chưa được nạp nên chưa dùng "
                        u"được; hãy mở lại bản vẽ khi chương trình đã nạp.",
                        tenLop, tuyen);
    const Str vi =
        kq == K::PhienBanMoi
            ? thongBao(u"Dữ liệu (%s) của tuyến đường %d lưu trong bản vẽ do phiên bản mới hơn của "
                       u"chương trình tạo ra, bản này không đọc được.",
                       tenLop, tuyen)
            : thongBao(u"Dữ liệu (%s) của tuyến đường %d lưu trong bản vẽ bị hỏng, không đọc được.", tenLop, tuyen);
    return vi + Str("\nDữ liệu ấy vẫn giữ nguyên trong bản vẽ; các lệnh dùng dữ liệu của tuyến này không thực hiện, "
                    "để không xuất ra hay ghi đè số liệu rỗng.");
}

// The plan's chainage range is no field of the stored route record: it rides
// on that record as extended data, so a drawing saved and opened again holds
// the range its last plan was drawn over. A route that never had a plan
// carries none.
const char16_t* const kPhamViBinhDo = u"PHAMVIBINHDO";

void ghiPhamViBinhDo(luudulieuquacad2& o, const CData& data) {
    const Str ungDung(kPhamViBinhDo);
    const lv::cad::ValueList co = o.xData(ungDung);
    // A route without a range gets no extended data. Once some is stored, a range reset to 0 and 0
    // is still written, so the old range does not come back at the next load.
    if (data.lytrinhbatdau == 0 && data.lytrinhketthuc == 0 && co.empty()) return;
    // Unchanged, as the range is kept (another writer may have printed it shorter).
    if (co.size() == 3 && co[1].code == lv::cad::code::XReal && co[2].code == lv::cad::code::XReal &&
        static_cast<float>(co[1].number()) == data.lytrinhbatdau &&
        static_cast<float>(co[2].number()) == data.lytrinhketthuc)
        return;
    if (Database* db = o.database()) (void)db->regApp(ungDung); // refused only for an empty name
    // The order is a contract with docPhamViBinhDo: the application name at 0, the start at 1 and
    // the end at 2.
    lv::cad::ValueList ds;
    ds.emplace_back(lv::cad::code::XAppName, ungDung);
    ds.emplace_back(lv::cad::code::XReal, static_cast<double>(data.lytrinhbatdau));
    ds.emplace_back(lv::cad::code::XReal, static_cast<double>(data.lytrinhketthuc));
    // The record is open for write: the write-back cannot be refused here.
    (void)o.setXData(std::move(ds));
}

void docPhamViBinhDo(const luudulieuquacad2& o, CData& data) {
    const lv::cad::ValueList ds = o.xData(Str(kPhamViBinhDo));
    if (ds.size() < 3) return;
    // The values were widened from float when written, so narrowing them returns the same numbers.
    data.lytrinhbatdau = static_cast<float>(ds[1].number());
    data.lytrinhketthuc = static_cast<float>(ds[2].number());
}

// Updates records that already exist and creates none. Entries that do not cast to the class,
// unreadable proxies among them, are left as they are. The result says whether the route's
// dictionary could be opened, not how many records were written.
template <class O, class Chep>
bool ghiBanGhi(const Str& khoa, const char* tenLop, int tuyen, Chep chep) {
    const Opened<Dictionary> tuDien = moTuDienTuyen(khoa, OpenMode::Write);
    if (!tuDien) {
        lv::cad::commandLine().print(
            thongBao(u"\nChưa tạo dự liệu (%s) ban đầu cho cad. Please create it first!", tenLop, tuyen));
        return false;
    }
    for (DictionaryIterator it(*tuDien); !it.done(); it.next()) {
        DbObject* mo = nullptr;
        if (it.getObject(mo, OpenMode::Write) != Status::Ok) continue;
        const Opened<DbObject> obj(mo);
        if (O* banGhi = O::cast(obj.get())) {
            banGhi->assertWriteEnabled();
            chep(*banGhi);
        }
    }
    return true;
}

template <class O, class Chep>
void taoBanGhi(const Str& khoa, const char* khoaMuc, const char* tenLop, int tuyen, Chep chep) {
    Database* db = lv::cad::workingDatabase();
    if (!db || khoa.isEmpty()) return;
    Opened<Dictionary> nod(*db, db->namedObjectsDictionaryId(), OpenMode::Write);
    if (!nod) return;
    Opened<Dictionary> tuDien;
    ObjectId id;
    // KeyNotFound makes a new dictionary, and Ok reuses the existing one, which covers a
    // dictionary that has lost its record. With any other status tuDien stays empty and the
    // function leaves.
    const Status s = nod->getAt(khoa, id);
    // A dictionary that cannot be opened leaves the holder empty: nothing is made.
    if (s == Status::KeyNotFound) {
        if (nod->setAt(khoa, std::make_unique<Dictionary>(), &id) == Status::Ok)
            tuDien = Opened<Dictionary>(*db, id, OpenMode::Write);
    } else if (s == Status::Ok) {
        tuDien = Opened<Dictionary>(*db, id, OpenMode::Write);
    }
    nod.close();
    if (!tuDien) return;

    auto banGhi = std::make_unique<O>();
    banGhi->assertWriteEnabled();
    chep(*banGhi);
    // The dictionary takes ownership of the record here, so banGhi must not be used afterwards.
    const Status them = tuDien->setAt(Str(khoaMuc), std::move(banGhi));
    tuDien.close();
    if (them == Status::Ok)
        lv::cad::commandLine().print(
            thongBao(u"\nĐã tạo cơ sở dữ liệu mới (%s) cho tuyến đường hiện hành %d", tenLop, tuyen));
}

} // namespace

htthaydoituyenthietke::htthaydoituyenthietke() : lv::ui::Dialog(mauHopThoai()), loinhacchontuyen(kLoiNhac) {
    on(IDC_COMBO_TUYEN, lv::ui::Notify::SelEndOk, [this] { OnSelendokComboTuyenduonghienhanh(); });
}

// Key of the dictionary holding the route's first record: route 3 gives "TUYEN13", and its second
// record lies under "TUYEN23". A number outside 1 to 8 gives an empty key, which the dictionary
// helpers refuse.
Str htthaydoituyenthietke::khoaTram(int tuyen) {
    return (tuyen >= 1 && tuyen <= 8) ? lv::format("TUYEN1%d", tuyen) : Str();
}

Str htthaydoituyenthietke::khoaThongSo(int tuyen) {
    return (tuyen >= 1 && tuyen <= 8) ? lv::format("TUYEN2%d", tuyen) : Str();
}

void htthaydoituyenthietke::doDataExchange(lv::ui::DataExchange& dx) {
    dx.control(IDC_COMBO_TUYEN, combotuyenduonghienhanh);
    dx.text(IDC_LOINHAC, loinhacchontuyen);
}

bool htthaydoituyenthietke::onInitDialog() {
    // Must come first: the combo pointer is bound through doDataExchange and is used without a
    // check right below.
    lv::ui::Dialog::onInitDialog();
    // Position i stands for route i + 1; the preselection below and the selection handler both
    // count on this.
    for (int i = 0; i < 8; ++i) combotuyenduonghienhanh->insertString(i, lv::format(u"Tuyeán ñöôøng thöù %d", i + 1));
    if (tuyenduonghienhanh >= 1 && tuyenduonghienhanh <= 8) combotuyenduonghienhanh->setCurSel(tuyenduonghienhanh - 1);
    updateData(false);
    return true;
}

void htthaydoituyenthietke::OnSelendokComboTuyenduonghienhanh() {
    updateData(true);
    const int chon = combotuyenduonghienhanh ? combotuyenduonghienhanh->curSel() : -1;
    // With nothing selected curSel is -1, and the route chosen before is kept.
    if (chon >= 0 && chon <= 7) tuyenduonghienhanh = chon + 1;
    updateData(false);
}

bool htthaydoituyenthietke::thaydoituyenthietke() {
    tuyenduonghienhanh = layCDocData().tuyenhientai;
    mokhoatatcacacplyer();
    loinhacchontuyen = Str(kLoiNhac);
    // Cancelling leaves the current route and the records in memory as they were; only the layers
    // have been unlocked by then.
    if (doModal() != lv::ui::IdOk) return false;
    return napTuyen(tuyenduonghienhanh);
}

bool htthaydoituyenthietke::napTuyen(int tuyen) {
    CDocData& doc = layCDocData();
    // Set before any reading, because the read and create methods take the route number from here
    // and not as a parameter.
    doc.tuyenhientai = tuyen;
    {
        tdhtsuaduongcongnam duongCong;
        duongCong.taolayerchobanve();
        duongCong.taocacthongsobandauchobanve();
    }
    loiDoc = Str();
    using K = KetQuaDoc;
    // A missing record is created and counts as success. Any other result than DaDoc fills loiDoc,
    // and an empty loiDoc is what lets the load go on.
    const auto doc1 = [&](KetQuaDoc kq, const char* tenLop, auto taoMoi) {
        if (kq == K::KhongCo) taoMoi();
        else if (kq != K::DaDoc) loiDoc = loiKhongDoc(kq, tenLop, tuyen);
        return loiDoc.isEmpty();
    };
    // The second record is tried only when the first succeeded, so loiDoc keeps the first reason.
    // If the first is Hong, the second is neither read nor created.
    if (!doc1(docMyObjects(), "luudulieuquacad", [this] { taomoiMyObjects(); }) ||
        !doc1(docMyObjects2(), "luudulieuquacad2", [this] { taomoiMyObjects2(); })) {
        // tuyenhientai already names the new route while memory may still hold another one's data,
        // so write-backs are blocked until a load succeeds.
        doc.canchontuyen = 1;
        return false;
    }
    // The records in memory now are the route's own: write-backs may go ahead.
    doc.canchontuyen = 0;
    return true;
}

void htthaydoituyenthietke::mokhoatatcacacplyer() {
    Database* db = lv::cad::workingDatabase();
    if (!db) return;
    auto& dong = lv::cad::commandLine();
    const Opened<lv::cad::SymbolTable> bang(*db, db->layerTableId(), OpenMode::Read);
    if (!bang) {
        dong.printf(u"Cannot open layer table %s", Str(lv::cad::statusText(bang.status())));
        return;
    }
    for (const ObjectId id : bang->recordIds()) {
        // Looks at the layer without opening it, so an erased one is passed over silently and does
        // not lead to an error message.
        const DbObject* xem = db->peek(id);
        if (!xem) {
            dong.printf(u"Cannot get layer %s", Str(lv::cad::statusText(Status::UnknownHandle)));
            continue;
        }
        if (xem->isErased()) continue;
        DbObject* mo = nullptr;
        const Status s = db->open(id, OpenMode::Write, mo);
        // One layer that cannot be opened is reported and skipped; the rest are still unlocked.
        if (s != Status::Ok) {
            dong.printf(u"Cannot open layer %s", Str(lv::cad::statusText(s)));
            continue;
        }
        const Opened<DbObject> obj(mo);
        if (auto* lop = lv::cad::cast<lv::cad::LayerRecord>(obj.get())) {
            lop->isLocked = false;
        } else {
            dong.printf(u"Cannot open layer %s", Str(lv::cad::statusText(Status::NotThatKindOfClass)));
        }
    }
}

htthaydoituyenthietke::KetQuaDoc htthaydoituyenthietke::docMyObjects() {
    CDocData& doc = layCDocData();
    const int tuyen = doc.tuyenhientai;
    return docBanGhi<luudulieuquacad>(khoaTram(tuyen), "luudulieuquacad", tuyen,
                                      [&](const luudulieuquacad& o) { o.chepVaoBanGhi(doc); });
}

htthaydoituyenthietke::KetQuaDoc htthaydoituyenthietke::docMyObjects2() {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    const int tuyen = doc.tuyenhientai;
    // Both are dropped before the read, even if no record turns up, so nothing from the route
    // loaded before stays in them.
    data.khungtracngang.reset();
    data.khungdaghi.reset();
    return docBanGhi<luudulieuquacad2>(khoaThongSo(tuyen), "luudulieuquacad2", tuyen, [&](const luudulieuquacad2& o) {
        o.chepVaoBanGhi(doc, data);
        docPhamViBinhDo(o, data);
        docKhungTracNgang(o);
    });
}

void htthaydoituyenthietke::taomoiMyObjects() {
    CDocData& doc = layCDocData();
    const int tuyen = doc.tuyenhientai;
    // Runs on the record in memory before it is copied, so the stored record and memory start out
    // the same.
    luudulieuquacad::capmatramtuyenmoi(doc);
    taoBanGhi<luudulieuquacad>(khoaTram(tuyen), "*M", "luudulieuquacad", tuyen,
                               [&](luudulieuquacad& o) { o.chepTuBanGhi(doc); });
}

void htthaydoituyenthietke::taomoiMyObjects2() {
    const CDocData& doc = layCDocData();
    const CData& data = layCData();
    const int tuyen = doc.tuyenhientai;
    // No defaults are set here: the new route's record is filled from the settings in memory at
    // this moment.
    taoBanGhi<luudulieuquacad2>(khoaThongSo(tuyen), "*N", "luudulieuquacad2", tuyen,
                                [&](luudulieuquacad2& o) { o.chepTuBanGhi(doc, data); });
}

// Records that were never read from the drawing (no route confirmed since the
// drawing was opened) hold defaults: they are never written over a route's
// stored design.
bool htthaydoituyenthietke::ghiMyObjects() {
    const CDocData& doc = layCDocData();
    if (doc.canchontuyen != 0) return false;
    const int tuyen = doc.tuyenhientai;
    return ghiBanGhi<luudulieuquacad>(khoaTram(tuyen), "luudulieuquacad", tuyen,
                                      [&](luudulieuquacad& o) { o.chepTuBanGhi(doc); });
}

bool htthaydoituyenthietke::ghiMyObjects2() {
    const CDocData& doc = layCDocData();
    if (doc.canchontuyen != 0) return false;
    CData& data = layCData();
    const int tuyen = doc.tuyenhientai;
    return ghiBanGhi<luudulieuquacad2>(khoaThongSo(tuyen), "luudulieuquacad2", tuyen, [&](luudulieuquacad2& o) {
        // A 16-bit field cannot hold a longer line.
        if (data.maxghichu > kMaxGhiChuToiDa) data.maxghichu = kMaxGhiChuToiDa;
        // The plain fields go first; the plan range and the section frames are then written to the
        // same record while it is still open for write.
        o.chepTuBanGhi(doc, data);
        ghiPhamViBinhDo(o, data);
        ghiKhungTracNgang(o);
    });
}

// Writes only the section frames into the stored record and leaves its other fields alone, so
// other changes in memory are not saved by it. It is under the same guard as the full write-backs.
bool htthaydoituyenthietke::ghiKhungTracNgangVaoBanGhi() {
    const CDocData& doc = layCDocData();
    if (doc.canchontuyen != 0) return false;
    const int tuyen = doc.tuyenhientai;
    return ghiBanGhi<luudulieuquacad2>(khoaThongSo(tuyen), "luudulieuquacad2", tuyen,
                                       [](luudulieuquacad2& o) { ghiKhungTracNgang(o); });
}
