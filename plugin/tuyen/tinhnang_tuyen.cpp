#include "htcamcoccatngangtrentuyen.h"
#include "tinhnang.h"

BangTinhNang tinhNangTuyen()
{
    static const TinhNangDung bang[] = {
        {"htcamcoccatngangtrentuyen", "camcoctracngangtrentuyen",
         [](const DongLenh&) { htcamcoccatngangtrentuyen().camcoctracngangtrentuyen(); }},
    };
    return bang;
}
