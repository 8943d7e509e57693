// The project file: one description of the item order for storing and loading.
#include "lumviradoc.h"

void ClumviraDoc::Serialize(lv::Archive&) {}

bool ClumviraDoc::onOpenDocument(const lv::Str& path) { return lv::ui::Document::onOpenDocument(path); }
