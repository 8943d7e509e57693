/*
 * Moves one route's record between the CDocData in memory and an object kept in the drawing.
 * Saving runs chepTuBanGhi to fill the members and writeFields to file them; loading runs
 * readFields and then chepVaoBanGhi. All four walk the one list in fields(), each with its own
 * visitor, so a field's place, filed kind and index range are set once for both directions. The
 * stations' numbers are not in that list: the two copy methods carry them as extended data on the
 * object. cungGiaTri compares single stations without copying a record back.
 */
#pragma once
// The stored copy of one route's station record inside the drawing. One member
// per stored field, in filing order; integer flags are kept as booleans.
// The class registers with the host as "luudulieuquacad" and files the version
// word 2014 followed by its fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "cad/classes.h"
#include "cad/object.h"
#include "truongluutru.h"

// The members hold values already in their stored form, so filing needs no CDocData; conversion
// happens in the copy methods. A new scalar field takes a member here and a line in fields()
// naming the member of both classes: without that line it is neither filed nor copied.
class luudulieuquacad : public lv::cad::DbObject {
public:
    // The same array shape as in CDocData, so one index means the same station on both sides; only
    // the element type may differ.
    template <class T>
    using Tram = CDocData::Tram<T>;

    // docTruong answers a higher word, 2015 say, with MakeMeProxy, and reads 2014 or lower with
    // the one list in fields(), which never sees the word. Adding, moving or retyping a field
    // therefore shifts everything behind it in records already stored.
    static constexpr std::uint32_t kCurrentVersionNumber = 2014;
    // The registered class; null until rxInit.
    static const lv::cad::ClassDesc* gpDesc;

    // Needs no arguments because the class registry's create function, and the trial read in
    // lyDoKhongDoc, build an empty object first and fill it afterwards. Members it does not set
    // stay zero or empty, so a new object has station count 0 and passes demHopLe.
    luudulieuquacad();

    // Looks the class up by name while gpDesc is null and keeps what it finds, so it can answer
    // before rxInit has run here. The result is null when no such class is registered, and
    // rxUninit makes the next call look again.
    static const lv::cad::ClassDesc* desc();
    // Goes through desc() instead of reading gpDesc directly, so the lookup by name also serves
    // objects asked for their class.
    const lv::cad::ClassDesc* isA() const override;
    // Takes a non-const pointer only; for a const object use lv::cad::cast<const luudulieuquacad>,
    // as cuaTuyenKhac does.
    static luudulieuquacad* cast(lv::cad::DbObject* obj) { return lv::cad::cast<luudulieuquacad>(obj); }
    // Registers the class; a second call with the class in place changes
    // nothing. Another class under the same name stops the host.
    static void rxInit();
    // Removes the class from the host (unload).
    static void rxUninit();

    // The object must be open for reading. A failure in the base fields or the version word
    // returns at once; one in the later fields shows only in the filer's status, taken after the
    // whole list.
    lv::cad::Status writeFields(lv::cad::Filer& filer) const override;
    // The object must be open for writing. The station count is checked only after the whole list
    // is read, so on InvalidInput the members already hold the rejected values and must not be
    // used.
    lv::cad::Status readFields(lv::cad::Filer& filer) override;

    // Copies the fields, then replaces the number list in the extended data, whose application
    // name is registered first. For 2 stations with nothing set aside the list has 13 entries: the
    // name, the next number, 2 x 3 texts, three section marks and 2 station marks.
    void chepTuBanGhi(const CDocData& doc);
    // The fields go first because the numbers are matched against the count and chainages just
    // copied into doc. When the object is in a database, doc.tuyenhientai must already name this
    // record's route: the scan of other routes skips only that one, and would otherwise take this
    // record's own numbers for another route's and withdraw them. Stations left without a number
    // get a new one.
    void chepVaoBanGhi(CDocData& doc) const;
    // The stations of a new record of the current route, a copy of the
    // records in memory (the route current before), each take a number of
    // their own: none the drawing or another route holds.
    static void capmatramtuyenmoi(CDocData& doc);
    // The station count lies in 0..749. A counted station may hold only a new
    // station's values: the desktop's F3 adds one so when nothing is typed.
    bool demHopLe() const;
    // The stored station records of the drawing's routes other than tuyen.
    static std::vector<const luudulieuquacad*> cuaTuyenKhac(const lv::cad::Database& db, int tuyen);
    // Whether stored station k holds the value station i of doc holds in every
    // entered field f for which giu(f) is true, as this record files it.
    template <class Giu>
    bool cungGiaTri(int k, const CDocData& doc, int i, Giu&& giu) const {
        // Stays true when giu turns down every field. Neither k nor i is checked here, so both
        // must be valid indexes of the station arrays.
        bool cung = true;
        lv::duan::moiTruongMatCat([&](auto t) {
            using T = decltype(t);
            // Decided at compile time, since a field missing from either class has no array to
            // name. Fields outside the Nhap group are passed over, so a difference in one of them
            // does not count.
            if constexpr (T::template coTrong<CDocData> && T::template coTrong<luudulieuquacad> &&
                          T::nhom == lv::duan::NhomTruong::Nhap) {
                // The walk over the fields cannot be broken off, so after the first difference
                // each remaining field returns here, and giu is not asked again.
                if (!cung || !giu(t)) return;
                const auto& luu = lv::duan::mangCua<T>(*this)[static_cast<std::size_t>(k)];
                std::remove_cvref_t<decltype(luu)> v{};
                // The value in memory goes through the same conversion as in chepTuBanGhi before
                // it is compared. Compared raw, a value that changes form when stored could look
                // different although saving it would change nothing.
                luutru::ChepVaoDoiTuong<luudulieuquacad>::mot(
                    luutru::kieuLuu(T::luu), lv::duan::mangCua<T>(doc)[static_cast<std::size_t>(i)], v);
                cung = v == luu;
            }
        });
        return cung;
    }

