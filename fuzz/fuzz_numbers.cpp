// The number texts of the forms and files: values read from text, typed
// numbers and chainages, and the texts made from them again.
#include <cstdlib>
#include <string>

#include "chuoi/angletext.h"
#include "chuoi/numbertext.h"
#include "chuoi/sogo.h"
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
    // What is typed in a prompt: a number read back is one the reader takes again.
    if (const auto so = lv::sogo::chuSo(text); so && !lv::sogo::chuSo(*so)) std::abort();
    if (const auto lt = lv::sogo::chuLyTrinh(text); lt && !lv::sogo::chuLyTrinh(*lt)) std::abort();
    (void)lv::sogo::docSo(text);
    (void)lv::sogo::laLyTrinhLuu(text);
    for (int decimals = -1; decimals <= 6; ++decimals) {
        lv::numbertext::fixed(decimals, v);
        lv::numbertext::trimmed(decimals, v);
        dlg.doichuoibo0(decimals, text);
    }
    lv::numbertext::dropTrailing(text, 4);
    dlg.doichuoibo0(v);
    return 0;
}
