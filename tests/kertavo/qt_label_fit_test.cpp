// Every static text of the library's dialogs, opened in the Qt backend
// offscreen, fits its control: the wrapped lines and the inked glyphs
// (Vietnamese capitals carry stacked marks above the letters) stay inside the
// label. The DXF text-height prompt is drawn to a PNG with its real texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bangtunhientd.h"
#include "congdocdieuchinhcaodotheododoc.h"
#include "diemcaodobinhdo.h"
#include "dlgdaikm.h"
#include "dlgnhaptheocdmia.h"
#include "dlgphucvuduongthietke.h"
#include "dlgselectiontd.h"
#include "dlgsuaduongcongnamtd.h"
#include "dlgthamsohieuchinh.h"
#include "dlgtoadoduongthang.h"
#include "dlgveduongdongmuc.h"
#include "f3f4dlg.h"
#include "mcthuchien.h"
#include "nhapmatduongtheocaodo.h"
#include "qt_pictures.h"
#include "taotexttd.h"
#include "thamsochuongtrinh_binhdo.h"
#include "thamsochuongtrinh_tracngang.h"
#include "thietkeranhtracdoc.h"
#include "thongso_congdoc.h"
#include "thongsocong.h"
#include "tshethongtd.h"
#include "ui/dialog.h"
#include "ui/qt/qtbackend.h"
#include "vitricongtrinhtd.h"

using namespace kertavo;
using lv::Str;

namespace {

// A label whose text does not fit, with what it needs and has.
struct Clipped {
    int dialog;
    std::string text;
    double need, have;
};

// The height a label's text takes below the top of its text: its wrapped
// lines, the ink below the last baseline, and any ink that stacked marks
// (Ề, Ẫ, ...) put above the first line's ascent where the label has no room
// for it above the text.
double heightNeeded(const QLabel& l) {
    const QFontMetricsF fm(l.font());
    const QString text = l.text();
    const QRectF lines = fm.boundingRect(QRectF(0, 0, l.contentsRect().width(), 1.0e6),
                                         Qt::TextWordWrap | static_cast<int>(l.alignment()), text);
    const double n = std::max(1.0, std::round((lines.height() - fm.height()) / fm.lineSpacing()) + 1.0);
    double top = 0, bottom = 0;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QRectF ink = fm.tightBoundingRect(word);
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    }
    // What reaches above the ascent must find room above the text's top
    // within the label, or the label's top edge cuts it.
    const double above = std::max(0.0, -top - fm.ascent());
    const double room = l.contentsRect().top();
    return std::max(0.0, above - room) + std::max(lines.height(), (n - 1) * fm.lineSpacing() + fm.ascent() + bottom);
}

} // namespace

namespace {

class FitBackend : public lv::ui::qt::QtBackend {
public:
    std::vector<Clipped> clipped;
    std::vector<int> opened;
    bool promptDrawn = false;

    int runDialog(lv::ui::Dialog& d) override {
        auto w = lv::ui::qt::openDialogWindow(d);
        w->ensurePolished();
        opened.push_back(d.templateId());
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || !l->isVisibleTo(w.get())) continue;
            const double need = heightNeeded(*l), have = l->contentsRect().height();
            // Fractions of a pixel of antialiased ink are not a cut.
            if (need > have + 0.5) clipped.push_back({d.templateId(), l->text().toStdString(), need, have});
        }
        if (d.templateId() == 133 && !promptDrawn) {
            promptDrawn = true;
            lvtest::savePicture(*w, "dialog-133-dxf-text-height");
        }
        return lv::ui::IdCancel;
    }
};

TEST(QtLabelFit, EveryStaticTextFitsItsControl) {
    lvtest::qtApp();
    FitBackend qt;
    lv::ui::BackendScope scope{qt};
    const std::vector<std::function<void()>> runs = {
        [] {
            // The profile export's text-height prompt, as the command fills it.
            dlgselectiontd hoi;
            hoi.giatri = Str("1.75");
            hoi.dongtieude = Str("NHẬP CHIỀU CAO CHỮ TRONG BẢN VẼ ACAD.DWG");
            hoi.dongdonvi = Str("Chiều Cao Thông Thường Là  1.75 (mm) ?");
            hoi.DoModal();
        },
        [] {
            dlgselectiontd hoi;
            hoi.dongtieude = Str("Thiết kế đường cong đứng (Đường đỏ)");
            hoi.dongdonvi = Str("Bán kính R (m)");
            hoi.DoModal();
        },
        [] { f3f4dlg().DoModal(); },
        [] { f3f4dlg(KieuF3F4::trinhCam()).DoModal(); },
        [] { dlgnhaptheocdmia().DoModal(); },
        [] { dlgnhaptheocdmia(KieuSoTracNgang::trinhCam()).DoModal(); },
        [] { nhapmatduongtheocaodo().DoModal(); },
        [] { dlgthamsohieuchinh().DoModal(); },
        [] { dlgthamsohieuchinh(KieuHangLoat::trinhCam()).DoModal(); },
        [] { thamsochuongtrinh_tracngang().DoModal(); },
        [] { dlgdaikm().DoModal(); },
        [] {
            dlgphucvuduongthietke d;
            d.dongtieude = Str("Sửa lý trình cho cả Trắc ngang - Trắc dọc - Bình đồ");
            d.dongdonvi = Str("Chỉ sửa từ lý trình đến lý trình");
            d.dongtieude2 = Str("Cho biết đoạn lý trình thay đổi +/- (m)");
            d.DoModal();
        },
        [] { mcthuchien().DoModal(); },
        [] { thongsocong().DoModal(); },
        [] { thongso_congdoc().DoModal(); },
        [] { congdocdieuchinhcaodotheododoc().DoModal(); },
        [] { bangtunhientd().DoModal(); },
        [] { diemcaodobinhdo().DoModal(); },
        [] { dlgtoadoduongthang().DoModal(); },
        [] { dlgveduongdongmuc().DoModal(); },
        [] { tshethongtd().DoModal(); },
        [] {
            thietkeranhtracdoc r;
            r.dongtieude = Str("Nhập Lý Trình Và Cao Độ Rãnh");
            r.tieudecot = Str("Lý Trình    Cao Độ");
            r.DoModal();
        },
        [] { taotexttd().DoModal(); },
        [] { vitricongtrinhtd().DoModal(); },
        [] { thamsochuongtrinh_binhdo().DoModal(); },
        [] { dlgsuaduongcongnamtd().DoModal(); },
    };
    for (const auto& run : runs) run();
    EXPECT_EQ(qt.opened.size(), runs.size());
    for (const Clipped& c : qt.clipped)
        ADD_FAILURE() << "dialog " << c.dialog << ": \"" << c.text << "\" needs " << c.need << " px, has " << c.have;
}

} // namespace
