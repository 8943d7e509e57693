// Settings of the cross-section sheet, and the kilometre-length table.
#include <algorithm>

#include "dlgdaikm.h"
#include "luotsua.h"
#include "mangmatcat.h"
#include "thamsochuongtrinh_tracngang.h"
#include "ui/prompt.h"

using namespace lumvira;

namespace {

// Each sheet setting of the project paired with the form member of the same meaning.
template <class F>
void capThongSo(ClumviraRecord& r, kertavo::thamsochuongtrinh_tracngang& t, F&& f) {
    // f gets references to both members of a pair, so this single list serves loading and saving,
    // and the lambda decides the direction. A setting added here is carried both ways; one left
    // out is neither shown nor saved. The two members must be assignable to each other.
    f(r.kieunhapdaydu, t.kieunhapdaydu);
    f(r.kieunhapsotracngang, t.kieunhaptheoso);
    f(r.ghidodoc, t.duadodoclentracngang);
    f(r.giatridodoc, t.giatridodoc);
    f(r.inmau, t.inmau);
    f(r.tylengang, t.tylengang);
    f(r.tyledung, t.tyledung);
    f(r.sohang, t.sohang);
    f(r.socot, t.socot);
    f(r.khungcaodotk, t.caokhungcaodotk);
    f(r.khungcaodotn, t.caokhungcaodotn);
    f(r.khungkcthietke, t.caokhungkhoangcachtk);
    f(r.khungkctunhien, t.caokhungkhoangcach2);
    f(r.chuatren, t.chuatren);
    f(r.chuaduoi, t.chuaduoi);
    f(r.chuatrai, t.chuatrai);
    f(r.chuaphai, t.chuaphai);
    f(r.chantaluytraigannhat, t.chantaluytraigannhat);
    f(r.chantaluyphaigannhat, t.chantaluyphaigannhat);
    f(r.solecaodo, t.solecaodo);
    f(r.solekhoangcach, t.solekhoangcach);
    f(r.solekhoiluong, t.solekhoiluong);
    f(r.ghidaodapmdmr, t.ghidaodapmdmr);
    f(r.ghidaodapngoai, t.ghidaodapphanngoai);
    f(r.ghivet, t.ghivet);
    f(r.ghivetchitiet, t.ghichuvet);
    f(r.ghidanhcap, t.ghidanhcap);
    f(r.ghicapchitiet, t.ghicap);
    f(r.ghivlmdvlmr, t.ghivlmdvlmr);
    f(r.ghigiacole, t.ghivlgiacole);
    f(r.tgiacole, t.textvlgiacole);
    f(r.ghidaokhuon, t.ghidaokhuon);
    f(r.tdaokhuon, t.textdaokhuon);
    f(r.ghityle, t.ghityle);
    f(r.ghitongdao, t.ghitongdao);
    f(r.ghitongdap, t.ghitongdap);
    f(r.ghihieucd, t.ghihieucaodo);
    f(r.ghimorong, t.ghimorong);
    f(r.ghisieucao, t.ghisieucao);
    f(r.veduongtntk, t.veduongtntk);
    f(r.tdaodapmd, t.textdaodapmd);
    f(r.tdaodapmr, t.textdaodapmr);
    f(r.tdaodapngoai, t.textdaodapphanngoai);
    f(r.tvet, t.textvet);
    // The numbers in the form's names do not follow the order of these lines: tap goes with
    // textvet3 and tat with textvet2.
    f(r.tveth, t.textvet1);
    f(r.tap, t.textvet3);
    f(r.tat, t.textvet2);
    f(r.tdanhcap, t.textdanhcap);
    f(r.tcap, t.textcap1);
    f(r.tb, t.textcap3);
    f(r.tgoc, t.textcap2);
    f(r.tvlmd, t.textvlmd);
    f(r.tvlmr, t.textvlmr);
    f(r.tduongtk, t.textduongtk);
    f(r.tduongtn, t.textduongtn);
    f(r.ttyle, t.texttyle);
    f(r.ttongdao, t.texttongdao);
    f(r.ttongdap, t.texttongdap);
    f(r.donvidientich, t.donvidientich);
    // The index and the form's number differ for most of these: slot 0 goes with textghichu2, slot
    // 1 with textghichu1 and slot 4 with textghichu3. Tidying them into numeric order would swap
    // the stored texts.
    f(r.tduongcong[0], t.textghichu2);
    f(r.tduongcong[1], t.textghichu1);
    f(r.tduongcong[2], t.textghichu4);
    f(r.tduongcong[3], t.textghichu5);
    f(r.tduongcong[4], t.textghichu3);
    f(r.tduongcong[5], t.textghichu6);
    // The position in netve is what identifies each line style in the project, so the indexes must
    // stay as they are.
    f(r.netve[0], t.netthietke);
    f(r.netve[1], t.nettunhien);
    f(r.netve[2], t.netmatduong);
    f(r.netve[3], t.netdongtk);
    f(r.netve[4], t.netdongtn);
    f(r.netve[5], t.netkhung);
    f(r.vekyhieu[0], t.chondaodapmdhh);
    f(r.vekyhieu[1], t.chondaodapmr);
    f(r.vekyhieu[2], t.chondaodapngoai);
    f(r.vekyhieu[3], t.chonvlmdhh);
    f(r.vekyhieu[4], t.chonvlmr);
    f(r.vekyhieu[5], t.chonvetco);
    f(r.vekyhieu[6], t.chondanhcap);
    f(r.vekyhieu[7], t.chonvlgiacole);
    // These are separate settings from the vekyhieu entries above, although the form names look
    // alike: chon members go with vekyhieu, vekh members with these fields.
    f(r.vedaodapmathh, t.vekhdaodapmdhh);
    f(r.vedaodapmorong, t.vekhdaodapmr);
    f(r.vedaodapngoai, t.vekhdaodapngoai);
    f(r.vevlmathh, t.vekhvlmdhh);
    f(r.vevlmorong, t.vekhvlmr);
    f(r.vevlgiacole, t.vekhvlgiacole);
    f(r.vevethuuco, t.vekhvetco);
    f(r.vedanhcap, t.vekhdanhcap);
    f(r.tomaubovia, t.tomaubovia);
    f(r.fonttracngang, t.phongchu);
}

} // namespace

