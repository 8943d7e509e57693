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
    static const auto open = openProject();
    // The join's two steps over one working record for the whole run: copying
    // the large record for every input, as the command does once, would slow
    // the run a hundredfold. Whatever an input leaves in it is overwritten by
    // what the next one reads, and the counts the merge uses are read or come
    // from the open project.
    static const auto work = std::make_unique<lumvira::ClumviraRecord>(*open);
    lv::Str loi;
    if (ClumviraDoc::docFileNoi(std::vector<uint8_t>(data, data + size), lv::Str("fuzz.lvr"), *work, loi) ==
        ClumviraDoc::KetQuaNoi::DaNoi)
        (void)ClumviraDoc::ghepFileNoi(*open, *work, lv::Str("fuzz.lvr"), loi);
    return 0;
}
