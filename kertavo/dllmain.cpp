/*
 * Hands the pictures over and logs start and end through a namespace-level object, whose
 * constructor and destructor run at load and unload. A mutex guards the log's lines.
 */
#include "dllmain.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "pictures.h"

namespace kertavo {

namespace {

struct TraceLog {
    std::mutex m;
    std::vector<std::string> lines;
};

// The constructor of module traces and so completes this log first. Statics are destroyed in
// reverse order, so the log still exists when the destructor of module traces.
TraceLog& traceLog() {
    static TraceLog log;
    return log;
}

void trace(const char* line) {
    if (std::getenv("LV_TRACE")) std::fputs(line, stderr);
    TraceLog& log = traceLog();
    const std::lock_guard<std::mutex> lock(log.m);
    log.lines.emplace_back(line);
}

// Process attach and detach of the shared library.
struct Module {
    Module() {
        trace("kertavo.DLL Initializing!\n");
        addPictures();
    }
    ~Module() { trace("kertavo.DLL Terminating!\n"); }
};

const Module module;

} // namespace

const char* libraryName() { return "kertavo"; }

std::vector<std::string> startupTraces() {
    TraceLog& log = traceLog();
    const std::lock_guard<std::mutex> lock(log.m);
    return log.lines;
}

} // namespace kertavo
