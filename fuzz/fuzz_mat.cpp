// The pavement-structure file (.mat).
#include <vector>

#include "fuzz_support.h"
#include "ketcaumat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    kertavo::KetCauMat k;
    // An ArchiveError ends the input as a normal run; an exception of another type would leave the
    // function uncaught.
    try {
        lv::Archive ar(std::vector<uint8_t>(data, data + size));
        kertavo::exchangeKetcaumat(ar, k);
    } catch (const lv::ArchiveError&) {}
    return 0;
}
