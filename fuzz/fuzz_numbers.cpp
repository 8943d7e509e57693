// The number texts of the forms and files: values read from text, and the
// texts made from them again.
#include <string>

#include "chuoi/angletext.h"
#include "chuoi/numbertext.h"
#include "fuzz_support.h"
#include "text/number.h"
#include "tracngang/luoimatcat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lvfuzz::quietPrompts();
    static const lv::tracngang::LuoiMatCat dlg;
    std::u16string units(data, data + size);
    const lv::Str text(std::move(units));

    const float v = lv::numbertext::valueOf(text);
    lv::toInt(text.units());
    lv::toDouble(text.units());
    lv::angletext::toRadians(text, 3.14159265358979);
    for (int decimals = -1; decimals <= 6; ++decimals) {
        lv::numbertext::fixed(decimals, v);
        lv::numbertext::trimmed(decimals, v);
        dlg.doichuoibo0(decimals, text);
    }
    lv::numbertext::dropTrailing(text, 4);
    dlg.doichuoibo0(v);
    return 0;
}
