/*
 * Connects class and method names, given as text, with the code that runs the profile commands.
 * Drawing has its own adapter because its switches come from the command row. The edits share one
 * template that makes an object, calls one method on it and discards it. Both have the same
 * signature, so they fit in one table, which tinhNangTracDoc hands out.
 */
#include "httracdocthongso.h"
#include "lenh.h"
#include "tinhnang.h"
#include "tracdoc/hthotroluachon1o.h"
#include "tracdoc/hthotroluachon2o.h"
#include "tracdoc/tdhtdodoccongdoc.h"
#include "tracdoc/tdhtthietkecongdoc.h"
#include "tracdoc/tdhtthietkeranh.h"

namespace {

// td, tstd, atd and the redraws of other commands: the switches come from the row.
void veTracDoc(const DongLenh& d) {
    httracdocthongso td;
    // A negative value in the row means "not given" and leaves the object's own default; 0
    // switches off and a positive value switches on. The starting-point switch below follows the
    // same rule.
    if (d.hienthongso >= 0) td.hienthongso = d.hienthongso != 0;
    if (d.chondiembatdau >= 0) td.chondiembatdau = d.chondiembatdau != 0;
    // Unlike the two switches above, this one is set on every call; it must be in place before
    // vetracdoc_td runs.
    td.baotramngoaituyen = laTinhNangCuaLenh(d);
    td.vetracdoc_td();
}

// One profile edit on an object of its class made for it.
template <class Lop, void (Lop::*Sua)()>
void suaTracDoc(const DongLenh&) {
    // The object lives for one command only, so form values held in its members do not carry over
    // to the next. What must last has to be written to the shared records by the method.
    Lop p;
    (p.*Sua)();
}

} // namespace

// To add an edit, add a row with its two names and the matching template instance. The method must
// be public, take no arguments, return void and not be const, and its class needs a default
// constructor. The compiler does not compare the texts with the method beside them, so a mistyped
// name still builds.
BangTinhNang tinhNangTracDoc() {
    using P = hthotroluachon1o;
    using P2 = hthotroluachon2o;
    using R = tdhtthietkeranh;
    using H = tdhtthietkecongdoc;
    // Static storage builds the rows on the first call and keeps them alive after the return.
    static const TinhNangDung bang[] = {
        {"httracdocthongso", "vetracdoc_td", veTracDoc},
        {"hthotroluachon1o", "taoduongtunhien", suaTracDoc<P, &P::taoduongtunhien>},
        {"hthotroluachon1o", "taosuaduongtunhien", suaTracDoc<P, &P::taosuaduongtunhien>},
        {"hthotroluachon1o", "suaduongtunhien", suaTracDoc<P, &P::suaduongtunhien>},
        {"hthotroluachon1o", "xoaduongtunhien", suaTracDoc<P, &P::xoaduongtunhien>},
        {"hthotroluachon1o", "taoduongthietke", suaTracDoc<P, &P::taoduongthietke>},
        {"hthotroluachon1o", "taosuaduongthietke", suaTracDoc<P, &P::taosuaduongthietke>},
        {"hthotroluachon1o", "suaduongthietke", suaTracDoc<P, &P::suaduongthietke>},
        {"hthotroluachon1o", "xoaduongthietke", suaTracDoc<P, &P::xoaduongthietke>},
        {"hthotroluachon1o", "lumviracongdung", suaTracDoc<P, &P::lumviracongdung>},
        {"hthotroluachon1o", "taomucsosanh", suaTracDoc<P, &P::taomucsosanh>},
        {"hthotroluachon1o", "suamucsosanh", suaTracDoc<P, &P::suamucsosanh>},
        {"hthotroluachon1o", "xoamucsosanh", suaTracDoc<P, &P::xoamucsosanh>},
        {"hthotroluachon2o", "OnTracdocNanghacdtunhien", suaTracDoc<P2, &P2::OnTracdocNanghacdtunhien>},
        {"hthotroluachon2o", "OnTracdocNangcdddsovdtunhien", suaTracDoc<P2, &P2::OnTracdocNangcdddsovdtunhien>},
        {"hthotroluachon2o", "OnTracdocNangcdddsovduongdocu", suaTracDoc<P2, &P2::OnTracdocNangcdddsovduongdocu>},
        {"tdhtthietkeranh", "taosuaranhtrai_td", suaTracDoc<R, &R::taosuaranhtrai_td>},
        {"tdhtthietkeranh", "suaranhtrai_td", suaTracDoc<R, &R::suaranhtrai_td>},
        {"tdhtthietkeranh", "xoaranhtrai_td", suaTracDoc<R, &R::xoaranhtrai_td>},
        {"tdhtthietkeranh", "taosuaranhphai_td", suaTracDoc<R, &R::taosuaranhphai_td>},
        {"tdhtthietkeranh", "suaranhphai_td", suaTracDoc<R, &R::suaranhphai_td>},
        {"tdhtthietkeranh", "xoaranhphai_td", suaTracDoc<R, &R::xoaranhphai_td>},
        {"tdhtthietkecongdoc", "taosuahogacongdoc", suaTracDoc<H, &H::taosuahogacongdoc>},
        {"tdhtthietkecongdoc", "suahogacongdoc", suaTracDoc<H, &H::suahogacongdoc>},
        {"tdhtthietkecongdoc", "xoahogacongdoc", suaTracDoc<H, &H::xoahogacongdoc>},
        {"tdhtdodoccongdoc", "suadodoccongdoc_congdoc",
         suaTracDoc<tdhtdodoccongdoc, &tdhtdodoccongdoc::suadodoccongdoc_congdoc>},
    };
    return bang;
}
