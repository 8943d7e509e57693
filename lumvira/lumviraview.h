#pragma once
// The view of the desktop program: shows one of the three sheets of the
// project (cross-section, profile, plan), presents the control bars and menu
// popups of the active sheet, switches sheets, keeps the page read-out and
// prints. The profile and the plan paint through `VeTracDoc` and `VeBinhDo`,
// the cross-section sheet through its cells (`vetracngang/`).
#include <functional>

#include "gdi/print.h"
#include "suachuot/chedosua.h"
#include "ui/view.h"
#include "xuatdxf/xuatdxftracngang.h"

class ClumviraDoc;
class CMainFrame;

// The edit-mode flags of the profile and the plan are members of the view.
class ClumviraView : public lv::ui::View, public lv::gdi::Printable, public lumvira::CheDoSua {
public:
    ClumviraView();

    ClumviraDoc* GetDocument() const;
    CMainFrame* mainFrame() const;

    // --- Per-paint and per-print state -------------------------------------------
    int inpdf = 0;            // 1 while a real print goes to a device named "...PDF..."
    int caoo = 0;             // section cell height, 0.1 mm
    int rongo = 0;            // section cell width, 0.1 mm
    int caotrangtn = 2970;    // cross-section paper height, 0.1 mm
    int rongtrangtn = 2100;   // cross-section paper width, 0.1 mm
    int sotrangtn = 1;        // cross-section page count
    int trangtn = 1;          // current cross-section page; 0 is the logo page
    float phongtotn = 100.0f; // cross-section page zoom
    int caotrangtd = 2970;    // profile paper height, 0.1 mm
    int rongtrangtd = 2100;   // profile paper width, 0.1 mm
    int sotrangtd = 25;       // profile page count
    int trangtd = 1;          // current printed profile page
    int gioihanxtd = 300;     // base of the right-pan limit of the profile
    int gioihanytd = 300;     // down-pan limit of the profile
    int gocxintd = 0;         // profile origin on the printed page
    int gocyintd = 0;

    // --- Sheets ------------------------------------------------------------------
    void OnXemTracngang();
    void OnXemTracdoc();
    void OnXemBinhdo();
    void OnXemChuyenbanve(); // F5: the next sheet in the cycle
    // Shows the bars and enables the menu popup of the active sheet.
    void hienthibanve();
    void OnUpdateTrangtrentongtrang(lv::ui::CommandUI& ui);

    // --- Cross-section sheet ------------------------------------------------------
    // The page of section cells on screen, in the window or the paper layout.
    void vetrangtracngang(lv::gdi::DC& dc);
    // One printed page of section cells.
    void intrangtracngang(lv::gdi::DC& dc, int trang);
    // The page that holds section c: 0 for section 0.
    int trangcuatracngang(int c) const;
    // Page Up, Page Down, End and Home page through the sections.
    bool onKeyDown(const lv::ui::KeyChord& key) override;
    // "Section [ c/n ]" in the main menu.
    void OnSection();
    // The page read-out and "Section [ c/n ]" follow the project at once,
    // whichever sheet shows: another project opened, sections added or removed.
    void onDocumentUpdate() override;
    // Layout and text-height commands.
    void ganlenhtrinhbaytracngang();
    void datcaochutracngang(int cao);
    void buoccaochutracngang(int huong);

    // --- Cross-section commands of the view ----------------------------------------
    void OnTracngangXoanhieumatcat();        // delete sections i..j
    void OnTracngangTkranhtheocdvai();       // ditch bottoms below the shoulders
    void OnTracngangTkranhtheocdchantaluy(); // ditch bottoms below the toes
    void OnTracngangDichtimduongtunhien();   // shift the natural ground sideways
    void OnTracngangChonranhbentrai();       // left ditch on or off
    void OnTracngangChonranhbenphai();       // right ditch on or off
    void OnTracngangXuatfiledxf();           // the sheet to a DXF file
    // Page settings of the DXF export of the sheet, for this program run.
    lumvira::xuatdxf::TrangDxf dxf_trang;
    // Function keys sent by the accelerators: the command of the active sheet.
    void OnPhimF3();
    void OnPhimF4();
    void OnPhimDelete();
    void OnPhimF7();
    void OnPhimF8();
    void OnPhimCtrlG();

    // Manholes from rows pasted out of a spreadsheet.
    void OnTracdocNhansolieutuexcel();
    static constexpr int kGioiHanHoGa = 250;
    // Binds the commands and keys above to their ids.
    void ganlenhtracngang();

    // --- Mouse editing of the profile and the plan -------------------------------
    // Binds the mode commands, the keys of the profile and plan and the plan
    // display switches.
    void ganlenhsuachuot();
    // Every edit mode off (mode commands and Escape).
    void xoatatcachedo();
    // A mode command: clears every mode, sets its flags, writes its prompt, repaints.
    void chonchedo(const lumvira::LenhCheDo& l);
    void OnPhimF6();
    void OnPhimF10();
    void OnPhimF11();
    void OnPhimCtrlF();
    void OnBinhdoXemluoitamgiac(); // Ctrl+G on the plan
    void OnBinhdoVeduongdongmuc(); // Ctrl+M
    // The prompt (1009) and read-out (1008) texts of the dialog bar.
    void ghinhacnho(const lv::Str& t);
    void ghitoado(const lv::Str& t);
    // Inverted drawing on the client area in the sheet's mapping (drag marks, rubber bands).
    void vedao(const std::function<void(lv::gdi::DC&)>& ve);

    void onMouseMove(int flags, lv::gdi::Point client) override;
    void onButtonDown(lv::ui::MouseButton b, int flags, lv::gdi::Point client) override;
    void onButtonUp(lv::ui::MouseButton b, int flags, lv::gdi::Point client) override;
    bool onMouseWheel(int flags, int delta, lv::gdi::Point client) override;
    lv::gdi::Point sheetToClient(lv::gdi::Point sheet) override;
    // The client point in logical units of the sheet's mapping.
    lv::gdi::Point diemlogic(lv::gdi::Point client);
    void OnMouseMove(lv::gdi::Point p);
    void OnMButtonDown(lv::gdi::Point p);
    void OnMButtonUp(lv::gdi::Point p);
    void OnMouseWheel(int delta, lv::gdi::Point p);
    void OnLButtonDown(lv::gdi::Point p);
    void OnLButtonUp(lv::gdi::Point p);

    // --- Painting and printing ---------------------------------------------------
    void onPaint(lv::gdi::DC& dc) override;
    // Print, print directly (also the command line's /p) and
    // print preview.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

    // lv::gdi::Printable
    bool preparePrinting(lv::gdi::PrintInfo& info) override;
    void beginPrinting(lv::gdi::DC& dc, lv::gdi::PrintInfo& info) override;
    void prepareDC(lv::gdi::DC& dc, lv::gdi::PrintInfo& info) override;
    void printPage(lv::gdi::DC& dc, lv::gdi::PrintInfo& info) override;
    lv::gdi::PageOrientation pageOrientation() const override;

    // Page count of the cross-section sheet: sections / (rows x columns) + 1.
    int demsotrangtn() const;
    // Where a print with no printer goes: the project path with ".pdf".
    lv::Str duongdanpdf() const;

private:
    // The release actions of the modes that are on, on the profile and the plan.
    void nhatracdoc(lv::gdi::Point p);
    void nhabinhdo(lv::gdi::Point p);
    void chonbanve(int tracngang, int tracdoc, int binhdo, bool danhdausua);
    void vetieude(lv::gdi::DC& dc, int x, int y, int height) const;
    void velogo(lv::gdi::DC& dc, int W, int H) const;
};
