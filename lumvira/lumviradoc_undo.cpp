// The undo ring: whole-project snapshots in the project-file format.
#include "lumviradoc.h"

ClumviraDoc::~ClumviraDoc() = default;
ClumviraDoc::ThuMucLuuTam::~ThuMucLuuTam() = default;
