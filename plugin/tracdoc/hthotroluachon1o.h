#pragma once
// The plug-in's one-value prompt (dialog 133, the dialog library's prompt) and
// the edit marker: a 4 by 4 filled square the profile's edit commands draw on
// every point that can be picked.
#include <memory>

#include "cad/entities.h"
#include "cad/types.h"
#include "dlgselectiontd.h"

class hthotroluachon1o : public kertavo::dlgselectiontd {
public:
    hthotroluachon1o() : dlgselectiontd(true) {}

    // Layer of every edit marker, whatever the route.
    static constexpr const char16_t* kLayerDanhDau = u"LVRDEXOA";

    // One marker centred on the drawing point (x, y): four boundary lines and
    // an associative solid hatch that each line carries as its reactor.
    static void vecaihoproixoa(double x, double y);
    // Appends an entity to model space (the plan object's append).
    static void postToDb(std::unique_ptr<lv::cad::Entity> entity, lv::cad::ObjectId* id = nullptr);

    // Shows the prompt with the two caption lines and the proposed value;
    // true on OK, with the line left in giatri.
    bool hoi(const lv::Str& tieude, const lv::Str& donvi, const lv::Str& giatriDeNghi);

    // Natural-ground points of the profile: ccm, cco, sco, xco.
    void taoduongtunhien();
    void taosuaduongtunhien();
    void suaduongtunhien();
    void xoaduongtunhien();
    // Grade points and vertical curves: dd, lvrd, sdd, xdd, cd.
    void taoduongthietke();
    void taosuaduongthietke();
    void suaduongthietke();
    void xoaduongthietke();
    void lumviracongdung();
    // Datum marks: mss, smss, xmss.
    void taomucsosanh();
    void suamucsosanh();
    void xoamucsosanh();
};

// The silent redraw that ends every profile edit: no dialog, no start point.
void veLaiTracDoc();
// The merged datum list of this run of the host: computed when no drawing of
// the profile has made it yet.
void chuanBiMucSoSanh();
