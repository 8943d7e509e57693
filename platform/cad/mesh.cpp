/*
 * Stores a mesh only after walking its whole face list, and counts the faces by the same walk.
 */
#include "cad/mesh.h"

#include <cstddef>

namespace lv::cad {

namespace {

// The number of faces of a well-formed list, or -1.
int countFaces(const std::vector<int>& faceList, std::size_t vertexCount) {
    int faces = 0;
    std::size_t i = 0;
    while (i < faceList.size()) {
        const int n = faceList[i++];
        // Compares with what is left after the count: {3, 0, 1, 2} has 3 left and passes, {4, 0,
        // 1, 2} gives -1.
        if (n < 3 || faceList.size() - i < static_cast<std::size_t>(n)) return -1;
        for (int k = 0; k < n; ++k, ++i)
            if (faceList[i] < 0 || static_cast<std::size_t>(faceList[i]) >= vertexCount) return -1;
        ++faces;
    }
    return faces;
}

} // namespace

Status SubDMesh::setSubDMesh(const std::vector<Point3d>& vertices, const std::vector<int>& faceList, int level) {
    if (!isWriteEnabled()) return Status::NotOpenForWrite;
    // Checked before the first assignment, so a refused call leaves the old mesh whole.
    if (level < 0 || countFaces(faceList, vertices.size()) < 0) return Status::InvalidInput;
    vertices_ = vertices;
    faceList_ = faceList;
    level_ = level;
    return Status::Ok;
}

int SubDMesh::numFaces() const { return countFaces(faceList_, vertices_.size()); }

} // namespace lv::cad
