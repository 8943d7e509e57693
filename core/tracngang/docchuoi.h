#pragma once
// Reading the row texts of a section: rows ended by CR LF, the first blank
// separating a row's first number from the rest. Works on views of the
// stored texts, so reading a row allocates nothing.
#include <string_view>

#include "text/number.h"

namespace lv::tracngang {

using View = std::u16string_view;

inline int viTri(View s, char16_t c) {
    const auto p = s.find(c);
    return p == View::npos ? -1 : static_cast<int>(p);
}

template <class R>
R docSo(View s) {
    return static_cast<R>(lv::toDouble(s));
}

// The row reader of the section lists: at most 98 rows; it stops when the
// remaining text is shorter than minCon or its first CR stands before
// minDong. The next row begins with the LF, which the number reading skips.
// A last row without CR is read only by the reader of a natural-ground grid
// (luoiTuNhien), where it is a row like the others, as in a typed grid
// (gridtext::forEachRow): every reader of the ground takes the same rows.
class DocDong {
public:
    DocDong(View text, int minCon, int minDong, bool kemCR = false)
        : con_(text), minCon_(minCon), minDong_(minDong), kemCR_(kemCR) {}

    static DocDong luoiTuNhien(View text, int minCon, int minDong) {
        DocDong d(text, minCon, minDong);
        d.dongCuoi_ = true;
        return d;
    }

    bool tiep(View& dong) {
        if (++dem_ >= 100) return false;
        if (static_cast<int>(con_.size()) < minCon_) return false;
        const int p = viTri(con_, u'\r');
        if (p < 0 && dongCuoi_ && static_cast<int>(con_.size()) >= minDong_) {
            dong = con_;
            con_ = View();
            return true;
        }
        if (p < minDong_) return false;
        dong = con_.substr(0, static_cast<size_t>(kemCR_ ? p + 1 : p));
        con_ = con_.substr(static_cast<size_t>(p) + 1);
        return true;
    }

    View conLai() const { return con_; }

private:
    View con_;
    int minCon_, minDong_;
    bool kemCR_;
    bool dongCuoi_ = false;
    int dem_ = 1;
};

// A row is used when it has a blank past its first character and more than
// two characters: so1 the text before the blank, so2 the rest after it.
inline bool tachDong(View dong, View& so1, View& so2) {
    const int p = viTri(dong, u' ');
    if (p <= 0 || dong.size() <= 2) return false;
    so1 = dong.substr(0, static_cast<size_t>(p));
    so2 = dong.substr(static_cast<size_t>(p) + 1);
    return true;
}

// A letter code counts when it stands after the fourth character of a row.
inline bool coMa(View dong, char16_t c) { return viTri(dong, c) > 3; }

} // namespace lv::tracngang
