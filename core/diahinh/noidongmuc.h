#pragma once
// The plug-in's joining of contour pieces: the pieces of one level, cut from
// the triangles one by one, linked end to end into chains, each drawn as one
// entity. Free of any window. Single precision, as the pieces are.
#include <vector>

namespace lv::diahinh {

// One contour piece of a triangle: its ends P (x1, y1) and Q (x2, y2), drawing X and Y.
struct DoanDongMuc {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct DiemDongMuc {
    float x = 0, y = 0;
};

// Whether a piece touches an end of a chain: the chain's first point (x0, y0)
// and last point (xj, yj) against the piece's P and Q, each within tol in x and
// in y (open interval). The flags are tested in the order first-P, first-Q,
// last-P, last-Q and only the first that holds is kept. 1 when one holds.
int phathiencodiemnoi(float tol, float x0, float y0, float xj, float yj, float px, float py, float qx, float qy,
                      int& noidaudau, int& noidaucuoi, int& noicuoidau, int& noicuoicuoi);

// Joins the pieces of one level into chains: each chain starts from the first
// piece left and takes, in 99 passes over the rest, every piece one of whose
// ends meets an end of the chain within 0.2, at that end.
std::vector<std::vector<DiemDongMuc>> noichuoidongmuc(std::vector<DoanDongMuc> doan);

// A major contour: the whole part of ten times the level (truncated in single
// precision) is a multiple of the interval in centimetres.
bool ladongmucchinh(float muc, int khoangcm);

} // namespace lv::diahinh
