#include "htcamcoccatngangtrentuyen.h"
#include "htdhchencoc.h"
#include "htdhthamsobandauphandiahinh.h"
#include "htnhapchieudaikilomet.h"
#include "tinhnang.h"

BangTinhNang tinhNangTuyen() {
    static const TinhNangDung bang[] = {
        {"htcamcoccatngangtrentuyen", "camcoctracngangtrentuyen",
         [](const DongLenh&) { htcamcoccatngangtrentuyen().camcoctracngangtrentuyen(); }},
        {"htdhchencoc", "chencoc", [](const DongLenh&) { htdhchencoc().chencoc(); }},
        {"htdhthamsobandauphandiahinh", "nhapthamsochotuyenthietkephandiahinh",
         [](const DongLenh&) { htdhthamsobandauphandiahinh().nhapthamsochotuyenthietkephandiahinh(); }},
        {"htnhapchieudaikilomet", "nhapchieudaikilomet_km",
         [](const DongLenh&) { htnhapchieudaikilomet().nhapchieudaikilomet_km(); }},
    };
    return bang;
}
