#pragma once
// The fixed head and tail of every exported DXF file (release 2004). The head
// opens the ENTITIES section and ends with a lone "  0" whose value is the
// first line of the first entity record or of the tail ("ENDSEC").
#include <span>
#include <string_view>

namespace kertavo::dxf {

// The texts in pieces, lines ended with LF only.
std::span<const std::string_view> headChunks();
std::span<const std::string_view> tailChunks();
int headLineCount();
int tailLineCount();

} // namespace kertavo::dxf
