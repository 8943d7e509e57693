#pragma once
// The stored copy of one route's station record inside the drawing. One member
// per stored field, in filing order; integer flags are kept as booleans.
// The class registers with the host as "luudulieuquacad" and files the version
// word 2014 followed by its fields.
#include <array>
#include <cstdint>

#include "cad/classes.h"
#include "cad/object.h"
#include "truongluutru.h"

class luudulieuquacad : public lv::cad::DbObject {
public:
    template <class T>
    using Tram = CDocData::Tram<T>;

    static constexpr std::uint32_t kCurrentVersionNumber = 2014;
    // The registered class; null until rxInit.
    static const lv::cad::ClassDesc* gpDesc;

    luudulieuquacad();

    static const lv::cad::ClassDesc* desc();
    const lv::cad::ClassDesc* isA() const override;
    static luudulieuquacad* cast(lv::cad::DbObject* obj) { return lv::cad::cast<luudulieuquacad>(obj); }
    // Registers the class; a second call with the class in place changes
    // nothing. Another class under the same name stops the host.
    static void rxInit();
    // Removes the class from the host (unload).
    static void rxUninit();

    lv::cad::Status writeFields(lv::cad::Filer& filer) const override;
    lv::cad::Status readFields(lv::cad::Filer& filer) override;

    void chepTuBanGhi(const CDocData& doc);
    void chepVaoBanGhi(CDocData& doc) const;

