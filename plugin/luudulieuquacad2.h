/*
 * Mirrors the stored settings in a drawing object and moves them to and from the live records. The
 * list in fields() pairs a record member with the member here, and a visitor walks it, so copying
 * in either direction follows the same rows in the same order. Data goes from the records through
 * chepTuBanGhi into the object and through writeFields to the filer; readFields and chepVaoBanGhi
 * lead back. demHopLe tells whether the counts fit their arrays. Member types, array sizes and
 * rows have to be changed together.
 */
#pragma once
// The stored copy of one route's settings record inside the drawing: the
// stored fields of CData and three show switches of CDocData. One member per
// stored field, in filing order; integer flags are kept as booleans.
// The class registers with the host as "luudulieuquacad2" and files the
// version word 2014 followed by its fields.
#include <array>
#include <cstdint>

#include "cad/classes.h"
#include "cad/object.h"
#include "truongluutru.h"

class luudulieuquacad2 : public lv::cad::DbObject {
public:
    // Labels the layout that fields() spells out. If rows change while the number stays, two
    // different layouts carry the same label and a reader cannot tell them apart.
    static constexpr std::uint32_t kCurrentVersionNumber = 2014;
    // One pointer for the whole class, not one per object. It starts null; desc() looks the class
    // up by name on first need and keeps the result here.
    static const lv::cad::ClassDesc* gpDesc;

    luudulieuquacad2();

    static const lv::cad::ClassDesc* desc();
    // Goes through desc(), so it gives an answer from the registry even when gpDesc has not been
    // filled yet.
    const lv::cad::ClassDesc* isA() const override;
    static luudulieuquacad2* cast(lv::cad::DbObject* obj) { return lv::cad::cast<luudulieuquacad2>(obj); }
    // Hands gpDesc to the registration helper together with both names. The first name must stay
    // equal to the one desc() searches for, or the lookup there would ask for another class.
    static void rxInit();
    static void rxUninit();

    lv::cad::Status writeFields(lv::cad::Filer& filer) const override;
    lv::cad::Status readFields(lv::cad::Filer& filer) override;

    // Takes both records as const, so only this object changes. Two records are needed because
    // vekyhieu comes from CDocData while the other rows come from CData.
    void chepTuBanGhi(const CDocData& doc, const CData& data);
    // The reverse of chepTuBanGhi over the same rows: here the object is const and the records are
    // written. It does not call demHopLe itself, so a caller that wants the counts checked has to
    // ask first.
    void chepVaoBanGhi(CDocData& doc, CData& data) const;
    // Every count of a list lies between 0 and the entries the list holds.
    bool demHopLe() const;

