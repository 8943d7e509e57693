#pragma once
// Start-up and end of the dialog library. The library loads with the program;
// its dialogs and pictures are compiled in, so start-up only hands its pictures
// to the window layer and leaves its trace lines. They go to standard error
// when LV_TRACE is set in the environment.
#include <string>
#include <vector>

namespace kertavo {

const char* libraryName();
// The trace lines written since the library loaded, in order.
std::vector<std::string> startupTraces();

} // namespace kertavo
