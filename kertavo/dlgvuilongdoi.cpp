#include "dlgvuilongdoi.h"

#include "formwindow.h"

namespace kertavo {

using namespace lv::ui;

namespace {

DialogTemplate waitTemplate() {
    TemplateBuilder b(19009, Str(), Str("MS Shell Dlg"), 310, 38);
    // The picture reads "VUI LÒNG ĐỢI VÀI PHÚT"; the caption stands for it
    // where a backend shows no pictures.
    b.add(19060, ControlKind::Button, Str("VUI LÒNG ĐỢI VÀI PHÚT"), 3, 2, 302, 32, cs::Image | cs::Center);
    DialogTemplate t = b.get();
    t.controls.back().image = dlgvuilongdoi::kBitmap;
    return t;
}

} // namespace

dlgvuilongdoi::dlgvuilongdoi() : Dialog(waitTemplate()) {}

dlgvuilongdoi::~dlgvuilongdoi() { destroyWindow(); }

void dlgvuilongdoi::doDataExchange(DataExchange& dx) { dx.control(19060, nuthinh); }

bool dlgvuilongdoi::onInitDialog() {
    Dialog::onInitDialog();
    return true;
}

} // namespace kertavo
