#pragma once
// The profile object. Its drawing primitives put one text, line, circle or
// spline on a named layer of the working drawing; they use nothing of the
// object, so every drawing routine of the plug-in calls them.
#include "text/str.h"

class httracdocthongso {
public:
    static void TextTN0BottomRight(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN0CenterMid(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN0MidLeft(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN0MidRight(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN90BottomLeft(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN90CenterMid(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void TextTN90TopLeft(double x, double y, double h, const lv::Str& text, const lv::Str& layer);
    static void veraLineEntity(double x1, double y1, double x2, double y2, const lv::Str& layer);
    static void veraCircleEntity(double x, double y, double r, const lv::Str& layer);
    static void veraSplineEntity(double x1, double y1, double x2, double y2, double x3, double y3,
                                 const lv::Str& layer);

    // Erases the current route's drawn profile and every edit marker.
    static void xoatracdoc();
};