// The form works on its own copies, so Cancel leaves the settings as they were.
void ClumviraDoc::OnTracngangNhapthongso() {
    kertavo::thamsochuongtrinh_tracngang dlg;
    capThongSo(*this, dlg, [](auto& truong, auto& thanhvien) { thanhvien = truong; });
    if (dlg.DoModal() == lv::ui::IdOk)
        capThongSo(*this, dlg, [](auto& truong, auto& thanhvien) { truong = thanhvien; });
    // Marked by hand, as this command opens no LuotSua; the mark, the sort and the redraw follow
    // Cancel as well as OK.
    setModifiedFlag(true);
    sapxeptracngang();
    updateAllViews();
}

void ClumviraDoc::OnEditNhapchieudaicayso() {
    lv::ui::WaitCursor cho;
    lumvira::LuotSua sua(*this);
    kertavo::dlgdaikm dlg;
    // The form counts its rows from 0 and the project from 1, so row 0 shows kmchieudai[1]. The
    // project arrays must hold at least one entry more than the form has rows.
    for (size_t i = 0; i < dlg.sokm.size(); ++i) {
        dlg.sokm[i] = kmchieudai[i + 1];
        dlg.chieudaikm[i] = chieudaikm[i + 1];
    }
    if (dlg.DoModal() == lv::ui::IdOk) {
        // The same offset in the other direction; entry 0 of the project arrays is left untouched.
        for (size_t i = 0; i < dlg.sokm.size(); ++i) {
            kmchieudai[i + 1] = dlg.sokm[i];
            chieudaikm[i + 1] = dlg.chieudaikm[i];
        }
    }
    // Outside the OK branch, so the sections are recomputed even when the table was not changed.
    lenhtracngang::tinhlaimoimatcat(*this);
}
