// The six quantity tables: one frame (save path, header block, area rows,
// interval rows, total row) and a description of each table's columns.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "f3f4dlg.h"
#include "khoiluong.h"
#include "lumviradoc.h"
#include "text/format.h"
#include "text/textfile.h"
#include "text/vni.h"

namespace khoiluong {

namespace {

using KetQua = lumvira::KetQuaTracNgang;

// The fixed arrays of quantities all have this size, so a table's soQ must not exceed it. The
// one-table report uses all 30 slots; the others leave the tail at zero, and the row loops stop at
// soQ.
constexpr int kToiDaQ = 30;
using GiaTri = std::array<double, kToiDaQ>;

// What column 3 of an area row holds.
enum class Cot3 { Trong, BayKhoang, BayKhoangDongCuoi };

// Carries everything that tells the tables apart; Bo works from it and knows no table by name.
// Three things must be kept in step: doc fills the first soQ slots, soQ drives the tab arithmetic,
// and the header rows span 3 + 2 * soQ columns, or 3 + 3 * soQ with trungBinh.
struct MauBang {
    Str tieudeHopThoai;
    Str dongTieuDe;               // the title line, "\t...\n"
    bool dongTrongThem = false;   // one more "\n" after the title line
    std::vector<Str> dongDau;     // header rows, each ending "\n"
    std::vector<int> cotCoKhoang; // column numbers written " '(k)" instead of "'(k)"
    int soQ = 0;
    void (*doc)(const KetQua&, GiaTri&) = nullptr;
    bool trungBinh = false;       // the interval row also shows the average areas
    bool dauCong = false;         // "'+" before the metre text
    Cot3 cot3 = Cot3::Trong;
    bool tabCuoiDienTich = false; // area rows end with an empty cell
    bool tabCuoiDoan = false;     // interval rows end with an empty cell
    Str nhanTong;
    int soleTongCuoi = -1;        // fixed decimals of the last total; -1: the project's
    bool kep = false;             // double-precision lengths, volumes and totals
};

Str tabs(int n) { return Str(u'\t', n); }

// Header row 1 of the tables with a block of areas and a block of volumes.
Str dongDienTichKhoiLuong(int soQ) {
    // Three tabs put the area heading in column 4, and soQ more put the volume heading in column 4
    // + soQ: columns 4 and 22 for 18 quantities.
    return Str("\t\t\tDIEN TICH (M2)") + tabs(soQ) + Str("KHOI LUONG (M3)\n");
}

// ---------------------------------------------------------------- readers

void docPhanNgoai(const KetQua& k, GiaTri& q) {
    // docMotBang reads the same entries 0, 9 and 17 into its slots 24 to 26, so a change of entry
    // here belongs there too.
    q[0] = k.dientich[0];
    q[1] = k.dientich[9];
    q[2] = k.dientich[17];
}

void docVet(const KetQua& k, GiaTri& q) {
    q[0] = k.dientich[18];
    q[1] = k.dientich[19];
    q[2] = k.dientich[22];
}

// Ten layers of one layer array, then a cut and a fill entry.
void docLop(const KetQua& k, GiaTri& q, int mang, int dao, int dap, int tu = 0) {
    // Layers count from 1, so layer 1 goes to q[tu] and layer 10 to q[tu + 9], with the cut and
    // fill right behind. One call takes twelve slots, which is why docMotBang starts its second
    // call at 12.
    for (int lop = 1; lop <= 10; ++lop)
        q[static_cast<size_t>(tu + lop - 1)] = k.dientichlop[static_cast<size_t>(mang)][static_cast<size_t>(lop)];
    q[static_cast<size_t>(tu + 10)] = k.dientich[static_cast<size_t>(dao)];
    q[static_cast<size_t>(tu + 11)] = k.dientich[static_cast<size_t>(dap)];
}

void docMatDuong(const KetQua& k, GiaTri& q) { docLop(k, q, 0, 20, 21); }
void docMoRong(const KetQua& k, GiaTri& q) { docLop(k, q, 3, 23, 24); }

void docMotBang(const KetQua& k, GiaTri& q) {
    docLop(k, q, 0, 20, 21, 0);
    docLop(k, q, 3, 23, 24, 12);
    // These fill slots 24 to 29 in the order of the last six labels in mauMotBang. Reordering one
    // list without the other would put figures under the wrong heading with no error.
    const int khac[] = {0, 9, 17, 18, 19, 22};
    for (size_t j = 0; j < std::size(khac); ++j) q[24 + j] = k.dientich[static_cast<size_t>(khac[j])];
}

// Two-entry quantities are the sum of the single-precision entries, unrounded.
void docChiTiet(const KetQua& k, GiaTri& q) {
    const auto& e = k.dientich;
    // Entries are counted from 1 here but from 0 in dientich: dt(24) reads dientich[23], the value
    // docMoRong takes as its cut.
    auto dt = [&e](int entry) { return static_cast<double>(e[static_cast<size_t>(entry - 1)]); };
    q[0] = dt(2) + dt(3);
    q[1] = dt(4);
    q[2] = dt(11);
    q[3] = dt(5);
    q[4] = dt(12);
    q[5] = dt(6);
    q[6] = dt(13);
    q[7] = dt(7);
    q[8] = dt(14) + dt(15);
    q[9] = dt(8) + dt(9);
    q[10] = dt(16) + dt(17);
    q[11] = dt(24);
    q[12] = dt(25);
    q[13] = dt(21);
    q[14] = dt(22);
    q[15] = dt(23);
    q[16] = k.tongdientichdao;
    q[17] = k.tongdientichdap;
}

// ---------------------------------------------------------------- tables

Str dongLop(const char* dau) {
    Str s(dau);
    // The twelve labels are written once for the areas and once for the volumes, each bringing its
    // own leading tab, so dau must hold the first three columns and end without a tab.
    for (int lan = 0; lan < 2; ++lan) {
        for (int lop = 1; lop <= 10; ++lop) s += lv::format("\tLOP %d", lop);
        s += Str("\tDAO\tDAP");
    }
    return s + Str("\n");
}

MauBang mauPhanNgoai() {
    MauBang m;
    m.tieudeHopThoai = Str("CHO TÊN FILE.TXT KHỐI LƯỢNG ĐÀO ĐẮP PHẦN NGOÀI");
    m.dongTieuDe = Str("\tBANG TINH KHOI LUONG DAO DAP PHAN NGOAI\n");
    m.dongDau = {Str("TEN\tLY\tCU\tDIEN TICH (m2)\t\t\tDIEN TICH TB (m2)\t\t\tKHOI LUONG (m3)\n"),
                 Str("COC\tTRINH\t  LY\tDAO\tDAP\tGIA CO\tDAO\tDAP\tGIA CO\tDAO\tDAP\tGIA CO\n")};
    m.cotCoKhoang = {1};
    m.soQ = 3;
    m.doc = docPhanNgoai;
    m.trungBinh = true;
    m.cot3 = Cot3::BayKhoang;
    m.tabCuoiDoan = true;
    m.nhanTong = Str("TONG KHOI LUONG (M3)");
    // Applies to the GIA CO total alone; the other two totals keep the project's decimals.
    m.soleTongCuoi = 2;
    return m;
}

MauBang mauVetDanhCap() {
    MauBang m;
    m.tieudeHopThoai = Str("CHO TÊN FILE.TXT KHỐI LƯỢNG VÉT + ĐÁNH CẤP");
    m.dongTieuDe = Str("\tBANG TINH KHOI LUONG VET, DANH CAP & DAO KHUON\n");
    m.dongDau = {Str("TEN\tLY\tCU\tDIEN TICH (m2)\t\t\tDIEN TICH TB (m2)\t\t\tKHOI LUONG (m3)\n"),
                 Str("COC\tTRINH\t  LY\tVET\tDANH CAP\tD KHUON\tVET\tDANH CAP\tD KHUON\tVET\tDANH CAP\tD KHUON\n")};
    m.cotCoKhoang = {1};
    m.soQ = 3;
    m.doc = docVet;
    m.trungBinh = true;
    m.dauCong = true;
    m.cot3 = Cot3::BayKhoangDongCuoi;
    m.tabCuoiDoan = true;
    m.nhanTong = Str("TONG KHOI LUONG VET & DANH CAP (M3)");
    return m;
}

MauBang mauLop(const char* tieude, const char* dongTieuDe, void (*doc)(const KetQua&, GiaTri&), bool dauCong) {
    MauBang m;
    m.tieudeHopThoai = Str(tieude);
    m.dongTieuDe = Str(dongTieuDe);
    m.dongDau = {Str("TEN\tLY\tCU\tDIEN TICH (M2)") + tabs(12) + Str("KHOI LUONG (M3)\n"), dongLop("COC\tTRINH\tLY")};
    m.cotCoKhoang = {1};
    m.soQ = 12;
    m.doc = doc;
    m.dauCong = dauCong;
    m.nhanTong = Str("TONG KHOI LUONG (M3)");
    return m;
}

MauBang mauMotBang() {
    MauBang m;
    m.tieudeHopThoai = Str("CHO TÊN FILE.TXT KHỐI LƯỢNG - XUẤT 1 BẢNG KHỐI LƯỢNG");
    m.dongTieuDe = Str("\tBANG TINH TONG CAC KHOI LUONG\n");
    m.dongTrongThem = true;
    // Groups over columns 4.. of each block, at offsets within the block of 30.
    const struct {
        int lech;
        const char* nhan;
    } nhom[] = {{0, "PHAN MAT DUONG"}, {12, "PHAN MO RONG"}, {24, "PHAN NGOAI"}, {27, "VET D/CAP"}, {29, "DAO"}};
    // 63 is the three leading columns plus two blocks of 30, the same as soCot gives for this
    // table. Cells left unset still get their tab from noi, so a group name stands over its first
    // column and the rest of the group stays blank.
    std::vector<Str> o2(63), o3(63);
    o2[0] = Str("TEN"), o2[1] = Str("LY"), o2[2] = Str("CU");
    o3[0] = Str("COC"), o3[1] = Str("TRINH"), o3[2] = Str("LY");
    std::vector<Str> nhan;
    for (int lop = 1; lop <= 10; ++lop) nhan.push_back(lv::format("LOP %d", lop));
    nhan.push_back(Str("DAO")), nhan.push_back(Str("DAP"));
    for (int lop = 1; lop <= 10; ++lop) nhan.push_back(lv::format("LOP %d", lop));
    // The first DAO and DAP close the second set of layers, and the other six name the single
    // quantities. That makes 12 + 10 + 8 = 30 labels, one for each slot docMotBang fills.
    for (const char* t : {"DAO", "DAP", "DAO", "DAP", "GIA CO", "VET", "D/CAP", "KHUON"}) nhan.push_back(Str(t));
    for (int khoi = 0; khoi < 2; ++khoi) {
        // goc is an index from 0: 3 for the areas, 33 for the volumes. The PHAN MO RONG group of
        // the volume block therefore sits at o2[45], which is column 46.
        const size_t goc = 3 + static_cast<size_t>(khoi) * 30;
        for (const auto& g : nhom) o2[goc + static_cast<size_t>(g.lech)] = Str(g.nhan);
        for (size_t j = 0; j < nhan.size(); ++j) o3[goc + j] = nhan[j];
    }
    auto noi = [](const std::vector<Str>& o) {
        Str s;
        for (size_t j = 0; j < o.size(); ++j) s += (j ? Str("\t") : Str()) + o[j];
        return s + Str("\n");
    };
    m.dongDau = {dongDienTichKhoiLuong(30), noi(o2), noi(o3)};
    m.cotCoKhoang = {1, 18};
    m.soQ = 30;
    m.doc = docMotBang;
    m.dauCong = true;
    m.nhanTong = Str("TONG KHOI LUONG (M3)");
    return m;
}

MauBang mauChiTiet() {
    MauBang m;
    m.tieudeHopThoai = Str("CHO TÊN FILE.TXT KHỐI LƯỢNG - XUẤT 1 BẢNG KHỐI LƯỢNG");
    m.dongTieuDe = Str("\tBANG CHI TIET TONG HOP KHOI LUONG DAO DAP\n");
    m.dongTrongThem = true;
    const char* nhom = "DAO\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tDAP\tDAO\tTONG\tTONG";
    const char* cot = "RANH\tM TLUY\tM TALUY\tP NGOAI\tP NGOAI\tGIA CO\tGIA CO\tMRKC\tMRKC\tBO VIA\tBO VIA\tMO R\tMO R"
                      "\tMAT D\tMAT D\tKHUON\tDAO\tDAP";
    m.dongDau = {dongDienTichKhoiLuong(18), Str("TEN\tLY\tCU\t") + Str(nhom) + Str("\t") + Str(nhom) + Str("\n"),
                 Str("COC\tTRINH\tLY\t") + Str(cot) + Str("\t") + Str(cot) + Str("\n")};
    m.cotCoKhoang = {1, 18, 31};
    m.soQ = 18;
    m.doc = docChiTiet;
    m.dauCong = true;
    m.tabCuoiDienTich = true;
    m.nhanTong = Str("TONG KHOI LUONG (M3)");
    // Keeps the summed entries, averages and running totals in double, so they are narrowed only
    // when printed.
    m.kep = true;
    return m;
}

MauBang mau(Bang b) {
    switch (b) {
    case Bang::MotBang: return mauMotBang();
    case Bang::PhanNgoai: return mauPhanNgoai();
    case Bang::MoRong:
        return mauLop("CHO TÊN FILE.TXT KHỐI LƯỢNG PHẦN MỞ RỘNG", "\tBANG TINH KHOI LUONG PHAN MO RONG\n", docMoRong, false);
    case Bang::MatDuong:
        return mauLop("CHO TÊN FILE.TXT KHỐI LƯỢNG PHẦN MẶT ĐƯỜNG", "\tBANG TINH KHOI LUONG PHAN MAT DUONG\n", docMatDuong,
                      true);
    case Bang::VetDanhCap: return mauVetDanhCap();
    case Bang::ChiTietDaoDap: return mauChiTiet();
    }
    // Reached for a value that no case handles, which then gets the one-table layout.
    return mauMotBang();
}

// ---------------------------------------------------------------- frame

int soCot(const MauBang& m) { return 3 + m.soQ * (m.trungBinh ? 3 : 2); }

// Gives one cell a column, so its length can be compared with the header rows: 12 cells for three
// quantities with averages, 27 for a layer table, 39 for the detailed one, 63 for the one-table
// report.
Str dongSoCot(const MauBang& m) {
    Str s;
    for (int k = 1; k <= soCot(m); ++k) {
        if (k > 1) s += Str("\t");
        if (std::find(m.cotCoKhoang.begin(), m.cotCoKhoang.end(), k) != m.cotCoKhoang.end()) s += Str(" ");
        s += lv::format("'(%d)", k);
    }
    return s + Str("\n");
}

// A text of the project put in one cell: a tab or line break inside it would
// move the cells after it, and a character that a byte cannot hold is given
// its VNI form, the encoding the project's texts are kept in.
Str oBang(const Str& t) {
    Str s;
    for (const char16_t c : t.units()) {
        // Each breaking character becomes one space, so a CR LF pair leaves two. Of the rest only
        // units above 0xFF are converted: U+0110 goes through unicodeToVni, while U+00E2 fits a
        // byte and is copied unchanged.
        if (c == u'\t' || c == u'\r' || c == u'\n') s += u' ';
        else if (c > 0xFF) s += lv::unicodeToVni(Str(std::u16string(1, c)));
        else s += c;
    }
    return s;
}

// Holds references to the document, the layout and the writer, so all three must outlive it. R is
// the type each step rounds to, hence float and double runs may differ in the last printed digits.
template <class R>
class Bo {
public:
    Bo(ClumviraDoc& d, const MauBang& m, lv::TextFileWriter& f) : d_(d), m_(m), f_(f) {}

