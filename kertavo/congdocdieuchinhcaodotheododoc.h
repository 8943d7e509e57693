#pragma once
// One mouth elevation of a pipe between two manholes set from the other one,
// the pipe length and a slope (dialog 19004).
#include "ui/dialog.h"

namespace kertavo {

class congdocdieuchinhcaodotheododoc : public lv::ui::Dialog {
public:
    congdocdieuchinhcaodotheododoc();

    float chieudaicong = 0.0f;   // pipe length, set by the caller
    float dodoc = 0.0f;          // slope in percent (edit 19035)
    float caodomiengphai = 0.0f; // right mouth, at the left manhole (static 19039)
    float caodomiengtrai = 0.0f; // left mouth, at the right manhole (static 19040)

    int DoModal() { return doModal(); }

    void OnClickedCdBtdieuchinhcdmiengphai(); // 19037: keep the left mouth
    void OnClickedCdBtdieuchinhcdmiengtrai(); // 19038: keep the right mouth

protected:
    void doDataExchange(lv::ui::DataExchange& dx) override;
};

} // namespace kertavo
