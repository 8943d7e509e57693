// The host's DXF reader, as opening a drawing in lvrhost reads it.
#include <string_view>

#include "cad/dxf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lv::cad::Status status;
    lv::Str message;
    lv::cad::parseDxf(std::string_view(reinterpret_cast<const char*>(data), size), &status, &message);
    return 0;
}
