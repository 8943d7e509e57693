#pragma once
// The subdivision mesh (DXF "MESH"): vertices, faces given as a list of a
// vertex count followed by that many vertex indices (from 0), and the level of
// smoothing the mesh is shown at.
#include <vector>

#include "cad/entities.h"

namespace lv::cad {

class SubDMesh : public Entity {
public:
    const ClassDesc* isA() const override;
    static const ClassDesc* desc();
    Str dxfName() const override { return Str(u"MESH"); }

    // Replaces the mesh. InvalidInput, keeping the old mesh, when the face list
    // is not a sequence of faces of at least three vertices each naming an
    // existing vertex, or the level is negative.
    Status setSubDMesh(const std::vector<Point3d>& vertices, const std::vector<int>& faceList, int level);

    const std::vector<Point3d>& vertices() const { return vertices_; }
    const std::vector<int>& faceList() const { return faceList_; }
    int subdivisionLevel() const { return level_; }
    int numFaces() const;

private:
    friend class DxfReader;
    std::vector<Point3d> vertices_;
    std::vector<int> faceList_;
    int level_ = 0;
};

} // namespace lv::cad
