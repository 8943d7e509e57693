#pragma once
// The library's pictures: the images its dialogs' image buttons show.
namespace kertavo {

// Adds them to the window layer's pictures; the library does it when it loads.
void addPictures();

} // namespace kertavo