    // The stored fields, in filing order.
    template <class V>
    static void fields(V& v) {
        using luutru::Kieu;
        using O = luudulieuquacad2;
        // A row gives the filed kind, the record's member, the member here and, for an array, the
        // first and last index, both included. The numbers at the right count rows, not values.
        // Inserting or moving a row shifts what follows it, so data filed in the old order would
        // land in the wrong members.
        v(Kieu::Int16, &CData::maxghichu, &O::maxghichu);                            // 1
        v(Kieu::Int16, &CData::rongghichu, &O::rongghichu);                          // 2
        v(Kieu::Bool, &CData::vevlmorong, &O::vevlmorong);                           // 3
        // Bounds 1 to 18 cover 18 elements and leave element 0 out. The two lists are walked one
        // after the other, all 18 strings before the first integer, not pair by pair.
        v(Kieu::String, &CData::tendongbang, &O::tendongbang, 1, 18);                // 4
        v(Kieu::Int16, &CData::caodongbang, &O::caodongbang, 1, 18);                 // 5
        v(Kieu::Double, &CData::tylextd, &O::tylextd);                               // 6
        v(Kieu::Double, &CData::tyleytd, &O::tyleytd);                               // 7
        v(Kieu::Double, &CData::gocxtd, &O::gocxtd);                                 // 8
        v(Kieu::Double, &CData::gocytd, &O::gocytd);                                 // 9
        v(Kieu::Bool, &CData::lytrinhtuongdoi, &O::lytrinhtuongdoi);                 // 10
        v(Kieu::Int16, &CData::soletd, &O::soletd);                                  // 11
        v(Kieu::Bool, &CData::vehieucd, &O::vehieucd);                               // 12
        v(Kieu::Int16, &CData::kchieucdtktn, &O::kchieucdtktn);                      // 13
        v(Kieu::Int16, &CData::caothuocdong, &O::caothuocdong);                      // 14
        v(Kieu::Bool, &CData::vevlgiacole, &O::vevlgiacole);                         // 15
        // This row points into CDocData, so a visitor has to accept member pointers of both record
        // classes. The bounds 1, 1 pick a single element of the array.
        v(Kieu::Bool, &CDocData::vekyhieu, &O::vekyhieu, 1, 1);                      // 16
        v(Kieu::Bool, &CData::veranhtrai, &O::veranhtrai);                           // 17
        v(Kieu::Bool, &CData::veranhphai, &O::veranhphai);                           // 18
        // Elements 0 and 2 follow here, after two CData flags, so the switches are filed in the
        // order 1, 0, 2. Joining the three rows into one with bounds 0, 2 would change that order
        // and move the flags between them.
        v(Kieu::Bool, &CDocData::vekyhieu, &O::vekyhieu, 0, 0);                      // 19
        v(Kieu::Bool, &CDocData::vekyhieu, &O::vekyhieu, 2, 2);                      // 20
        v(Kieu::Bool, &CData::tnvetaitim, &O::tnvetaitim);                           // 21
        v(Kieu::Bool, &CData::vecongdoc, &O::vecongdoc);                             // 22
        v(Kieu::Double, &CData::caochutracdoc, &O::caochutracdoc);                   // 23
        v(Kieu::Double, &CData::diembatdauvetd_x, &O::diembatdauvetd_x);             // 24
        v(Kieu::Double, &CData::diembatdauvetd_y, &O::diembatdauvetd_y);             // 25
        // The count comes before its lists but does not shorten them: the bounds below are
        // constants. With sodiemtntd at 5, the rows still name elements 1 to 249 of three lists,
        // 747 values in all.
        v(Kieu::Int16, &CData::sodiemtntd, &O::sodiemtntd);                          // 26
        v(Kieu::Double, &CData::lytrinhtntd, &O::lytrinhtntd, 1, 249);               // 27
        v(Kieu::Double, &CData::caodotntd, &O::caodotntd, 1, 249);                   // 28
        v(Kieu::String, &CData::tencoctntd, &O::tencoctntd, 1, 249);                 // 29
        // Four parallel lists follow, each with bounds 1 to 750. That makes 3000 values, whatever
        // sodinhtk says.
        v(Kieu::Int16, &CData::sodinhtk, &O::sodinhtk);                              // 30
        v(Kieu::Double, &CData::lytrinhtk, &O::lytrinhtk, 1, 750);                   // 31
        v(Kieu::Double, &CData::caodotk, &O::caodotk, 1, 750);                       // 32
        v(Kieu::Double, &CData::bankinhdcdung, &O::bankinhdcdung, 1, 750);           // 33
        v(Kieu::Double, &CData::tiepcudcdung, &O::tiepcudcdung, 1, 750);             // 34
        v(Kieu::Int16, &CData::somucsosanh, &O::somucsosanh);                        // 35
        v(Kieu::Double, &CData::lytrinhmss, &O::lytrinhmss, 1, 29);                  // 36
        v(Kieu::Double, &CData::caodomss, &O::caodomss, 1, 29);                      // 37
        // The 25 dc_ lists that follow start at index 0, unlike the other numeric and text lists
        // here, which start at 1. Bounds 0 to 209 give 210 elements a list, 5250 values together.
        // The walk finishes one list before it starts the next, so the values of one index lie far
        // apart in the file.
        v(Kieu::Int16, &CData::soduongcongnam, &O::soduongcongnam);                  // 38
        v(Kieu::Double, &CData::dc_lytrinhphangiac, &O::dc_lytrinhphangiac, 0, 209); // 39
        v(Kieu::Double, &CData::dc_bankinh, &O::dc_bankinh, 0, 209);                 // 40
        v(Kieu::Double, &CData::dc_lchuyentiep, &O::dc_lchuyentiep, 0, 209);         // 41
        v(Kieu::String, &CData::dc_goc, &O::dc_goc, 0, 209);                         // 42
        v(Kieu::String, &CData::dc_ten, &O::dc_ten, 0, 209);                         // 43
        v(Kieu::Int16, &CData::dc_thutu, &O::dc_thutu, 0, 209);                      // 44
        v(Kieu::Double, &CData::dc_lnoisieucao, &O::dc_lnoisieucao, 0, 209);         // 45
        v(Kieu::String, &CData::dc_morong, &O::dc_morong, 0, 209);                   // 46
        v(Kieu::String, &CData::dc_sieucao, &O::dc_sieucao, 0, 209);                 // 47
        v(Kieu::String, &CData::dc_matduong, &O::dc_matduong, 0, 209);               // 48
        v(Kieu::Bool, &CData::dc_rephai, &O::dc_rephai, 0, 209);                     // 49
        v(Kieu::Bool, &CData::dc_retrai, &O::dc_retrai, 0, 209);                     // 50
        v(Kieu::Bool, &CData::dc_cuontron, &O::dc_cuontron, 0, 209);                 // 51
        v(Kieu::Bool, &CData::dc_cochuyentiep, &O::dc_cochuyentiep, 0, 209);         // 52
        v(Kieu::Double, &CData::dc_lytrinhnoidau, &O::dc_lytrinhnoidau, 0, 209);     // 53
        v(Kieu::Double, &CData::dc_lytrinhtiepdau, &O::dc_lytrinhtiepdau, 0, 209);   // 54
        v(Kieu::Double, &CData::dc_lytrinhnoicuoi, &O::dc_lytrinhnoicuoi, 0, 209);   // 55
        v(Kieu::Double, &CData::dc_lytrinhtiepcuoi, &O::dc_lytrinhtiepcuoi, 0, 209); // 56
        v(Kieu::Double, &CData::dc_t, &O::dc_t, 0, 209);                             // 57
        v(Kieu::Double, &CData::dc_p, &O::dc_p, 0, 209);                             // 58
        v(Kieu::Double, &CData::dc_kt2, &O::dc_kt2, 0, 209);                         // 59
        v(Kieu::Bool, &CData::dc_apvaotracngang, &O::dc_apvaotracngang, 0, 209);     // 60
        v(Kieu::Bool, &CData::dc_morongcahaiben, &O::dc_morongcahaiben, 0, 209);     // 61
        v(Kieu::Bool, &CData::dc_morongbung, &O::dc_morongbung, 0, 209);             // 62
        v(Kieu::Bool, &CData::dc_moronglung, &O::dc_moronglung, 0, 209);             // 63
        // Two groups of the same shape, this one and the one headed by soranhphaitd: a count, two
        // number lists and one flag list, each list with bounds 1 to 149. One group names 447 list
        // values.
        v(Kieu::Int16, &CData::soranhtraitd, &O::soranhtraitd);                      // 64
        v(Kieu::Double, &CData::lytrinhranhtrai, &O::lytrinhranhtrai, 1, 149);       // 65
        v(Kieu::Double, &CData::caodoranhtrai, &O::caodoranhtrai, 1, 149);           // 66
        v(Kieu::Bool, &CData::kieuranhtrai, &O::kieuranhtrai, 1, 149);               // 67
        v(Kieu::Int16, &CData::soranhphaitd, &O::soranhphaitd);                      // 68
        v(Kieu::Double, &CData::lytrinhranhphai, &O::lytrinhranhphai, 1, 149);       // 69
        v(Kieu::Double, &CData::caodoranhphai, &O::caodoranhphai, 1, 149);           // 70
        v(Kieu::Bool, &CData::kieuranhphai, &O::kieuranhphai, 1, 149);               // 71
        // Eleven lists with bounds 1 to 99 follow this count, 1089 values. hoga_chuoi stands
        // between hoga_so6 and hoga_so7, so sorting the rows by name would break the filing order.
        v(Kieu::Int16, &CData::sohoga, &O::sohoga);                                  // 72
        v(Kieu::String, &CData::tenhoga, &O::tenhoga, 1, 99);                        // 73
        v(Kieu::Double, &CData::hoga_so1, &O::hoga_so1, 1, 99);                      // 74
        v(Kieu::Double, &CData::hoga_so2, &O::hoga_so2, 1, 99);                      // 75
        v(Kieu::Double, &CData::hoga_so3, &O::hoga_so3, 1, 99);                      // 76
        v(Kieu::Double, &CData::hoga_so4, &O::hoga_so4, 1, 99);                      // 77
        v(Kieu::Double, &CData::hoga_so5, &O::hoga_so5, 1, 99);                      // 78
        v(Kieu::Double, &CData::hoga_so6, &O::hoga_so6, 1, 99);                      // 79
        v(Kieu::String, &CData::hoga_chuoi, &O::hoga_chuoi, 1, 99);                  // 80
        v(Kieu::Double, &CData::hoga_so7, &O::hoga_so7, 1, 99);                      // 81
        v(Kieu::Bool, &CData::hoga_co1, &O::hoga_co1, 1, 99);                        // 82
        v(Kieu::Bool, &CData::hoga_co2, &O::hoga_co2, 1, 99);                        // 83
        // From here to the end the rows are single values without bounds.
        v(Kieu::Int16, &CData::tylebandodiahinh, &O::tylebandodiahinh);              // 84
        v(Kieu::Int16, &CData::solebandodiahinh, &O::solebandodiahinh);              // 85
        v(Kieu::Double, &CData::khoangcachcoc, &O::khoangcachcoc);                   // 86
        v(Kieu::String, &CData::chuoidutru1, &O::chuoidutru1);                       // 87
        v(Kieu::String, &CData::chuoidutru2, &O::chuoidutru2);                       // 88
        v(Kieu::Bool, &CData::camcocduongcong, &O::camcocduongcong);                 // 89
        v(Kieu::Bool, &CData::tencocphaidh, &O::tencocphaidh);                       // 90
        v(Kieu::Bool, &CData::tencoctraidh, &O::tencoctraidh);                       // 91
        v(Kieu::Bool, &CData::tencocsoledh, &O::tencocsoledh);                       // 92
        v(Kieu::Double, &CData::caochughichudh, &O::caochughichudh);                 // 93
        v(Kieu::Double, &CData::caochutencocdh, &O::caochutencocdh);                 // 94
        v(Kieu::Double, &CData::kctencocdh1, &O::kctencocdh1);                       // 95
        v(Kieu::Double, &CData::kctencocdh2, &O::kctencocdh2);                       // 96
        v(Kieu::Bool, &CData::khongghikmdh, &O::khongghikmdh);                       // 97
        v(Kieu::String, &CData::kyhieucocdh, &O::kyhieucocdh);                       // 98
        v(Kieu::Int16, &CData::thutucocdaudh, &O::thutucocdaudh);                    // 99
        v(Kieu::Bool, &CData::thongsodinhtraidh, &O::thongsodinhtraidh);             // 100
        v(Kieu::Bool, &CData::thongsodinhphaidh, &O::thongsodinhphaidh);             // 101
        v(Kieu::Double, &CData::kcthongsodinhdh1, &O::kcthongsodinhdh1);             // 102
        v(Kieu::Double, &CData::kcthongsodinhdh2, &O::kcthongsodinhdh2);             // 103
        // The phai row precedes the trai row here, while thongsodinhtraidh precedes
        // thongsodinhphaidh above. Both members have one type, so a swap would compile without
        // complaint and exchange the two values.
        v(Kieu::Double, &CData::layquaphai, &O::layquaphai);                         // 104
        v(Kieu::Double, &CData::layquatrai, &O::layquatrai);                         // 105
        v(Kieu::Bool, &CData::chenthemcoc, &O::chenthemcoc);                         // 106
        v(Kieu::Bool, &CData::laygiaotamgiac, &O::laygiaotamgiac);                   // 107
        v(Kieu::Double, &CData::khoangcachchen, &O::khoangcachchen);                 // 108
        v(Kieu::Double, &CData::caochucaododh, &O::caochucaododh);                   // 109
        v(Kieu::Int16, &CData::khoangdongmuc, &O::khoangdongmuc);                    // 110
        v(Kieu::Double, &CData::canhtamgiacmax, &O::canhtamgiacmax);                 // 111
        v(Kieu::Double, &CData::tylebinhdo, &O::tylebinhdo);                         // 112
        v(Kieu::Double, &CData::caochughichubd, &O::caochughichubd);                 // 113
        v(Kieu::Double, &CData::caochutencocbd, &O::caochutencocbd);                 // 114
        v(Kieu::Double, &CData::caochucaodobd, &O::caochucaodobd);                   // 115
        v(Kieu::String, &CData::gocdinhhuong, &O::gocdinhhuong);                     // 116
        v(Kieu::Int16, &CData::solebd, &O::solebd);                                  // 117
        v(Kieu::Double, &CData::toadoxgoc, &O::toadoxgoc);                           // 118
        v(Kieu::Double, &CData::toadoygoc, &O::toadoygoc);                           // 119
        v(Kieu::Bool, &CData::ghicaodotracngang, &O::ghicaodotracngang);             // 120
        v(Kieu::Bool, &CData::vemathienhuu, &O::vemathienhuu);                       // 121
        v(Kieu::Bool, &CData::vedongmuc, &O::vedongmuc);                             // 122
        v(Kieu::Bool, &CData::veluoitamgiac, &O::veluoitamgiac);                     // 123
        v(Kieu::Bool, &CData::vechantaluy, &O::vechantaluy);                         // 124
        v(Kieu::Bool, &CData::vevaiduong, &O::vevaiduong);                           // 125
        // These three are filed as integers, though the similar tencocphaidh, tencoctraidh and
        // tencocsoledh are filed as Bool. The same holds for thongsodinhtrai and thongsodinhphai
        // below, so rows of the two groups cannot be copied from one another without changing the
        // kind.
        v(Kieu::Int16, &CData::tencocphai, &O::tencocphai);                          // 126
        v(Kieu::Int16, &CData::tencoctrai, &O::tencoctrai);                          // 127
        v(Kieu::Int16, &CData::tencocsole, &O::tencocsole);                          // 128
        v(Kieu::Double, &CData::kctencoc1, &O::kctencoc1);                           // 129
        v(Kieu::Double, &CData::kctencoc2, &O::kctencoc2);                           // 130
        v(Kieu::Bool, &CData::khongghikm, &O::khongghikm);                           // 131
        v(Kieu::Int16, &CData::thongsodinhtrai, &O::thongsodinhtrai);                // 132
        v(Kieu::Int16, &CData::thongsodinhphai, &O::thongsodinhphai);                // 133
        // The member ending in 2 is filed before the one ending in 1, the reverse of
        // kcthongsodinhdh1 and kcthongsodinhdh2.
        v(Kieu::Double, &CData::kcthongsodinh2, &O::kcthongsodinh2);                 // 134
        v(Kieu::Double, &CData::kcthongsodinh1, &O::kcthongsodinh1);                 // 135
    }

