// The contour file the plan reads back (dongmuc.txt): every line's level and
// segment.
#include <vector>

#include "diahinh/hinhhoc.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const lv::Str& line : lvfuzz::lines(data, size)) {
        int z10 = 0;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        lv::diahinh::phantichchuoidongmuc(line, z10, x1, y1, x2, y2);
    }
    return 0;
}
