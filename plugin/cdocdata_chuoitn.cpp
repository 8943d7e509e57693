// Point texts: rows "offset elevation[*]" ending with CR LF, as the natural
// ground and the pavement of a station are kept.
#include <utility>
#include <vector>

#include "cdocdata.h"
#include "text/format.h"
#include "text/number.h"
#include "ui/prompt.h"

namespace {

double giatri(const lv::Str& s) { return lv::toDouble(s.units()); }

// Takes the next row, up to its CR and the character after it, off the text.
lv::Str cathang(lv::Str& conlai) {
    const int cr = conlai.find(u'\r');
    lv::Str hang;
    if (cr < 0) {
        hang = conlai;
        conlai.clear();
    } else {
        hang = conlai.left(cr + 2);
        conlai = conlai.mid(cr + 2);
    }
    return hang;
}

double toadox(const lv::Str& hang) {
    const int trang = hang.find(u' ');
    return giatri(hang.left(trang + 1));
}

double toadoy(const lv::Str& hang) {
    const int trang = hang.find(u' ');
    return giatri(hang.mid(trang + 1));
}

} // namespace

lv::Str CDocData::sapxepchuoinho_lon(lv::Str chuoi) const {
    // Every row is kept: a ground or pavement text may hold more points than
    // the section computation takes, and nothing a user typed is dropped here.
    std::vector<lv::Str> hang;
    lv::Str conlai = chuoi;
    while (conlai.length() >= 3) {
        for (int k = 0; k < 19 && conlai.at(0) == u' '; ++k) conlai.remove(0);
        for (int k = 0; k < 19 && conlai.at(0) == u'\t'; ++k) conlai.remove(0);
        lv::Str h = cathang(conlai);
        if (h.find(u'\r') < 0) h += "\r\n"; // an unterminated last row still counts
        hang.push_back(std::move(h));
    }
    const size_t n = hang.size();
    std::vector<double> x(n);
    for (size_t r = 0; r < n; ++r) x[r] = toadox(hang[r]);

    for (size_t lan = 0; lan < n; ++lan) {
        for (size_t r = 0; r + 1 < n; ++r) {
            if (x[r] > x[r + 1] + 0.0005) {
                std::swap(x[r], x[r + 1]);
                std::swap(hang[r], hang[r + 1]);
            }
        }
    }
    // Two points at one offset (a wall, a kerb face): the later one moves 1 mm
    // outward so the rows stay in increasing order and the step keeps its side.
    for (size_t r = 0; r + 1 < n; ++r) {
        const lv::Str& sau = hang[r + 1];
        const int trang = sau.find(u' ');
        if (!(x[r + 1] < x[r] + 0.0005) || trang < 0 || trang + 1 >= sau.length()) continue;
        const lv::Str phancon = sau.mid(trang + 1);
        const bool dau = phancon.find(u'*') > 0;
        x[r + 1] = x[r] + 0.001;
        hang[r + 1] =
            lv::format("%0.3f", x[r + 1]) + " \t" + lv::format("%0.3f", giatri(phancon)) + (dau ? "*" : "") + "\r\n";
    }
    lv::Str ketqua, truoc;
    for (const lv::Str& h : hang) {
        if (h != truoc) ketqua += h;
        truoc = h;
    }
    return ketqua;
}

int CDocData::chotoadox_tinhcaodoy_st(double x, lv::Str hang1, lv::Str hang2, double& y) const {
    const int t1 = hang1.find(u' ');
    const int t2 = hang2.find(u' ');
    const double x1 = t1 < 0 ? 0 : toadox(hang1), y1 = t1 < 0 ? giatri(hang1) : toadoy(hang1);
    const double x2 = t2 < 0 ? 0 : toadox(hang2), y2 = t2 < 0 ? giatri(hang2) : toadoy(hang2);
    return chotoadox_tinhcaodoy(x, x1, y1, x2, y2, y);
}

int CDocData::tinhcaodotrenchuoiTN(double x, lv::Str chuoitn, lv::Str& caodo) const {
    lv::Str conlai = sapxepchuoinho_lon(chuoitn);
    std::vector<lv::Str> hang;
    while (!conlai.isEmpty()) hang.push_back(cathang(conlai));
    for (size_t r = 0; r + 1 < hang.size(); ++r) {
        double y = 0;
        if (chotoadox_tinhcaodoy_st(x, hang[r], hang[r + 1], y) == 1) {
            caodo = lv::format("%0.3f", y);
            return 1;
        }
    }
    caodo.clear();
    lv::ui::messageBox(lv::Str("THÔNG BÁO\nTọa độ x cần tính nằm ngoài phạm vi đường thiên nhiên?\n"
                               "Xem dữ liệu \nCó thể kiểm tra và phục hồi dữ liệu cũ !"),
                       lv::ui::Buttons::Ok);
    return 0;
}

void CDocData::laycaodotimduong(lv::Str chuoitn, float& caodo) const {
    const float gioihan = 0.0005f;
    lv::Str conlai = chuoitn;
    while (conlai.length() >= 3) {
        lv::Str hang = cathang(conlai);
        const int cr = hang.find(u'\r');
        if (cr >= 0) hang = hang.left(cr + 1); // the row ends with its CR here
        if (hang.length() <= 3) continue;
        const double x = toadox(hang);
        if (-gioihan < x && x < gioihan) caodo = static_cast<float>(toadoy(hang));
    }
}
