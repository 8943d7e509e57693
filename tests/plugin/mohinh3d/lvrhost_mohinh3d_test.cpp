// The 3D model and the sample commands from a host script, the drawing saved
// and read by an independent reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dxf_audit.h"
#include "lvrhost_chay.h"
#include "temp_dir.h"

namespace {

// Counts of (type, layer) and, per station label, the elevations of its three entities.
const char* const kDem =
    "import sys, ezdxf, collections\n"
    "d = ezdxf.readfile(sys.argv[1])\n"
    "c = collections.Counter()\n"
    "for e in d.modelspace():\n"
    "    if e.dxftype() == 'POLYLINE' and e.is_poly_face_mesh: c[('PFACE', e.dxf.layer)] += 1\n"
    "    else: c[(e.dxftype(), e.dxf.layer)] += 1\n"
    "for k in sorted(c): print('N', k[0], k[1], c[k])\n"
    "z = lambda q: sorted(set(round(v, 6) for v in q))\n"
    "print('ZNOI', z(v.dxf.location.z for p in d.modelspace().query('POLYLINE[layer==\"LVRBDDUONGGHICHU3D1\"]') for v in p.vertices))\n"
    "print('ZTEN', z(t.dxf.insert.z for t in d.modelspace().query('TEXT[layer==\"LVRBDGHICHUTENCOC3D1\"]')))\n"
    "print('ZLT', z(t.dxf.insert.z for t in d.modelspace().query('TEXT[layer==\"LVRBDGHICHULYTRINH3D1\"]')))\n"
    "print('ZTIM', z(p.dxf.elevation for p in d.modelspace().query('LWPOLYLINE[layer==\"LVRBDTIMTUYEN3D1\"]')))\n";

// The newline after the text pins the end of the match: "N TEXT X 61" is not found in a line
// ending in 610, so a count checked this way is exact. A line that is missing altogether also
// gives false.
bool co(const std::string& ra, const std::string& dong) { return ra.find(dong + "\n") != std::string::npos; }

// The result starts with the label itself and stops before the newline, so callers cut the label
// off by its length: 4 for ZNOI and ZTEN, 3 for ZLT. When the line is the last one and has no
// newline, substr clamps the huge count to the end of the text. A label that is not found gives an
// empty string.
std::string giua(const std::string& s, const std::string& dau) {
    const auto a = s.find(dau);
    return a == std::string::npos ? std::string() : s.substr(a, s.find('\n', a) - a);
}

TEST(MoHinh3DLvrhost, SampleProjectIn3DWithExistingGroundThenDesign) {
    const auto dir = lvtest::processTempDir() / "lv_mohinh3d";
    std::filesystem::create_directories(dir);
    const auto hienTrang = dir / "hientrang.dxf", thietKe = dir / "thietke.dxf";
    const std::string mau = std::string(LV_SOURCE_DIR) + "/examples/sample.lvr";
    // One host session makes both drawings: 3dht runs with the dialog as it opens, then again
    // after click 19013, and each result is saved before the next command changes the model. The
    // cancelled 3dht has to stay last, because the check on the queue looks only at the output
    // after it.
    const std::string ra = lvtest::chayLvrhost("cs\n@dialog 102 select 100 0 ok\nopzq\n@file " + mau +
                                               "\n@dialog 142 ok\n5000,5000\n@dialog 131 ok\n0,300\n*cancel*\n"
                                               "3dht\n@dialog 19005 ok\nSAVEAS " +
                                               hienTrang.string() + "\n3dht\n@dialog 19005 click 19013 ok\nSAVEAS " +
                                               thietKe.string() + "\n3dht\n@dialog 19005 cancel\n");
    EXPECT_NE(ra.find("Command: 3dht\n[Dialog 19005] NHAP SO LIEU DE VE BINH DO TU TN - TD -> OK\n"
                      "[Queued] (command \"-VIEW\" \"_SWISO\")\n"
                      "[Queued] (command \"_VSCURRENT\" \"REALISTIC\")\n"
                      "[Queued] (command \"_3DORBIT\")\n"),
              std::string::npos)
        << ra;
    // A cancelled dialog queues nothing.
    const auto huy = ra.rfind("-> Cancel");
    ASSERT_NE(huy, std::string::npos) << ra;
    EXPECT_EQ(ra.find("[Queued]", huy), std::string::npos);
    EXPECT_NE(ra.find("Co 61 thanh TN"), std::string::npos) << ra;

    // ran is asserted before clean is looked at, since a reader that never started says nothing
    // about the drawing.
    for (const auto& tep : {hienTrang, thietKe}) {
        const auto kiem = lvtest::auditDxf(tep.string());
        ASSERT_TRUE(kiem.ran) << kiem.output;
        EXPECT_TRUE(kiem.clean) << kiem.output;
    }
    // 61 position lines: 60 pairs of stations. The existing survey: existing
    // ground on every pair, existing pavement where the stations have one.
    const std::string a = lvtest::runPython(kDem, hienTrang.string());
    EXPECT_TRUE(co(a, "N PFACE LVRBDSURPFACEHH3D1 60")) << a;
    // The bare layer name is searched, without a count, so even a single entity on it would fail
    // the test.
    EXPECT_EQ(a.find("LVRBDMATDUONG3D1"), std::string::npos) << a;
    EXPECT_TRUE(co(a, "N LWPOLYLINE LVRBDVITRICATNGANG3D1 61")) << a;
    EXPECT_TRUE(co(a, "N TEXT LVRBDGHICHUTENCOC3D1 61")) << a;
    EXPECT_TRUE(co(a, "N TEXT LVRBDGHICHULYTRINH3D1 61")) << a;
    // The leaders are counted as POLYLINE only because the script files poly-face meshes under
    // PFACE; both have the same DXF type.
    EXPECT_TRUE(co(a, "N POLYLINE LVRBDDUONGGHICHU3D1 61")) << a;
    // The design, drawn after: the earlier model is gone, not doubled.
    const std::string b = lvtest::runPython(kDem, thietKe.string());
    EXPECT_TRUE(co(b, "N PFACE LVRBDMATDUONG3D1 60")) << b;
    EXPECT_TRUE(co(b, "N PFACE LVRBDVAIDUONG3D1 120")) << b;
    // Two meshes for each of the 60 pairs. Had the 60 meshes of the first model stayed on this
    // layer, the count would be 180, and the station lines would be 122 instead of 61.
    EXPECT_TRUE(co(b, "N PFACE LVRBDSURPFACEHH3D1 120")) << b;
    EXPECT_EQ(b.find("LVRBDSURPFACEMATHH3D1"), std::string::npos) << b;
    EXPECT_TRUE(co(b, "N LWPOLYLINE LVRBDVITRICATNGANG3D1 61")) << b;
    EXPECT_TRUE(co(b, "N TEXT LVRBDGHICHUTENCOC3D1 61")) << b;
    // The labels stand at the stations' design elevations, the centre line flat.
    const std::string zNoi = giua(b, "ZNOI").substr(4), zTen = giua(b, "ZTEN").substr(4);
    // The script prints sorted distinct values rounded to 6 decimals, so equal text means that
    // leaders and names use the same set of elevations. It does not tell which label belongs to
    // which station.
    EXPECT_EQ(zNoi, zTen) << b;
    EXPECT_EQ(zNoi, giua(b, "ZLT").substr(3)) << b;
    EXPECT_EQ(zNoi.find(" 0.0,"), std::string::npos) << b;
    // A comma in the list needs at least two distinct elevations, so labels all put at one level
    // would fail here.
    EXPECT_NE(zNoi.find(','), std::string::npos) << b;
    EXPECT_TRUE(co(b, "ZTIM [0.0]")) << b;
    std::filesystem::remove_all(dir);
}

TEST(MoHinh3DLvrhost, SampleCommandsFromAScript) {
    const auto dir = lvtest::processTempDir() / "lv_mohinh3d_h";
    std::filesystem::create_directories(dir);
    const auto dxf = dir / "h.dxf";
    // The first hoc is cancelled at its pick and the second takes the last entity, which is the
    // loft that h4 has just drawn. The order of the commands therefore decides which entity ends
    // up with the material.
    const std::string ra =
        lvtest::chayLvrhost("h1\nh2\nh3\nh4\nhoc\n*cancel*\nhoc\nlast\nSAVEAS " + dxf.string() + "\n");
    EXPECT_NE(ra.find("Command: h2Created blended surface !\nCommand: h3Created blended surface !\nCommand: h4\n"),
              std::string::npos)
        << ra;
    const auto kiem = lvtest::auditDxf(dxf.string());
    ASSERT_TRUE(kiem.ran) << kiem.output;
    EXPECT_TRUE(kiem.clean) << kiem.output;
    // Entities are printed in model space order. A colour that is not set reads as 256, by layer,
    // and an entity whose material handle is not among the drawing's materials prints a dash.
    const std::string out = lvtest::runPython(
        "import sys, ezdxf\n"
        "d = ezdxf.readfile(sys.argv[1])\n"
        "mats = {m.dxf.handle: m for m in d.objects.query('MATERIAL')}\n"
        "for e in d.modelspace():\n"
        "    t = e.dxftype()\n"
        "    if t == 'POLYLINE': t = 'PFACE' if e.is_poly_face_mesh else 'P3D'\n"
        "    m = e.dxf.get('material_handle')\n"
        "    print('E', t, e.dxf.layer, e.dxf.get('color', 256), mats[m].dxf.name if m in mats else '-')\n"
        "m = d.modelspace().query('MESH')[0]\n"
        "print('MESH', len(m.vertices), [list(f) for f in m.faces], m.dxf.subdivision_levels)\n"
        "g = [m for m in mats.values() if m.dxf.name == 'TestGeneric'][0].dxf\n"
        "print('MAT', g.diffuse_map_source, hex(g.ambient_color_value & 0xffffff), g.ambient_color_factor,\n"
        "      g.specular_color_factor, g.specular_gloss_factor)\n",
        dxf.string());
    // In order: the mesh of h1, three surfaces of h2, the blend of h3 with its two polylines, and
    // the loft of h4. Only the loft names TestGeneric, so the cancelled hoc left no material on
    // anything.
    EXPECT_NE(out.find("E MESH 0 256 -\nE PFACE 0 256 -\nE PFACE 0 256 -\nE PFACE 0 256 -\n"
                       "E PFACE 0 256 -\nE P3D 0 100 -\nE P3D 0 200 -\nE PFACE 0 2 TestGeneric\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("MESH 8 [[0, 1, 2, 3, 4, 5, 6, 7]] 0"), std::string::npos) << out;
    // 0x999999 is 153 in each channel, the same grey that the in-process material test expects.
    EXPECT_NE(out.find("MAT 2 0x999999 0.5 0.5 0.5"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

} // namespace
