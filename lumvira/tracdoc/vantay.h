#pragma once
// A fingerprint of everything the profile rebuild reads and writes: every
// stored item of the project but the zoom, pan and text height of the sheets
// (the view, which the rebuild never reads), and the derived profile tables.
// Two records with the same fingerprint give the same profile.
#include <cstdint>

namespace lumvira {

struct ClumviraRecord;

std::uint64_t vantaytracdoc(ClumviraRecord& r);

} // namespace lumvira
