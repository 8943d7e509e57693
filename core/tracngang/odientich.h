#pragma once
// Where each area of a computed section is kept. `dientich` holds 25 areas,
// area n of the table at index n - 1; `dientichlop` holds four lists of layer
// areas, layers 1..10 at indices 1..10.
#include <cstddef>

namespace lv::tracngang::odientich {

enum : std::size_t {
    kDaoNgoai = 0,     // cut of the outer part: the sum of the next eight
    kDaoRanhTrai = 1,  // cut of the left ditch
    kDaoRanhPhai = 2,  // cut of the right ditch
    kDaoTaLuy = 3,     // cut on the side slopes
    kDaoPhanNgoai = 4, // cut between the shoulder edges and the outer part's inner limits
    kDaoGiaCo = 5,     // cut within the shoulder strengthening
    kDaoMrkc = 6,      // cut of the structure extension
    kDaoBoVia1 = 7,    // cut of the first kerb outlines
    kDaoBoVia2 = 8,    // cut of the second kerb outlines
    kDapNgoai = 9,     // fill of the outer part: the sum of the next seven
    kDapTaLuy = 10,
    kDapPhanNgoai = 11,
    kDapGiaCo = 12,
    kDapMrkc = 13,      // fill of the structure extension
    kDapBacKetCau = 14, // fill between the stepped layer ends and the design line
    kDapBoVia1 = 15,
    kDapBoVia2 = 16,
    kGiaCoLe = 17,   // shoulder strengthening: width times total thickness, both sides
    kVetHuuCo = 18,  // organic stripping
    kDanhCap = 19,   // benching
    kDaoMatCu = 20,  // cut within the existing pavement
    kDapMatCu = 21,  // fill within the existing pavement
    kDaoKhuon = 22,  // box excavation
    kDaoMoRong = 23, // cut within the widenings, both sides
    kDapMoRong = 24, // fill within the widenings, both sides
};

// The four lists of `dientichlop`.
enum : std::size_t {
    kLopMatCu = 0,      // existing-pavement layers
    kLopMoRongTrai = 1, // left widening
    kLopMoRongPhai = 2, // right widening
    kLopMoRong = 3,     // both widenings, layer by layer
};

} // namespace lv::tracngang::odientich
