#pragma once
// The cross-section sheet object: sheet drawing, project and exchange files
// of the current route, and spot heights from a coordinate file.
#include <memory>
#include <string>

#include "cad/entities.h"
#include "cad/types.h"
#include "text/str.h"

class httracngangthongso {
public:
    // The same line as the profile object's: one operation under two names.
    static void veraLineEntity(double x1, double y1, double x2, double y2, const lv::Str& layer);
    static void postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id);
    // Erases the current route's drawn sections (84 kinds on their layers) and
    // every LINE of no length in the drawing.
    static void xoatracngang();

    // cdtep: asks for a text file of "name TAB x TAB y TAB z" lines and draws
    // each point as two POINTs and an elevation text on the route's spot-height layers.
    void taodiemcaotrinhtutepsolieu();
    // The drawing part of it, for one file already chosen; false when the file cannot be read.
    static bool vediemcaotrinhtutep(const std::string& path);

    // snova: writes the current route as a NovaTDN file chosen in a save dialog.
    void OnGhiquahaihoa();
    // The writing part of it; false when the file cannot be written.
    static bool ghiTepNova(const std::string& path);

    // onova: reads a NovaTDN file into the current route, which must have no
    // station yet, then sets every station's datum 3 m below its centre level.
    void OnDocdulieuhaihoa();
    // The reading part of it. A file with more stations or curve apexes than
    // the records hold changes nothing.
    enum class KetQuaDocNova { Xong, KhongMo, QuaNhieuCoc, QuaNhieuCong };
    static KetQuaDocNova docTepNova(const std::string& path);
};
