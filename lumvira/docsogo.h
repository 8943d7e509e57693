#pragma once
// What the user types in the desktop's prompts as numbers and chainages, read
// through the reader both programs share (chuoi/sogo.h: a decimal comma is
// the decimal point; a text that is no number is no number, never read up to
// where it stops being one), or refused with a word: the dialog stays open on
// the field, with a box saying what was typed and how to write it. A script
// that answers with such a text stops there with an error
// (docs/script-format.md, "Errors").
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "text/str.h"
#include "ui/dialog.h"

class ClumviraDoc;

namespace lumvira {

// The value of a typed number in single precision, as the project keeps it;
// nothing for a text that is no number or beyond single precision.
std::optional<float> sogo(const lv::Str& chu);

// Why a typed text is no number, or no chainage, in the words of the box.
lv::Str loiso(const lv::Str& chu);
lv::Str loilytrinh(const lv::Str& chu);
// A chainage past the end of Km kmCuoi, where the kilometre walk ends.
lv::Str loilytrinhxa(const lv::Str& chu, int kmCuoi);
// A row of fields separated by blanks that lacks one, or has one too many;
// cachGo says how to write it.
lv::Str loithieu(const lv::Str& hang, const char* cachGo);
lv::Str loithua(const lv::Str& thua, const char* cachGo);

// A check of a typed field: why its text cannot be read, in the words of the
// box, else an empty text, leaving in chu the text the program then reads:
// the number or chainage with a decimal point and without the blanks around
// it, which the fields' readers take as the user meant it.
using KiemTra = std::function<lv::Str(lv::Str& chu)>;

// A number; choTrong: a blank field stays blank (it reads 0, or leaves its row out, as it always did).
KiemTra laso(bool choTrong = false);
// A number written before a unit ("1.75 (mm)", "2,5mm"): the number.
KiemTra lasodau();
// A chainage, km+m or metres, read through the project's kilometre table, up
// to the end of its last kilometre (ClumviraDoc::loilytrinhgo).
KiemTra lalytrinh(const ClumviraDoc& d, bool choTrong = false);
// A range: two chainages separated by blanks, the first then the second.
KiemTra laphamvi(const ClumviraDoc& d);
// A row of chainage and value separated by blanks (ClumviraDoc::phantichchuoilytrinh);
// coTen: a name may follow them. The row is read as it stands.
KiemTra lahang(const ClumviraDoc& d, bool coTen);

// A dialog of the library whose typed fields are checked so: on OK each field
// given here is checked first, in order, and the first refusal is shown as
// the framework shows its own and keeps the dialog open; the fields then
// read as before, from the texts the checks left.
template <class Hop>
class HopSoGo : public Hop {
public:
    using Hop::Hop;

    void kiemtra(int id, KiemTra k) { kiemtra_.emplace_back(id, std::move(k)); }

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override {
        if (dx.saving())
            for (const auto& [id, k] : kiemtra_) {
                lv::ui::Control* o = nullptr;
                dx.control(id, o);
                lv::Str chu = o->text();
                dx.validate(k(chu));
                o->setText(chu);
            }
        Hop::doDataExchange(dx);
    }

private:
    std::vector<std::pair<int, KiemTra>> kiemtra_;
};

} // namespace lumvira
