#pragma once
// The curve dialog filled from curve i of a record, and written back into it:
// every member to its field of the curve list, the design speed, lanes and
// pavement rows to the record's remembered defaults. The record types differ
// between the program and the drawing host, so the copy takes them as they are:
// `macDinh` holds the defaults and reads chainage texts, `ds` the curve list.
#include "dlgsuaduongcongnamtd.h"
#include "text/format.h"

namespace kertavo {

template <class MacDinh, class DanhSach>
void dienDuongCong(const MacDinh& macDinh, const DanhSach& ds, int i, dlgsuaduongcongnamtd& dlg) {
    const auto k = static_cast<std::size_t>(i);
    dlg.vantocthietke = macDinh.dcnam_macdinh1;
    dlg.solanxe = macDinh.dcnam_macdinh2;
    dlg.matduongtruoc = macDinh.dcnam_matduong;
    dlg.lytrinhphangiac = lv::format("%0.3f", ds.dc_lytrinhphangiac[k]);
    dlg.bankinh = ds.dc_bankinh[k];
    dlg.lchuyentiep = ds.dc_lchuyentiep[k];
    dlg.gocduongcong = ds.dc_goc[k];
    dlg.tenduongcong = ds.dc_ten[k];
    dlg.thutuduongcong = ds.dc_thutu[k];
    dlg.lnoisieucao = ds.dc_lnoisieucao[k];
    dlg.morong = ds.dc_morong[k];
    dlg.sieucao = ds.dc_sieucao[k];
    dlg.chuoimatduong = ds.dc_matduong[k];
    dlg.rephai = ds.dc_rephai[k];
    dlg.retrai = ds.dc_retrai[k];
    dlg.duongcongtron = ds.dc_cuontron[k];
    dlg.duongcongchuyentiep = ds.dc_cochuyentiep[k];
    dlg.lytrinhnoidau = ds.dc_lytrinhnoidau[k];
    dlg.lytrinhtiepdau = ds.dc_lytrinhtiepdau[k];
    dlg.lytrinhnoicuoi = ds.dc_lytrinhnoicuoi[k];
    dlg.lytrinhtiepcuoi = ds.dc_lytrinhtiepcuoi[k];
    dlg.tieptuyen = ds.dc_t[k];
    dlg.phancu = ds.dc_p[k];
    dlg.nuacung = ds.dc_kt2[k];
    dlg.apmorongsieucao = ds.dc_apvaotracngang[k];
    dlg.morongcalungvabung = ds.dc_morongcahaiben[k];
    dlg.morongchibung = ds.dc_morongbung[k];
    dlg.morongchilung = ds.dc_moronglung[k];
}

template <class MacDinh, class DanhSach>
void ghiDuongCong(MacDinh& macDinh, DanhSach& ds, int i, const dlgsuaduongcongnamtd& dlg) {
    const auto k = static_cast<std::size_t>(i);
    macDinh.dcnam_macdinh1 = dlg.vantocthietke;
    macDinh.dcnam_macdinh2 = dlg.solanxe;
    macDinh.dcnam_matduong = dlg.chuoimatduong;
    ds.dc_lytrinhphangiac[k] = static_cast<float>(macDinh.laylytrinhtuchuoi(dlg.lytrinhphangiac));
    ds.dc_bankinh[k] = dlg.bankinh;
    ds.dc_lchuyentiep[k] = dlg.lchuyentiep;
    ds.dc_goc[k] = dlg.gocduongcong;
    ds.dc_ten[k] = dlg.tenduongcong;
    ds.dc_thutu[k] = dlg.thutuduongcong;
    ds.dc_lnoisieucao[k] = dlg.lnoisieucao;
    ds.dc_morong[k] = dlg.morong;
    ds.dc_sieucao[k] = dlg.sieucao;
    ds.dc_matduong[k] = dlg.chuoimatduong;
    ds.dc_rephai[k] = dlg.rephai;
    ds.dc_retrai[k] = dlg.retrai;
    ds.dc_cuontron[k] = dlg.duongcongtron;
    ds.dc_cochuyentiep[k] = dlg.duongcongchuyentiep;
    ds.dc_lytrinhnoidau[k] = dlg.lytrinhnoidau;
    ds.dc_lytrinhtiepdau[k] = dlg.lytrinhtiepdau;
    ds.dc_lytrinhnoicuoi[k] = dlg.lytrinhnoicuoi;
    ds.dc_lytrinhtiepcuoi[k] = dlg.lytrinhtiepcuoi;
    ds.dc_t[k] = dlg.tieptuyen;
    ds.dc_p[k] = dlg.phancu;
    ds.dc_kt2[k] = dlg.nuacung;
    ds.dc_apvaotracngang[k] = dlg.apmorongsieucao;
    ds.dc_morongcahaiben[k] = dlg.morongcalungvabung;
    ds.dc_morongbung[k] = dlg.morongchibung;
    ds.dc_moronglung[k] = dlg.morongchilung;
}

} // namespace kertavo
