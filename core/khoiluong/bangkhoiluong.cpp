// The six quantity tables: one frame (header block, area rows, interval
// rows, total row) and a description of each table's columns.
#include <algorithm>
#include <array>
#include <vector>

#include "khoiluong/baocao.h"
#include "khoiluong/trungbinh.h"
#include "text/format.h"
#include "text/textfile.h"
#include "text/vni.h"

namespace lv::khoiluong {

namespace {

// The capacity of the fixed arrays of quantities, set by the largest layout: the one-table form
// fills places 0 to 29. The places are not range-checked, so a layout with a greater soQ needs
// this raised first.
constexpr int kToiDaQ = 30;

// The quantities of one section, each with the precision its area is held in.
struct GiaTri {
    std::array<double, kToiDaQ> v{};
    // True where the area is held in single precision. Only the flag of an interval's end section
    // is read, when its average or volume is worked out; the double-precision table does not look
    // at it.
    std::array<bool, kToiDaQ> don{};
};
using Doc = void (*)(const DienTichMatCat&, const DoChinhXac&, GiaTri&);

// What column 3 of an area row holds.
enum class Cot3 { Trong, BayKhoang, BayKhoangDongCuoi };

// A layout is data only: Bo writes every table with the same code and follows these fields. soQ,
// the reader doc and the header rows must agree on the number and order of the quantities, as
// nothing compares them.
struct MauBang {
    Str tieudeHopThoai;
    Str dongTieuDe;               // the title line, "\t...\n"
    bool dongTrongThem = false;   // one more "\n" after the title line
    std::vector<Str> dongDau;     // header rows, each ending "\n"
    std::vector<int> cotCoKhoang; // column numbers written " '(k)" instead of "'(k)"
    // Quantities in one block of columns. The areas, the averages when shown, and the volumes each
    // take this many columns.
    int soQ = 0;
    // Has to be set by each layout, since Bo calls it without testing for null.
    Doc doc = nullptr;
    bool trungBinh = false; // the interval row also shows the average areas
    bool dauCong = false;   // "'+" before the metre text
    Cot3 cot3 = Cot3::Trong;
    bool tabCuoiDienTich = false; // area rows end with an empty cell
    bool tabCuoiDoan = false;     // interval rows end with an empty cell
    Str nhanTong;
    int soleTongCuoi = -1; // fixed decimals of the last total; -1: the project's
    bool kep = false;      // double-precision lengths, volumes and totals
};

Str tabs(int n) { return Str(u'\t', n); }

// Header row 1 of the tables with a block of areas and a block of volumes.
Str dongDienTichKhoiLuong(int soQ) { return Str("\t\t\tDIEN TICH (M2)") + tabs(soQ) + Str("KHOI LUONG (M3)\n"); }

// ---------------------------------------------------------------- readers

void dat(GiaTri& g, int q, double v, bool don) {
    g.v[static_cast<size_t>(q)] = v;
    g.don[static_cast<size_t>(q)] = don;
}

// Takes the area and its precision flag from the same entry muc, so that the two cannot come
// apart.
void datMuc(GiaTri& g, int q, const DienTichMatCat& d, const DoChinhXac& c, int muc) {
    dat(g, q, c.dienTich(d, muc), c.donDienTich[static_cast<size_t>(muc)]);
}

// The order is that of the headings DAO, DAP, GIA CO in mauPhanNgoai; changing one means changing
// the other.
void docPhanNgoai(const DienTichMatCat& d, const DoChinhXac& c, GiaTri& g) {
    datMuc(g, 0, d, c, 0);
    datMuc(g, 1, d, c, 9);
    datMuc(g, 2, d, c, 17);
}

void docVet(const DienTichMatCat& d, const DoChinhXac& c, GiaTri& g) {
    datMuc(g, 0, d, c, 18);
    datMuc(g, 1, d, c, 19);
    datMuc(g, 2, d, c, 22);
}

// Ten layers of one layer array, then a cut and a fill entry.
void docLop(const DienTichMatCat& d, const DoChinhXac& c, GiaTri& g, int mang, int dao, int dap, int tu = 0) {
    // Layers count from 1 and places from 0, so layer 1 goes to place tu and layer 10 to tu + 9.
    // With the two entries after them a call fills twelve places: tu = 12 fills 12 to 23.
    for (int lop = 1; lop <= 10; ++lop) dat(g, tu + lop - 1, c.lop(d, mang, lop), c.donLop);
    datMuc(g, tu + 10, d, c, dao);
    datMuc(g, tu + 11, d, c, dap);
}

void docMatDuong(const DienTichMatCat& d, const DoChinhXac& c, GiaTri& g) { docLop(d, c, g, 0, 20, 21); }
void docMoRong(const DienTichMatCat& d, const DoChinhXac& c, GiaTri& g) { docLop(d, c, g, 3, 23, 24); }

void docMotBang(const DienTichMatCat& d, const DoChinhXac& c, GiaTri& g) {
    docLop(d, c, g, 0, 20, 21, 0);
    docLop(d, c, g, 3, 23, 24, 12);
    // The entries of docPhanNgoai and then of docVet, put in places 24 to 29 after the two groups
    // of twelve. The labels in mauMotBang follow the same order.
    const int khac[] = {0, 9, 17, 18, 19, 22};
    for (int j = 0; j < static_cast<int>(std::size(khac)); ++j) datMuc(g, 24 + j, d, c, khac[j]);
}

// The detailed table works in double precision: two-entry quantities are the
// unrounded sums of their entries.
void docChiTiet(const DienTichMatCat& d, const DoChinhXac& c, GiaTri& g) {
    auto dt = [&](int muc) { return c.dienTich(d, muc); };
    // One value for each of the 18 headings in mauChiTiet, in their order: the first, entries 1
    // and 2 together, stands under DAO / RANH, and the last two are the section's total cut and
    // fill.
    const double q[] = {dt(1) + dt(2),
                        dt(3),
                        dt(10),
                        dt(4),
                        dt(11),
                        dt(5),
                        dt(12),
                        dt(6),
                        dt(13) + dt(14),
                        dt(7) + dt(8),
                        dt(15) + dt(16),
                        dt(23),
                        dt(24),
                        dt(20),
                        dt(21),
                        dt(22),
                        c.tong(d.tongdientichdao),
                        c.tong(d.tongdientichdap)};
    for (int j = 0; j < static_cast<int>(std::size(q)); ++j) dat(g, j, q[j], false);
}

// ---------------------------------------------------------------- tables

Str dongLop(const char* dau) {
    // The label cells are followed by the twelve headings twice, once for the areas and once for
    // the volumes: 3 + 24 = 27 cells, the count soCot gives for soQ = 12.
    Str s(dau);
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
    // Gives three blocks of three columns, so soCot is 3 + 3 * 3 = 12, which is also the number of
    // cells in the second header row.
    m.trungBinh = true;
    m.cot3 = Cot3::BayKhoang;
    m.tabCuoiDoan = true;
    m.nhanTong = Str("TONG KHOI LUONG (M3)");
    // The last total, under GIA CO, is written with two decimals whatever the project's setting;
    // the other totals keep that setting.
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

// The layout shared by the widening and the carriageway tables, which differ in their titles,
// their reader and the \"'+\" before the metre text.
MauBang mauLop(const char* tieude, const char* dongTieuDe, Doc doc, bool dauCong) {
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
    // Three label columns and two blocks of 30. Cells left empty still get their tab when joined,
    // which keeps each group name over its own first column.
    std::vector<Str> o2(63), o3(63);
    o2[0] = Str("TEN"), o2[1] = Str("LY"), o2[2] = Str("CU");
    o3[0] = Str("COC"), o3[1] = Str("TRINH"), o3[2] = Str("LY");
    std::vector<Str> nhan;
    for (int lop = 1; lop <= 10; ++lop) nhan.push_back(lv::format("LOP %d", lop));
    nhan.push_back(Str("DAO")), nhan.push_back(Str("DAP"));
    for (int lop = 1; lop <= 10; ++lop) nhan.push_back(lv::format("LOP %d", lop));
    // With the two runs of ten layers and the first DAO and DAP, these eight make 30 labels, one
    // for each place docMotBang fills.
    for (const char* t : {"DAO", "DAP", "DAO", "DAP", "GIA CO", "VET", "D/CAP", "KHUON"}) nhan.push_back(Str(t));
    for (int khoi = 0; khoi < 2; ++khoi) {
        // The areas start at index 3 and the volumes at 33, which are columns 4 and 34 counted
        // from 1.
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
    // Lengths, averages, volumes and totals stay in double here, matching the unrounded sums
    // docChiTiet makes.
    m.kep = true;
    return m;
}

MauBang mau(Bang b) {
    switch (b) {
        case Bang::MotBang: return mauMotBang();
        case Bang::PhanNgoai: return mauPhanNgoai();
        case Bang::MoRong:
            return mauLop("CHO TÊN FILE.TXT KHỐI LƯỢNG PHẦN MỞ RỘNG", "\tBANG TINH KHOI LUONG PHAN MO RONG\n",
                          docMoRong, false);
        case Bang::MatDuong:
            return mauLop("CHO TÊN FILE.TXT KHỐI LƯỢNG PHẦN MẶT ĐƯỜNG", "\tBANG TINH KHOI LUONG PHAN MAT DUONG\n",
                          docMatDuong, true);
        case Bang::VetDanhCap: return mauVetDanhCap();
        case Bang::ChiTietDaoDap: return mauChiTiet();
    }
    // Reached only by a value outside the enumerators, which gets the one-table layout.
    return mauMotBang();
}

// ---------------------------------------------------------------- frame

int soCot(const MauBang& m) { return 3 + m.soQ * (m.trungBinh ? 3 : 2); }

// The row numbers the columns from 1 to soCot, so it shows at once when a header row has a cell
// too many or too few.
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
    // Goes by UTF-16 units, one at a time: a CR LF pair becomes two spaces, and units up to 0xFF
    // pass unchanged, apart from the tab and line breaks.
    for (const char16_t c : t.units()) {
        if (c == u'\t' || c == u'\r' || c == u'\n') s += u' ';
        else if (c > 0xFF) s += lv::unicodeToVni(Str(std::u16string(1, c)));
        else s += c;
    }
    return s;
}

// Writes one table as text. The source n_ holds the areas of one section at a time: tinh(i)
// computes them and doc() copies out what is there, so each doc() depends on the tinh() before it.
// The layout is kept by reference and must outlive the object.
class Bo {
public:
    Bo(NguonKhoiLuong& n, const MauBang& m) : n_(n), m_(m), sole_(n.solekhoiluong()), chinhxac_(n.doChinhXac()) {}

    // Rows alternate: section 1, interval 1-2, section 2, and so on to section n, then the total.
    // Sections between the first and last are computed twice, as the end of one interval and the
    // start of the next. With no section, only the header and a total row of zeros come out.
    Str chay() {
        Str s = dauBang();
        const int n = std::max(n_.soMatCat(), 0);
        std::array<double, kToiDaQ> tong{};
        for (int i = 1; i < n; ++i) {
            n_.tinh(i);
            const GiaTri a = doc();
            // Must copy before the next tinh(), which replaces the areas in the source.
            s += dongDienTich(i, a, false);
            n_.tinh(i + 1);
            const GiaTri b = doc();
            const double dai = chieudaidoan(n_, i);
            std::array<double, kToiDaQ> tb{}, v{};
            double L = dai;
            if (m_.kep) {
                // Average end areas: 2 and 4 over a length of 10 give 3 * 10 = 30.
                for (size_t q = 0; q < static_cast<size_t>(m_.soQ); ++q) v[q] = (a.v[q] + b.v[q]) / 2.0 * L;
            } else {
                const float Lf = static_cast<float>(dai);
                // The length shown in the row is the single-precision one the volumes use.
                L = Lf;
                for (size_t q = 0; q < static_cast<size_t>(m_.soQ); ++q) {
                    // The start area is narrowed to float here, while the end area goes on as a
                    // double with its flag, leaving its precision to trungBinh or theTich.
                    const float af = static_cast<float>(a.v[q]);
                    if (m_.trungBinh) {
                        const float t = trungBinh(af, b.v[q], b.don[q]);
                        tb[q] = t;
                        // The volume comes from the average as rounded to float, the same value
                        // the row shows: 3 over 12.5 gives 37.5.
                        v[q] = static_cast<float>(t * Lf);
                    } else {
                        v[q] = theTich(af, b.v[q], Lf, b.don[q]);
                    }
                }
            }
            s += dongDoan(L, tb, v);
            // Adds the volumes themselves, not their formatted texts, so the printed total may
            // differ in the last decimal from the sum of the printed cells.
            for (size_t q = 0; q < static_cast<size_t>(m_.soQ); ++q) {
                if (m_.kep) tong[q] += v[q];
                else tong[q] = static_cast<float>(tong[q]) + static_cast<float>(v[q]); // single-precision total
            }
        }
        // A lone section is computed for its own row; with none there is no row.
        if (n == 1) n_.tinh(1);
        // With two sections or more, the loop's last tinh(i + 1) has left section n in the source,
        // so it is read without computing it again.
        if (n >= 1) s += dongDienTich(n, doc(), true);
        return s + dongTong(tong);
    }

private:
    Str so(double v) const { return n_.so(sole_, v); }

    Str dauBang() const {
        Str dau = Str("\n\n") + m_.dongTieuDe;
        if (m_.dongTrongThem) dau += Str("\n");
        for (const Str& s : m_.dongDau) dau += s;
        return dau + dongSoCot(m_);
    }

    GiaTri doc() const {
        // Starts at zero, so a place the reader does not fill counts as 0.
        GiaTri g;
        m_.doc(n_.dientich(), chinhxac_, g);
        return g;
    }

    // Fills the columns up to 3 + soQ and leaves the averages and volumes to the interval rows.
    // Only the project's texts go through oBang.
    Str dongDienTich(int i, const GiaTri& a, bool cuoi) const {
        Str s =
            oBang(n_.tenmatcat(i)) + Str("\t") + (m_.dauCong ? Str("'+") : Str()) + oBang(n_.lytrinhm(i)) + Str("\t");
        if (m_.cot3 == Cot3::BayKhoang || (m_.cot3 == Cot3::BayKhoangDongCuoi && cuoi)) s += Str("       ");
        for (size_t q = 0; q < static_cast<size_t>(m_.soQ); ++q) s += Str("\t") + so(a.v[q]);
        if (m_.tabCuoiDienTich) s += Str("\t");
        return s + Str("\n");
    }

    Str dongDoan(double L, const std::array<double, kToiDaQ>& tb, const std::array<double, kToiDaQ>& v) const {
        // The length stands in column 3, and the soQ tabs pass over the area block. With soQ = 3
        // and averages shown, the averages take columns 7 to 9 and the volumes 10 to 12.
        Str s = Str("\t\t") + so(L) + tabs(m_.soQ);
        if (m_.trungBinh)
            for (size_t q = 0; q < static_cast<size_t>(m_.soQ); ++q) s += Str("\t") + so(tb[q]);
        for (size_t q = 0; q < static_cast<size_t>(m_.soQ); ++q) s += Str("\t") + so(v[q]);
        if (m_.tabCuoiDoan) s += Str("\t");
        return s + Str("\n");
    }

    Str dongTong(const std::array<double, kToiDaQ>& tong) const {
        // The first volume column, counted from 1: 4 + 3 * 2 = 10 with averages and soQ = 3. The
        // label is in column 1, so cotDau - 2 = 8 tabs reach column 9, and the tab before the
        // first total makes the last step.
        const int cotDau = 4 + m_.soQ * (m_.trungBinh ? 2 : 1);
        Str s = m_.nhanTong + tabs(cotDau - 2);
        for (int q = 0; q < m_.soQ; ++q) {
            const bool cuoi = q == m_.soQ - 1 && m_.soleTongCuoi >= 0;
            s += Str("\t") + n_.so(cuoi ? m_.soleTongCuoi : sole_, tong[static_cast<size_t>(q)]);
        }
        return s + Str("\n");
    }

    NguonKhoiLuong& n_;
    const MauBang& m_;
    int sole_ = 2;
    DoChinhXac chinhxac_;
};

} // namespace

Str tieudehopthoai(Bang b) { return mau(b).tieudeHopThoai; }

Str vanbanbang(NguonKhoiLuong& n, Bang b) {
    // Kept in a local because Bo holds only a reference to it. The run calls tinh() on n, so the
    // source is left holding the last section's areas.
    const MauBang m = mau(b);
    return Bo(n, m).chay();
}

bool ghibang(NguonKhoiLuong& n, Bang b, const std::string& path) {
    lv::TextFileWriter f(path);
    if (!f.ok()) return false;
    // The table is computed only once the file has opened.
    const bool ok = f.write(vanbanbang(n, b));
    // close() stands first so that it runs even after a failed write; the result is true only when
    // both succeeded.
    return f.close() && ok;
}

} // namespace lv::khoiluong
