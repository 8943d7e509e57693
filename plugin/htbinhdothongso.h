#pragma once
// The plan object: the plan settings dialog (19005) and the working object of
// the plan drawing. Callers make one on the stack, may set its two switches,
// call one operation and drop it; the settings live in the drawing's CData.
// Every entity the plug-in draws is appended to model space through it.
#include <functional>
#include <memory>
#include <vector>

#include "cad/entities.h"
#include "cad/types.h"
#include "text/str.h"
#include "ui/dialog.h"

class htbinhdothongso : public lv::ui::Dialog {
public:
    static constexpr int IDD = 19005;

    htbinhdothongso();

    // Appends a new entity to model space; its id, or the null id when the
    // drawing refused it (or there is no working drawing). The entity belongs
    // to the drawing afterwards, or is dropped.
    static lv::cad::ObjectId veraEntity(std::unique_ptr<lv::cad::Entity> entity);
    // The same; the new id goes to *id when id is given, and *id keeps its
    // value when nothing was appended.
    static void postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id);
    // A TEXT at p, which is also its alignment point, of height h turned by
    // goc radians, aligned by the two modes; not yet in the drawing.
    static std::unique_ptr<lv::cad::Text> taoText(const lv::cad::Point3d& p, double h, double goc, const lv::Str& text,
                                                  lv::cad::TextHorzMode ngang, lv::cad::TextVertMode doc);

    // Erases the current route's drawn plan (its fourteen kinds on their layers).
    static void xoabinhdo();

    // tsbd: the settings copied in from CData, the dialog, copied back on OK (1).
    int nhapsolieuchokertavo();
    // bd: the whole plan of the current route.
    void vebinhdotutntd();
    // The chainage range proposed for the plan, from the stations.
    void timlytrinhbatdauvaketthuc();
    // The range proposed, then dialog 19005 when hienthongso is set: false
    // when it is cancelled, with the range put back as it was.
    bool deNghiPhamViVaHoi();
    // The route's intersection points from the start point (drawing units).
    void tinhtoadocacdinhbd(double x0, double y0);
    // The centre line on a layer from the intersection points: the straight
    // pieces, then the curve between every two neighbouring ones.
    void vetimtuyen(const lv::Str& lopTim);
    // The curve (or the vertex labels) between two centre-line pieces.
    void dungduongcongtrongbinhdo(lv::cad::ObjectId idA, lv::cad::ObjectId idB, lv::Str ten, lv::Str goc, double R,
                                  double Lct, double Lsc, lv::Str morong, lv::Str sieucao, lv::Str lytrinhdau,
                                  lv::Str lytrinhcuoi, lv::Str lopTim);
    // A position line across the centre line at every station.
    void timtimduongroivethanhtracngang(float tyle, lv::Str lopTim, lv::Str lopTracNgang);
    // Elevations, station names and joining lines at the position lines.
    void apCDTNghitencocghichuvacacduongnoi(float tyle, lv::Str lopTracNgang, lv::Str lopTextCaoDo,
                                            lv::Str lopDiemCaoDo, lv::Str lopDuongGhiChu, lv::Str lopTenCoc,
                                            lv::Str lopLyTrinh, lv::Str lopChanTaLuy, lv::Str lopVaiDuong,
                                            lv::Str lopMatHienHuu);
    // tdcbd: the table of the stations' plan coordinates.
    void xuatbangtoadococ();
    // The annotation of every curve of the plan; false when the plan must stop.
    bool ghichuduongcongbinhdo();
    // The same over the centre-line pieces on a layer; with caoDoNhan, every
    // label block is lifted to the elevation it gives for the chainage at the
    // start of its piece (leaders and frames as 3D polylines).
    bool ghichuduongcongbinhdo(const lv::Str& lopTim, const std::function<double(double)>& caoDoNhan);

    // 3dht: the 3D model of the current route.
    void xemhientrangmatbang3d();
    // The 3D corridor at the position lines on a layer: surfaces between
    // neighbouring stations, then each station's joining line, name and chainage.
    void apCDTNghitencocghichuvacacduongnoi_3d(float tyle, lv::Str lopTracNgang, lv::Str lopDuongGhiChu,
                                               lv::Str lopTenCoc, lv::Str lopLyTrinh);
    // A surface lofted through the section curves, in their order, onto a
    // layer; nothing when they cannot be lofted. The curves are dropped after.
    void vevaxoacrossSectionCurves(std::vector<std::unique_ptr<lv::cad::Entity>> curves, lv::Str lop);

    // Render materials in the drawing's material dictionary.
    lv::cad::ObjectId createMaterial(const lv::Str& ten);
    void createGenericTexture(const lv::Str& ten);
    void taovatlieuchobanve();
    // hoc: the checker material on a picked entity, mapped as a sphere.
    void AAAMyGroupMyCommand();
    // h1 to h4: a mesh, two extrusions blended, a blend of two polylines, a loft.
    void veluoibang2duongpolyline3dh1();
    void vecochai_h2();
    void veBlendSurfacetupolyline_h3();
    void veLoftSurface_h4();

    // Settings (the record's fields of the same names).
    float tylebinhdo = 0;
    float caochughichubd = 0;
    float caochutencocbd = 0;
    float caochucaodobd = 0;
    lv::Str gocdinhhuong;
    int solebd = 0;
    double toadoxgoc = 0;
    double toadoygoc = 0;
    int ghicaodotracngang = 0;
    int vemathienhuu = 0;
    int vedongmuc = 0;
    int veluoitamgiac = 0;
    int vechantaluy = 0;
    int vevaiduong = 0;
    // Radio values: 0 when the button is the chosen one.
    int tencocphai = 0;
    int tencoctrai = 0;
    int tencocsole = 0;
    float kctencoc1 = 0;
    float kctencoc2 = 0;
    int khongghikm = 0;
    int thongsodinhphai = 0;
    int thongsodinhtrai = 0;
    float kcthongsodinh2 = 0;
    float kcthongsodinh1 = 0;
    double lytrinhbatdau = 0;
    double lytrinhketthuc = 0;
    int ve3dhientrang = 1;
    int ve3dthietke = 0;
    // Switches: run the settings dialog first; ask for the start point.
    int hienthongso = 1;
    int chondiembatdau = 1;

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;

    // Where each row's curve begins and ends along the route (rows 0 and
    // n + 1 the route's start and end) as the last layout set them, in double:
    // the table's single precision is too coarse for the pieces' chainages.
    std::vector<double> noidau_, noicuoi_;

private:
    void OnClickedRadioVetencocbentrai();
    void OnClickedRadioVetencocbenphai();
    void OnClickedRadioVetencocsole();
    void OnClickedRadioVetsdinhbentrai2();
    void OnClickedRadioVetsdinhbenphai2();
    void OnClickedCheck3dhientrangkhaosat();
    void OnClickedCheck3dthietke();
    void nhan(void (*dat)(htbinhdothongso&));
};