    // The document holds the results of one section at a time, so the order of the steps is fixed.
    // Section i is computed, its row written and its areas copied to a; only then may i + 1 be
    // computed and copied to b. Inner sections are therefore computed twice, and after the last
    // turn the results are already those of section n, which the closing area row uses.
    bool chay(const TinhMatCat& tinh) {
        const auto so = std::make_unique<kertavo::f3f4dlg>();
        // so_ only borrows the object this local owns, so the number and row helpers may be used
        // only while chay runs.
        so_ = so.get();
        sole_ = d_.solekhoiluong;
        if (!dauBang()) return false;
        // Sections count from 1. With none, the loop and the closing area row are skipped, and the
        // file holds the headers and a total row of zeros.
        const int n = std::min(d_.sotracngang, lumvira::kSoMatCat - 1);
        std::array<R, kToiDaQ> tong{};
        for (int i = 1; i < n; ++i) {
            tinh(d_, i);
            if (!ghi(dongDienTich(i, false))) return false;
            const std::array<R, kToiDaQ> a = doc();
            tinh(d_, i + 1);
            const R L = static_cast<R>(chieudaidoan(d_, i));
            const std::array<R, kToiDaQ> b = doc();
            std::array<R, kToiDaQ> tb{}, v{};
            for (int q = 0; q < m_.soQ; ++q) {
                // Average end areas: 10 and 14 m2 over a 20 m interval give tb = 12 and v = 240.
                tb[q] = (a[q] + b[q]) / R(2);
                v[q] = tb[q] * L;
            }
            if (!ghi(dongDoan(L, tb, v))) return false;
            for (int q = 0; q < m_.soQ; ++q) tong[q] = tong[q] + v[q];
        }
        // A lone section is computed for its own row; with none there is no row.
        if (n == 1) tinh(d_, 1);
        // Passing true marks the last section, the one row where BayKhoangDongCuoi fills column 3.
        if (n >= 1 && !ghi(dongDienTich(n, true))) return false;
        return ghi(dongTong(tong));
    }

private:
    // The formatter takes a float, so a double run is narrowed here, after the arithmetic.
    Str so(R v) const { return so_->doichuoi(sole_, static_cast<float>(v)); }

