// The older files the import commands read; LV_FILE_CU picks which one
// (the 2012 or 2013 project file, the older program's .vgn or .vgd file).
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "lumviradoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    static const auto record = std::make_unique<lumvira::ClumviraRecord>();
    lv::Archive ar(std::vector<uint8_t>(data, data + size));
    try {
        ClumviraDoc::docFileCu(ar, *record, ClumviraDoc::FileCu::LV_FILE_CU);
    } catch (const lv::ArchiveError&) {}
    return 0;
}