    // The stored fields, in filing order.
    template <class V>
    static void fields(V& v) {
        using luutru::Kieu;
        using O = luudulieuquacad;
        v(Kieu::String, &CDocData::lytrinhdautuyen, &O::lytrinhdautuyen);             // 1
        v(Kieu::Int16, &CDocData::dcnam_macdinh1, &O::dcnam_macdinh1);                // 2
        v(Kieu::Int16, &CDocData::dcnam_macdinh2, &O::dcnam_macdinh2);                // 3
        v(Kieu::String, &CDocData::dcnam_matduong, &O::dcnam_matduong);               // 4
        v(Kieu::String, &CDocData::lytrinhcuoituyen, &O::lytrinhcuoituyen);           // 5
        v(Kieu::Int16, &CDocData::kmchieudai, &O::kmchieudai, 1, 15);                 // 6
        v(Kieu::Double, &CDocData::chieudaikm, &O::chieudaikm, 1, 15);                // 7
        v(Kieu::Int16, &CDocData::tylengang, &O::tylengang);                          // 8
        v(Kieu::Int16, &CDocData::tyledung, &O::tyledung);                            // 9
        v(Kieu::Int16, &CDocData::sohang, &O::sohang);                                // 10
        v(Kieu::Int16, &CDocData::socot, &O::socot);                                  // 11
        v(Kieu::Int16, &CDocData::khungcaodotk, &O::khungcaodotk);                    // 12
        v(Kieu::Int16, &CDocData::khungkcthietke, &O::khungkcthietke);                // 13
        v(Kieu::Int16, &CDocData::khungcaodotn, &O::khungcaodotn);                    // 14
        v(Kieu::Int16, &CDocData::khungkctunhien, &O::khungkctunhien);                // 15
        v(Kieu::Int16, &CDocData::chuatren, &O::chuatren);                            // 16
        v(Kieu::Int16, &CDocData::chuaduoi, &O::chuaduoi);                            // 17
        v(Kieu::Int16, &CDocData::chuatrai, &O::chuatrai);                            // 18
        v(Kieu::Int16, &CDocData::chuaphai, &O::chuaphai);                            // 19
        v(Kieu::Double, &CDocData::caotranggiay, &O::caotranggiay);                   // 20
        v(Kieu::Double, &CDocData::rongtranggiay, &O::rongtranggiay);                 // 21
        v(Kieu::Double, &CDocData::caochutracngang, &O::caochutracngang);             // 22
        v(Kieu::Double, &CDocData::khoangcachtrang, &O::khoangcachtrang);             // 23
        v(Kieu::Int16, &CDocData::sotrangcot, &O::sotrangcot);                        // 24
        v(Kieu::Bool, &CDocData::kieunhapsotracngang, &O::kieunhapsotracngang);       // 25
        v(Kieu::Bool, &CDocData::kieunhapdaydu, &O::kieunhapdaydu);                   // 26
        v(Kieu::Bool, &CDocData::nhaptheosodocmia, &O::nhaptheosodocmia);             // 27
        v(Kieu::Bool, &CDocData::nhaptheochenhcao, &O::nhaptheochenhcao);             // 28
        v(Kieu::Bool, &CDocData::nhaptheocaodo, &O::nhaptheocaodo);                   // 29
        v(Kieu::Bool, &CDocData::nhaptheokcle, &O::nhaptheokcle);                     // 30
        v(Kieu::Bool, &CDocData::chantaluytraigannhat, &O::chantaluytraigannhat);     // 31
        v(Kieu::Bool, &CDocData::chantaluyphaigannhat, &O::chantaluyphaigannhat);     // 32
        v(Kieu::Bool, &CDocData::tomaubovia, &O::tomaubovia);                         // 33
        v(Kieu::Bool, &CDocData::vevlmathh, &O::vevlmathh);                           // 34
        v(Kieu::Bool, &CDocData::vedanhcap, &O::vedanhcap);                           // 35
        v(Kieu::Bool, &CDocData::vedaodapmathh, &O::vedaodapmathh);                   // 36
        v(Kieu::Bool, &CDocData::vedaodapmorong, &O::vedaodapmorong);                 // 37
        v(Kieu::Bool, &CDocData::vedaodapngoai, &O::vedaodapngoai);                   // 38
        v(Kieu::Bool, &CDocData::vevethuuco, &O::vevethuuco);                         // 39
        v(Kieu::Bool, &CDocData::ghidaodapmdmr, &O::ghidaodapmdmr);                   // 40
        v(Kieu::String, &CDocData::tdaodapmd, &O::tdaodapmd);                         // 41
        v(Kieu::String, &CDocData::tdaodapmr, &O::tdaodapmr);                         // 42
        v(Kieu::Bool, &CDocData::ghidaodapngoai, &O::ghidaodapngoai);                 // 43
        v(Kieu::String, &CDocData::tdaodapngoai, &O::tdaodapngoai);                   // 44
        v(Kieu::Bool, &CDocData::ghivet, &O::ghivet);                                 // 45
        v(Kieu::String, &CDocData::tvet, &O::tvet);                                   // 46
        v(Kieu::Bool, &CDocData::ghidanhcap, &O::ghidanhcap);                         // 47
        v(Kieu::String, &CDocData::tdanhcap, &O::tdanhcap);                           // 48
        v(Kieu::Bool, &CDocData::ghivlmdvlmr, &O::ghivlmdvlmr);                       // 49
        v(Kieu::String, &CDocData::tvlmd, &O::tvlmd);                                 // 50
        v(Kieu::String, &CDocData::tvlmr, &O::tvlmr);                                 // 51
        v(Kieu::Bool, &CDocData::ghigiacole, &O::ghigiacole);                         // 52
        v(Kieu::String, &CDocData::tgiacole, &O::tgiacole);                           // 53
        v(Kieu::Bool, &CDocData::veduongtntk, &O::veduongtntk);                       // 54
        v(Kieu::String, &CDocData::tduongtk, &O::tduongtk);                           // 55
        v(Kieu::String, &CDocData::tduongtn, &O::tduongtn);                           // 56
        v(Kieu::Bool, &CDocData::ghityle, &O::ghityle);                               // 57
        v(Kieu::String, &CDocData::ttyle, &O::ttyle);                                 // 58
        v(Kieu::Bool, &CDocData::ghivetchitiet, &O::ghivetchitiet);                   // 59
        v(Kieu::String, &CDocData::tveth, &O::tveth);                                 // 60
        v(Kieu::String, &CDocData::tap, &O::tap);                                     // 61
        v(Kieu::String, &CDocData::tat, &O::tat);                                     // 62
        v(Kieu::Bool, &CDocData::ghicapchitiet, &O::ghicapchitiet);                   // 63
        v(Kieu::String, &CDocData::tcap, &O::tcap);                                   // 64
        v(Kieu::String, &CDocData::tb, &O::tb);                                       // 65
        v(Kieu::String, &CDocData::tgoc, &O::tgoc);                                   // 66
        v(Kieu::Bool, &CDocData::ghitongdao, &O::ghitongdao);                         // 67
        v(Kieu::String, &CDocData::ttongdao, &O::ttongdao);                           // 68
        v(Kieu::Bool, &CDocData::ghitongdap, &O::ghitongdap);                         // 69
        v(Kieu::String, &CDocData::ttongdap, &O::ttongdap);                           // 70
        v(Kieu::String, &CDocData::donvidientich, &O::donvidientich);                 // 71
        v(Kieu::Bool, &CDocData::ghihieucd, &O::ghihieucd);                           // 72
        v(Kieu::Bool, &CDocData::ghimorong, &O::ghimorong);                           // 73
        v(Kieu::Bool, &CDocData::ghisieucao, &O::ghisieucao);                         // 74
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 0, 0);                 // 75
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 1, 1);                 // 76
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 2, 2);                 // 77
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 3, 3);                 // 78
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 4, 4);                 // 79
        v(Kieu::String, &CDocData::tduongcong, &O::tduongcong, 5, 5);                 // 80
        v(Kieu::Int16, &CDocData::solecaodo, &O::solecaodo);                          // 81
        v(Kieu::Int16, &CDocData::solekhoangcach, &O::solekhoangcach);                // 82
        v(Kieu::Int16, &CDocData::solekhoiluong, &O::solekhoiluong);                  // 83
        v(Kieu::Double, &CDocData::diembatdauve_x, &O::diembatdauve_x);               // 84
        v(Kieu::Double, &CDocData::diembatdauve_y, &O::diembatdauve_y);               // 85
        v(Kieu::Int16, &CDocData::sotracngang, &O::sotracngang);                      // 86
        v(Kieu::String, &CDocData::tenmatcat, &O::tenmatcat, 1, 749);                 // 87
        v(Kieu::String, &CDocData::lytrinhkm, &O::lytrinhkm, 1, 749);                 // 88
        v(Kieu::String, &CDocData::lytrinhm, &O::lytrinhm, 1, 749);                   // 89
        v(Kieu::Bool, &CDocData::daucau, &O::daucau, 1, 749);                         // 90
        v(Kieu::String, &CDocData::mucsosanh, &O::mucsosanh, 1, 749);                 // 91
        v(Kieu::String, &CDocData::tunhien, &O::tunhien, 1, 749);                     // 92
        v(Kieu::String, &CDocData::caodothietke, &O::caodothietke, 1, 749);           // 93
        v(Kieu::String, &CDocData::lechtam, &O::lechtam, 1, 749);                     // 94
        v(Kieu::String, &CDocData::matduong, &O::matduong, 1, 749);                   // 95
        v(Kieu::String, &CDocData::bletrai, &O::bletrai, 1, 749);                     // 96
        v(Kieu::String, &CDocData::iletrai, &O::iletrai, 1, 749);                     // 97
        v(Kieu::String, &CDocData::blephai, &O::blephai, 1, 749);                     // 98
        v(Kieu::String, &CDocData::ilephai, &O::ilephai, 1, 749);                     // 99
        v(Kieu::String, &CDocData::mnentrai, &O::mnentrai, 1, 749);                   // 100
        v(Kieu::String, &CDocData::mnenphai, &O::mnenphai, 1, 749);                   // 101
        v(Kieu::String, &CDocData::bthemphai, &O::bthemphai, 1, 749);                 // 102
        v(Kieu::String, &CDocData::bthemtrai, &O::bthemtrai, 1, 749);                 // 103
        v(Kieu::Bool, &CDocData::ranhtrai, &O::ranhtrai, 1, 749);                     // 104
        v(Kieu::Bool, &CDocData::ranhphai, &O::ranhphai, 1, 749);                     // 105
        v(Kieu::String, &CDocData::ranhtrai_docphai, &O::ranhtrai_docphai, 1, 749);   // 106
        v(Kieu::String, &CDocData::ranhtrai_doctrai, &O::ranhtrai_doctrai, 1, 749);   // 107
        v(Kieu::String, &CDocData::ranhtrai_caododay, &O::ranhtrai_caododay, 1, 749); // 108
        v(Kieu::String, &CDocData::ranhtrai_rongday, &O::ranhtrai_rongday, 1, 749);   // 109
        v(Kieu::String, &CDocData::ranhphai_doctrai, &O::ranhphai_doctrai, 1, 749);   // 110
        v(Kieu::String, &CDocData::ranhphai_docphai, &O::ranhphai_docphai, 1, 749);   // 111
        v(Kieu::String, &CDocData::ranhphai_caododay, &O::ranhphai_caododay, 1, 749); // 112
        v(Kieu::String, &CDocData::ranhphai_rongday, &O::ranhphai_rongday, 1, 749);   // 113
        v(Kieu::Double, &CDocData::daokhuon_caododay, &O::daokhuon_caododay, 1, 749); // 114
        v(Kieu::Double, &CDocData::chuadung27, &O::chuadung27, 1, 749);               // 115
        v(Kieu::Double, &CDocData::chuadung28, &O::chuadung28, 1, 749);               // 116
        v(Kieu::Double, &CDocData::chuadung29, &O::chuadung29, 1, 749);               // 117
        v(Kieu::String, &CDocData::vethuuco_day, &O::vethuuco_day, 1, 749);           // 118
        v(Kieu::String, &CDocData::vethuuco_themtrai, &O::vethuuco_themtrai, 1, 749); // 119
        v(Kieu::String, &CDocData::vethuuco_themphai, &O::vethuuco_themphai, 1, 749); // 120
        v(Kieu::String, &CDocData::danhcap_doc, &O::danhcap_doc, 1, 749);             // 121
        v(Kieu::String, &CDocData::danhcap_rong, &O::danhcap_rong, 1, 749);           // 122
        v(Kieu::String, &CDocData::vlmorong, &O::vlmorong, 1, 749);                   // 123
        v(Kieu::String, &CDocData::vlmatduonghh, &O::vlmatduonghh, 1, 749);           // 124
        v(Kieu::Bool, &CDocData::daokhuon, &O::daokhuon, 1, 749);                     // 125
        v(Kieu::String, &CDocData::daokhuon_hstrai, &O::daokhuon_hstrai, 1, 749);     // 126
        v(Kieu::String, &CDocData::daokhuon_hsphai, &O::daokhuon_hsphai, 1, 749);     // 127
        v(Kieu::String, &CDocData::daokhuon_rongtrai, &O::daokhuon_rongtrai, 1, 749); // 128
        v(Kieu::String, &CDocData::daokhuon_rongphai, &O::daokhuon_rongphai, 1, 749); // 129
        v(Kieu::String, &CDocData::giacole_dayphai, &O::giacole_dayphai, 1, 749);     // 130
        v(Kieu::String, &CDocData::giacole_daytrai, &O::giacole_daytrai, 1, 749);     // 131
        v(Kieu::String, &CDocData::giacole_rongphai, &O::giacole_rongphai, 1, 749);   // 132
        v(Kieu::String, &CDocData::giacole_rongtrai, &O::giacole_rongtrai, 1, 749);   // 133
        v(Kieu::Bool, &CDocData::thuocdcnam, &O::thuocdcnam, 1, 749);                 // 134
        v(Kieu::Bool, &CDocData::dcrephai, &O::dcrephai, 1, 749);                     // 135
        v(Kieu::Bool, &CDocData::dcretrai, &O::dcretrai, 1, 749);                     // 136
        v(Kieu::Double, &CDocData::bankinhr, &O::bankinhr, 1, 749);                   // 137
        v(Kieu::String, &CDocData::idocphai, &O::idocphai, 1, 749);                   // 138
        v(Kieu::String, &CDocData::idoctrai, &O::idoctrai, 1, 749);                   // 139
        v(Kieu::String, &CDocData::morongw, &O::morongw, 1, 749);                     // 140
        v(Kieu::String, &CDocData::gocchuyenhuong, &O::gocchuyenhuong, 1, 749);       // 141
        v(Kieu::Double, &CDocData::lnoisieucao, &O::lnoisieucao, 1, 749);             // 142
        v(Kieu::Double, &CDocData::lchuyentiep, &O::lchuyentiep, 1, 749);             // 143
        v(Kieu::String, &CDocData::sieucao, &O::sieucao, 1, 749);                     // 144
        v(Kieu::Bool, &CDocData::cohienhuu, &O::cohienhuu, 1, 749);                   // 145
        v(Kieu::Double, &CDocData::hienhuutrai, &O::hienhuutrai, 1, 749);             // 146
        v(Kieu::Double, &CDocData::hienhuuphai, &O::hienhuuphai, 1, 749);             // 147
        v(Kieu::Bool, &CDocData::cochantaluytrai, &O::cochantaluytrai, 1, 749);       // 148
        v(Kieu::Double, &CDocData::chantaluytrai, &O::chantaluytrai, 1, 749);         // 149
        v(Kieu::Bool, &CDocData::cochantaluyphai, &O::cochantaluyphai, 1, 749);       // 150
        v(Kieu::Double, &CDocData::chantaluyphai, &O::chantaluyphai, 1, 749);         // 151
        v(Kieu::Bool, &CDocData::covaitrai, &O::covaitrai, 1, 749);                   // 152
        v(Kieu::Double, &CDocData::vaitrai, &O::vaitrai, 1, 749);                     // 153
        v(Kieu::Bool, &CDocData::covaiphai, &O::covaiphai, 1, 749);                   // 154
        v(Kieu::Double, &CDocData::vaiphai, &O::vaiphai, 1, 749);                     // 155
        v(Kieu::BoolNeuBang1, &CDocData::congngang, &O::congngang, 1, 749);           // 156
        v(Kieu::Double, &CDocData::cong_caodotdphai, &O::cong_caodotdphai, 1, 749);   // 157
        v(Kieu::Double, &CDocData::cong_caodotdtrai, &O::cong_caodotdtrai, 1, 749);   // 158
        v(Kieu::Double, &CDocData::cong_lechtim, &O::cong_lechtim, 1, 749);           // 159
        v(Kieu::Double, &CDocData::cong_dodoc, &O::cong_dodoc, 1, 749);               // 160
        v(Kieu::Double, &CDocData::cong_kcmieng, &O::cong_kcmieng, 1, 749);           // 161
        v(Kieu::Int32, &CDocData::cong_sodot, &O::cong_sodot, 1, 749);                // 162
        v(Kieu::Double, &CDocData::cong_caotuongcanh, &O::cong_caotuongcanh, 1, 749); // 163
        v(Kieu::Double, &CDocData::cong_doctuongcanh, &O::cong_doctuongcanh, 1, 749); // 164
        v(Kieu::Double, &CDocData::cong_rongdetd, &O::cong_rongdetd, 1, 749);         // 165
        v(Kieu::Double, &CDocData::cong_rongdinhtd, &O::cong_rongdinhtd, 1, 749);     // 166
        v(Kieu::Double, &CDocData::cong_caodetd, &O::cong_caodetd, 1, 749);           // 167
        v(Kieu::Double, &CDocData::cong_caodinhtd, &O::cong_caodinhtd, 1, 749);       // 168
        v(Kieu::Double, &CDocData::cong_daylot, &O::cong_daylot, 1, 749);             // 169
        v(Kieu::Double, &CDocData::cong_dayde, &O::cong_dayde, 1, 749);               // 170
        v(Kieu::Double, &CDocData::cong_daythanh, &O::cong_daythanh, 1, 749);         // 171
        v(Kieu::Double, &CDocData::cong_duongkinh, &O::cong_duongkinh, 1, 749);       // 172
        v(Kieu::Double, &CDocData::dayboviatrai, &O::dayboviatrai, 1, 749);           // 173
        v(Kieu::Double, &CDocData::dayboviaphai, &O::dayboviaphai, 1, 749);           // 174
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
    Tram<lv::Str> tenmatcat{};
    Tram<lv::Str> lytrinhkm{};
    Tram<lv::Str> lytrinhm{};
    Tram<bool> daucau{};
    Tram<lv::Str> mucsosanh{};
    Tram<lv::Str> tunhien{};
    Tram<lv::Str> caodothietke{};
    Tram<lv::Str> lechtam{};
    Tram<lv::Str> matduong{};
    Tram<lv::Str> bletrai{};
    Tram<lv::Str> iletrai{};
    Tram<lv::Str> blephai{};
    Tram<lv::Str> ilephai{};
    Tram<lv::Str> mnentrai{};
    Tram<lv::Str> mnenphai{};
    Tram<lv::Str> bthemphai{};
    Tram<lv::Str> bthemtrai{};
    Tram<bool> ranhtrai{};
    Tram<bool> ranhphai{};
    Tram<lv::Str> ranhtrai_docphai{};
    Tram<lv::Str> ranhtrai_doctrai{};
    Tram<lv::Str> ranhtrai_caododay{};
    Tram<lv::Str> ranhtrai_rongday{};
    Tram<lv::Str> ranhphai_doctrai{};
    Tram<lv::Str> ranhphai_docphai{};
    Tram<lv::Str> ranhphai_caododay{};
    Tram<lv::Str> ranhphai_rongday{};
    Tram<float> daokhuon_caododay{};
    Tram<float> chuadung27{};
    Tram<float> chuadung28{};
    Tram<float> chuadung29{};
    Tram<lv::Str> vethuuco_day{};
    Tram<lv::Str> vethuuco_themtrai{};
    Tram<lv::Str> vethuuco_themphai{};
    Tram<lv::Str> danhcap_doc{};
    Tram<lv::Str> danhcap_rong{};
    Tram<lv::Str> vlmorong{};
    Tram<lv::Str> vlmatduonghh{};
    Tram<bool> daokhuon{};
    Tram<lv::Str> daokhuon_hstrai{};
    Tram<lv::Str> daokhuon_hsphai{};
    Tram<lv::Str> daokhuon_rongtrai{};
    Tram<lv::Str> daokhuon_rongphai{};
    Tram<lv::Str> giacole_dayphai{};
    Tram<lv::Str> giacole_daytrai{};
    Tram<lv::Str> giacole_rongphai{};
    Tram<lv::Str> giacole_rongtrai{};
    Tram<bool> thuocdcnam{};
    Tram<bool> dcrephai{};
    Tram<bool> dcretrai{};
    Tram<float> bankinhr{};
    Tram<lv::Str> idocphai{};
    Tram<lv::Str> idoctrai{};
    Tram<lv::Str> morongw{};
    Tram<lv::Str> gocchuyenhuong{};
    Tram<float> lnoisieucao{};
    Tram<float> lchuyentiep{};
    Tram<lv::Str> sieucao{};
    Tram<bool> cohienhuu{};
    Tram<float> hienhuutrai{};
    Tram<float> hienhuuphai{};
    Tram<bool> cochantaluytrai{};
    Tram<float> chantaluytrai{};
    Tram<bool> cochantaluyphai{};
    Tram<float> chantaluyphai{};
    Tram<bool> covaitrai{};
    Tram<float> vaitrai{};
    Tram<bool> covaiphai{};
    Tram<float> vaiphai{};
    Tram<bool> congngang{};
    Tram<float> cong_caodotdphai{};
    Tram<float> cong_caodotdtrai{};
    Tram<float> cong_lechtim{};
    Tram<float> cong_dodoc{};
    Tram<float> cong_kcmieng{};
    Tram<int> cong_sodot{};
    Tram<float> cong_caotuongcanh{};
    Tram<float> cong_doctuongcanh{};
    Tram<float> cong_rongdetd{};
    Tram<float> cong_rongdinhtd{};
    Tram<float> cong_caodetd{};
    Tram<float> cong_caodinhtd{};
    Tram<float> cong_daylot{};
    Tram<float> cong_dayde{};
    Tram<float> cong_daythanh{};
    Tram<float> cong_duongkinh{};
    Tram<float> dayboviatrai{};
    Tram<float> dayboviaphai{};
};
