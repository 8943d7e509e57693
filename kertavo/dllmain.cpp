// The library keeps no global state beyond the default file names its dialogs remember.
namespace kertavo {
const char* libraryName() { return "kertavo"; }
} // namespace kertavo
