/*
 * Turns a section's texts into numbers in the record and into the two pavement halves. All
 * functions work on one NguCanh object, so the order of calls matters. docThongSo comes first,
 * because natural ground and its marks are shifted by the lechtamtk it reads and because it zeroes
 * the strengthening totals that docCacLop fills. caoDoTaiTimThietKe must follow docTuNhien, whose
 * centre elevation it may replace. tachMatDuong builds the halves that chinhCaoDoThietKe scans,
 * and docDanhDau sets the pavement edges from which docVia starts.
 */
#pragma once
// Reading a section's texts: numeric settings, natural ground and its
// elevation at the design centre, the pavement halves, the "T" correction,
// the pavement and existing-pavement marks, kerb marks and layer lists.
#include "text/str.h"
#include "tracngang/caodotunhien.h"
#include "tracngang/ngucanh.h"

namespace lv::tracngang {

template <class R, class P, class K>
void docThongSo(NguCanh<R, P, K>& c) {
    const auto& in = c.in;
    auto& t = c.ts();
    t.mucsosanh = docSo<R>(in.mucsosanh);
    t.lechtamtk = docSo<R>(in.lechtam);
    t.mnentrai = docSo<R>(in.mnentrai);
    t.mnenphai = docSo<R>(in.mnenphai);
    t.bletrai = docSo<R>(in.bletrai);
    t.blephai = docSo<R>(in.blephai);
    t.iletrai = docSo<R>(in.iletrai);
    t.ilephai = docSo<R>(in.ilephai);
    t.caodothietke = docSo<R>(in.caodothietke);
    t.bthemphai = docSo<R>(in.bthemphai);
    t.bthemtrai = docSo<R>(in.bthemtrai);
    t.ranhtrai_docphai = docSo<R>(in.ranhtrai_docphai);
    t.ranhtrai_doctrai = docSo<R>(in.ranhtrai_doctrai);
    t.ranhtrai_caododay = docSo<R>(in.ranhtrai_caododay);
    t.ranhtrai_rongday = docSo<R>(in.ranhtrai_rongday);
    t.ranhphai_doctrai = docSo<R>(in.ranhphai_doctrai);
    t.ranhphai_docphai = docSo<R>(in.ranhphai_docphai);
    t.ranhphai_caododay = docSo<R>(in.ranhphai_caododay);
    t.ranhphai_rongday = docSo<R>(in.ranhphai_rongday);
    t.vethuuco_day = docSo<R>(in.vethuuco_day);
    t.vethuuco_themtrai = docSo<R>(in.vethuuco_themtrai);
    t.vethuuco_themphai = docSo<R>(in.vethuuco_themphai);
    t.danhcap_doc = docSo<R>(in.danhcap_doc);
    t.danhcap_rong = docSo<R>(in.danhcap_rong);
    t.giacole_rongphai = docSo<R>(in.giacole_rongphai);
    t.giacole_rongtrai = docSo<R>(in.giacole_rongtrai);
    t.giacole_tongdayphai = 0;
    t.giacole_tongdaytrai = 0;
}

inline const lv::Str& thongBaoChuaCoTim() {
    static const lv::Str s("MẶT CẮT NÀY CHƯA CÓ TIM ĐƯỜNG\nXIN SỬA LẠI");
    return s;
}

// Natural points shifted to the design frame, and the elevation at the
// surveyed centre row.
template <class R, class P, class K>
void docTuNhien(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    // The shift applies to the stored points only: with lechtamtk 0.5 a row at offset 2 is kept at
    // 1.5, while the test for the centre row uses the offset as typed.
    const R lech = c.ts().lechtamtk;
    kq.sodiemtn = 0;
    bool coTim = false;
    auto doc = DocDong::luoiTuNhien(c.in.tunhien, 3, 3);
    View dong, so1, so2;
    while (doc.tiep(dong)) {
        if (!tachDong(dong, so1, so2)) continue;
        const R x = docSo<R>(so1);
        if (!so1.empty() && !so2.empty()) c.them(kq.sodiemtn, kq.tn_x, kq.tn_y, R(x - lech), docSo<R>(so2));
        if (x == 0) {
            // A centre row without an elevation takes the point before it;
            // with no point before it the centre stays unknown.
            if (kq.sodiemtn > 0) {
                // With several rows at offset 0 the last one decides, since each overwrites the
                // value.
                kq.caodotunhientim = kq.tn_y[static_cast<size_t>(kq.sodiemtn)];
                coTim = true;
            }
        }
    }
    if (!coTim) {
        // The message does not end the computation, so the centre gets the definite value 1000 to
        // go on with.
        kq.caodotunhientim = 1000;
        c.hien(thongBaoChuaCoTim());
    }
}

template <class R, class P, class K>
void caoDoTaiTimThietKe(NguCanh<R, P, K>& c) {
    // Without an offset the design centre is the surveyed centre and the value from docTuNhien
    // stands. Otherwise the lookup goes to the typed text, whose offsets are not shifted, so the
    // design centre lies there at lechtamtk and not at 0.
    if (c.in.lechtam.empty() || c.ts().lechtamtk == 0) return;
    R y = 0;
    if (caoDoTrenChuoiTN<R, P>(c.ts().lechtamtk, c.in.tunhien, y)) {
        c.kq.caodotunhientim = y;
        return;
    }
    c.hien(thongBaoNgoaiTunhien());
    c.kq.caodotunhientim = 1000;
    c.hien(lv::Str("Trắc ngang tại Km") + lv::Str(c.in.lytrinhkm) + "+" + lv::Str(c.in.lytrinhm) +
           "  không thể tính được cao độ tự nhiên tại tim đường. Cần xem lại");
}

template <class R, class P, class K>
void tachMatDuong(NguCanh<R, P, K>& c) {
    // Left rows are inserted in front of those already read, which turns the listing order -5, -3
    // into -3, -5 and makes both halves run from the centre outward. A row at offset 0 enters
    // neither half.
    c.chuoiam.clear();
    c.chuoiduong.clear();
    View dong, so1, so2;
    DocDong am(c.in.matduong, 3, 4, true);
    while (am.tiep(dong))
        if (tachDong(dong, so1, so2) && docSo<R>(so1) < 0) c.chuoiam.insert(0, dong);
    DocDong duong(c.in.matduong, 4, 4, true);
    while (duong.tiep(dong))
        if (tachDong(dong, so1, so2) && docSo<R>(so1) > 0) c.chuoiduong.append(dong);
}

// The design elevation is typed at the break point marked "T"; the later
// phases need it at the design centre, so the drops of every part from the
// centre out to that point are added back. The first part, from the centre
// to the first break point, counts like the others. When both halves carry
// a "T" the left one is used.
template <class R, class P, class K>
bool chinhTheoT(NguCanh<R, P, K>& c, View nua, bool benTrai) {
    // A "T" at position 10 or earlier counts as absent, and the half leaves the design elevation
    // untouched.
    if (viTri(nua, u'T') <= 10) return false;
    std::array<R, 320> xt{}, it{};
    // Slot 1 is the design centre at offset 0, so the first break point goes to slot 2 and each
    // slope belongs to the part ending at its own slot.
    int h = 1;
    xt[1] = 0;
    it[1] = 0;
    DocDong doc(nua, 4, 4);
    View dong, so1, so2;
    while (doc.tiep(dong)) {
        // Only rows with both an offset and a slope count. Slot 319 is the last one filled;
        // further rows are read but not kept.
        if (tachDong(dong, so1, so2) && !so1.empty() && !so2.empty() && h + 1 < 320) {
            ++h;
            xt[static_cast<size_t>(h)] = docSo<R>(so1);
            it[static_cast<size_t>(h)] = docSo<R>(so2);
        }
        if (viTri(doc.conLai(), u'T') < 10) break;
    }
    R& z = c.ts().caodothietke;
    // Right rows 3 at 2% and 5 at 4% add 2 * 4 / 100 = 0.08 and 3 * 2 / 100 = 0.06, so the
    // elevation rises by 0.14. On the left the offsets fall going outward, hence the swapped
    // difference that keeps dx positive.
    for (int k = h; k >= 2; --k) {
        const R dx = benTrai ? R(xt[static_cast<size_t>(k) - 1] - xt[static_cast<size_t>(k)])
                             : R(xt[static_cast<size_t>(k)] - xt[static_cast<size_t>(k) - 1]);
        z = z + dx * it[static_cast<size_t>(k)] / 100;
    }
    return h >= 2;
}

template <class R, class P, class K>
void chinhCaoDoThietKe(NguCanh<R, P, K>& c) {
    // Only one half may correct the elevation; applying both would add the drops twice.
    if (!chinhTheoT(c, View(c.chuoiam), true)) chinhTheoT(c, View(c.chuoiduong), false);
}

// "*" marks of the pavement rows (pavement edges) and of the natural rows
// (existing-pavement edges).
template <class R, class P, class K>
void docDanhDau(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    const R lech = c.ts().lechtamtk;
    View dong, so1, so2;
    DocDong md(c.in.matduong, 3, 4);
    kq.sodanhdaumd = 0;
    while (md.tiep(dong)) {
        if (!tachDong(dong, so1, so2) || !coMa(dong, u'*')) continue;
        // The area phase tests seven pairs of marks; later marks are not kept.
        if (kq.sodanhdaumd >= soPhanTu<decltype(kq.danhdaumd_x)> - 1) continue;
        kq.danhdaumd_x[static_cast<size_t>(++kq.sodanhdaumd)] = docSo<R>(so1);
    }
    // Marks are used in pairs, so the last of an odd count is dropped. A single mark stays counted
    // but sets no pavement edge below.
    if (kq.sodanhdaumd > 1 && kq.sodanhdaumd % 2 == 1) {
        kq.danhdaumd_x[static_cast<size_t>(kq.sodanhdaumd)] = 0;
        --kq.sodanhdaumd;
    }
    // The first and last marks in listing order become the left and right pavement edges. With
    // fewer than two marks both entries keep what the record held.
    if (kq.sodanhdaumd >= 2) {
        kq.vitrilechtam[0] = kq.danhdaumd_x[1];
        kq.vitrilechtam[2] = kq.danhdaumd_x[static_cast<size_t>(kq.sodanhdaumd)];
    }
    auto tn = DocDong::luoiTuNhien(c.in.tunhien, 3, 4);
    int dem = 0;
    while (tn.tiep(dong)) {
        if (!tachDong(dong, so1, so2) || !coMa(dong, u'*')) continue;
        // Only the first two marked rows are used. The existing pavement is reported through gt
        // once the second is found, and there lech is added back, so gt holds offsets as typed
        // while vitrilechtam holds shifted ones.
        ++dem;
        if (dem == 1) {
            kq.vitrilechtam[4] = R(docSo<R>(so1) - lech);
        } else if (dem == 2) {
            kq.vitrilechtam[5] = R(docSo<R>(so1) - lech);
            c.gt.cohienhuu = 1;
            c.gt.hienhuutrai = kq.vitrilechtam[4] + lech;
            c.gt.hienhuuphai = kq.vitrilechtam[5] + lech;
        }
    }
}

template <class R, class P, class K>
void docVia(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    // All kerb positions start at the pavement edges, so a section without "V" or "K" rows ends up
    // with kerbs of zero width.
    kq.xmeptrai = kq.xviatrai = kq.xkhetrai = kq.vitrikc[0] = kq.vitrikc[1] = kq.vitrilechtam[0];
    kq.xmepphai = kq.xviaphai = kq.xkhephai = kq.vitrikc[3] = kq.vitrikc[2] = kq.vitrilechtam[2];
    View dong, so1, so2;
    DocDong v(c.in.matduong, 3, 4);
    while (v.tiep(dong)) {
        if (!tachDong(dong, so1, so2) || !coMa(dong, u'V')) continue;
        const R x = docSo<R>(so1);
        if (x < kq.vitrilechtam[0]) kq.xviatrai = x;
        if (x > kq.vitrilechtam[2]) kq.xviaphai = x;
    }
    // The "K" rows need a second pass because their test uses the final "V" positions. With the
    // right edge at 4, "K" at 4.2 and "V" at 4.5, a single pass would meet 4.2 while xviaphai was
    // still 4 and reject it.
    DocDong k(c.in.matduong, 3, 4);
    while (k.tiep(dong)) {
        if (!tachDong(dong, so1, so2) || !coMa(dong, u'K')) continue;
        const R x = docSo<R>(so1);
        if (kq.xviatrai <= x && x <= kq.xmeptrai) kq.xkhetrai = x;
        if (kq.xmepphai <= x && x <= kq.xviaphai) kq.xkhephai = x;
    }
}

// One layer list: at most 10 layers, the message when an 11th row exists.
template <class R, class P, class K, class A, class W>
void docLop(NguCanh<R, P, K>& c, View text, int& so, A& day, R& tong, W* them, int* co, const char* thongbao) {
    so = 0;
    tong = 0;
    R cong = 0;
    View con = text;
    int dong = 0;
    while (!con.empty() && dong < 11) {
        const int p = viTri(con, u'\r');
        // An empty row or a last row without its CR ends the list.
        if (p <= 0) break;
        const View row = con.substr(0, static_cast<size_t>(p));
        // Skips CR LF; the minimum keeps the start within the text when it ends right after the
        // CR, as substr throws beyond the end.
        con = con.substr(std::min(con.size(), static_cast<size_t>(p) + 2));
        ++dong;
        if (dong == 11) {
            c.hien(lv::Str(thongbao));
            break;
        }
        ++so;
        day[static_cast<size_t>(so)] = docSo<R>(row);
        tong = tong + day[static_cast<size_t>(so)];
        if (them) {
            const int b = viTri(row, u' ');
            if (b > 0) {
                // Extra widths are typed as increments over the layer above and stored as running
                // sums: 0.1 then 0.2 gives 0.1 and 0.3. A row without a second number stores 0 but
                // leaves the running sum as it was.
                cong = cong + docSo<R>(row.substr(static_cast<size_t>(b) + 1));
                (*them)[static_cast<size_t>(so)] = cong;
                if (cong > 0.0005) *co = 1;
            } else {
                (*them)[static_cast<size_t>(so)] = 0;
            }
        }
    }
}

template <class R, class P, class K>
void docCacLop(NguCanh<R, P, K>& c) {
    auto& kq = c.kq;
    auto& t = c.ts();
    docLop(c, c.in.vlmatduonghh, kq.solopvlhh, kq.dayvlhh, kq.tongdayvlhh, &kq.themvlhh, &kq.covlhhthem,
           "Thông báo :\nChương trình chỉ tính tối đa 10 lớp kết cấu mặt đường, mặt cắt này nhiều hơn 10 lớp.");
    docLop(c, c.in.vlmorong, kq.solopvlmr, kq.dayvlmr, kq.tongdayvlmr, &kq.themvlmr, &kq.covlmrthem,
           "Thông báo :\nChương trình chỉ tính tối đa 10 lớp kết cấu mở rộng, mặt cắt này nhiều hơn 10 lớp.");
    // Strengthening layers have no extra widths. The null pointer is cast because W cannot be
    // deduced from a bare nullptr.
    docLop(c, c.in.giacole_daytrai, kq.solopgctrai, kq.daygctrai, t.giacole_tongdaytrai,
           static_cast<decltype(kq.themvlhh)*>(nullptr), nullptr,
           "Thông báo :\nChương trình chỉ tính tối đa 10 lớp kết cấu gia cố bên trái, mặt cắt này nhiều hơn 10 lớp.");
    docLop(c, c.in.giacole_dayphai, kq.solopgcphai, kq.daygcphai, t.giacole_tongdayphai,
           static_cast<decltype(kq.themvlhh)*>(nullptr), nullptr,
           "Thông báo :\nChương trình chỉ tính tối đa 10 lớp kết cấu gia cố bên phải, mặt cắt này nhiều hơn 10 lớp.");
}

} // namespace lv::tracngang
