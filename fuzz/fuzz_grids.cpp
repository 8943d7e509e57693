// The typed cross-section grids (natural ground, pavement, layers, widening)
// and the text helpers that walk them, on text as typed (one unit per byte).
#include <string>

#include "fuzz_support.h"
#include "tracngang/luoimatcat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    static const lv::tracngang::LuoiMatCat dlg;
    std::u16string units(data, data + size);
    const lv::Str grid(std::move(units));

    const lv::Str tunhien = dlg.xulychuoitunhien(grid);
    dlg.sapxepchuoinho_lon(grid);
    lv::Str ketqua;
    dlg.chentimduong(tunhien, ketqua);
    float z = 0;
    dlg.laycaodotimduong(tunhien, z);
    lv::Str caodo;
    dlg.tinhcaodotrenchuoiTN(1.5f, tunhien, caodo);
    dlg.dichtimchuoi(tunhien, 0.25f);
    dlg.nangcaodochuoi(tunhien, 1.0f);
    dlg.xulychuoimatduong(grid);
    dlg.xulychuoivlmrvlmd(grid);
    dlg.xulychuoigiacole(grid);
    return 0;
}
