/*
 * Supplies the table that ties the route commands to their code. Each row pairs a class name and a
 * method name with a small function that makes a new object of that class and calls that method on
 * it. The command line handed to the function is ignored, so a command gets its input elsewhere,
 * such as from its dialog or the drawing.
 */
#include "htcamcoccatngangtrentuyen.h"
#include "htdhchencoc.h"
#include "htdhlayphamvimatduongtk.h"
#include "htdhthamsobandauphandiahinh.h"
#include "htdientencoctracngang_dtc.h"
#include "hthotroluachotuden.h"
#include "htnhapchieudaikilomet.h"
#include "tinhnang.h"

BangTinhNang tinhNangTuyen() {
    using D = htdientencoctracngang_dtc;
    // The rows are static and outlive the call. Several share a class name, so only class and
    // method together tell a row apart. As each run has its own temporary object, values kept in
    // its members don't reach the next run.
    static const TinhNangDung bang[] = {
        {"htcamcoccatngangtrentuyen", "camcoctracngangtrentuyen",
         [](const DongLenh&) { htcamcoccatngangtrentuyen().camcoctracngangtrentuyen(); }},
        {"htdhchencoc", "chencoc", [](const DongLenh&) { htdhchencoc().chencoc(); }},
        {"htdhthamsobandauphandiahinh", "nhapthamsochotuyenthietkephandiahinh",
         [](const DongLenh&) { htdhthamsobandauphandiahinh().nhapthamsochotuyenthietkephandiahinh(); }},
        {"htnhapchieudaikilomet", "nhapchieudaikilomet_km",
         [](const DongLenh&) { htnhapchieudaikilomet().nhapchieudaikilomet_km(); }},
        {"htdhlayphamvimatduongtk", "laysolieuviahematduong",
         [](const DongLenh&) { htdhlayphamvimatduongtk().laysolieuviahematduong(); }},
        {"htdientencoctracngang_dtc", "dientencoctracngang_dtc",
         [](const DongLenh&) { D().dientencoctracngang_dtc(); }},
        {"htdientencoctracngang_dtc", "apcaaodotrenbandodiahinh",
         [](const DongLenh&) { D().apcaaodotrenbandodiahinh(); }},
        {"htdientencoctracngang_dtc", "duaCDTNvaobandodiahinh", [](const DongLenh&) { D().duaCDTNvaobandodiahinh(); }},
        {"htdientencoctracngang_dtc", "xuatbangtoadococ", [](const DongLenh&) { D().xuatbangtoadococ(); }},
        {"hthotroluachotuden", "xuatbangyeutocong", [](const DongLenh&) { hthotroluachotuden().xuatbangyeutocong(); }},
    };
    return bang;
}
