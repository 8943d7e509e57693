#pragma once
// The middle chainage of every row of the route's curve table in full. The
// table keeps a middle in single precision, as its stored copy holds it:
// past Km16 its step passes a millimetre, past Km1048 it is 1/8 m. The centre
// line the table was rebuilt from holds each middle in full (a curve piece's
// mark, a straight's end), so a row takes the centre line's value that
// narrows to its own, with the elements that tell one curve from another. A
// row no piece gives (one added by hand, a drawing whose centre line is gone)
// keeps its stored value. The profile, the plan, the curve table and the
// NovaTDN file place and print the curves by these values.
#include <vector>

class CData;
class CDocData;

namespace tracdoc {

// Entry k for row k (1..soduongcongnam) of the table as it stands now;
// entry 0 holds row 0 as it is.
std::vector<double> giuaCongDayDu(const CData& data, CDocData& doc);

} // namespace tracdoc
