#pragma once
// The two builds of the cross-section computation. The desktop program runs
// it in single precision over its document, the plug-in in double precision
// over its station record; besides the real type they differ only in the
// constants below, so each build is one policy type passed as the template
// parameter P of the computation (tinhToanTracNgang<R, P>, HinhHoc<R, P>, ...).
//
// A policy type provides:
//   static constexpr double dungSaiDienTich
//       In a strip-area measure a line that lies at most this much above the
//       other at both ends of the strip counts as not above it (0: exact).
//   static constexpr double luiHopVetPhai
//       After a crossing, the right stripping box ends this much short of
//       the ground vertex (the left box always ends at it).
namespace lv::tracngang {

// The desktop program: exact comparisons, the right box ends 1 mm short.
struct BanChuongTrinh {
    static constexpr double dungSaiDienTich = 0.0;
    static constexpr double luiHopVetPhai = 0.001;
};

// The plug-in: 1 mm tolerance in the strip areas, the right box ends at the vertex.
struct BanPlugIn {
    static constexpr double dungSaiDienTich = 0.001;
    static constexpr double luiHopVetPhai = 0.0;
};

} // namespace lv::tracngang
