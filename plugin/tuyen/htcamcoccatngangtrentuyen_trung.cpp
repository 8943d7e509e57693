// Removal of station lines that lie on the same recorded point.
#include <vector>

#include "dsvachtracngang.h"
#include "htcamcoccatngangtrentuyen.h"

void htcamcoccatngangtrentuyen::xoacacvitritracngangtrung() {
    std::vector<VachTN> ds;
    laycacvachtracngang(kSoVachToiDa, ds);
}
