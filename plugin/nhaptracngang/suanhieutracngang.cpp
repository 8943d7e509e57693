// The range edits of the sections: one value and a range of stations asked
// in dialog 106, the change applied to every station of the range.
#include <algorithm>

#include "banghi.h"
#include "cdocdata.h"
#include "cdocdata_mang.h"
#include "hthotroluachotuden.h"
#include "nhaptracngang/htF3F4nhapsuatracngang.h"
#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"
#include "vetracngang.h"

using lv::Str;

namespace {

// Shows the dialog with its two lines and value; false unless OK.
bool hoi(hthotroluachotuden& h, const char* tieude, const char* donvi, const char* giatri, bool khoa = false) {
    h.napmatcat = 1;
    h.khoagiatri = khoa ? 1 : 0;
    h.dongtieude = Str(tieude);
    h.dongdonvi = Str(donvi);
    h.giatri = Str(giatri);
    return h.doModal() == lv::ui::IdOk;
}

// The last station of the range, lowered to the station count.
int den(const hthotroluachotuden& h, const CDocData& d) {
    return std::min({h.denmatcat, d.sotracngang, CDocData::kSoTracNgangToiDa});
}

double giaTri(const hthotroluachotuden& h) { return lv::toDouble(h.giatri); }

enum class DayRanh { ChanTaluy, Vai };

void tinhDayRanh(hthotroluachotuden& h, DayRanh theo) {
    const char* donvi =
        theo == DayRanh::ChanTaluy ? "chaân ta luy (m) ______________ :" : "vai đường (m) ______________ :";
    if (!hoi(h, "Tính cao ñoä ñaùy raõnh thaáp hôn cao ñoä", donvi, "0.00")) return;
    CDocData& d = layCDocData();
    const double sau = giaTri(h);
    for (int i = std::max(h.tumatcat, 1); i <= den(h, d); ++i) {
        d.tinhtoantracngang(i);
        const auto& cao = theo == DayRanh::ChanTaluy ? d.ketquatracngang.caodochantaluy : d.ketquatracngang.caodovai;
        d.ranhphai_caododay[i] = lv::format("%0.3f", cao[1] - sau);
        d.ranhtrai_caododay[i] = lv::format("%0.3f", cao[0] - sau);
    }
    vebanvetracngang();
}

} // namespace

void hthotroluachotuden::OnTracngangDichtimduongtunhien() {
    const htF3F4nhapsuatracngang e;
    if (!hoi(*this, "Dòch tim ñöôøng töï nhieân", "Qua traùi -, qua phaûi +____________ :", "0.00")) return;
    CDocData& d = layCDocData();
    const auto dich = static_cast<float>(giaTri(*this));
    for (int i = std::max(tumatcat, 1); i <= den(*this, d); ++i) {
        // A shift that leaves the ground on one side of the centre line would
        // empty it with no way back: the station keeps its ground, and the
        // shift's own message has said which case this is.
        const Str moi = e.dichtimchuoi(d.tunhien[i], dich);
        if (!moi.isEmpty() || d.tunhien[i].isEmpty()) d.tunhien[i] = moi;
    }
    vebanvetracngang();
}

void hthotroluachotuden::OnTracngangNangcaodotunhien() {
    const htF3F4nhapsuatracngang e;
    if (!hoi(*this, "Naâng hoaëc haï cao ñoä töï nhieân", "+ / - (m) __________________ :", "0.00")) return;
    CDocData& d = layCDocData();
    const auto nang = static_cast<float>(giaTri(*this));
    for (int i = std::max(tumatcat, 1); i <= den(*this, d); ++i) d.tunhien[i] = e.nangcaodochuoi(d.tunhien[i], nang);
    vebanvetracngang();
}

void hthotroluachotuden::OnTracngangTinhmucsosanh() {
    if (!hoi(*this, "Cho bieát möùc so saùnh thaáp hôn cao ñoä", "tim ñöôøng bao nhieâu (m)", "0.00")) return;
    tinhmucsosanh(tumatcat, denmatcat, giaTri(*this));
    vebanvetracngang();
}

void hthotroluachotuden::OnTracngangTkranhtheocdchantaluy() { tinhDayRanh(*this, DayRanh::ChanTaluy); }

void hthotroluachotuden::OnTracngangTkranhtheocdvai() { tinhDayRanh(*this, DayRanh::Vai); }

void hthotroluachotuden::OnTracngangXoanhieumatcat() {
    if (!hoi(*this, "Xoùa nhieàu maët caét", "Löïa choïn ñeå xoùa", "", true)) return;
    if (lv::ui::messageBox(lv::format("Xóa Mặt Cắt Số %d Đến Mặt Cắt Sô %d ?", tumatcat, denmatcat),
                           lv::ui::Buttons::OkCancel) != lv::ui::IdOk)
        return;
    CDocData& d = layCDocData();
    const int tu = std::max(tumatcat, 1);
    for (int lan = tu; lan <= denmatcat && tu <= d.sotracngang; ++lan) {
        const int n = d.sotracngang;
        moiMangTram(d, [tu, n](auto& a) {
            for (int j = tu; j < n; ++j) a[j] = a[j + 1];
        });
        --d.sotracngang;
    }
    vebanvetracngang();
}
