// The project file (".lvr"): the version word 2014 and then every stored field
// in the order the core describes (duan/tepduan.h), for storing and loading.
#include "duan/tepduan.h"
#include "lumviradoc.h"
#include "ui/prompt.h"

using lumvira::ClumviraRecord;
using lv::Archive;
using lv::ArchiveError;
using lv::Str;

namespace {

// A file of another version: its message was shown while reading.
class SaiPhienBan : public ArchiveError {
public:
    SaiPhienBan() : ArchiveError(Kind::BadFormat, "project file of another version") {}
};

constexpr lv::duan::SucChua kSucChua{
    lumvira::kSoMatCat,       lumvira::kSoDiemTnTd,   lumvira::kSoDinhTk,       lumvira::kSoMucSoSanh,
    lumvira::kSoDuongCongNam, lumvira::kSoChuTd,      lumvira::kSoCongTrinh,    lumvira::kSoDuongThangTd,
    lumvira::kSoRanhTd,       lumvira::kSoHoGa,       lumvira::kSoCocTd,        lumvira::kSoDiemTuyen,
    lumvira::kSoDiemCaoDoBd,  lumvira::kSoChuBd,      lumvira::kSoDuongThangBd, lumvira::kSoTamGiac,
    lumvira::kSoDiemTamGiac,  lumvira::kSoKmChieuDai, lumvira::kSoDongBang};

} // namespace

// Items 2 to 45 of the project file: the order both deliverables share.
void ClumviraDoc::exchangeFile(Archive& ar, ClumviraRecord& r) { lv::duan::moiTepDuAn(ar, r, kSucChua); }

Str ClumviraDoc::thongbaosaiphienban() {
    return Str("Bạn mở file không đúng version\nCó thể bạn vào Menu -> File -> Open file của "
               "phần mền cũ VEMORIKA.....");
}

void ClumviraDoc::Serialize(Archive& ar) {
    daveln = 0;
    if (ar.isStoring()) {
        ar.writeInt32(kPhienBan);
        exchangeFile(ar, *this);
        updateAllViews();
        return;
    }
    if (ar.readInt32() != kPhienBan) {
        lv::ui::messageBox(thongbaosaiphienban(), lv::ui::Buttons::OkCancel);
        updateAllViews();
        throw SaiPhienBan();
    }
    // The whole file is checked first and only then read into the record, so a
    // damaged file changes nothing, while fields the file does not hold and
    // list positions above the counts keep their values.
    lv::ArchiveScan kiemtra(ar);
    lv::duan::moiTepDuAn(kiemtra, static_cast<ClumviraRecord&>(*this), kSucChua);
    exchangeFile(ar, *this);
    updateAllViews();
}

bool ClumviraDoc::onOpenDocument(const Str& path) {
    std::vector<uint8_t> bytes;
    if (!lv::readFile(path.toUtf8(), bytes)) {
        lv::ui::messageBox(cannotOpenMessage(path));
        return false;
    }
    deleteContents();
    const bool daSua = isModified();
    // An empty file holds no project: its read fails like a truncated file's.
    Archive ar(std::move(bytes));
    try {
        Serialize(ar);
    } catch (const SaiPhienBan&) {
        return false;
    } catch (const ArchiveError& e) {
        Str text = readFailedMessage(path);
        if (e.kind() == ArchiveError::Kind::BadCount)
            text += Str("\nMột danh sách trong tệp dài hơn sức chứa của chương trình.");
        else text += Str("\nTệp bị cắt ngắn hoặc sai cấu trúc.");
        text += Str("\nDự án đang mở vẫn giữ nguyên.");
        lv::ui::messageBox(text);
        setModifiedFlag(daSua);
        return false;
    }
    setModifiedFlag(false);
    return true;
}
