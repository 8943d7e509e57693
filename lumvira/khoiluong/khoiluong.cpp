/*
 * Connects the project document to the shared quantity core and turns the outcome into texts and
 * files for the user. NguonTaiLieu is the bridge: through it the core reads sections, chainages
 * and number texts, has a section computed with tinh, and fetches the resulting areas with
 * dientich. The summary and the tables hand it a document it may change, while the chainage and
 * length queries hand it none and only read. The list of special sections goes past the core and
 * reads the document's stored fields.
 */
#include "khoiluong.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "lumviradoc.h"
#include "text/format.h"
#include "tracngang/luoimatcat.h"
#include "ui/document.h"

namespace lumvira::khoiluong {

namespace {

// The project document as the core's quantity reports read it: its sections,
// the computation the caller gives, single-precision areas, and numbers
// written as the dialog library writes them (decimals limited to 0..5).
class NguonTaiLieu : public lv::khoiluong::NguonKhoiLuong {
public:
    // sua is the document itself when sections may be computed, or null for reading only. The
    // document is not copied, so it must outlive this object.
    NguonTaiLieu(const ClumviraDoc& d, ClumviraDoc* sua, const TinhMatCat& tinh) : d_(d), sua_(sua), tinh_(tinh) {}

    // Sections to go through: never past the section arrays, whatever the count says.
    int soMatCat() const override { return std::min(d_.sotracngang, lumvira::kSoMatCat - 1); }
    Str tenmatcat(int i) const override { return d_.tenmatcat[k(i)]; }
    Str lytrinhkm(int i) const override { return d_.lytrinhkm[k(i)]; }
    Str lytrinhm(int i) const override { return d_.lytrinhm[k(i)]; }
    int daucau(int i) const override { return d_.daucau[k(i)]; }
    double tinhlytrinhkm(int km) const override { return static_cast<double>(d_.tinhlytrinhkm(km)); }
    int solekhoiluong() const override { return d_.solekhoiluong; }
    void tinh(int i) override {
        // With a null sua the request is dropped and the results stay as they are, which is why
        // lytrinh and chieudaidoan can pass an empty tinh: it is never called.
        if (sua_) tinh_(*sua_, i);
    }
    // Reads whatever section was computed last, so tinh(i) has to come before it for section i.
    lv::khoiluong::DienTichMatCat dientich() const override { return lv::khoiluong::dienTichCua(d_.ketquatracngang); }
    lv::khoiluong::DoChinhXac doChinhXac() const override { return lv::khoiluong::DoChinhXac::tatCaDon(); }
    Str so(int sole, double v) const override { return so_.doichuoi(sole, static_cast<float>(v)); }

private:
    static size_t k(int i) { return static_cast<size_t>(i); }

    const ClumviraDoc& d_;
    ClumviraDoc* sua_;
    TinhMatCat tinh_;
    const lv::tracngang::LuoiMatCat so_;
};

// Labels of the 30 summary lines, in the order of the core's totals.
std::vector<Str> nhanTongHop() {
    // Position alone ties a label to its total: three lines, twelve for the widening, twelve for
    // the pavement, then three more, 30 in all. Moving one here would name the wrong quantity.
    std::vector<Str> v{
        Str("Khối lượng gia cố lề \t\t\t\t"),
        Str("Khối lượng đào phần ngoài \t\t\t"),
        Str("Khối lượng đắp phần ngoài \t\t\t"),
    };
    for (int lop = 1; lop <= 10; ++lop) v.push_back(lv::format("Khối lượng lớp thứ %d (mở rộng) \t\t", lop));
    v.push_back(Str("Khối lượng đào trong phần mở rộng \t\t"));
    v.push_back(Str("Khối lượng đắp trong phần mở rộng \t\t"));
    for (int lop = 1; lop <= 10; ++lop) v.push_back(lv::format("Khối lượng lớp thứ %d (mặt đường) \t\t", lop));
    v.push_back(Str("Khối lượng đào phần mặt đường \t\t"));
    v.push_back(Str("Khối lượng đắp phần mặt đường \t\t"));
    v.push_back(Str("Khối lượng vét\t\t\t\t"));
    v.push_back(Str("Khối lượng đánh cấp\t\t\t"));
    v.push_back(Str("Khối lượng đào khuôn đường \t\t\t"));
    return v;
}

} // namespace

void tinhMatCatThat(ClumviraDoc& d, int i) { d.tinhtoantracngang(i); }

double lytrinh(const ClumviraDoc& d, int i) { return lv::khoiluong::lytrinh(NguonTaiLieu(d, nullptr, {}), i); }

double chieudaidoan(const ClumviraDoc& d, int i) {
    return lv::khoiluong::chieudaidoan(NguonTaiLieu(d, nullptr, {}), i);
}

Str tonghopkhoiluong(ClumviraDoc& d, const TinhMatCat& tinh) {
    // One pass over all 30 lines: each section is computed once, in order.
    NguonTaiLieu nguon(d, &d, tinh);
    lv::khoiluong::TongHop tong{};
    lv::khoiluong::congDonTongHop(nguon, 0, lv::khoiluong::kSoDongTongHop, false, tong);
    const lv::tracngang::LuoiMatCat so;
    const std::vector<Str> nhan = nhanTongHop();
    Str text("\tBẢNG TỔNG HỢP KHỐI LƯỢNG (M3)\r\n");
    // The summary prints two decimals whatever solekhoiluong says, unlike the tables, which can
    // ask the source for that setting.
    for (size_t q = 0; q < nhan.size(); ++q) text += nhan[q] + so.doichuoi(2, tong[q]) + Str("\r\n");
    return text;
}

Str ghibang(ClumviraDoc& d, Bang b, const std::string& path, const TinhMatCat& tinh) {
    NguonTaiLieu nguon(d, &d, tinh);
    // The core's answer is only tested for success, so every failure it reports gives the same
    // message, naming the path; an empty text means the table was written.
    if (!lv::khoiluong::ghibang(nguon, b, path)) return lv::ui::Document::cannotSaveMessage(Str::fromUtf8(path));
    return {};
}

Str matcatdacbiet(const ClumviraDoc& d) {
    // The same limit as NguonTaiLieu::soMatCat, needed again because this list indexes the arrays
    // itself. With no sections the headings still appear, with nothing under them.
    const int n = std::min(d.sotracngang, lumvira::kSoMatCat - 1);
    auto lt = [&d](int i) {
        return d.lytrinhkm[static_cast<size_t>(i)] + Str("+") + d.lytrinhm[static_cast<size_t>(i)] + Str("\r\n");
    };
    Str text("\t\tBẢNG THÔNG BÁO CÁC MẶT CẮT ĐẶC BIỆT\r\n");
    text += Str("A. Các mặt cắt đã đánh dấu đầu cầu\r\n");
    for (int i = 1; i <= n; ++i)
        if (d.daucau[static_cast<size_t>(i)] != 0) text += Str("\tMặt cắt đã đánh dấu đầu cầu tại KM") + lt(i);
    text += Str("\n");
    text += Str("B. Các mặt cắt đã định vị tim đường (Định \"T\" trong mặt đường) không tại tim\r\n");
    // The test is on the index of the first T, counted from 0: a T at index 10 is not listed, one
    // at 11 is. A section without a T is not listed either, since find then gives a negative
    // index.
    for (int j = 1; j <= n; ++j)
        if (d.matduong[static_cast<size_t>(j)].find(u'T') > 10)
            text += Str("\tMặt cắt đã định vị tim đường \"T\" không tại tim có lý trình : KM") + lt(j);
    return text;
}

} // namespace lumvira::khoiluong
