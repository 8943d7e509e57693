#pragma once
// Dialog 175 in its plug-in form and the three contour commands: `dmdh`
// from the elevations placed on the terrain plan, `vdmdh` from the terrain
// model's points inside a boundary, `dm` from the plan's cross-section
// points. Each triangulates its points, asks for the interval, erases its own
// earlier contours and draws the new ones on its major and minor layers.
#include <memory>
#include <vector>

#include "cad/types.h"
#include "dlgveduongdongmuc.h"
#include "text/textfile.h"

namespace kertavo {
class dlgvuilongdoi;
}
struct BienMoHinh;

class htdhveduongdongmuc : public kertavo::dlgveduongdongmuc {
public:
    htdhveduongdongmuc();
    ~htdhveduongdongmuc() override;

    // The radio states under the record's names: 0 marks the chosen interval.
    int& chondongmuc01m = dongmuc01m;
    int& chondongmuc02m = dongmuc02m;
    int& chondongmuc05m = dongmuc05m;
    int& chondongmuc1m = dongmuc1m;
    int& chondongmuc2m = dongmuc2m;
    int& chondongmuc5m = dongmuc5m;

    void veduongdongmuctubandodiahinh();      // dmdh
    void veduongdongmucduatrencaododiahinh(); // vdmdh
    void veduongdongmuctucaodotracngang();    // dm

    // The piece of one triangle at one level, and end matching (core).
    int tinhduongdmtrongtamgiac(float z, float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                                float z3, float& xa, float& ya, float& xb, float& yb) const;
    int phathiencodiemnoi(float tol, float x0, float y0, float xj, float yj, float px, float py, float qx, float qy,
                          int& noidaudau, int& noidaucuoi, int& noicuoidau, int& noicuoicuoi) const;
    // The records of the contour files.
    void savediemdongmuc(lv::TextFileWriter& file, float z, float x, float y) const;
    void savediemdongmuc2(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2) const;
    void savediemdongmucdautien(lv::TextFileWriter& file, float z, float x1, float y1, float x2, float y2) const;

private:
    struct ThamSoVe {
        int lopChinh;             // layer slot of the major contours
        int lopPhu;               // and of the minor ones
        const char16_t* tranDoan; // the piece-limit box
        bool choSauOK;            // the wait box comes up only after the dialog's OK
        // The boundary the points were selected in: no contour outside it.
        const BienMoHinh* bien = nullptr;
    };
    void veduongdongmuc(const std::vector<lv::cad::ObjectId>& diem, const ThamSoVe& ts);

    std::unique_ptr<kertavo::dlgvuilongdoi> cho_;
    void moCho();
    void dongCho();
};
