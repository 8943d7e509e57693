// The host's whole open-and-save path for drawings: what opens is saved, and
// the saved text opens again and saves again to the same bytes.
#include <cstdlib>
#include <string>
#include <string_view>

#include "cad/dxf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lv::cad::Status status;
    lv::Str message;
    auto db = lv::cad::parseDxf(std::string_view(reinterpret_cast<const char*>(data), size), &status, &message);
    if (!db) return 0;
    const std::string saved = lv::cad::dxfText(*db);
    auto again = lv::cad::parseDxf(saved, &status, &message);
    if (!again) std::abort();                            // the host refuses its own file
    if (lv::cad::dxfText(*again) != saved) std::abort(); // a saved drawing saves differently
    return 0;
}
