#pragma once
// The examples the pages under docs/ (and README.md) show, as the pages mark
// them, and the lines of a host run that say something was refused.
//
// A page marks an example with an HTML comment on a line of its own, right
// before the block (fenced with ``` or indented by four blanks; blank lines
// may stand between):
//
//   <!-- example NAME: run -->        shell lines, run from the top of the
//                                     built clone (build/ beside docs/)
//   <!-- example NAME: file PATH -->  the text of the file PATH (from the top
//                                     of the clone) that the run lines use
//
// One NAME may have several blocks (the files first, then the runs, in the
// page's order). A page block that looks like a script or a command run and
// carries no mark is a fault of the page: nothing would keep it true.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace lvtest {

struct KhoiTaiLieu {
    std::string trang;   // the page's path from the top of the clone
    int dong = 0;        // line of the block's first line, from 1
    std::string dauHieu; // the mark's text between "<!--" and "-->", trimmed; empty when unmarked
    std::string noiDung; // the block's lines, each ending with '\n'
};

namespace chitiet {

inline std::string catKhoangTrang(std::string s) {
    const auto dau = s.find_first_not_of(" \t\r");
    if (dau == std::string::npos) return {};
    return s.substr(dau, s.find_last_not_of(" \t\r") - dau + 1);
}

inline bool batDau(std::string_view s, std::string_view dau) { return s.substr(0, dau.size()) == dau; }

} // namespace chitiet

// Every code block of one page, marked or not, in page order. Fenced blocks
// with a language (```cpp) are code to read, not to run, and are left out.
inline std::vector<KhoiTaiLieu> khoiCuaTrang(const std::filesystem::path& goc, const std::string& trang) {
    std::ifstream f(goc / trang, std::ios::binary);
    std::vector<std::string> dong;
    for (std::string s; std::getline(f, s);) dong.push_back(s);

    std::vector<KhoiTaiLieu> ra;
    std::string dauHieu;
    bool truocTrong = true; // the line before was blank (or the page's start)
    for (std::size_t i = 0; i < dong.size(); ++i) {
        const std::string gon = chitiet::catKhoangTrang(dong[i]);
        if (chitiet::batDau(gon, "<!--") && gon.size() >= 7 && gon.substr(gon.size() - 3) == "-->") {
            dauHieu = chitiet::catKhoangTrang(gon.substr(4, gon.size() - 7));
            truocTrong = true;
            continue;
        }
        if (chitiet::batDau(dong[i], "```")) {
            const bool coNgonNgu = !chitiet::catKhoangTrang(dong[i].substr(3)).empty();
            KhoiTaiLieu k{trang, static_cast<int>(i) + 2, dauHieu, {}};
            for (++i; i < dong.size() && !chitiet::batDau(dong[i], "```"); ++i) k.noiDung += dong[i] + "\n";
            if (!coNgonNgu) ra.push_back(k);
            dauHieu.clear();
            truocTrong = false;
            continue;
        }
        if (truocTrong && chitiet::batDau(dong[i], "    ") && !gon.empty()) {
            KhoiTaiLieu k{trang, static_cast<int>(i) + 1, dauHieu, {}};
            std::size_t het = i;
            for (std::size_t j = i; j < dong.size(); ++j) {
                if (chitiet::batDau(dong[j], "    ")) het = j;
                else if (!chitiet::catKhoangTrang(dong[j]).empty()) break;
            }
            for (; i <= het; ++i) k.noiDung += (dong[i].size() > 4 ? dong[i].substr(4) : std::string()) + "\n";
            --i;
            ra.push_back(k);
            dauHieu.clear();
            truocTrong = false;
            continue;
        }
        if (!gon.empty()) dauHieu.clear();
        truocTrong = gon.empty();
    }
    return ra;
}

// A block a user would run: a host or desktop script (a line answering a box
// or closing a dialog block) or a command line naming a script to run. A
// synopsis (with [optional] parts) is not one.
inline bool laKichBan(const std::string& noiDung) {
    std::istringstream in(noiDung);
    for (std::string s; std::getline(in, s);) {
        const std::string gon = chitiet::catKhoangTrang(s);
        for (const char* tl : {"@dialog", "@file", "@ok", "@cancel", "@yes", "@no"})
            if (gon == tl || chitiet::batDau(gon, std::string(tl) + " ")) return true;
        if (gon == "ok") return true;
        if (gon.find("--script ") != std::string::npos && gon.find('[') == std::string::npos) return true;
    }
    return false;
}

// The first line of a host run's output that says an answer or a command was
// refused, or a command failed; empty when there is none.
inline std::string dongTuChoi(const std::string& ra) {
    std::istringstream in(ra);
    for (std::string s; std::getline(in, s);)
        for (const char* dau :
             {"[Dialog] ", "The answer is not ", "Unknown command \"", "cannot run inside another command", "*Error*",
              "; error: no function definition", "chưa có trong bản này", "lvrhost: ", "lumvira: script error",
              "No application ", "No drawing is open"})
            if (s.find(dau) != std::string::npos) return s;
    return {};
}

} // namespace lvtest