    bool ghi(const Str& dong) { return f_.write(dong); }

    bool dauBang() {
        Str dau = Str("\n\n") + m_.dongTieuDe;
        if (m_.dongTrongThem) dau += Str("\n");
        for (const Str& s : m_.dongDau) dau += s;
        return ghi(dau + dongSoCot(m_));
    }

    std::array<R, kToiDaQ> doc() const {
        // The zeroing is needed: m_.doc sets only the slots its table uses, while the loop below
        // converts all thirty.
        GiaTri q{};
        m_.doc(d_.ketquatracngang, q);
        std::array<R, kToiDaQ> r{};
        for (size_t j = 0; j < q.size(); ++j) r[j] = static_cast<R>(q[j]);
        return r;
    }

    Str dongDienTich(int i, bool cuoi) const {
        const auto ii = static_cast<size_t>(i);
        Str s = oBang(d_.tenmatcat[ii]) + Str("\t") + (m_.dauCong ? Str("'+") : Str()) + oBang(d_.lytrinhm[ii]) +
                Str("\t");
        if (m_.cot3 == Cot3::BayKhoang || (m_.cot3 == Cot3::BayKhoangDongCuoi && cuoi)) s += Str("       ");
        const std::array<R, kToiDaQ> a = doc();
        for (int q = 0; q < m_.soQ; ++q) s += Str("\t") + so(a[q]);
        if (m_.tabCuoiDienTich) s += Str("\t");
        return s + Str("\n");
    }

