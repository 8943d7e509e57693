/*
 * Ties the commands for entering and editing cross-sections to the objects that do the work. Each
 * row pairs a class name and a method name with a lambda that builds a temporary object, calls one
 * method on it and drops it. No object state therefore carries over from one command to the next
 * through these rows.
 */
#include "tinhnang.h"

#include "htF3F4nhapsuatracngang.h"
#include "hthotroluachotuden.h"
#include "htthietkehangloattn.h"

BangTinhNang tinhNangNhapTracNgang() {
    // Static because the returned span only points at the rows; a local array would be gone by the
    // time the caller walks it. The lambdas capture nothing and ignore the command line they are
    // given.
    static const TinhNangDung bang[] = {
        {"htF3F4nhapsuatracngang", "taotracngangmoiF3",
         [](const DongLenh&) { htF3F4nhapsuatracngang().taotracngangmoiF3(); }},
        {"htF3F4nhapsuatracngang", "chonsuatracngangF4",
         [](const DongLenh&) { htF3F4nhapsuatracngang().chonsuatracngangF4(); }},
        {"htF3F4nhapsuatracngang", "chonxoatracngang",
         [](const DongLenh&) { htF3F4nhapsuatracngang().chonxoatracngang(); }},
        {"htthietkehangloattn", "thietkehangloatthamsohieuchinh",
         [](const DongLenh&) { htthietkehangloattn().thietkehangloatthamsohieuchinh(); }},
        {"hthotroluachotuden", "OnTracngangDichtimduongtunhien",
         [](const DongLenh&) { hthotroluachotuden().OnTracngangDichtimduongtunhien(); }},
        {"hthotroluachotuden", "OnTracngangNangcaodotunhien",
         [](const DongLenh&) { hthotroluachotuden().OnTracngangNangcaodotunhien(); }},
        {"hthotroluachotuden", "OnTracngangTinhmucsosanh",
         [](const DongLenh&) { hthotroluachotuden().OnTracngangTinhmucsosanh(); }},
        {"hthotroluachotuden", "OnTracngangTkranhtheocdchantaluy",
         [](const DongLenh&) { hthotroluachotuden().OnTracngangTkranhtheocdchantaluy(); }},
        {"hthotroluachotuden", "OnTracngangTkranhtheocdvai",
         [](const DongLenh&) { hthotroluachotuden().OnTracngangTkranhtheocdvai(); }},
        {"hthotroluachotuden", "OnTracngangXoanhieumatcat",
         [](const DongLenh&) { hthotroluachotuden().OnTracngangXoanhieumatcat(); }},
    };
    return bang;
}
