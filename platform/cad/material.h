#pragma once
// Render materials: the drawing's material dictionary, materials with their
// diffuse, ambient and specular channels, procedural textures defined by a
// tree of named values, and how a material is laid onto an entity (its mapper).
// The host has no renderer: these are the settings a drawing keeps and writes.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "cad/object.h"

namespace lv::cad {

class Database;
class Dictionary;

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A tree of named values (the definition of a procedural texture).
class Variant {
public:
    enum class Type { Undefined, Bool, Int, Double, String, Color, Table };

    Variant() = default;
    static Variant fromBool(bool v);
    static Variant fromInt(int v);
    static Variant fromDouble(double v);
    static Variant fromString(const Str& v);
    static Variant fromColor(Rgb v);

    Type type() const { return type_; }
    bool asBool() const { return number_ != 0; }
    int asInt() const { return static_cast<int>(number_); }
    double asDouble() const { return number_; }
    const Str& asString() const { return text_; }
    Rgb asColor() const { return color_; }

    // Sets an element of a table (an undefined value becomes an empty table);
    // an element of the same name is replaced in its place.
    void setElem(const Str& name, const Variant& value);
    // The element of that name, or null.
    const Variant* getElem(const Str& name) const;
    const std::vector<std::pair<Str, Variant>>& elements() const { return elems_; }

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    Type type_ = Type::Undefined;
    double number_ = 0;
    Str text_;
    Rgb color_;
    std::vector<std::pair<Str, Variant>> elems_;
};

// A texture computed by the renderer from its definition ("Shader" = "Checker"...).
struct GenericTexture {
    Variant definition;
    friend bool operator==(const GenericTexture&, const GenericTexture&) = default;
};

// The map of a channel: a texture or none.
struct MaterialMap {
    double blendFactor = 1.0;
    std::optional<GenericTexture> texture;
    void setTexture(const GenericTexture& t) { texture = t; }
    friend bool operator==(const MaterialMap&, const MaterialMap&) = default;
};

// A channel's colour: method 0 takes the entity's own colour, 1 (override) this one.
struct MaterialColor {
    static constexpr int kInherit = 0;
    static constexpr int kOverride = 1;
    int method = kInherit;
    double factor = 1.0;
    Rgb color;
    friend bool operator==(const MaterialColor&, const MaterialColor&) = default;
};

class Material : public DbObject {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();

    static constexpr int kRealistic = 0;
    static constexpr int kAdvanced = 1;

    Str name;
    Str description;
    MaterialColor ambient;
    MaterialColor diffuse;
    MaterialMap diffuseMap;
    MaterialColor specular;
    MaterialMap specularMap;
    double gloss = 0.5;
    int mode = kRealistic;

    void setDiffuse(const MaterialColor& c, const MaterialMap& m) {
        diffuse = c;
        diffuseMap = m;
    }
    void setAmbient(const MaterialColor& c) { ambient = c; }
    void setSpecular(const MaterialColor& c, const MaterialMap& m, double g) {
        specular = c;
        specularMap = m;
        gloss = g;
    }
};

// The drawing's material dictionary ("ACAD_MATERIAL" in the named-objects
// dictionary, made when missing), opened in the mode asked; the caller closes it.
Status getMaterialDictionary(Database& db, Dictionary*& dict, OpenMode mode);
// The id of the material of that name in the drawing; the null id when none.
ObjectId findMaterial(const Database& db, const Str& name);

// How a material's textures are laid onto an entity.
struct MaterialMapper {
    enum Projection { kInheritProjection = 0, kPlanar = 1, kBox = 2, kCylinder = 3, kSphere = 4 };
    enum AutoTransform { kInheritAutoTransform = 0, kNone = 1, kObject = 2, kModel = 4 };
    enum Tiling { kInheritTiling = 0, kTile = 1, kCrop = 2, kClamp = 3, kMirror = 4 };
    int projection = kPlanar;
    int autoTransform = kNone;
    int uTiling = kTile;
    int vTiling = kTile;
    // Row-major 4 by 4.
    std::array<double, 16> transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    friend bool operator==(const MaterialMapper&, const MaterialMapper&) = default;
};

} // namespace lv::cad
