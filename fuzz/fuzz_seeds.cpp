// Writes the seed corpus of every fuzz target, through the program's own
// writers, from a small project and the sample project:   fuzz_seeds SAMPLE.lvr OUTPUT_FOLDER
// Each target gets OUTPUT_FOLDER/<target>/ with a few small files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "diahinh/hinhhoc.h"
#include "ketcaumat.h"
#include "lumviradoc.h"
#include "text/textfile.h"
#include "ui/prompt.h"

namespace fs = std::filesystem;
using lv::Str;

namespace {

// Answers the export's questions: OK to every box, the given path to the file dialog.
class SeedBackend : public lv::ui::Backend {
public:
    std::string path;
    int messageBox(const lv::ui::MessageRequest&) override { return lv::ui::IdOk; }
    bool fileDialog(const lv::ui::FileDialogRequest&, Str& p) override {
        p = Str::fromUtf8(path);
        return true;
    }
};

bool failed = false;

fs::path folder(const fs::path& out, const char* target) {
    fs::create_directories(out / target);
    return out / target;
}

void put(const fs::path& file, const std::vector<uint8_t>& bytes) {
    if (!lv::writeFileAtomically(file.string(), bytes)) {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", file.c_str());
        failed = true;
    }
}

void putText(const fs::path& file, const Str& text) {
    lv::TextFileWriter f(file.string());
    f.write(text);
    if (!f.close()) failed = true;
}

std::vector<uint8_t> projectBytes(ClumviraDoc& doc) {
    lv::Archive ar;
    doc.Serialize(ar);
    return ar.takeBytes();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds SAMPLE.lvr OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path out(argv[2]);
    SeedBackend answers;
    lv::ui::BackendScope scope(answers);

    // Project files: a new project, a small one, and the sample.
    auto doc = std::make_unique<ClumviraDoc>();
    doc->OnNewDocument();
    std::vector<std::vector<uint8_t>> projects{projectBytes(*doc)};
    doc->sotracngang = 2;
    for (int i = 1; i <= 2; ++i) {
        doc->tenmatcat[i] = Str("C") + Str(std::to_string(i));
        doc->lytrinhkm[i] = Str("0");
        doc->lytrinhm[i] = Str(std::to_string(20 * i));
        doc->tunhien[i] = Str("-5.000 \t10.000\r\n0.000 \t10.100\r\n6.000 \t10.400\r\n");
        doc->matduong[i] = Str("-3.500 \t2\t*\r\n3.500 \t2\t*\r\n");
    }
    projects.push_back(projectBytes(*doc));
    // NovaTDN: the export of the small project.
    answers.path = (folder(out, "fuzz_nova") / "small.ntd").string();
    doc->OnFileGhiquanovatdn();
    // Seeds stay small so that the fuzzer mutates quickly; the sample gives the texts below.
    if (!doc->onOpenDocument(Str::fromUtf8(argv[1]))) {
        std::fprintf(stderr, "fuzz_seeds: cannot read %s\n", argv[1]);
        return 1;
    }
    for (size_t k = 0; k < projects.size(); ++k) {
        const std::string name = "project" + std::to_string(k);
        put(folder(out, "fuzz_project") / name, projects[k]);
        put(folder(out, "fuzz_join") / name, projects[k]);
        // The older layouts hold no version number; their items follow the same order.
        const std::vector<uint8_t> items(projects[k].begin() + 4, projects[k].end());
        for (const char* t :
             {"fuzz_oldfile_nam2012", "fuzz_oldfile_nam2013", "fuzz_oldfile_tracngang", "fuzz_oldfile_tracdoc"})
            put(folder(out, t) / name, items);
    }

    // Typed grids and number texts: the sample's own.
    for (int i = 1; i <= std::min(doc->sotracngang, 3); ++i) {
        const std::string n = std::to_string(i);
        putText(folder(out, "fuzz_grids") / ("tunhien" + n), doc->tunhien[i]);
        putText(folder(out, "fuzz_grids") / ("matduong" + n), doc->matduong[i]);
        putText(folder(out, "fuzz_numbers") / ("lytrinhm" + n), doc->lytrinhm[i]);
        putText(folder(out, "fuzz_numbers") / ("lechtam" + n), doc->lechtam[i]);
    }
    putText(folder(out, "fuzz_numbers") / "angle", Str("30d15'20\""));
    putText(folder(out, "fuzz_numbers") / "exponent", Str("-1.25e+03"));

    // The pavement-structure file.
    kertavo::KetCauMat mat;
    mat.chuoimatduong = doc->matduong[1];
    mat.lechtam = Str("0.5");
    mat.chuoivlmr = Str("0.3 \t1\r\n");
    kertavo::writeKetcaumatFile(Str::fromUtf8((folder(out, "fuzz_mat") / "tn.mat").string()), mat);
    kertavo::writeKetcaumatFile(Str::fromUtf8((folder(out, "fuzz_mat") / "empty.mat").string()), {});

    // Contour lines as the plan's contour computation writes them.
    {
        lv::TextFileWriter f((folder(out, "fuzz_contours") / "dongmuc.txt").string());
        lv::diahinh::savediemdongmucdautien(f, 10.5f, 0.25f, 1.5f, 2.75f, 3.125f);
        lv::diahinh::savediemdongmuc(f, 10.5f, 4.0f, 5.5f);
        lv::diahinh::savediemdongmuc2(f, -2.0f, 1000.125f, 2000.5f, 1001.0f, 2001.75f);
        if (!f.close()) failed = true;
    }

    // Drawings: one of the host's entities (the sheet exports begin with a fixed
    // head of some 200 KB, too large for a seed).
    lv::cad::Database db;
    // New entities on layer 0 of a new drawing: none is refused.
    (void)db.appendEntity(std::make_unique<lv::cad::Line>(lv::cad::Point3d{0, 0, 0}, lv::cad::Point3d{10, 5, 0}));
    auto circle = std::make_unique<lv::cad::Circle>();
    circle->radius = 2.5;
    (void)db.appendEntity(std::move(circle));
    auto text = std::make_unique<lv::cad::Text>();
    text->text = Str("Km0+100");
    text->height = 1.75;
    (void)db.appendEntity(std::move(text));
    auto poly = std::make_unique<lv::cad::Polyline>();
    poly->vertices.push_back({{0, 0}, 0, 0, 0.5});
    poly->vertices.push_back({{4, 1}, 0, 0, 0});
    (void)db.appendEntity(std::move(poly));
    if (lv::cad::writeDxf(db, Str::fromUtf8((folder(out, "fuzz_dxf") / "host.dxf").string())) != lv::cad::Status::Ok)
        failed = true;
    // Drawings of other writers, small: comments, a code page, UTF-8, signed
    // 32-bit groups, escapes, a kind the host does not model, and records that
    // nest (a block holding a polyline, an attributed INSERT, a mesh, a table
    // that ends where the next begins).
    const std::pair<const char*, std::string> foreign[] = {
        {"ansi1251.dxf", "999\ncomment\n  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1018\n  9\n$DWGCODEPAGE\n"
                         "  3\nANSI_1251\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n\xD0\xE5\n"
                         "  1\n\xD0\xE5 \\u+0444\n 10\n1.5\n  0\nFOO^ BAR\n  1\n\\U+1ed9\n  0\nENDSEC\n  0\nEOF\n"},
        {"utf8.dxf", "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n  0\nSECTION\n  2\n"
                     "TABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nĐường\n 62\n-3\n  0\nENDTAB\n  0\nENDSEC\n"
                     "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nĐường\n 10\n1\n 11\n2\n  0\nENDSEC\n  0\nEOF\n"},
        {"material.dxf", "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n330\n0\n  3\nACAD_MATERIAL\n350\n20\n"
                         "  0\nDICTIONARY\n  5\n20\n330\nC\n  3\nRed\n350\n21\n  0\nMATERIAL\n  5\n21\n330\n20\n"
                         "  1\nRed\n 90\n-1023410177\n 91\n3271557119\n  0\nENDSEC\n  0\nEOF\n"},
        {"shiftjis.dxf", "  0\nSECTION\n  2\nHEADER\n  9\n$DWGCODEPAGE\n  3\nANSI_932\n  0\nENDSEC\n  0\nSECTION\n"
                         "  2\nENTITIES\n  0\nTEXT\n  1\n\x95\x5C\x93\xB9\n  0\nENDSEC\n  0\nEOF\n"},
        {"nesting.dxf",
         "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nA\n  0\nTABLE\n  2\nLTYPE\n"
         "  0\nLTYPE\n  2\nDASH\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nP\n"
         " 70\n2\n  0\nPOLYLINE\n 66\n1\n  0\nVERTEX\n 10\n0\n 20\n0\n  0\nVERTEX\n 10\n1\n 20\n1\n  0\nSEQEND\n"
         "  0\nATTDEF\n  2\nN\n  0\nENDBLK\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n 66\n1\n"
         "  2\nP\n  0\nATTRIB\n  2\nN\n  1\n7\n  0\nSEQEND\n  0\nPOLYLINE\n 66\n1\n 70\n16\n 71\n2\n 72\n1\n"
         "  0\nVERTEX\n 10\n0\n 70\n64\n  0\nVERTEX\n 10\n1\n 70\n64\n  0\nSEQEND\n  0\nLINE\n 67\n1\n 11\n1\n"
         "  0\nENDSEC\n  0\nEOF\n"},
    };
    for (const auto& [name, text] : foreign) {
        std::ofstream f(folder(out, "fuzz_dxf") / name, std::ios::binary);
        f << text;
        if (!f) failed = true;
    }
    // Values that once hung or corrupted a drawing: handles at the top of the
    // range, an arc of 1e15 degrees, vertices with heads of their own, an
    // ELLIPSE without its 21, a text without alignment point, a solid fill's
    // angle, a number that is no finite number, a ^Z after the EOF,
    // extended data an entity lost whole for one item, and integers held
    // beside an entity's list.
    const std::pair<const char*, std::string> hostile[] = {
        {"values.dxf",
         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  5\nFFFFFFFFFFFFFFFE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
         "  0\nARC\n  5\nFFFFFFFFFFFFFFFF\n 10\n0\n 20\n0\n 40\n1\n 50\n1e15\n 51\n-1e308\n"
         "  0\nPOLYLINE\n  5\n20\n  8\nA\n 66\n1\n 70\n0\n  0\nVERTEX\n  5\n21\n  8\nB\n 10\n1\n 20\n2\n 70\n32\n"
         "  0\nSEQEND\n  5\n22\n  8\nB\n  0\nELLIPSE\n 10\n1\n 20\n2\n 11\n5\n 31\n0\n 40\n0.5\n"
         "  0\nTEXT\n 10\n3\n 20\n4\n 40\n1\n  1\nDia\n 72\n1\n  0\nHATCH\n  2\nSOLID\n 70\n1\n 91\n1\n"
         " 92\n2\n 72\n0\n 73\n1\n 93\n3\n 10\n0\n 20\n0\n 10\n4\n 20\n0\n 10\n4\n 20\n3\n 97\n0\n 75\n0\n"
         " 76\n1\n 52\n30\n 98\n0\n  0\nENDSEC\n  0\nEOF\n\x1A"},
        {"nonfinite.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nCIRCLE\n 10\n0\n 20\n-Infinity\n 40\nnan\n"
                          "  0\nENDSEC\n  0\nEOF\n\n\n"},
        // Extended data: a style's item before any application's name, items
        // of every code, an integer beyond its range, entities marked alike
        // with their points held beside, and one whose point lacks its y.
        {"xdata.dxf", "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nSTYLE\n  0\nSTYLE\n  2\nArial\n  3\narial.ttf\n"
                      "1071\n34\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 11\n1\n"
                      "1001\nA\n1000\nv\n1002\n{\n1003\n0\n1004\nAB\n1005\n1F\n1002\n}\n1011\n1\n1021\n2\n1031\n3\n"
                      "1040\n1.5\n1041\n2\n1042\n3\n1070\n-7\n1071\n70000\n1070\n70000\n100\nx\n"
                      "1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVETN\n1010\n1\n1020\n2\n1030\n0\n"
                      "  0\nLINE\n 11\n2\n1001\nA\n1000\nv\n1002\n{\n1003\n0\n1004\nAB\n1005\n1F\n1002\n}\n"
                      "1011\n1\n1021\n2\n1031\n3\n1040\n1.5\n1041\n2\n1042\n3\n1070\n-7\n1071\n70000\n1070\n70000\n"
                      "100\nx\n1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVETN\n1010\n3\n1030\n4\n"
                      "  0\nLINE\n1001\nCHOVETN\n1010\n5\n1020\n6\n1030\n7\n  0\nENDSEC\n  0\nEOF\n"},
        // Entities marked alike with an integer held beside, at the ends of
        // its range, beyond it, with blanks, after a point and before one.
        {"xdata_integers.dxf",
         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVE\n1071\n-2147483648\n"
         "  0\nLINE\n1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVE\n1071\n2147483647\n"
         "  0\nLINE\n1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVE\n1071\n2147483648\n"
         "  0\nLINE\n1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVE\n1071\n -7 \n"
         "  0\nLINE\n1001\nLYTRINHTN\n1000\nKM0\n1001\nCHOVETN\n1010\n1\n1001\nCHOVE\n1071\n5\n"
         "  0\nLINE\n1001\nCHOVE\n1071\n5\n1001\nCHOVETN\n1010\n1\n1020\n2\n"
         "  0\nLINE\n1001\nCHOVE\n1071\n6\n  0\nENDSEC\n  0\nEOF\n"},
    };
    for (const auto& [name, text] : hostile) {
        std::ofstream f(folder(out, "fuzz_dxf") / name, std::ios::binary);
        f << text;
        if (!f) failed = true;
    }
    return failed ? 1 : 0;
}
