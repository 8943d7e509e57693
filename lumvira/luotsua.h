#pragma once
// One user edit of the project, from its undo snapshot to its redraw. The
// snapshot is written when the edit begins, so Undo steps back over the whole
// command; when the edit ends the project is marked modified and every view is
// redrawn.
//
// A command that ends having changed nothing says so before it ends:
// khongDoi() leaves the modified flag and the views as they were, and
// chiVeLai() only redraws. The snapshot already written stays in the ring (a
// step Undo goes back over with no change). A command whose cancel must leave
// no undo step at all opens its edit only once the user has confirmed.
//
// An exception out of the command ends the edit as a normal end does: the
// record may have been changed part-way, so the project is marked modified
// (it is not lost unasked on close) and redrawn, and Undo brings back the
// state the snapshot holds.
class ClumviraDoc;

namespace lumvira {

class LuotSua {
public:
    explicit LuotSua(ClumviraDoc& d);
    ~LuotSua();
    LuotSua(const LuotSua&) = delete;
    LuotSua& operator=(const LuotSua&) = delete;

    // Nothing changed: the project is neither marked modified nor redrawn.
    void khongDoi() { ketThuc_ = KetThuc::KhongDoi; }
    // Only what is shown changed: the views are redrawn, the flag stays.
    void chiVeLai() { ketThuc_ = KetThuc::VeLai; }

private:
    enum class KetThuc { SuaDoi, VeLai, KhongDoi };
    ClumviraDoc& d_;
    KetThuc ketThuc_ = KetThuc::SuaDoi;
};

} // namespace lumvira
