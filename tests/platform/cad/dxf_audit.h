#pragma once
// Checks a DXF file with an independent reader (ezdxf, strict audit).
#include <string>
#include <vector>

namespace lvtest {

struct AuditResult {
    bool ran = false;   // the checker could run at all
    bool clean = false; // no error and no fix
    int modelSpaceCount = -1;
    std::string output; // what the checker printed
};

AuditResult auditDxf(const std::string& path);

// Runs a Python script with the path as its argument; what it printed.
std::string runPython(const std::string& script, const std::string& path);
// Runs a Python script file with its arguments; what it printed.
std::string runPythonFile(const std::string& scriptFile, const std::vector<std::string>& args);
// The lines of a script's report that start with start ("DIFF "), each ended by a newline.
std::string reportLines(const std::string& report, const std::string& start);

} // namespace lvtest
