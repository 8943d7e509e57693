#pragma once
// Drawing files: ASCII DXF of the 2004 release family, written and read by the
// host. Texts are written in ASCII: units outside it as \U+XXXX, control
// characters (CR, LF, TAB) as ^M, ^J, ^I and a caret as "^ ", so multi-line
// texts survive a save exactly; a drawing read from a file has the escapes
// its encoding holds written as their bytes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cad/database.h"
#include "cad/proxy.h"

namespace lv::cad {

// The whole file as text.
std::string dxfText(const Database& db);
// Writes the drawing to path through a temporary file, so a failed save never
// leaves half a drawing. FileAccessError with a message when it cannot.
Status writeDxf(const Database& db, const Str& path, Str* message = nullptr);

// Reads a drawing; null with the status (FileNotFound, BadDxfFile...) and a
// message saying where the file is broken. A drawing read answers in the
// message what it left out (items of extended data it cannot hold), else an
// empty text.
std::unique_ptr<Database> readDxf(const Str& path, Status* status = nullptr, Str* message = nullptr);
std::unique_ptr<Database> parseDxf(std::string_view text, Status* status = nullptr, Str* message = nullptr);

// The DXF form of a custom object's filed fields: the subclass marker, then one
// group per value (points take three).
std::vector<RawGroup> rawGroupsOf(const Str& subclassMarker, const ValueList& values);
// Back from groups to typed values by their codes; false when a value does not read.
bool typedValuesOf(const std::vector<RawGroup>& groups, ValueList& values);

// The host's own records carried as extended data of their entities: the
// mapper of an entity's material, and the inputs a surface is built from.
inline constexpr char16_t kMapperApp[] = u"LVRMAPPER";
inline constexpr char16_t kSurfaceApp[] = u"LVRSURFACE";
class Surface;
struct MaterialMapper;
ValueList mapperRecord(const MaterialMapper& mapper);
bool mapperFromRecord(const ValueList& record, MaterialMapper& mapper);
ValueList surfaceRecord(const Surface& surface);
bool surfaceFromRecord(const ValueList& record, Surface& surface);

std::string encodeDxfText(const Str& s);
void appendDxfText(std::string& out, const Str& s);
Str decodeDxfText(std::string_view s);
std::string formatDxfDouble(double v);
void appendDxfDouble(std::string& out, double v);
// Writes v as a drawing file keeps it into buf, which has room for 32
// characters; answers how many it wrote.
std::size_t putDxfDouble(char* buf, double v);

// A file holds angles in degrees, a drawing in radians. The degrees written
// for an angle are the shortest that read back as the same radians, which
// are the degrees read for most angles of a file; dxfKeepsDegrees tells the
// others, whose degrees a drawing must keep to write them back as read.
double dxfRadians(double degrees);
double dxfDegrees(double radians);
bool dxfKeepsDegrees(double degrees);

} // namespace lv::cad
