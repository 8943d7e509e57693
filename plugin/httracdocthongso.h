#pragma once
// The profile object: the profile sheet's settings of the current route
// (dialog 131), the profile computation with its work lists, and the drawing
// of the sheet. Its drawing primitives put one text, line, circle or spline
// on a named layer of the working drawing; they use nothing of the object,
// so every drawing routine of the plug-in calls them.
#include <array>
#include <vector>

#include "text/str.h"

class CData;
class CDocData;

// A work list of the profile: a count and parallel arrays indexed from 1,
// entry 0 being the exchange slot of its sort. It grows as needed. Chainages
// are double: far along the kilometre table a float steps by 1/8 m.
struct DanhSachTracDoc {
    int so = 0;
    std::vector<double> x{0.0};
    std::vector<float> y{0.0f};
    std::vector<int> kieu{0};

    void xoaHet();
    void them(double xi, float yi, int k = 0);
    // Exchange sort by x: equal chainages keep their order.
    void sapXep();
    void xoa(int vitri);
};

class httracdocthongso {
public:
    static constexpr int kSoDong = 18;

    httracdocthongso();

    // Settings, mirrored from CData (row k of the band in entry k - 1).
    int maxghichu = 0;
    int rongghichu = 0;
    std::array<lv::Str, kSoDong> tendongbang;
    std::array<int, kSoDong> caodongbang{};
    double tylextd = 0;
    double tyleytd = 0;
    double gocxtd = -20.0;
    double gocytd = 0;
    int lytrinhtuongdoi = 0;
    int soletd = 0;
    int vehieucd = 0;
    int kchieucdtktn = 0;
    int caothuocdong = 0;
    int veranhtrai = 1;
    int veranhphai = 1;
    int tnvetaitim = 0;
    int vecongdoc = 0;
    // Show dialog 131 first; ask for the sheet's start point.
    bool hienthongso = true;
    bool chondiembatdau = true;
    // Name the stations off the route that the station table leaves out, once
    // the sheet is drawn: the profile's own commands do; a command that draws
    // it as one of its steps (bdtntd) names them itself.
    bool baotramngoaituyen = false;
    double caochutracdoc = 1.75;
    // Depth below the start point of each band row's bottom edge.
    std::array<float, kSoDong> daydongbang{};
    // A new route's sheet origin, in metres of chainage.
    static constexpr double kGocLyTrinhMoi = -10.0;

    // Work lists of the computation, read by the drawing.
    DanhSachTracDoc dsthietkemss, dsthietketaitn, dsdinhtiepdau, dstunhienmss, dstunhien, dsthietke, dsduongcongnam,
        dsranhtrai, dsranhtraitaitn, dsranhphai, dsranhphaitaitn;
    // The middle of each curve of the tidied curve table in full (entry k for
    // curve k), from tracdoc::giuaCongDayDu.
    std::vector<double> giuacong;

    // Copies the settings from the route record, and back (narrowed).
    void laytucdata(const CData& d);
    void ghivaocdata(CData& d) const;
    // Dialog 131 on the members: IdOk or IdCancel.
    int DoModal();
    // The origin dialog 131 offers when the route's is still a new route's.
    void deNghiGocLyTrinh(const CDocData& doc);

    // The profile computation of the current drawing's records.
    void tinhtoantd();
    // Computes, erases and draws the current route's profile sheet. Cancel in
    // dialog 131 draws it with the stored settings; Esc at the start point
    // ends the command (DungLenh) with nothing changed.
    void vetracdoc_td();
    // The chainage of station j of the station record.
    static double lytrinhCoc(const CDocData& doc, int j);
    // How many stations the profile's station table of these records holds,
    // computed without changing them.
    static int soCocTracDoc(const CData& d, const CDocData& doc);

    static void TextTN0BottomRight(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN0CenterMid(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN0MidLeft(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN0MidRight(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN90BottomLeft(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN90CenterMid(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN90TopLeft(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void veraLineEntity(double x1, double y1, double x2, double y2, const lv::Str& layer);
    static void veraCircleEntity(double x, double y, double r, const lv::Str& layer);
    static void veraSplineEntity(double x1, double y1, double x2, double y2, double x3, double y3,
                                 const lv::Str& layer);

    // Erases the current route's drawn profile and every edit marker.
    static void xoatracdoc();

private:
    // Steps of the computation.
    void lamSachDanhSach(CData& d);
    void duongTiepDau(CData& d);
    void duongThietKe(CData& d);
    void bangCoc(CData& d, CDocData& doc);
    void duongTuNhien(CData& d);
    void mucSoSanh(CData& d, CDocData& doc);
    void duongCongNam(CData& d, CDocData& doc);
    void ranh(CData& d, CDocData& doc, bool trai);
    void hoGa(CData& d);
    // Steps of the drawing.
    void veBang(double x0, double y0, const CData& d);
    void veTuNhienThietKe(double x0, double y0, const CData& d, const CDocData& doc);
    void veThietKe(double x0, double y0, const CData& d, const CDocData& doc);
    void veDuongCong(double x0, double y0, const CData& d, const CDocData& doc);
    void veRanh(double x0, double y0, const CData& d, const CDocData& doc, bool trai);
    void veCongDoc(double x0, double y0, const CData& d, const CDocData& doc);
};
