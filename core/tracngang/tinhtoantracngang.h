#pragma once
// The designed cross-section of one section, computed into the working
// record. One implementation serves both builds: single precision over the
// desktop document (P = BanChuongTrinh) and double precision over the plug-in's
// station record (P = BanPlugIn), which differs only in the area tolerances
// and in where the right stripping box ends after a crossing (chinhsach.h).
//
// It never fails: every defect of the data is reported through `thongbao`
// and the computation goes on to its end.
#include "tracngang/phan_dauvao.h"
#include "tracngang/phan_dientich.h"
#include "tracngang/phan_ketcau.h"
#include "tracngang/phan_khuon.h"
#include "tracngang/phan_thietke.h"
#include "tracngang/phan_vet.h"

namespace lv::tracngang {

inline const lv::Str& thongBaoQuaNhieuDiem() {
    static const lv::Str s(
        "Thông báo :\nMặt cắt này có quá nhiều điểm vét hữu cơ hoặc đánh cấp, chương trình chỉ tính được một phần.");
    return s;
}

template <class R, class P = BanChuongTrinh, class K>
void tinhToanTracNgang(const DauVaoMatCat<R>& in, K& kq, GiaTriTuyen<R>& gt, const ThongBao& thongbao) {
    NguCanh<R, P, K> c{in, kq, gt, thongbao};

    // Reset.
    const R lech = docSo<R>(in.lechtam);
    gt = GiaTriTuyen<R>{};
    kq.trangthaidaokhuon = 0;
    for (size_t i = 0; i < kq.khuon_x.size(); ++i) kq.khuon_x[i] = kq.khuon_y[i] = 0;
    kq.caodovai = {};
    kq.caodochantaluy = {};
    kq.xvaitrai = kq.xvaiphai = 0;
    kq.comdtrenhh = kq.comorongtrai = kq.comorongphai = kq.covlmrthem = kq.covlhhthem = 0;
    kq.sodiemtn = kq.sodiemnen = kq.sodiemtk = kq.sodiemtktrai = kq.sodiemtkphai = 0;
    kq.sodiemmorongtrai = kq.sodiemmorongphai = kq.sodanhdaumd = 0;
    kq.solopvlhh = kq.solopvlmr = kq.solopgctrai = kq.solopgcphai = 0;
    kq.sodiemmdtrenhh = kq.sodiemhienhuu = kq.sodiemnenvet = 0;
    kq.sodiemranh = {};
    kq.sodiembactrai = kq.sodiemdaykctrai = kq.sodiembacphai = kq.sodiemdaykcphai = 0;
    kq.sodiemboviatrai = kq.sodiemboviaphai = kq.sodiemdayviatrai = kq.sodiemdayviaphai = 0;
    kq.sodiemgctrai = kq.sodiemgcphai = 0;
    kq.dientich = {};
    kq.tongdientichdao = kq.tongdientichdap = 0;
    kq.vitrilechtam.fill(-lech);
    kq.vitrikc.fill(-lech);
    kq.xngoaicungtrai = kq.xngoaicungphai = kq.xviatrai = kq.xmeptrai = kq.xviaphai = kq.xmepphai = -lech;
    for (size_t i = 1; i <= 14; ++i) kq.danhdaumd_x[i] = 1000;

    docThongSo(c);
    for (auto& a : kq.dientichlop)
        for (size_t k = 1; k <= 10; ++k) a[k] = 0;
    docTuNhien(c);
    caoDoTaiTimThietKe(c);
    daoKhuonVaNen(c);
    tachMatDuong(c);
    chinhCaoDoThietKe(c);
    thietKe(c);
    sapXepNenVaTk(c);
    docDanhDau(c);
    vungMatDuong(c);
    docVia(c);
    dayBoVia(c);
    docCacLop(c);
    ketCau(c);
    gioiHanVet(c);
    veThuuCo(c);
    danhCap(c);
    nenSauVet(c);
    {
        VungDienTich<R, K> w;
        dienTich(c, w);
    }
    dienTichLop(c);
    congNgang(c);
    if constexpr (requires { kq.tran; }) kq.tran = c.tran;
    if (c.tran) c.hien(thongBaoQuaNhieuDiem());
}

} // namespace lv::tracngang
