#pragma once
// An object or entity whose class no loaded application registers, or whose
// reader asked to be kept as a proxy. Its DXF data is kept as read and written
// back unchanged.
#include <string>
#include <vector>

#include "cad/object.h"

namespace lv::cad {

// One group of a DXF file: the code and the value line as it stands in the file.
struct RawGroup {
    int code = 0;
    std::string text;
    friend bool operator==(const RawGroup&, const RawGroup&) = default;
};

struct ProxyClassInfo {
    Str className; // the original class ("luudulieuquacad")
    Str dxfName;   // "LUUDULIEUQUACAD"
    Str appName;
    int proxyFlags = 0;
    bool isEntity = false;
};

class ProxyObject : public DbObject {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();

    ProxyClassInfo info;
    // The groups after the owner handle, up to the object's end.
    std::vector<RawGroup> data;
};

} // namespace lv::cad
