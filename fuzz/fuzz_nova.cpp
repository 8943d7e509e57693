// The NovaTDN import (33174): the rows of a .ntd file, read as the text reader
// gives them (one unit per byte, lines without their CR LF), with both sets of
// the import's options.
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "lumviradoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    static const auto doc = [] {
        auto d = std::make_unique<ClumviraDoc>();
        d->OnNewDocument();
        return d;
    }();
    const std::vector<lv::Str> lines = lvfuzz::lines(data, size);

    const ClumviraDoc::TuyChonNova options[] = {{1, 0, 1, 0}, {0, 1, 0, 1}};
    for (const auto& o : options) {
        doc->sotracngang = 0;
        doc->soduongcongnam = 0;
        size_t next = 0;
        doc->docNova(
            [&](lv::Str& s) {
                if (next >= lines.size()) return false;
                s = lines[next++];
                return true;
            },
            o);
    }
    return 0;
}
