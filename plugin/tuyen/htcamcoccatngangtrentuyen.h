#pragma once
// Station staking along the route's design centre line (command psc, dialog
// 103): the chainage of every centre-line piece, the station position lines
// of a chainage range at a spacing and at the curves' main points, and the
// removal of station lines lying on top of one another.
#include <array>

#include "cad/entities.h"
#include "cad/types.h"
#include "text/str.h"
#include "ui/dialog.h"

class htcamcoccatngangtrentuyen : public lv::ui::Dialog {
public:
    static constexpr int IDD = 103;
    static constexpr int IDC_KHOANGCACHCOC = 105;
    static constexpr int IDC_TULYTRINH = 106;
    static constexpr int IDC_DENLYTRINH = 107;
    static constexpr int IDC_COCKETIEP = 108;
    static constexpr int IDC_CAMCOCDUONGCONG = 117;

    // Room of the working lists, indexed from 1.
    static constexpr int kSoThanhToiDa = 500;
    static constexpr int kSoVachToiDa = 5000;

    htcamcoccatngangtrentuyen();

    // psc.
    void camcoctracngangtrentuyen();

    // Tags every centre-line piece with its start and end chainage ("LYTRINH")
    // from the route start on, and records the route end.
    void taovatinhlytrinhtoantuyen();
    // The chainage of the route's end that taovatinhlytrinhtoantuyen would
    // record, the drawing left as it is.
    lv::Str lytrinhcuoituyentheothanh() const;
    // The chainage text one station spacing after t.
    lv::Str lytrinhcoctieptheo(lv::Str t);
    // The next-station box from the from box: the first whole 20 m after it.
    void tinhlytrinhcockechokertavo();

    // Station position lines on one piece within the range [tu, den], from
    // the running chainage on; the running chainage after the piece.
    lv::Str vevitricatngang_duongthang(lv::cad::Polyline& thanh, lv::Str tu, lv::Str den, lv::Str chay);
    lv::Str vevitricatngang_duongcongtron(lv::cad::Polyline& thanh, lv::Str tu, lv::Str den, lv::Str chay);
    lv::Str vevitricatngang_duongcongchuyentiep(lv::cad::Polyline& thanh, lv::Str tu, lv::Str den, lv::Str chay);

    // Erases station lines that lie on the same recorded point; a main-point
    // or named station line wins over an ordinary one. The count erased.
    int xoacacvitritracngangtrung();
    // Erases the station lines an earlier staking drew where this one stakes:
    // the ordinary lines of the range (all beyond an end of the range that is
    // the route's end, [dauTuyen, cuoiTuyen]) and, with the main points
    // ticked, every main-point line. A station put in with cc, named or not,
    // and a line without a station mark stay. The count erased; the notice
    // counts daXoa more, the lines of the last staking already erased.
    int xoavachcamcoctruoc(const lv::Str& dauTuyen, const lv::Str& cuoiTuyen, int daXoa = 0);
    // The box saying why no station of the spacing was staked.
    void baokhongcamduoccoc(const lv::Str& dauTuyen, const lv::Str& cuoiTuyen) const;

    double khoangcachcoc = 20.0;
    lv::Str tulytrinh;
    lv::Str cocketiep;
    lv::Str denlytrinh;
    // What the dialog put in the three boxes above: only a typed text is checked.
    lv::Str tuDat_, keTiepDat_, denDat_;
    int camcocduongcong = 1;

protected:
    bool onInitDialog() override;
    void doDataExchange(lv::ui::DataExchange& dx) override;
    void onOK() override;

private:
    void OnChangeTulytrinh();
};

// The current route's centre-line pieces in the order of their "THUTUTHANH"
// numbers (stable for equal numbers): ids[1..n], n returned. The box
// "Trên bản vẽ chưa có tim đường" when the drawing has none.
int laythanhtimtuyen(std::array<lv::cad::ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1>& ids);
// The same with each piece's number in thutu[1..n] (0: not numbered).
int laythanhtimtuyen(std::array<lv::cad::ObjectId, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1>& ids,
                     std::array<int, htcamcoccatngangtrentuyen::kSoThanhToiDa + 1>& thutu);
// The pieces of laythanhtimtuyen make one route: there is one at least, every
// piece is numbered and each begins where the one before it ends. Otherwise
// false, and with baoLoi a box names the pieces that are not numbered or do
// not join.
bool kiemtratimtuyenlien(bool baoLoi);
