// The project file of the current edition, as File > Open reads it.
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "lumviradoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    // One record for the whole run: the reader overwrites what it reads, and
    // copying the large record for every input would slow the run tenfold.
    static const auto record = std::make_unique<lumvira::ClumviraRecord>();
    lv::Archive ar(std::vector<uint8_t>(data, data + size));
    try {
        if (ar.readInt32() == ClumviraDoc::kPhienBan) ClumviraDoc::exchangeFile(ar, *record);
    } catch (const lv::ArchiveError&) {}
    return 0;
}
