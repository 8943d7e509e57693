#pragma once
// The drawings both DXF benchmarks time extended data with: the plug-in's
// cross-section sheets, each line marked with its cell's station (a list the
// cell's 300 entities share) and the point it was drawn at, held beside that
// list; and one line carrying many applications' data.
#include <memory>
#include <string>

#include "cad/database.h"
#include "cad/dxf.h"
#include "cad/entities.h"
#include "cad/value.h"

namespace lvbench {

inline constexpr int kSheetEntities = 200000;
inline constexpr int kCellEntities = 300;

// The sheets' lines, marked or not.
inline std::unique_ptr<lv::cad::Database> sheets(bool marked) {
    using namespace lv;
    using namespace lv::cad;
    auto d = std::make_unique<Database>();
    // A new drawing, its layer and applications made here: nothing is refused.
    (void)d->addLayer(Str("LVRTN1"), 3);
    (void)d->regApp(Str("LYTRINHTN"));
    (void)d->regApp(Str("CHOVETN"));
    const SharedText markApp = d->sharedName(u"LYTRINHTN"), placeApp = d->sharedName(u"CHOVETN");
    std::shared_ptr<const ValueList> mark;
    for (int i = 0; i < kSheetEntities; ++i) {
        const int cell = i / kCellEntities;
        const Point3d a{(i % 400) * 12.5 + 0.125, (i / 400) * 9.75 + 0.375, 0};
        auto l = std::make_unique<Line>(a, Point3d{a.x + 10.25, a.y + 3.5, 0});
        (void)l->setLayer(Str("LVRTN1"));
        if (marked) {
            if (i % kCellEntities == 0)
                mark = std::make_shared<const ValueList>(
                    ValueList{{code::XAppName, markApp},
                              {code::XString, Str("KM" + std::to_string(cell))},
                              {code::XString, Str(std::to_string(cell * 20) + ".000")},
                              {code::XString, Str(std::to_string(cell))}});
            (void)l->setXData(mark);
            (void)l->setXDataPoint(placeApp, a);
        }
        (void)d->appendEntity(std::move(l));
    }
    return d;
}

// One line carrying the data of `apps` applications, read from a file as
// another writer gives it; null when it is not read.
inline std::unique_ptr<lv::cad::Database> manyApplications(int apps) {
    std::string file = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n0.0\n";
    for (int i = 0; i < apps; ++i) file += "1001\nAPP" + std::to_string(i) + "\n1000\nv\n";
    file += "  0\nENDSEC\n  0\nEOF\n";
    return lv::cad::parseDxf(file);
}

} // namespace lvbench
