// bd: the plan of the current route, step by step.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "banghi.h"
#include "binhdo/binhdo_chung.h"
#include "cad/document.h"
#include "cad/host.h"
#include "cad/input.h"
#include "cad/opened.h"
#include "cdata.h"
#include "cdocdata.h"
#include "htbinhdothongso.h"
#include "khelop.h"

using lv::Str;

namespace {

constexpr std::size_t z(int i) { return static_cast<std::size_t>(i); }
// The piece table's places; rows 0 and n + 1 of the curve table bound n.
constexpr int kSoThanh = 300;
constexpr int kLopTim = kLopBdTimTuyen;

} // namespace

// The steps hand over through the drawing: vetimtuyen puts the centre line on its layer,
// timtimduongroivethanhtracngang finds it there and draws the position lines, and
// apCDTNghitencocghichuvacacduongnoi finds those in turn. Changing the order leaves a later step
// without its input.
void htbinhdothongso::vebinhdotutntd() {
    CData& data = layCData();
    const double xCu = data.toadoxgoc, yCu = data.toadoygoc;
    if (chondiembatdau) {
        // Nothing has been changed yet when this pick is abandoned, so it can return without
        // restoring. A point once picked goes both to this object and to the route data.
        lv::cad::Point3d p;
        if (lv::cad::input().getPoint(Str("\nChọn điểm bắt đầu vẽ bình đồ : "), p) != lv::cad::InputStatus::Normal)
            return;
        toadoxgoc = data.toadoxgoc = p.x;
        toadoygoc = data.toadoygoc = p.y;
    } else {
        toadoxgoc = data.toadoxgoc;
        toadoygoc = data.toadoygoc;
    }
    // Cancel leaves the route's start point and range as they were.
    if (!deNghiPhamViVaHoi()) {
        data.toadoxgoc = xCu;
        data.toadoygoc = yCu;
        return;
    }
    // Reached only once the range is confirmed, so cancelling leaves the drawn plan alone.
    xoabinhdo();
    tinhtoadocacdinhbd(toadoxgoc, toadoygoc);

    const Str lopTim = binhdo::lop(kLopTim);
    vetimtuyen(lopTim);
    timtimduongroivethanhtracngang(data.tylebinhdo, lopTim, binhdo::lop(kLopBdViTriCatNgang));
    apCDTNghitencocghichuvacacduongnoi(data.tylebinhdo, binhdo::lop(kLopBdViTriCatNgang), binhdo::lop(kLopBdTextCCaoDo),
                                       binhdo::lop(kLopBdCdPhanBinhDo), binhdo::lop(kLopBdDuongGhiChu),
                                       binhdo::lop(kLopBdGhiChuTenCoc), binhdo::lop(kLopBdGhiChuLyTrinh),
                                       binhdo::lop(kLopBdDChanTaLuy), binhdo::lop(kLopBdDVaiDuong),
                                       binhdo::lop(kLopBdMatDuongHh));
    ghichuduongcongbinhdo();
}

// Works in two passes. The tangents are drawn first, each tagged with its number; then the layer
// is read back, the pieces are sorted by that number, and a curve is built between each pair of
// neighbours.
void htbinhdothongso::vetimtuyen(const Str& lopTim) {
    CDocData& doc = layCDocData();
    CData& data = layCData();
    // The cap keeps index j + 1 below kSoDuongCong, as the loop reads one row past the last curve.
    const int n = std::min(data.soduongcongnam, CData::kSoDuongCong - 2);
    // The layout's own chainages, the table's before any.
    const auto noiDau = [&](int i) {
        // The choice is made index by index, so a noidau_ shorter than the table is completed from
        // the table.
        return z(i) < noidau_.size() ? noidau_[z(i)] : static_cast<double>(data.dc_lytrinhnoidau[z(i)]);
    };
    const auto noiCuoi = [&](int i) {
        return z(i) < noicuoi_.size() ? noicuoi_[z(i)] : static_cast<double>(data.dc_lytrinhnoicuoi[z(i)]);
    };
    // n curves need n + 1 tangents: for n = 2, j runs over 0, 1 and 2, joining vertices 0-1, 1-2
    // and 2-3. Tangent j carries the chainages from the end of curve j to the start of curve j +
    // 1, although it is drawn from vertex to vertex.
    for (int j = 0; j <= n; ++j) {
        const Str dau = binhdo::lyTrinhSauSo(noiCuoi(j));
        const Str cuoi = binhdo::lyTrinhSauSo(noiDau(j + 1));
        lv::cad::commandLine().printf("\nLy trinh cuoi %s", cuoi);
        auto chan = binhdo::duongGap({{data.toadodinh_x[z(j)], data.toadodinh_y[z(j)]},
                                      {data.toadodinh_x[z(j + 1)], data.toadodinh_y[z(j + 1)]}});
        // The plug-in makes its layers first; a missing one leaves the current layer.
        (void)chan->setLayer(lopTim);
        doc.ghixdatalytrinh(chan.get(), dau, cuoi);
        // Numbered from 1 in route order; the sort below depends on this number.
        doc.ghixdatathututhanh(chan.get(), j + 1);
        veraEntity(std::move(chan));
    }

    // The pieces in route order.
    std::vector<std::pair<lv::cad::ObjectId, int>> thanh;
    std::vector<lv::cad::ObjectId> ids;
    if (!binhdo::chonTheoLop("LWPOLYLINE", lopTim, ids)) lv::cad::commandLine().print(Str("\nChưa có tim tuyến"));
    lv::cad::commandLine().printf("\nCo %d thanh tim tuyến", static_cast<int>(ids.size()));
    lv::cad::Database* db = lv::cad::workingDatabase();
    for (const lv::cad::ObjectId id : ids) {
        if (static_cast<int>(thanh.size()) >= kSoThanh) break;
        if (!db) continue;
        int so = 0;
        {
            const lv::cad::Opened<lv::cad::DbObject> dt(*db, id, lv::cad::OpenMode::Read);
            if (!dt) continue;
            doc.docxdatathututhanh(dt.get(), so);
        }
        thanh.emplace_back(id, so);
    }
    // The order of the selection is not relied on. After the sort, place pos - 1 holds the tangent
    // before curve pos and place pos the one after it.
    std::stable_sort(thanh.begin(), thanh.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    // Curve pos needs a tangent on either side, so three pieces give curves 1 and 2, and fewer
    // than two give none. The second bound keeps pos inside the curve table.
    for (int pos = 1; pos + 1 <= static_cast<int>(thanh.size()) && pos < CData::kSoDuongCong; ++pos) {
        const Str dau = binhdo::lyTrinhSauSo(noiDau(pos));
        const Str cuoi = binhdo::lyTrinhSauSo(noiCuoi(pos));
        lv::cad::commandLine().printf("\nLy trinh cuoi %s", cuoi);
        dungduongcongtrongbinhdo(thanh[z(pos - 1)].first, thanh[z(pos)].first, data.dc_ten[z(pos)], data.dc_goc[z(pos)],
                                 data.dc_bankinh[z(pos)], data.dc_lchuyentiep[z(pos)], data.dc_lnoisieucao[z(pos)],
                                 data.dc_morong[z(pos)], data.dc_sieucao[z(pos)], dau, cuoi, lopTim);
    }
}
