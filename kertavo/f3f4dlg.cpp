// The cross-section form's record and its pavement-structure file buttons.
#include "f3f4dlg.h"

#include "hopthongbao.h"
#include "ketcaumat.h"
#include "ui/prompt.h"

namespace kertavo {

f3f4dlg::f3f4dlg(KieuF3F4 kieu) : LuoiMatCat(kieu.luoi, hopThongBao(), hopHoi()), kieu_(kieu) {}

Str& f3f4dlg::tenfileluuketcaumat() {
    static Str name(ketcaumatDefaultName);
    return name;
}

Str& f3f4dlg::tenfilemoketcaumat() {
    static Str name(ketcaumatDefaultName);
    return name;
}

void f3f4dlg::exchangeKetcaumat(lv::Archive& ar) { kertavo::exchangeKetcaumat(ar, *this); }

void f3f4dlg::OnClickedSaveKetcaumat() {
    if (!readControls()) return;
    lv::ui::FileDialogRequest r;
    r.open = false;
    r.defaultExt = Str(ketcaumatExt);
    r.fileName = tenfileluuketcaumat();
    r.filter = Str(ketcaumatFilter);
    r.title = Str("CHO ĐƯỜNG DẪN  VÀ TÊN FILE CẦN GHI");
    r.overwritePrompt = true;
    Str path;
    if (lv::ui::fileDialog(r, path)) {
        tenfileluuketcaumat() = path;
        KetCauMat k;
        copyKetcaumat(k, *this);
        if (!writeKetcaumatFile(path, k)) return;
    }
    writeControls();
}

void f3f4dlg::OnClickedOpenKetcaumat() {
    // The controls are read first so that what the user typed and has not
    // yet left survives the rewrite below, also after Cancel.
    if (!readControls()) return;
    lv::ui::FileDialogRequest r;
    r.open = true;
    r.defaultExt = Str(ketcaumatExt);
    r.fileName = tenfilemoketcaumat();
    r.filter = Str(ketcaumatFilter);
    r.title = Str("CHO ĐƯỜNG DẪN VÀ TÊN FILE CẦN MỞ");
    r.overwritePrompt = false;
    Str path;
    if (lv::ui::fileDialog(r, path)) {
        tenfilemoketcaumat() = path;
        KetCauMat k;
        if (!readKetcaumatFile(path, k)) return;
        copyKetcaumat(*this, k);
    }
    writeControls();
}

} // namespace kertavo
