#pragma once
// The cross-section editor and the station deletion that the profile's
// natural-ground commands open on the station at a pick. The section entry
// puts its operations here when it is loaded; without them nothing opens.
#include <functional>

struct TracNgangTaiCoc {
    std::function<void(int)> suatracngang; // edit station i in its dialog
    std::function<void(int)> xoatracngang; // ask, then delete station i
};

TracNgangTaiCoc& tracNgangTaiCoc();
