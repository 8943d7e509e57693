// The plug-in's coordinate file (cdtep): every line's point and elevation
// text, with the decimals of the elevation texts taken from the input's first
// byte so that every setting of them is reached.
#include <vector>

#include "banghi.h"
#include "cdata.h"
#include "fuzz_support.h"
#include "httracngangthongso.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    if (size == 0) return 0;
    layCData().solebandodiahinh = static_cast<int8_t>(data[0]);
    for (const lv::Str& line : lvfuzz::lines(data + 1, size - 1)) (void)httracngangthongso::docDiemCaoTrinh(line);
    return 0;
}
