// The plug-in's NovaTDN import (onova): the rows of a .ntd file into the
// route's stations and curves.
#include <vector>

#include "fuzz_support.h"
#include "httracngangthongso.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    const std::vector<lv::Str> lines = lvfuzz::lines(data, size);
    size_t next = 0;
    (void)httracngangthongso::docNova([&](lv::Str& s) {
        if (next >= lines.size()) return false;
        s = lines[next++];
        return true;
    });
    return 0;
}
