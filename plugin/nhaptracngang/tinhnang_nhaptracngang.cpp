#include "tinhnang.h"

#include "htF3F4nhapsuatracngang.h"
#include "htthietkehangloattn.h"

BangTinhNang tinhNangNhapTracNgang()
{
    static const TinhNangDung bang[] = {
        {"htF3F4nhapsuatracngang", "taotracngangmoiF3",
         [](const DongLenh&) { htF3F4nhapsuatracngang().taotracngangmoiF3(); }},
        {"htF3F4nhapsuatracngang", "chonsuatracngangF4",
         [](const DongLenh&) { htF3F4nhapsuatracngang().chonsuatracngangF4(); }},
        {"htF3F4nhapsuatracngang", "chonxoatracngang",
         [](const DongLenh&) { htF3F4nhapsuatracngang().chonxoatracngang(); }},
        {"htthietkehangloattn", "thietkehangloatthamsohieuchinh",
         [](const DongLenh&) { htthietkehangloattn().thietkehangloatthamsohieuchinh(); }},
    };
    return bang;
}
