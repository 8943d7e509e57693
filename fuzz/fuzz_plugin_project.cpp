// The plug-in's opening of the desktop program's project file (opzq): the
// file read whole into its items, then what the plug-in keeps of them taken
// into the route's records.
#include <memory>
#include <vector>

#include "banghi.h"
#include "banvetracngang/tepduan.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    // One set of items for the whole run: the reader overwrites what it reads.
    static const auto items = std::make_unique<banvetracngang::TepDuAn>();
    if (banvetracngang::docTep(std::vector<uint8_t>(data, data + size), *items) ==
        httracngangthongso::KetQuaDocDuAn::Xong)
        banvetracngang::tepVaoBanGhi(*items, layCDocData(), layCData());
    return 0;
}
