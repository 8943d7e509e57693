#pragma once
// Checks a DXF file with an independent reader (ezdxf, strict audit).
#include <string>

namespace lv::cad::test {

struct AuditResult {
    bool ran = false;   // the checker could run at all
    bool clean = false; // no error and no fix
    int modelSpaceCount = -1;
    std::string output; // what the checker printed
};

AuditResult auditDxf(const std::string& path);

// Runs a Python script with the path as its argument; what it printed.
std::string runPython(const std::string& script, const std::string& path);

} // namespace lv::cad::test
