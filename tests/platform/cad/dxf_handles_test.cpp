// The map from a file's handles to the objects they became, with handles
// given in and out of order and looked up between.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "cad/dxf_handles.h"

namespace {

using lv::cad::DxfHandleMap;
using lv::cad::ObjectId;

struct Step {
    std::uint64_t file = 0;
    std::uint64_t became = 0; // 0: look every handle so far up instead
};

void checkAgainstModel(const std::vector<Step>& steps) {
    DxfHandleMap map;
    std::map<std::uint64_t, std::uint64_t> model;
    for (const Step& s : steps) {
        if (s.became != 0) {
            map.set(s.file, ObjectId{s.became});
            model[s.file] = s.became;
            continue;
        }
        for (const auto& [file, became] : model) EXPECT_EQ(map.find(file).handle, became) << std::hex << file;
        for (std::uint64_t absent : {0x1ull, 0x7ull, 0xFFFFFull}) {
            if (!model.count(absent)) {
                EXPECT_TRUE(map.find(absent).isNull()) << std::hex << absent;
            }
        }
    }
}

TEST(DxfHandleMap, FindsEveryHandleWhateverOrderTheyCameIn) {
    const std::vector<std::vector<Step>> cases = {
        // rising, looked up between
        {{0x10, 0x10}, {0x11, 0x11}, {}, {0x20, 0x20}, {}},
        // a table's record numbered after the entities comes first
        {{0xF426D, 0xF426D}, {0x2D, 0x2D}, {0x2E, 0x2E}, {}, {0x2F, 0x2F}, {}},
        // a sorted run, then a short run out of order, looked up, then more of each
        {{0x10, 0x10},
         {0x30, 0x30},
         {0x40, 0x40},
         {0x20, 0x20},
         {0x18, 0x18},
         {},
         {0x50, 0x50},
         {0x12, 0x12},
         {0x60, 0x60},
         {},
         {0x14, 0x14},
         {}},
        // handles that became others, mixed with those that kept theirs
        {{0x10, 0x10}, {0x30, 0x31}, {0x20, 0x20}, {}, {0x30, 0x30}, {0x25, 0x99}, {}},
    };
    for (const auto& steps : cases) checkAgainstModel(steps);
}

} // namespace
