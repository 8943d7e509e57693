/*
 * Checks the string class on UTF-8 and Latin-1 conversion, on positions outside the text and on
 * editing in place. Lengths and positions count units, not UTF-8 bytes, and positions past either
 * end are clamped or give an empty result.
 */
#include <gtest/gtest.h>

#include "text/str.h"

using lv::Str;

TEST(Str, Utf8AndLatin1RoundTrip) {
    const Str s("Kiểu Số");
    EXPECT_EQ(s.length(), 7);
    EXPECT_EQ(s.toUtf8(), "Kiểu Số");
    // A VNI caption written with its Latin-1 look-alikes keeps one unit per byte.
    const Str vni("S veùt ");
    EXPECT_EQ(vni.length(), 7);
    EXPECT_EQ(vni.at(4), 0xF9);
    EXPECT_EQ(Str::fromLatin1(vni.toLatin1()), vni);
}

TEST(Str, PositionsAreClampedLikeTheFrameworkString) {
    const Str s("abcdef");
    EXPECT_EQ(s.mid(2, 2), Str("cd"));
    EXPECT_EQ(s.mid(4, 10), Str("ef"));
    EXPECT_EQ(s.mid(10), Str());
    EXPECT_EQ(s.left(-1), Str());
    EXPECT_EQ(s.right(9), s);
    EXPECT_EQ(s.find(u'z'), -1);
    EXPECT_EQ(s.find(u'c', 3), -1);
    EXPECT_EQ(s.find(Str("de")), 3);
    EXPECT_EQ(s.at(99), u'\0');
}

TEST(Str, EditingOperations) {
    Str s("a\tb\tc\td");
    EXPECT_EQ(s.replaceAtMost(Str("\t"), Str(" "), 2), 2);
    EXPECT_EQ(s, Str("a b c\td"));
    Str t("--  x");
    t.trimLeft(Str("- "));
    EXPECT_EQ(t, Str("x"));
    Str u("abc");
    // Five units are asked for but two follow position 1; the result is the length left, 1, not
    // the number removed.
    EXPECT_EQ(u.remove(1, 5), 1);
    u.insert(0, Str("zz"));
    EXPECT_EQ(u, Str("zza"));
    Str up("km0+20 ă");
    up.makeUpperAscii();
    EXPECT_EQ(up, Str("KM0+20 ă"));
}
