#pragma once
// Reads the entities back from an exported DXF file as code/value pairs.
#include <QImage>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace lvtest {

struct Entity {
    std::string type;
    std::multimap<int, std::string> g;
    std::string get(int code) const {
        auto it = g.find(code);
        return it == g.end() ? std::string() : it->second;
    }
    int handle() const { return std::stoi(get(5)); }
};

inline std::vector<Entity> docEntities(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    std::vector<Entity> out;
    bool inEntities = false;
    Entity* cur = nullptr;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::stoi(lines[i]);
        const std::string& v = lines[i + 1];
        if (code == 2 && v == "ENTITIES") inEntities = true;
        if (code == 0) {
            cur = nullptr;
            if (v == "ENDSEC") inEntities = false;
            if (inEntities && (v == "LINE" || v == "TEXT" || v == "CIRCLE" || v == "SPLINE")) {
                out.push_back(Entity{v, {}});
                cur = &out.back();
            }
            continue;
        }
        if (cur) cur->g.emplace(code, v);
    }
    return out;
}

// The strict check of an independent reader: 0 when the file reads and
// audits clean; the model-space count is returned through count.
inline int kiemTraEzdxf(const std::string& path, int& count) {
    const std::string out = path + ".audit";
    const std::string cmd = "/usr/bin/python3 -c 'import sys,ezdxf; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
                            "print(len(d.modelspace())); sys.exit(1 if (a.has_errors or a.has_fixes) else 0)' '" +
                            path + "' > '" + out + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(out);
    count = -1;
    in >> count;
    return rc;
}

// Pixels that are not white on the first page of a PDF, rendered at dpi into
// PNG files named prefix-*.png.
inline int mucIn(const std::string& pdf, const std::string& prefix, int dpi = 30) {
    namespace fs = std::filesystem;
    const std::string cmd =
        "pdftoppm -png -r " + std::to_string(dpi) + " -f 1 -l 1 '" + pdf + "' '" + prefix + "' > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return -1;
    for (const auto& e : fs::directory_iterator(fs::path(prefix).parent_path()))
        if (e.path().extension() == ".png" && e.path().string().starts_with(prefix)) {
            QImage img(QString::fromStdString(e.path().string()));
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y).lightness() < 200;
            return n;
        }
    return -1;
}

// The drawing rendered by LibreCAD's converter: the ink on its first page.
// The converter writes the PDF beside the DXF under the same name (its -o
// takes no value).
inline int veLibreCad(const std::string& dxf, const std::string& dir, int dpi = 30) {
    namespace fs = std::filesystem;
    const std::string pdf = fs::path(dxf).replace_extension(".pdf").string();
    fs::remove(pdf);
    const std::string cmd = "QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a '" + dxf + "' > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return -1;
    return mucIn(pdf, dir + "/trang", dpi);
}

} // namespace lvtest
