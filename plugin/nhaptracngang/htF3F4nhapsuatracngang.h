#pragma once
#include <vector>
// The plug-in's cross-section editor (dialog 130): the desktop's form with the
// plug-in's grid rules, caption and trough boxes, its members also under the
// names of the station record's arrays, and the new, edit and delete commands.
#include "f3f4dlg.h"

class CDocData;

class htF3F4nhapsuatracngang : public kertavo::f3f4dlg {
public:
    htF3F4nhapsuatracngang();
    htF3F4nhapsuatracngang(const htF3F4nhapsuatracngang&) = delete;
    htF3F4nhapsuatracngang& operator=(const htF3F4nhapsuatracngang&) = delete;

    // The members under the names of CDocData's per-station arrays.
    lv::Str& tunhien = chuoitunhien;
    lv::Str& matduong = chuoimatduong;
    lv::Str& bletrai = rongletrai;
    lv::Str& iletrai = docletrai;
    lv::Str& blephai = ronglephai;
    lv::Str& ilephai = doclephai;
    lv::Str& bthemphai = rongthemphai;
    lv::Str& bthemtrai = rongthemtrai;
    lv::Str& vethuuco_day = vethuuco_beday;
    lv::Str& morongw = morong;
    lv::Str& vlmorong = chuoivlmr;
    lv::Str& vlmatduonghh = chuoivlmd;
    lv::Str& daokhuon_hstrai = daokhuon_taluytrai;
    lv::Str& daokhuon_hsphai = daokhuon_taluyphai;
    lv::Str& daokhuon_rongtrai = daokhuon_rongdaytrai;
    lv::Str& daokhuon_rongphai = daokhuon_rongdayphai;
    int& congngang = thietkecongngang;
    int& ranhphai = thietkeranhphai;
    int& ranhtrai = thietkeranhtrai;
    int& thuocdcnam = thuocduongcong;
    int& dcretrai = retrai;
    int& dcrephai = rephai;
    int& daokhuon = thietkedaokhuon;
    float& bankinhr = bankinh;
    float& cong_caodotdphai = caododinhtuongdauphai;
    float& cong_caodotdtrai = caododinhtuongdautrai;
    float& cong_lechtim = ongconglechtim;
    float& cong_dodoc = dodoccong;
    float& cong_kcmieng = khoangcachtimdenmiengcong;
    int& cong_sodot = tongsodotcong;
    float& cong_caotuongcanh = chieucaotuongcanh;
    float& cong_doctuongcanh = dodoctuongcanh;
    float& cong_rongdetd = berongdetuongdau;
    float& cong_rongdinhtd = berongdinhtuongdau;
    float& cong_caodetd = chieucaodetuongdau;
    float& cong_caodinhtd = chieucaodinhtuongdau;
    float& cong_daylot = bedaybetonglot;
    float& cong_dayde = bedaydecong;
    float& cong_daythanh = bedaythanhcong;
    float& cong_duongkinh = duongkinhongcong;

    // ttn: a new station from the full form and/or the field book, as the
    // record's two input modes say; the stations are then sorted.
    void taotracngangmoiF3();
    // stn: edits the station of a drawn cross-section the user picks.
    void chonsuatracngangF4();
    // xtn: deletes the station of a drawn cross-section the user picks.
    void chonxoatracngang();
    // Edits station index (1..sotracngang) in the form; on OK sorts and
    // redraws, answering the station's place after the sort (0 when not edited
    // or not found by its number).
    // With daNeu, the redraw's notices leave out the stations it names (a
    // picked sheet standing away, named by stn's own notice).
    int suatracngang(int index, std::vector<lv::Str>* daNeu = nullptr);
    // Deletes station index (1..sotracngang) after the user confirms; redraws.
    void xoatracngang(int index);

    // The 74 values of one station between the members and entry i of the record.
    void layTuBanGhi(const CDocData& d, int i);
    void ghiVaoBanGhi(CDocData& d, int i) const;
    // The template values (no culvert, no trough bottom) of entry i into entry 0.
    static void chepMauVaoSo0(CDocData& d, int i);
};
