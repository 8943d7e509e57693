// Erasing the drawn profile and plan of the current route: each by entity
// type and layer, nothing else on those layers.
#include <cstddef>
#include <utility>
#include <vector>

#include "cad/document.h"
#include "cad/entities.h"
#include "cad/opened.h"
#include "cad/selection.h"

#include "banghi.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "httracdocthongso.h"
#include "httracngangthongso.h"
#include "khelop.h"

using lv::Str;

namespace {

struct CanXoa {
    const char* loai;
    int lop; // slot of CData::tenlayer, or -1 for the edit markers' layer
};

// The table's (kind, layer) pairs of the current route.
std::vector<std::pair<Str, Str>> capTheoBang(const CanXoa* bang, std::size_t so) {
    const CData& data = layCData();
    std::vector<std::pair<Str, Str>> cap;
    cap.reserve(so);
    for (std::size_t i = 0; i < so; ++i) {
        const Str lop = bang[i].lop < 0 ? Str("LVRDEXOA") : data.tenlayer[static_cast<std::size_t>(bang[i].lop)];
        cap.emplace_back(Str(bang[i].loai), lop);
    }
    return cap;
}

// All pairs of the table in one pass over the drawing.
void xoaTheoBang(const CanXoa* bang, std::size_t so) { layCDocData().xoadoituongtheocap(capTheoBang(bang, so)); }

} // namespace

void httracdocthongso::xoatracdoc() {
    static const CanXoa bang[] = {
        {"LINE", -1},
        {"HATCH", -1},
        {"LINE", kLopDuongKhungTd},
        {"TEXT", kLopTextGhiChuTd},
        {"TEXT", kLopTextThietKeTd},
        {"LINE", kLopKhungThietKeTd},
        {"LINE", kLopDuongTuNhienTd},
        {"LINE", kLopDongTuNhienTd},
        {"LINE", kLopThietKePhuTd},
        {"LINE", kLopDongThietKeTd},
        {"LINE", kLopThietKeChinhTd},
        {"LINE", kLopRanhTraiTd},
        {"LINE", kLopDongRanhTraiTd},
        {"LINE", kLopRanhPhaiTd},
        {"LINE", kLopDongRanhPhaiTd},
        {"LINE", kLopCongDocTd},
        {"CIRCLE", kLopThietKePhuTd},
        {"SPLINE", kLopKhungThietKeTd},
    };
    xoaTheoBang(bang, std::size(bang));
}

void htbinhdothongso::xoabinhdo() {
    static const CanXoa bang[] = {
        {"LWPOLYLINE", kLopBdTimTuyen},     {"LWPOLYLINE", kLopBdViTriCatNgang}, {"TEXT", kLopBdTextCCaoDo},
        {"POINT", kLopBdCdPhanBinhDo},      {"LWPOLYLINE", kLopBdDuongGhiChu},   {"TEXT", kLopBdGhiChuTenCoc},
        {"TEXT", kLopBdGhiChuLyTrinh},      {"TEXT", kLopBdTimSuonTuyen},        {"LINE", kLopBdTimSuonTuyen},
        {"LWPOLYLINE", kLopBdDongMucChinh}, {"LWPOLYLINE", kLopBdDongMucPhu},    {"LINE", kLopBdDChanTaLuy},
        {"LINE", kLopBdDVaiDuong},          {"LINE", kLopBdMatDuongHh},
    };
    xoaTheoBang(bang, std::size(bang));
}

std::vector<std::pair<Str, Str>> httracngangthongso::loptracngang() {
    std::vector<CanXoa> bang;
    for (int lop : {kLopAnTn, kLopKhungNgoaiTn, kLopKhungTrongTn, kLopTimDuongTn, kLopDuongTuNhienTn})
        bang.push_back({"LINE", lop});
    bang.push_back({"TEXT", kLopTextThietKeTn});
    for (int lop : {kLopDongTuNhienTn, kLopMatHienHuuTn, kLopKichThuocTn}) bang.push_back({"LINE", lop});
    bang.push_back({"LWPOLYLINE", kLopKichThuocTn});
    for (int lop = kLopDuongGiaCoTn; lop <= kLopDongThietKeTn; ++lop) bang.push_back({"LINE", lop});
    bang.push_back({"TEXT", kLopTextGhiChuTn});
    for (int lop : {kLopTextGhiChuTn, kLopThanCongTn, kLopOngCongTn, kLopKtCongTn}) bang.push_back({"LINE", lop});
    for (int lop = kLopHatchDaoDapNgoaiTn; lop <= kLopHatchDanhCapTn; ++lop) {
        bang.push_back({"LINE", lop});
        bang.push_back({"HATCH", lop});
    }
    for (int lop = kLopHatchKcLop1MatDuongTn; lop <= kLopHatchKcLop1GiaCoTn + 7; ++lop) bang.push_back({"HATCH", lop});
    for (int lop = kLopHatchKcLop1MatDuongTn; lop <= kLopHatchKcLop1GiaCoTn + 7; ++lop) bang.push_back({"LINE", lop});
    bang.push_back({"LINE", kLopDaoKhuonTn});
    return capTheoBang(bang.data(), bang.size());
}

void httracngangthongso::xoatracngang() {
    layCDocData().xoadoituongtheocap(loptracngang());

    // Lines of no length, wherever they are: a section cell leaves them where
    // two of its points meet.
    lv::cad::Database* db = lv::cad::workingDatabase();
    if (!db) return;
    std::vector<lv::cad::ObjectId> ids;
    const auto loc = lv::cad::SelectionFilter::fromValues({{lv::cad::code::EntityType, Str("LINE")}});
    if (lv::cad::selectAll(*db, loc, ids) != lv::cad::InputStatus::Normal) return;
    constexpr double kGan = 1e-5;
    for (const lv::cad::ObjectId id : ids) {
        const lv::cad::Opened<lv::cad::Line> l(*db, id, lv::cad::OpenMode::Write);
        if (!l) continue;
        const bool diem = l->end.x > l->start.x - kGan && l->end.x < l->start.x + kGan &&
                          l->end.y > l->start.y - kGan && l->end.y < l->start.y + kGan;
        // Opened for write, so the erase is not refused.
        if (diem) (void)l->erase(true);
    }
}
