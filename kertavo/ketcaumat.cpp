/*
 * Moves a pavement record between memory and a file through an in-memory archive, with
 * exchangeKetcaumat() fixing the order of the texts both ways. Failures end in a message box and a
 * false result.
 */
#include "ketcaumat.h"

#include <vector>

#include "ui/document.h"
#include "ui/prompt.h"

namespace kertavo {

bool writeKetcaumatFile(const Str& path, const KetCauMat& k) {
    lv::Archive ar;
    // The exchange takes a changeable reference because it also loads, so the const record is
    // copied first.
    KetCauMat copy = k;
    exchangeKetcaumat(ar, copy);
    if (!lv::writeFileAtomically(path.toUtf8(), ar.bytes())) {
        lv::ui::cannotWrite(lv::ui::Document::cannotSaveMessage(path));
        return false;
    }
    return true;
}

bool readKetcaumatFile(const Str& path, KetCauMat& k) {
    std::vector<uint8_t> bytes;
    if (!lv::readFile(path.toUtf8(), bytes)) {
        lv::ui::messageBox(lv::ui::Document::cannotOpenMessage(path));
        return false;
    }
    // Read into a scratch record so a damaged file changes nothing.
    KetCauMat scratch;
    try {
        lv::Archive ar(std::move(bytes));
        exchangeKetcaumat(ar, scratch);
    } catch (const lv::ArchiveError&) {
        lv::ui::messageBox(lv::ui::Document::readFailedMessage(path));
        return false;
    }
    k = std::move(scratch);
    return true;
}

} // namespace kertavo
