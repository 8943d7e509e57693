#pragma once
// The surveyed road of tests/plugin/scripts/make_route_survey.py: three
// straights (0,0)-(250,0)-(450,120)-(700,120) among 612 spot heights on the
// plane z = 20 + 0.003 x + 0.0025 y, whose west and east edges are the
// route's ends; and the host commands that make a route of it.
#include <filesystem>
#include <string>

#include "dxf_audit.h"

namespace lvtest {

// Writes the drawing with ezdxf; the python output ("OK" when written).
inline std::string ghiBanVeKhaoSat(const std::filesystem::path& tep) {
    return lvtest::runPythonFile(std::string(LV_SOURCE_DIR) + "/tests/plugin/scripts/make_route_survey.py",
                                 {tep.string()});
}

inline double caoDoKhaoSat(double x, double y) { return 20 + 0.003 * x + 0.0025 * y; }

// Route 1, cn at both bends (R 200, no transition, D1 and D2), dmb on the
// five pieces (each picked well inside: a curve at its middle), psc every 20 m:
// the order docs/plugin.md gives.
inline const std::string kDungTuyenKhaoSat =
    "cs\n@dialog 102 select 100 0 ok\n"
    "cn\n125,0\n350,60\n@dialog 179 type 1061 D1 type 1024 200 type 1026 0 ok\n"
    "cn\n350,60\n600,120\n@dialog 179 type 1061 D2 type 1024 200 type 1026 0 ok\n"
    "dmb\n100,0\n@dialog 133 ok\n247.99,7.257\n@dialog 133 ok\n350,60\n@dialog 133 ok\n"
    "452.01,112.743\n@dialog 133 ok\n650,120\n@dialog 133 ok\n\n"
    "psc\n@dialog 103 type 105 20 ok\n";

// bdtntd with the widths, interval rows every 5 m and the crossings with the
// triangle sides, the boundary picked on its edge; the sheets, profile and
// plan drawn at (0,-1000), (0,-3000) and (2000,0); coTram: stations are in
// memory, and the question whether to go on is answered OK.
inline std::string bdtntdKhaoSat(int rong, bool coTram = false) {
    const std::string r = std::to_string(rong);
    return std::string("bdtntd\n") + (coTram ? "@ok\n" : "") + "@dialog 108 type 1071 " + r + " type 1072 " + r +
           " check 119 1 type 1073 5 check 118 1 ok\n300,-50\n"
           "@dialog 142 ok\n0,-1000\n@dialog 131 ok\n0,-3000\n2000,0\n@dialog 19005 ok\n";
}

} // namespace lvtest
