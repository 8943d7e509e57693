// The undo ring: 101 whole-project snapshots in the project-file format, kept
// in a private working folder of this program run.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "lumviradoc.h"
#include "ui/prompt.h"

using lv::Str;

namespace {

constexpr int kSoChoLuuTam = 101; // ring places 0..100

std::string bienMoiTruong(const char* ten) {
    const char* v = std::getenv(ten);
    return v ? std::string(v) : std::string();
}

// Where per-user working folders may live, in order of preference: the
// runtime folder, the cache, and the shared temporary folder last.
std::vector<std::string> thuMucGoc() {
    std::vector<std::string> goc;
    for (const std::string& g : {bienMoiTruong("XDG_RUNTIME_DIR"), bienMoiTruong("XDG_CACHE_HOME"),
                                 bienMoiTruong("HOME").empty() ? std::string() : bienMoiTruong("HOME") + "/.cache"})
        if (!g.empty() && g.front() == '/') goc.push_back(g);
    goc.push_back("/tmp");
    return goc;
}

bool taoThuMucRieng(const std::string& p) {
    if (::mkdir(p.c_str(), 0700) == 0) return true;
    struct stat st {};
    return errno == EEXIST && ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

} // namespace

ClumviraDoc::~ClumviraDoc() = default;

ClumviraDoc::ThuMucLuuTam::~ThuMucLuuTam() {
    if (duongdan_.isEmpty()) return;
    std::error_code ec;
    std::filesystem::remove_all(duongdan_.toUtf8(), ec);
}

// <runtime or cache folder>/lumvira/thumucluutam/<one folder per run>: never
// shared by two programs running at once, unreadable by other users.
const Str& ClumviraDoc::ThuMucLuuTam::duongdan() {
    if (dathu_) return duongdan_;
    dathu_ = true;
    for (const std::string& goc : thuMucGoc()) {
        std::string p = goc + "/lumvira";
        if (!taoThuMucRieng(p)) continue;
        p += "/thumucluutam";
        if (!taoThuMucRieng(p)) continue;
        std::string mau = p + "/phien-" + std::to_string(::getpid()) + "-XXXXXX";
        if (::mkdtemp(mau.data()) == nullptr) continue;
        duongdan_ = Str::fromUtf8(mau);
        break;
    }
    return duongdan_;
}

Str ClumviraDoc::thumucluutam() { return thumucluutam_.duongdan(); }

Str ClumviraDoc::duongdanluutam(int n) {
    const Str thuMuc = thumucluutam();
    if (thuMuc.isEmpty()) return Str();
    return thuMuc + Str("/lvrluutam") + Str(std::to_string(n)) + Str(".tam");
}

namespace {

int sau(int n) { return n + 1 >= kSoChoLuuTam ? 0 : n + 1; }

} // namespace

bool ClumviraDoc::ghiluutam(int n) {
    const Str path = duongdanluutam(n);
    // Written like a save, but the modified flag, path and title stay: the
    // project is still unsaved after a snapshot.
    if (!path.isEmpty() && writeTo(path)) return true;
    lv::ui::messageBox(cannotSaveMessage(path.isEmpty() ? Str("lvrluutam") : path) +
                       Str("\nKhông lưu được bản lưu tạm để phục hồi (Undo)."));
    return false;
}

void ClumviraDoc::luutam() {
    soluutam = sau(soluutam);
    // A new edit ends the states Redo could return to; one place of the ring
    // stays free for the state Undo leaves.
    buocluutam.toi = 0;
    buocluutam.lui = ghiluutam(soluutam) ? std::min(buocluutam.lui + 1, kSoChoLuuTam - 1) : 0;
}

void ClumviraDoc::OnEditUndo() {
    if (buocluutam.lui <= 0) {
        lv::ui::messageBox(Str("Không còn bản lưu tạm nào để phục hồi (Undo)."));
        return;
    }
    // The state undone from goes in front of the counter, where Redo finds it.
    if (!ghiluutam(sau(soluutam))) return;
    if (soluutam < 0) soluutam = kSoChoLuuTam - 1;
    if (!onOpenDocument(duongdanluutam(soluutam))) return;
    // The project in memory now differs from the file on disk.
    setModifiedFlag(true);
    --soluutam;
    --buocluutam.lui;
    ++buocluutam.toi;
    updateAllViews();
}

void ClumviraDoc::OnEditRedo() {
    if (buocluutam.toi <= 0) {
        lv::ui::messageBox(Str("Không còn bản lưu tạm nào để lấy lại (Redo)."));
        return;
    }
    if (!onOpenDocument(duongdanluutam(sau(sau(soluutam))))) return;
    setModifiedFlag(true);
    soluutam = sau(soluutam);
    ++buocluutam.lui;
    --buocluutam.toi;
    updateAllViews();
}
