/*
 * Runs Python scripts through the shell and hands back what they printed, for tests that check
 * drawing files. The inline scripts travel in environment variables of this process, which the
 * child inherits, so each must be set before popen. The audit also turns the printed count and the
 * exit status into a result, while the other runners return text alone, which reportLines can then
 * filter.
 */
#include "dxf_audit.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace lvtest {

namespace {
// The strict form: a file the audit had to fix counts as broken.
const char* const kScript = "import sys\n"
                            "try:\n"
                            "    import ezdxf\n"
                            "except ImportError:\n"
                            "    print('NOEZDXF'); sys.exit(3)\n"
                            "d = ezdxf.readfile(sys.argv[1])\n"
                            "a = d.audit()\n"
                            "print('COUNT', len(d.modelspace()), len(a.errors), len(a.fixes))\n"
                            "for e in list(a.errors) + list(a.fixes): print('ISSUE', e.code, e.message)\n"
                            "sys.exit(1 if (a.has_errors or a.has_fixes) else 0)\n";
} // namespace

AuditResult auditDxf(const std::string& path) {
    AuditResult r;
    std::string script = kScript;
    // The shell does not parse an expanded variable again, so the script's own quotes and newlines
    // reach Python intact; 2>&1 puts tracebacks into the output too.
    std::string cmd = "/usr/bin/python3 -c \"$LV_AUDIT\" '" + path + "' 2>&1";
    setenv("LV_AUDIT", script.c_str(), 1);
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        r.output = "cannot start /usr/bin/python3";
        return r;
    }
    std::array<char, 4096> buf;
    std::string out;
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) out += buf.data();
    const int status = pclose(p);
    r.output = out;
    // Returning here leaves ran false and modelSpaceCount at -1.
    if (out.find("NOEZDXF") != std::string::npos || out.find("COUNT") == std::string::npos) {
        r.output =
            "ezdxf is not available to /usr/bin/python3 (run tools/setup.sh, which installs python3-ezdxf):\n" + out;
        return r;
    }
    r.ran = true;
    // The 5 skips the word COUNT itself: "COUNT 12 0 0" gives 12.
    std::istringstream in(out.substr(out.find("COUNT") + 5));
    in >> r.modelSpaceCount;
    // The script exits with 1 on an error or a fix, so only status 0 is clean.
    r.clean = status == 0;
    return r;
}

namespace {

// What a shell command printed, its errors included.
std::string outputOf(const std::string& cmd) {
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return "cannot start python3";
    std::array<char, 4096> buf;
    std::string out;
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) out += buf.data();
    pclose(p);
    return out;
}

} // namespace

std::string runPython(const std::string& script, const std::string& path) {
    setenv("LV_SCRIPT", script.c_str(), 1);
    return outputOf("/usr/bin/python3 -c \"$LV_SCRIPT\" '" + path + "'");
}

std::string runPythonFile(const std::string& scriptFile, const std::vector<std::string>& args) {
    std::string cmd = "/usr/bin/python3 '" + scriptFile + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    return outputOf(cmd);
}

std::string reportLines(const std::string& report, const std::string& start) {
    std::string out;
    // Later hits land on the newline before a line, so at steps past it; searching from at + 1
    // still finds the newline ending the current line, so adjacent matches are kept.
    for (std::size_t at = report.find(start); at != std::string::npos; at = report.find("\n" + start, at + 1)) {
        if (report[at] == '\n') ++at;
        // Without a final newline the count runs past the end and substr stops there.
        out += report.substr(at, report.find('\n', at) - at) + "\n";
    }
    return out;
}

} // namespace lvtest
