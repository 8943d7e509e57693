// Join (33053): another project file read over a copy of the open project and
// its lists appended behind the open project's.
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "lumviradoc.h"

namespace {

// An open project with a few entries in every list, so the merged counts and
// the caps of the join are reached.
std::unique_ptr<lumvira::ClumviraRecord> openProject() {
    auto r = std::make_unique<lumvira::ClumviraRecord>();
    r->sotracngang = 3;
    r->soduongcongnam = 2;
    r->sotamgiac = 7990;
    r->sodiemtamgiac = 5990;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    static const auto base = openProject();
    static auto duan = std::make_unique<lumvira::ClumviraRecord>(*base);
    lv::Str loi;
    if (ClumviraDoc::noiFile(std::vector<uint8_t>(data, data + size), lv::Str("fuzz.lvr"), *duan, loi) ==
        ClumviraDoc::KetQuaNoi::DaNoi)
        *duan = *base; // the next input joins onto the same open project
    return 0;
}