    // The stored fields, in filing order.
    template <class V>
    static void fields(V& v) {
        using luutru::Kieu;
        using O = luudulieuquacad;
        // The order of these calls is the file format. The trailing numbers count fields, not
        // values: field 6 alone covers 15.
        v(Kieu::String, &CDocData::lytrinhdautuyen, &O::lytrinhdautuyen);         // 1
        v(Kieu::Int16, &CDocData::dcnam_macdinh1, &O::dcnam_macdinh1);            // 2
        v(Kieu::Int16, &CDocData::dcnam_macdinh2, &O::dcnam_macdinh2);            // 3
        v(Kieu::String, &CDocData::dcnam_matduong, &O::dcnam_matduong);           // 4
        v(Kieu::String, &CDocData::lytrinhcuoituyen, &O::lytrinhcuoituyen);       // 5
        // Entries 1 to 15 are filed; entry 0 of the 16 is not.
        v(Kieu::Int16, &CDocData::kmchieudai, &O::kmchieudai, 1, 15);             // 6
        // Held here as float but filed as Double: widening loses nothing, and reading narrows back
        // to the same float.
        v(Kieu::Double, &CDocData::chieudaikm, &O::chieudaikm, 1, 15);            // 7
        v(Kieu::Int16, &CDocData::tylengang, &O::tylengang);                      // 8
        v(Kieu::Int16, &CDocData::tyledung, &O::tyledung);                        // 9
        v(Kieu::Int16, &CDocData::sohang, &O::sohang);                            // 10
        v(Kieu::Int16, &CDocData::socot, &O::socot);                              // 11
        v(Kieu::Int16, &CDocData::khungcaodotk, &O::khungcaodotk);                // 12
        v(Kieu::Int16, &CDocData::khungkcthietke, &O::khungkcthietke);            // 13
        v(Kieu::Int16, &CDocData::khungcaodotn, &O::khungcaodotn);                // 14
        v(Kieu::Int16, &CDocData::khungkctunhien, &O::khungkctunhien);            // 15
        v(Kieu::Int16, &CDocData::chuatren, &O::chuatren);                        // 16
        v(Kieu::Int16, &CDocData::chuaduoi, &O::chuaduoi);                        // 17
        v(Kieu::Int16, &CDocData::chuatrai, &O::chuatrai);                        // 18
        v(Kieu::Int16, &CDocData::chuaphai, &O::chuaphai);                        // 19
        v(Kieu::Double, &CDocData::caotranggiay, &O::caotranggiay);               // 20
        v(Kieu::Double, &CDocData::rongtranggiay, &O::rongtranggiay);             // 21
        v(Kieu::Double, &CDocData::caochutracngang, &O::caochutracngang);         // 22
        v(Kieu::Double, &CDocData::khoangcachtrang, &O::khoangcachtrang);         // 23
        v(Kieu::Int16, &CDocData::sotrangcot, &O::sotrangcot);                    // 24
        v(Kieu::Bool, &CDocData::kieunhapsotracngang, &O::kieunhapsotracngang);   // 25
        v(Kieu::Bool, &CDocData::kieunhapdaydu, &O::kieunhapdaydu);               // 26
        v(Kieu::Bool, &CDocData::nhaptheosodocmia, &O::nhaptheosodocmia);         // 27
        v(Kieu::Bool, &CDocData::nhaptheochenhcao, &O::nhaptheochenhcao);         // 28
        v(Kieu::Bool, &CDocData::nhaptheocaodo, &O::nhaptheocaodo);               // 29
        v(Kieu::Bool, &CDocData::nhaptheokcle, &O::nhaptheokcle);                 // 30
        v(Kieu::Bool, &CDocData::chantaluytraigannhat, &O::chantaluytraigannhat); // 31
        v(Kieu::Bool, &CDocData::chantaluyphaigannhat, &O::chantaluyphaigannhat); // 32
        v(Kieu::Bool, &CDocData::tomaubovia, &O::tomaubovia);                     // 33
        v(Kieu::Bool, &CDocData::vevlmathh, &O::vevlmathh);                       // 34
        v(Kieu::Bool, &CDocData::vedanhcap, &O::vedanhcap);                       // 35
        v(Kieu::Bool, &CDocData::vedaodapmathh, &O::vedaodapmathh);               // 36
        v(Kieu::Bool, &CDocData::vedaodapmorong, &O::vedaodapmorong);             // 37
        v(Kieu::Bool, &CDocData::vedaodapngoai, &O::vedaodapngoai);               // 38
        v(Kieu::Bool, &CDocData::vevethuuco, &O::vevethuuco);                     // 39
        v(Kieu::Bool, &CDocData::ghidaodapmdmr, &O::ghidaodapmdmr);               // 40
        v(Kieu::String, &CDocData::tdaodapmd, &O::tdaodapmd);                     // 41
        v(Kieu::String, &CDocData::tdaodapmr, &O::tdaodapmr);                     // 42
        v(Kieu::Bool, &CDocData::ghidaodapngoai, &O::ghidaodapngoai);             // 43
        v(Kieu::String, &CDocData::tdaodapngoai, &O::tdaodapngoai);               // 44
        v(Kieu::Bool, &CDocData::ghivet, &O::ghivet);                             // 45
        v(Kieu::String, &CDocData::tvet, &O::tvet);                               // 46
        v(Kieu::Bool, &CDocData::ghidanhcap, &O::ghidanhcap);                     // 47
        v(Kieu::String, &CDocData::tdanhcap, &O::tdanhcap);                       // 48
        v(Kieu::Bool, &CDocData::ghivlmdvlmr, &O::ghivlmdvlmr);                   // 49
        v(Kieu::String, &CDocData::tvlmd, &O::tvlmd);                             // 50
        v(Kieu::String, &CDocData::tvlmr, &O::tvlmr);                             // 51
        v(Kieu::Bool, &CDocData::ghigiacole, &O::ghigiacole);                     // 52
        v(Kieu::String, &CDocData::tgiacole, &O::tgiacole);                       // 53
        v(Kieu::Bool, &CDocData::veduongtntk, &O::veduongtntk);                   // 54
        v(Kieu::String, &CDocData::tduongtk, &O::tduongtk);                       // 55
        v(Kieu::String, &CDocData::tduongtn, &O::tduongtn);                       // 56
        v(Kieu::Bool, &CDocData::ghityle, &O::ghityle);                           // 57
        v(Kieu::String, &CDocData::ttyle, &O::ttyle);                             // 58
        v(Kieu::Bool, &CDocData::ghivetchitiet, &O::ghivetchitiet);               // 59
        v(Kieu::String, &CDocData::tveth, &O::tveth);                             // 60
        v(Kieu::String, &CDocData::tap, &O::tap);                                 // 61
        v(Kieu::String, &CDocData::tat, &O::tat);                                 // 62
        v(Kieu::Bool, &CDocData::ghicapchitiet, &O::ghicapchitiet);               // 63
        v(Kieu::String, &CDocData::tcap, &O::tcap);                               // 64
        v(Kieu::String, &CDocData::tb, &O::tb);                                   // 65
        v(Kieu::String, &CDocData::tgoc, &O::tgoc);                               // 66
        v(Kieu::Bool, &CDocData::ghitongdao, &O::ghitongdao);                     // 67
        v(Kieu::String, &CDocData::ttongdao, &O::ttongdao);                       // 68
        v(Kieu::Bool, &CDocData::ghitongdap, &O::ghitongdap);                     // 69
        v(Kieu::String, &CDocData::ttongdap, &O::ttongdap);                       // 70
        v(Kieu::String, &CDocData::donvidientich, &O::donvidientich);             // 71
        v(Kieu::Bool, &CDocData::ghihieucd, &O::ghihieucd);                       // 72
        v(Kieu::Bool, &CDocData::ghimorong, &O::ghimorong);                       // 73
        v(Kieu::Bool, &CDocData::ghisieucao, &O::ghisieucao);                     // 74
        // Six calls of one entry each, filed in the same order as a single 0..5 range would be.
        // Unlike the arrays counted from 1, entry 0 is in use here.
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 0, 0);             // 75
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 1, 1);             // 76
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 2, 2);             // 77
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 3, 3);             // 78
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 4, 4);             // 79
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 5, 5);             // 80
        v(Kieu::Int16, &CDocData::solecaodo, &O::solecaodo);                      // 81
        v(Kieu::Int16, &CDocData::solekhoangcach, &O::solekhoangcach);            // 82
        v(Kieu::Int16, &CDocData::solekhoiluong, &O::solekhoiluong);              // 83
        v(Kieu::Double, &CDocData::diembatdauve_x, &O::diembatdauve_x);           // 84
        v(Kieu::Double, &CDocData::diembatdauve_y, &O::diembatdauve_y);           // 85
        // Filed ahead of the arrays but does not set their length: with a count of 20, entries 21
        // to 749 are still filed.
        v(Kieu::Int16, &CDocData::sotracngang, &O::sotracngang);                  // 86
        // 87 onwards: the per-station arrays, entries 1..749 of each in turn.
        lv::duan::moiTruongMatCat([&v](auto t) {
            using T = decltype(t);
            // Fields of the ChoTrong group take no place in the file, so moving a field into or
            // out of that group changes the layout just as adding or removing a call would.
            if constexpr (T::nhom != lv::duan::NhomTruong::ChoTrong)
                v(luutru::kieuLuu(T::luu), T::template thanhVien<CDocData>, T::template thanhVien<O>, 1, 749);
        });
    }

    lv::Str lytrinhdautuyen{};
    int dcnam_macdinh1{};
    int dcnam_macdinh2{};
    lv::Str dcnam_matduong{};
    lv::Str lytrinhcuoituyen{};
    std::array<int, 16> kmchieudai{};
    std::array<float, 16> chieudaikm{};
    int tylengang{};
    int tyledung{};
    int sohang{};
    int socot{};
    int khungcaodotk{};
    int khungkcthietke{};
    int khungcaodotn{};
    int khungkctunhien{};
    int chuatren{};
    int chuaduoi{};
    int chuatrai{};
    int chuaphai{};
    double caotranggiay{};
    double rongtranggiay{};
    double caochutracngang{};
    double khoangcachtrang{};
    int sotrangcot{};
    bool kieunhapsotracngang{};
    bool kieunhapdaydu{};
    bool nhaptheosodocmia{};
    bool nhaptheochenhcao{};
    bool nhaptheocaodo{};
    bool nhaptheokcle{};
    bool chantaluytraigannhat{};
    bool chantaluyphaigannhat{};
    bool tomaubovia{};
    bool vevlmathh{};
    bool vedanhcap{};
    bool vedaodapmathh{};
    bool vedaodapmorong{};
    bool vedaodapngoai{};
    bool vevethuuco{};
    bool ghidaodapmdmr{};
    lv::Str tdaodapmd{};
    lv::Str tdaodapmr{};
    bool ghidaodapngoai{};
    lv::Str tdaodapngoai{};
    bool ghivet{};
    lv::Str tvet{};
    bool ghidanhcap{};
    lv::Str tdanhcap{};
    bool ghivlmdvlmr{};
    lv::Str tvlmd{};
    lv::Str tvlmr{};
    bool ghigiacole{};
    lv::Str tgiacole{};
    bool veduongtntk{};
    lv::Str tduongtk{};
    lv::Str tduongtn{};
    bool ghityle{};
    lv::Str ttyle{};
    bool ghivetchitiet{};
    lv::Str tveth{};
    lv::Str tap{};
    lv::Str tat{};
    bool ghicapchitiet{};
    lv::Str tcap{};
    lv::Str tb{};
    lv::Str tgoc{};
    bool ghitongdao{};
    lv::Str ttongdao{};
    bool ghitongdap{};
    lv::Str ttongdap{};
    lv::Str donvidientich{};
    bool ghihieucd{};
    bool ghimorong{};
    bool ghisieucao{};
    std::array<lv::Str, 6> tduongcong{};
    int solecaodo{};
    int solekhoangcach{};
    int solekhoiluong{};
    double diembatdauve_x{};
    double diembatdauve_y{};
    int sotracngang{};
// Builds one member per table row, its element type worked out from the row's filing kind and its
// type in memory. The table's other columns are dropped.
#define LUU_MANG_TRAM(ten, kieu, nhom, luu, ...) Tram<luutru::GiaTriLuu<lv::duan::KieuLuu::luu, kieu>> ten{};
// Swallows its rows, so they give this class no member.
#define LUU_KHONG_GIU(...)
    // The same table feeds moiTruongMatCat, so the arrays here and the walks in fields() and
    // cungGiaTri have to stay in step with it.
    LV_DUAN_TRUONG_MATCAT(LUU_MANG_TRAM, LUU_KHONG_GIU)
#undef LUU_KHONG_GIU
#undef LUU_MANG_TRAM
};
