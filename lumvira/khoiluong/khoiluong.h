#pragma once
// Quantities of the project by average end areas: the summary shown on F2,
// the list of sections that deserve a second look, and the six tab-separated
// tables for a spreadsheet. The tables and the summation are the core's
// (khoiluong/baocao.h), shared with the plug-in; this binds them to the
// project document. Every section is computed afresh right before its areas
// are read (the summary computes each section once, in order); nothing of the
// project changes except the working record, which ends holding the last
// section computed.
#include <functional>
#include <string>

#include "khoiluong/baocao.h"
#include "text/str.h"

class ClumviraDoc;

namespace lumvira::khoiluong {

using lv::Str;

// Computes section i (1..sotracngang) into the document's working record.
using TinhMatCat = std::function<void(ClumviraDoc&, int)>;
// The program's cross-section computation.
void tinhMatCatThat(ClumviraDoc& d, int i);

// Chainage of section i in metres: the start of the km of its km text (read
// as a number, cut toward zero) plus its metre text read as a number.
double lytrinh(const ClumviraDoc& d, int i);
// Length of the interval from section i to i + 1: 0 when section i is marked
// as a bridge end, else the difference of the chainages (negative when the
// sections are out of order).
double chieudaidoan(const ClumviraDoc& d, int i);

// The summary text of the F2 box: a title line and 30 totals in m3.
Str tonghopkhoiluong(ClumviraDoc& d, const TinhMatCat& tinh = tinhMatCatThat);
// The list of bridge-end sections and of sections whose centre mark "T" is
// not at the start of their pavement text.
Str matcatdacbiet(const ClumviraDoc& d);

// The six tables, in the order of their remembered file names.
using lv::khoiluong::Bang;
using lv::khoiluong::kSoBang;

// Title of the table's save dialog.
using lv::khoiluong::tieudehopthoai;

// Writes the table to path. Empty on success, else the message to show; a
// failed write leaves the file that was there as it was.
Str ghibang(ClumviraDoc& d, Bang b, const std::string& path, const TinhMatCat& tinh = tinhMatCatThat);

} // namespace lumvira::khoiluong
