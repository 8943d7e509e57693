#include "diahinh/duongdongmuc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lv::diahinh {

namespace {

// Two ends closer than this in x and in y are one point of a contour line.
constexpr float kNoiDiem = 0.02f;

struct Doan {
    float x1, y1, x2, y2;
    bool danoi;
};

// The pieces of one level, joined from the second end of each first piece.
void noidoan(std::vector<Doan>& doan, float z, lv::TextFileWriter& duong) {
    for (auto& dau : doan) {
        if (dau.danoi) continue;
        savediemdongmucdautien(duong, z, dau.x1, dau.y1, dau.x2, dau.y2);
        dau.danoi = true;
        float x = dau.x2, y = dau.y2;
        bool noithem = true;
        while (noithem) {
            noithem = false;
            for (auto& t : doan) {
                float xn = 0, yn = 0;
                if (t.danoi || kiemduocdiemnoi(kNoiDiem, x, y, t.x1, t.y1, t.x2, t.y2, xn, yn) != 1) continue;
                x = xn;
                y = yn;
                savediemdongmuc(duong, z, x, y);
                t.danoi = true;
                noithem = true;
            }
        }
    }
}

} // namespace

float mucdongmucdautien(float thapnhat, float buoc) {
    const float c = buoc;
    if (0.05f < c && c < 1.1f) return std::round(thapnhat - 1.0f);
    if ((1.9f < c && c < 2.1f) || (4.9f < c && c < 5.1f)) {
        const float n = static_cast<float>(static_cast<int>(c));
        float z0 = thapnhat;
        for (;;) {
            const float truoc = z0;
            z0 = std::round(z0 - 1.0f);
            if (std::fmod(z0, n) == 0.0f) break;
            // Beyond the whole numbers of single precision the level stops moving.
            if (!(z0 < truoc)) break;
        }
        return z0;
    }
    return thapnhat;
}

KetQuaDongMuc veduongdongmuc(std::span<const tamgiac> tg, float z0, float caonhat, float buoc, lv::TextFileWriter& doan,
                             lv::TextFileWriter& duong, const std::function<void(float z)>& trandoan) {
    KetQuaDongMuc kq;
    std::vector<Doan> manh;
    manh.reserve(static_cast<size_t>(std::min<size_t>(tg.size(), kToiDaDoanDongMuc)));
    float z = z0;
    for (;;) {
        manh.clear();
        for (const auto& t : tg) {
            float xa = 0, ya = 0, xb = 0, yb = 0;
            if (tinhduongdmtrongtamgiac(z, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], xa, ya, xb, yb) != 1)
                continue;
            if (static_cast<int>(manh.size()) >= kToiDaDoanDongMuc) {
                if (trandoan) trandoan(z);
                break;
            }
            manh.push_back({xa, ya, xb, yb, false});
            savediemdongmuc2(doan, z, xa, ya, xb, yb);
        }
        noidoan(manh, z, duong);
        ++kq.somuc;
        const float tiep = z + buoc;
        if (!(tiep < caonhat)) break;
        // An interval lost in the size of the level, or a run of too many
        // levels, would never end.
        if (!(tiep > z) || kq.somuc >= kToiDaMucDongMuc) {
            kq.hetmuc = true;
            break;
        }
        z = tiep;
    }
    return kq;
}

} // namespace lv::diahinh
