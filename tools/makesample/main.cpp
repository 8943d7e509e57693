// Writes the sample project through the program's own save:
//   makesample examples/sample.lvr
#include <cstdio>
#include <memory>

#include "sample_project.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesample OUTPUT.lvr\n");
        return 2;
    }
    auto doc = std::make_unique<ClumviraDoc>();
    doc->OnNewDocument();
    makesample::lapDuAnMau(*doc);
    if (!doc->onSaveDocument(lv::Str::fromUtf8(argv[1]))) {
        std::fprintf(stderr, "makesample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