    // The empty braces here and below start numbers at 0, flags at false and strings in their
    // default state. The defaulted constructor relies on them, and the counts of a new object are
    // therefore 0.
    int maxghichu{};
    int rongghichu{};
    // A bool keeps two states only. By the C++ conversion an integer flag of 2 becomes true, and
    // true turned back into an integer is 1.
    bool vevlmorong{};
    // The size comes from CData, but the bounds in fields() are written as plain numbers. The
    // array must hold index 18, so it needs at least 19 elements, and a change of the constant
    // calls for a look at the rows as well.
    std::array<lv::Str, CData::kSoDongBang> tendongbang{};
    std::array<int, CData::kSoDongBang> caodongbang{};
    // Kept as float although its row names the kind Double. Filing it in the wider kind adds no
    // digits: a float carries about seven significant ones.
    float tylextd{};
    float tyleytd{};
    float gocxtd{};
    float gocytd{};
    bool lytrinhtuongdoi{};
    int soletd{};
    bool vehieucd{};
    int kchieucdtktn{};
    int caothuocdong{};
    bool vevlgiacole{};
    std::array<bool, 3> vekyhieu{}; // elements 0..2 of the station record's switches
    bool veranhtrai{};
    bool veranhphai{};
    bool tnvetaitim{};
    bool vecongdoc{};
    float caochutracdoc{};
    float diembatdauvetd_x{};
    float diembatdauvetd_y{};
    // demHopLe accepts 0 up to kSoDiemTnTd - 1, the last index of the three arrays below. Zero is
    // a valid, empty list.
    int sodiemtntd{};
    std::array<float, CData::kSoDiemTnTd> lytrinhtntd{};
    std::array<float, CData::kSoDiemTnTd> caodotntd{};
    std::array<lv::Str, CData::kSoDiemTnTd> tencoctntd{};
    int sodinhtk{};
    std::array<float, CData::kSoDinhTk> lytrinhtk{};
    std::array<float, CData::kSoDinhTk> caodotk{};
    std::array<float, CData::kSoDinhTk> bankinhdcdung{};
    std::array<float, CData::kSoDinhTk> tiepcudcdung{};
    int somucsosanh{};
    std::array<float, CData::kSoMucSoSanh> lytrinhmss{};
    std::array<float, CData::kSoMucSoSanh> caodomss{};
    // Checked against kSoDuongCong - 1, so even with lists filed from index 0 the highest accepted
    // count is one less than the array size.
    int soduongcongnam{};
    std::array<float, CData::kSoDuongCong> dc_lytrinhphangiac{};
    std::array<float, CData::kSoDuongCong> dc_bankinh{};
    std::array<float, CData::kSoDuongCong> dc_lchuyentiep{};
    std::array<lv::Str, CData::kSoDuongCong> dc_goc{};
    std::array<lv::Str, CData::kSoDuongCong> dc_ten{};
    // The one integer list among the dc_ arrays. The arrays share one size, so an index valid in
    // one is valid in the others.
    std::array<int, CData::kSoDuongCong> dc_thutu{};
    std::array<float, CData::kSoDuongCong> dc_lnoisieucao{};
    std::array<lv::Str, CData::kSoDuongCong> dc_morong{};
    std::array<lv::Str, CData::kSoDuongCong> dc_sieucao{};
    std::array<lv::Str, CData::kSoDuongCong> dc_matduong{};
    std::array<bool, CData::kSoDuongCong> dc_rephai{};
    std::array<bool, CData::kSoDuongCong> dc_retrai{};
    std::array<bool, CData::kSoDuongCong> dc_cuontron{};
    std::array<bool, CData::kSoDuongCong> dc_cochuyentiep{};
    std::array<float, CData::kSoDuongCong> dc_lytrinhnoidau{};
    std::array<float, CData::kSoDuongCong> dc_lytrinhtiepdau{};
    std::array<float, CData::kSoDuongCong> dc_lytrinhnoicuoi{};
    std::array<float, CData::kSoDuongCong> dc_lytrinhtiepcuoi{};
    std::array<float, CData::kSoDuongCong> dc_t{};
    std::array<float, CData::kSoDuongCong> dc_p{};
    std::array<float, CData::kSoDuongCong> dc_kt2{};
    std::array<bool, CData::kSoDuongCong> dc_apvaotracngang{};
    std::array<bool, CData::kSoDuongCong> dc_morongcahaiben{};
    std::array<bool, CData::kSoDuongCong> dc_morongbung{};
    std::array<bool, CData::kSoDuongCong> dc_moronglung{};
    int soranhtraitd{};
    std::array<float, CData::kSoDiemRanh> lytrinhranhtrai{};
    std::array<float, CData::kSoDiemRanh> caodoranhtrai{};
    std::array<bool, CData::kSoDiemRanh> kieuranhtrai{};
    // Counted apart from soranhtraitd, so the two sides may differ in length, yet both counts are
    // held to the same limit, kSoDiemRanh - 1.
    int soranhphaitd{};
    std::array<float, CData::kSoDiemRanh> lytrinhranhphai{};
    std::array<float, CData::kSoDiemRanh> caodoranhphai{};
    std::array<bool, CData::kSoDiemRanh> kieuranhphai{};
    int sohoga{};
    std::array<lv::Str, CData::kSoHoGa> tenhoga{};
    std::array<float, CData::kSoHoGa> hoga_so1{};
    std::array<float, CData::kSoHoGa> hoga_so2{};
    std::array<float, CData::kSoHoGa> hoga_so3{};
    std::array<float, CData::kSoHoGa> hoga_so4{};
    std::array<float, CData::kSoHoGa> hoga_so5{};
    std::array<float, CData::kSoHoGa> hoga_so6{};
    std::array<lv::Str, CData::kSoHoGa> hoga_chuoi{};
    std::array<float, CData::kSoHoGa> hoga_so7{};
    std::array<bool, CData::kSoHoGa> hoga_co1{};
    std::array<bool, CData::kSoHoGa> hoga_co2{};
    int tylebandodiahinh{};
    int solebandodiahinh{};
    float khoangcachcoc{};
    lv::Str chuoidutru1{};
    lv::Str chuoidutru2{};
    bool camcocduongcong{};
    bool tencocphaidh{};
    bool tencoctraidh{};
    bool tencocsoledh{};
    // Double here, while the similar caochughichubd further down is float. Making the two alike
    // would change the precision kept in memory, not the kind filed.
    double caochughichudh{};
    double caochutencocdh{};
    double kctencocdh1{};
    double kctencocdh2{};
    bool khongghikmdh{};
    lv::Str kyhieucocdh{};
    int thutucocdaudh{};
    bool thongsodinhtraidh{};
    bool thongsodinhphaidh{};
    double kcthongsodinhdh1{};
    double kcthongsodinhdh2{};
    double layquaphai{};
    double layquatrai{};
    bool chenthemcoc{};
    bool laygiaotamgiac{};
    double khoangcachchen{};
    double caochucaododh{};
    int khoangdongmuc{};
    float canhtamgiacmax{};
    float tylebinhdo{};
    float caochughichubd{};
    float caochutencocbd{};
    float caochucaodobd{};
    lv::Str gocdinhhuong{};
    int solebd{};
    // Double matters for large coordinates: near 1234567.89 neighbouring floats lie 0.125 apart,
    // so a float would hold 1234567.875.
    double toadoxgoc{};
    double toadoygoc{};
    bool ghicaodotracngang{};
    bool vemathienhuu{};
    bool vedongmuc{};
    bool veluoitamgiac{};
    bool vechantaluy{};
    bool vevaiduong{};
    int tencocphai{};
    int tencoctrai{};
    int tencocsole{};
    float kctencoc1{};
    float kctencoc2{};
    bool khongghikm{};
    int thongsodinhtrai{};
    int thongsodinhphai{};
    float kcthongsodinh2{};
    float kcthongsodinh1{};
};