    Str dongDoan(R L, const std::array<R, kToiDaQ>& tb, const std::array<R, kToiDaQ>& v) const {
        // The length goes in column 3 and the area columns stay empty. With three quantities and
        // averages, tb then fills columns 7 to 9 and v columns 10 to 12.
        Str s = Str("\t\t") + so(L) + tabs(m_.soQ);
        if (m_.trungBinh)
            for (int q = 0; q < m_.soQ; ++q) s += Str("\t") + so(tb[q]);
        for (int q = 0; q < m_.soQ; ++q) s += Str("\t") + so(v[q]);
        if (m_.tabCuoiDoan) s += Str("\t");
        return s + Str("\n");
    }

    Str dongTong(const std::array<R, kToiDaQ>& tong) const {
        // cotDau is the first volume column, counted from 1. The label takes column 1, cotDau - 2
        // tabs lead to the column before the totals, and the loop's own tab makes the last step.
        // For twelve quantities without averages, cotDau is 16 and 14 tabs follow the label.
        const int cotDau = 4 + m_.soQ * (m_.trungBinh ? 2 : 1);
        Str s = m_.nhanTong + tabs(cotDau - 2);
        for (int q = 0; q < m_.soQ; ++q) {
            const bool cuoi = q == m_.soQ - 1 && m_.soleTongCuoi >= 0;
            s += Str("\t") + so_->doichuoi(cuoi ? m_.soleTongCuoi : sole_, static_cast<float>(tong[q]));
        }
        return s + Str("\n");
    }

    ClumviraDoc& d_;
    const MauBang& m_;
    lv::TextFileWriter& f_;
    const kertavo::f3f4dlg* so_ = nullptr;
    int sole_ = 2;
};

} // namespace

Str tieudehopthoai(Bang b) { return mau(b).tieudeHopThoai; }

Str ghibang(ClumviraDoc& d, Bang b, const std::string& path, const TinhMatCat& tinh) {
    const Str tep = Str::fromUtf8(path);
    lv::TextFileWriter f(path);
    // Tested before any section is computed, so a file that cannot be opened leaves the document's
    // results as they were.
    if (!f.ok()) return lv::ui::Document::cannotSaveMessage(tep);
    const MauBang m = mau(b);
    const bool ok = m.kep ? Bo<double>(d, m, f).chay(tinh) : Bo<float>(d, m, f).chay(tinh);
    // close() comes first in the condition so that it runs even after a failed write; a failure of
    // either gives the message, and an empty text means success.
    if (!f.close() || !ok) return lv::ui::Document::cannotSaveMessage(tep);
    return {};
}

} // namespace khoiluong
