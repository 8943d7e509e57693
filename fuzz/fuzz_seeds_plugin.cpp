// Writes the seed corpus of the plug-in's fuzz targets through the plug-in's
// own writers, from the sample project:   fuzz_seeds_plugin SAMPLE.lvr OUTPUT_FOLDER
// (the desktop's files, which the plug-in reads too, come from fuzz_seeds).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "httracngangthongso.h"
#include "text/files.h"
#include "text/format.h"
#include "text/textfile.h"

namespace fs = std::filesystem;
using lv::Str;

namespace {

fs::path folder(const fs::path& out, const char* target) {
    fs::create_directories(out / target);
    return out / target;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds_plugin SAMPLE.lvr OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path out(argv[2]);
    std::vector<std::uint8_t> sample;
    if (!lv::readFile(argv[1], sample) ||
        httracngangthongso::docTepDuAn(std::move(sample)) != httracngangthongso::KetQuaDocDuAn::Xong) {
        std::fprintf(stderr, "fuzz_seeds_plugin: cannot read %s\n", argv[1]);
        return 1;
    }
    // Seeds stay small so that the fuzzer mutates quickly: the sample's first stations.
    CDocData& doc = layCDocData();
    CData& data = layCData();
    doc.sotracngang = std::min(doc.sotracngang, 3);
    data.soduongcongnam = std::min(data.soduongcongnam, 2);
    data.sodiemtntd = std::min(data.sodiemtntd, 5);

    bool ok = lv::writeFileAtomically((folder(out, "fuzz_plugin_project") / "plugin.lvr").string(),
                                      httracngangthongso::taoTepDuAn());
    ok = httracngangthongso::ghiTepNova((folder(out, "fuzz_plugin_nova") / "plugin.ntd").string()) && ok;

    // A coordinate file as the command reads it: name, x, y and elevation,
    // led by the byte the target takes for the elevation texts' decimals.
    lv::TextFileWriter points((folder(out, "fuzz_plugin_points") / "diem.txt").string());
    points.write(Str("\x02"));
    for (int i = 1; i <= doc.sotracngang; ++i)
        points.write(lv::format("%s\t%.3f\t%.3f\t%.4f\r\n", doc.tenmatcat[static_cast<size_t>(i)], 1000.5 + 20 * i,
                                2000.25 - 5 * i, 12.3456 + i));
    points.write(Str("12.5\r\n\r\n"));
    ok = points.close() && ok;
    return ok ? 0 : 1;
}
