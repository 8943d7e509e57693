#pragma once
// The plug-in's culvert grade form (dialog 19004, the dialog library's form)
// and ddhg: the grade of one span of the longitudinal culvert, picked on the
// drawn profile, set by keeping one mouth's level and moving the other.
#include "congdocdieuchinhcaodotheododoc.h"

class tdhtdodoccongdoc : public kertavo::congdocdieuchinhcaodotheododoc {
public:
    void suadodoccongdoc_congdoc();
};
