#include "menu_trinhbaytracngang.h"

using lv::Str;
using lv::ui::menuItem;
using lv::ui::menuPopup;

std::vector<lv::ui::MenuEntry> mucMenuTrinhBayTracNgang() {
    return {
        menuPopup(Str("Trình Bà&y"),
                  {
                      menuItem(32799, Str("&Vẽ Ra Màn Hình\tF6")),
                      menuItem(32800, Str("Vẽ Ra &Máy In\tF11")),
                  }),
        menuPopup(Str("Chiề&u Cao Chữ"),
                  {
                      menuItem(32809, Str("Cao &10%\tCtrl +/-")),
                      menuItem(32812, Str("Cao &20%\tCtrl +/-")),
                      menuItem(32821, Str("Cao 2&5%\tCtrl +/-")),
                      menuItem(32822, Str("C&ao 30%\tCtrl +/-")),
                      menuItem(32823, Str("&Cao 35%\tCtrl +/-")),
                      menuItem(32824, Str("Ca&o 40%\tCtrl +/-")),
                      menuItem(32825, Str("Cao &45%\tCtrl +/-")),
                      menuItem(32826, Str("Cao 5&0%\tCtrl +/-")),
                      menuItem(32827, Str("Cao &60%\tCtrl +/-")),
                      menuItem(32828, Str("Cao &80%\tCtrl +/-")),
                  }),
    };
}
