/*
 * Pins down the byte format of the archive and its behaviour on damaged input. Most tests write
 * items into a storing archive, take its bytes and build a loading archive from them, then compare
 * values and check that the end is reached. Others start from literal bytes, to cover string forms
 * the writer does not produce and input that is cut short. Items carry no tags or padding, so
 * reads have to follow the order of the writes exactly. The later tests run one exchange
 * description through storing, loading and a scan that checks the data without changing the
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "archive/archive.h"

using lv::Archive;
using lv::ArchiveError;
using lv::LogFont;
using lv::Str;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes stored(const Str& s) {
    Archive a;
    a.writeString(s);
    return a.takeBytes();
}

// The check for the end makes each caller prove that the length form was decoded to its exact
// size. A reader that returned the right text but left bytes behind would still fail.
Str loaded(Bytes b) {
    Archive a(std::move(b));
    Str s = a.readString();
    EXPECT_TRUE(a.atEnd());
    return s;
}

// The length is clamped to the size of b, so asking for more than there is returns a full copy
// instead of running past the end.
Bytes head(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + static_cast<long>(std::min(n, b.size()))); }

// Takes a plain function pointer, so the lambdas passed in must not capture anything. Only
// ArchiveError is caught; another exception type passes through and fails the test by itself. The
// returned BadFormat merely satisfies the signature after the failure has been recorded.
ArchiveError::Kind failureOf(Bytes b, void (*read)(Archive&)) {
    Archive a(std::move(b));
    try {
        read(a);
    } catch (const ArchiveError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "the read did not fail";
    return ArchiveError::Kind::BadFormat;
}

} // namespace

TEST(ArchiveString, WrittenForms) {
    // The mark FF FE FF announces two-byte units, then comes the length in units, not bytes. Even
    // an empty string is written with the mark, four bytes in all.
    EXPECT_EQ(stored(Str("")), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
    EXPECT_EQ(stored(Str("AB")), (Bytes{0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42, 0x00}));
    // Units are stored as they are: a VNI caption byte by byte, Unicode as UTF-16.
    EXPECT_EQ(stored(Str("eù")), (Bytes{0xFF, 0xFE, 0xFF, 0x02, 0x65, 0x00, 0xF9, 0x00}));
    EXPECT_EQ(stored(Str("ể")), (Bytes{0xFF, 0xFE, 0xFF, 0x01, 0xC3, 0x1E}));
}

TEST(ArchiveString, LengthFormsAtTheirBoundaries) {
    struct Case {
        int length;
        Bytes lengthBytes; // after FF FE FF
    };
    // An escape value cannot be used as a length of its own size. 254 still fits one byte, but 255
    // is the byte FF that announces 16 bits, so it moves up a form. Likewise 65534 and 65535 are
    // FFFE and FFFF, both reserved in the 16-bit field, so 32 bits start at 65534. 70000 is
    // 0x11170, stored as 70 11 01 00.
    const Case cases[] = {
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {256, {0xFF, 0x00, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        std::u16string units(static_cast<size_t>(c.length), u'x');
        // A different last unit, one that needs both of its bytes, makes a lost or shifted tail
        // visible in a string that is otherwise uniform.
        units.back() = u'ể';
        const Str s(units);
        const Bytes b = stored(s);
        Bytes want{0xFF, 0xFE, 0xFF};
        want.insert(want.end(), c.lengthBytes.begin(), c.lengthBytes.end());
        ASSERT_EQ(head(b, want.size()), want) << c.length;
        // The size check covers the whole body at two bytes per unit, while the comparison before
        // it looks only at the mark and the length.
        EXPECT_EQ(b.size(), want.size() + 2 * static_cast<size_t>(c.length)) << c.length;
        EXPECT_EQ(loaded(b), s) << c.length;
    }
}

TEST(ArchiveString, ReadsEveryFormOfOtherWriters) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::u16string want;
    };
    // A length is tried as one byte, and FF there moves on to 16 bits. FFFE in that first 16-bit
    // field is the mark for wide units, after which the length starts again from one byte. FFFF
    // moves on to 32 bits, and FFFFFFFF there to 64. Without the mark each character is a single
    // byte, widened with its value unchanged, so D1 becomes U+00D1.
    const Case cases[] = {
        {"one-byte characters", {0x03, 0x41, 0x42, 0x43}, u"ABC"},
        {"one-byte empty", {0x00}, u""},
        {"one-byte high bytes keep their values", {0x02, 0xD1, 0xF9}, u"\u00D1\u00F9"},
        {"one-byte, 16-bit length", {0xFF, 0x02, 0x00, 0x41, 0x42}, u"AB"},
        {"one-byte, 32-bit length", {0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x5A}, u"Z"},
        {"wide, 8-bit length", {0xFF, 0xFE, 0xFF, 0x01, 0x41, 0x00}, u"A"},
        {"wide, 16-bit length", {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 0x41, 0x00}, u"A"},
        {"wide, 32-bit length", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x41, 0x00}, u"A"},
        {"wide, 64-bit length",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x41, 0x00},
         u"A"},
        {"wide, FFFE after the mark means 32 bits",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x42, 0x00},
         u"B"},
    };
    for (const auto& c : cases) EXPECT_EQ(loaded(c.bytes), Str(c.want)) << c.name;
}

TEST(ArchiveString, CutOffOrOversizedStringsFailCleanly) {
    // The last two inputs probe arithmetic on 64-bit lengths. Doubling 0x8000000000000000 units to
    // get bytes wraps to 0, which would seem to fit the data, so the length has to be compared
    // with what remains without relying on that product.
    const Bytes cases[] = {
        {},                                               // nothing
        {0x03, 0x41, 0x42},                               // one-byte form, one character short
        {0xFF, 0xFE},                                     // mark cut
        {0xFF, 0xFE, 0xFF},                               // length missing
        {0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42},       // last unit cut
        {0xFF, 0xFE, 0xFF, 0xFF, 0x10},                   // 16-bit length cut
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}, // 32-bit length cut
        // Lengths far beyond the data must not be allocated.
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x41, 0x00},
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80},
    };
    for (const auto& b : cases) {
        // An impossible length is reported as the end of the data, the same kind as a string that
        // is really cut, so callers need not tell the two apart.
        EXPECT_EQ(failureOf(b, [](Archive& a) { a.readString(); }), ArchiveError::Kind::EndOfFile)
            << "input of " << b.size() << " bytes";
    }
}

TEST(ArchiveNumbers, LittleEndianItemsWithoutGaps) {
    Archive a;
    a.writeInt32(2014);
    a.writeInt32(-2);
    a.writeFloat(1.5f);
    a.writeByte(0xAB);
    a.writeUInt16(0x1234);
    a.writeUInt32(0xDEADBEEF);
    // The sizes add up to 4 + 4 + 4 + 1 + 2 + 4 = 19 bytes. The single byte puts the items after
    // it at odd offsets, which would show any alignment padding. 2014 is 0x7DE and so begins with
    // DE 07.
    EXPECT_EQ(a.bytes(), (Bytes{0xDE, 0x07, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0xAB, 0x34,
                                0x12, 0xEF, 0xBE, 0xAD, 0xDE}));
    Archive b(a.takeBytes());
    EXPECT_EQ(b.readInt32(), 2014);
    EXPECT_EQ(b.readInt32(), -2);
    EXPECT_EQ(b.readFloat(), 1.5f);
    EXPECT_EQ(b.readByte(), 0xAB);
    EXPECT_EQ(b.readUInt16(), 0x1234);
    EXPECT_EQ(b.readUInt32(), 0xDEADBEEFu);
    EXPECT_TRUE(b.atEnd());
}

TEST(ArchiveNumbers, FloatsComeBackBitForBit) {
    // The list includes values that a conversion through text or a plain comparison could blur:
    // negative zero, the smallest subnormal, the lowest finite value and infinity.
    const float values[] = {0.0f,    -0.0f, 1.0f / 3.0f, 1e-45f, -3.4028235e38f, std::numeric_limits<float>::infinity(),
                            123.456f};
    Archive a;
    for (float v : values) a << v;
    // NaN is kept out of the list and checked only for being NaN, so its exact bit pattern is not
    // part of the tested contract.
    a.writeFloat(std::numeric_limits<float>::quiet_NaN());
    Archive b(a.takeBytes());
    for (float v : values) {
        float r = 0;
        b >> r;
        // The bits are compared because 0.0f == -0.0f is true, and a lost sign would otherwise
        // pass.
        EXPECT_EQ(std::bit_cast<uint32_t>(r), std::bit_cast<uint32_t>(v));
    }
    EXPECT_TRUE(std::isnan(b.readFloat()));
}

TEST(ArchiveNumbers, CutOffNumbersFailAndLeaveThePosition) {
    EXPECT_EQ(failureOf({0x01, 0x02, 0x03}, [](Archive& a) { a.readInt32(); }), ArchiveError::Kind::EndOfFile);
    EXPECT_EQ(failureOf({0x01, 0x02, 0x03}, [](Archive& a) { a.readFloat(); }), ArchiveError::Kind::EndOfFile);
    EXPECT_EQ(failureOf({0x01}, [](Archive& a) { a.readUInt16(); }), ArchiveError::Kind::EndOfFile);
    EXPECT_EQ(failureOf({}, [](Archive& a) { a.readByte(); }), ArchiveError::Kind::EndOfFile);
    EXPECT_EQ(failureOf({1, 2, 3, 4, 5, 6, 7}, [](Archive& a) { a.readUInt64(); }), ArchiveError::Kind::EndOfFile);
    Archive a(Bytes{0xDE, 0x07, 0x00, 0x00, 0x01});
    EXPECT_EQ(a.readInt32(), 2014);
    EXPECT_THROW(a.readInt32(), ArchiveError);
    // The failed read had one byte left of the four it needed and must not consume it. The
    // position stays at 4, and the byte can still be read as a smaller item.
    EXPECT_EQ(a.position(), 4u);
    EXPECT_EQ(a.readByte(), 0x01);
}

TEST(ArchiveCount, AcceptsOnlyZeroToCapacity) {
    struct Case {
        int32_t stored;
        int32_t capacity;
        bool ok;
    };
    // The capacity itself is an allowed count: 1249 passes with 1249 and 1250 does not. Negative
    // values are refused too, and a capacity of 0 accepts only 0.
    const Case cases[] = {
        {0, 1249, true},        {1249, 1249, true}, {1250, 1249, false}, {-1, 1249, false},
        {INT32_MIN, 10, false}, {0, 0, true},       {1, 0, false},
    };
    for (const auto& c : cases) {
        Archive w;
        w.writeInt32(c.stored);
        Archive r(w.takeBytes());
        if (c.ok) {
            EXPECT_EQ(r.readCount(c.capacity, "sections"), c.stored);
        } else {
            try {
                r.readCount(c.capacity, "sections");
                // Reached only when readCount returns normally. ADD_FAILURE records the error
                // without throwing, so the handler below does not swallow it.
                ADD_FAILURE() << c.stored << " accepted with capacity " << c.capacity;
            } catch (const ArchiveError& e) {
                EXPECT_EQ(e.kind(), ArchiveError::Kind::BadCount);
                // The name given by the caller has to appear in the message, so that a report says
                // which count was bad.
                EXPECT_NE(std::string(e.what()).find("sections"), std::string::npos);
            }
        }
    }
    // A count that is itself cut off is an end-of-data error, not a bad count, because no value
    // was obtained to compare with the capacity.
    EXPECT_EQ(failureOf({0x05, 0x00}, [](Archive& a) { a.readCount(10); }), ArchiveError::Kind::EndOfFile);
}

namespace {

LogFont sampleFont() {
    LogFont f;
    f.lfHeight = -13;
    f.lfWidth = 0;
    f.lfEscapement = 900;
    f.lfOrientation = 900;
    f.lfWeight = 700;
    f.lfItalic = 1;
    f.lfUnderline = 0;
    f.lfStrikeOut = 1;
    f.lfCharSet = 0;
    f.lfOutPrecision = 3;
    f.lfClipPrecision = 16;
    f.lfQuality = 1;
    f.lfPitchAndFamily = 34;
    const std::u16string face = u"Arial";
    // Copies the letters without a terminator, so the units after them keep whatever LogFont
    // starts with.
    std::copy(face.begin(), face.end(), f.lfFaceName.begin());
    return f;
}

// Only the face differs from a default font. The name must fit into lfFaceName, since the copy is
// not limited to its length.
LogFont fontNamed(std::u16string_view face) {
    LogFont f;
    std::copy(face.begin(), face.end(), f.lfFaceName.begin());
    return f;
}

} // namespace

TEST(ArchiveFont, ThirtyBytesWithTheFirstUnitOfTheFace) {
    Archive a;
    a.writeFont(sampleFont());
    // Five 32-bit numbers, eight single bytes and one 16-bit unit make 20 + 8 + 2 = 30 bytes. A
    // height of -13 is stored as F3 FF FF FF and a weight of 700 as BC 02 00 00. Of "Arial" only
    // the A is stored.
    EXPECT_EQ(a.bytes(), (Bytes{0xF3, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x84, 0x03, 0,  0, 0x84, 0x03, 0,
                                0,    0xBC, 0x02, 0,    0, 1, 0, 1, 0,    3,    16, 1, 34,   0x41, 0x00}));
}

TEST(ArchiveFont, ReadingReplacesOnlyTheFirstFaceUnit) {
    Archive a;
    a.writeFont(sampleFont());
    Archive b(a.takeBytes());
    // The target starts with a face of its own because the stored data cannot supply a full name.
    // The remaining units have to come from the record being read into.
    LogFont f = fontNamed(u"VNI-Helve");
    b.readFont(f);
    LogFont want = sampleFont();
    want.lfFaceName = fontNamed(u"ANI-Helve").lfFaceName; // "Arial" keeps only its "A"
    EXPECT_EQ(f, want);
    EXPECT_TRUE(b.atEnd());
}

TEST(ArchiveFont, ACutOffFontLeavesTheFieldAlone) {
    Archive a;
    a.writeFont(sampleFont());
    Bytes cut = a.takeBytes();
    // Dropping one byte cuts the face unit in half while the numbers before it are complete. A
    // reader that stored each field as it went would already have changed f by the time it failed.
    cut.pop_back();
    Archive b(std::move(cut));
    LogFont f = fontNamed(u"VNI-Helve");
    const LogFont before = f;
    EXPECT_THROW(b.readFont(f), ArchiveError);
    EXPECT_EQ(f, before);
}

TEST(ArchiveExchange, OneDescriptionServesBothDirections) {
    struct Rec {
        int32_t n = 0;
        float x = 0;
        uint8_t flag = 0;
        Str name;
        LogFont font;
        // The archive's direction decides whether each call writes the field or fills it, so the
        // order and types are stated once and cannot drift apart between saving and loading.
        void exchange(Archive& ar) {
            ar.exchange(n);
            ar.exchange(x);
            ar.exchange(flag);
            ar.exchange(name);
            ar.exchange(font);
        }
    };
    Rec out{7, 2.5f, 1, Str("Kieåu"), sampleFont()};
    Archive w;
    EXPECT_TRUE(w.isStoring());
    out.exchange(w);
    // The name takes 4 bytes of mark and length plus 5 units of 2 bytes. With 9 bytes of numbers
    // before it and the 30 of the font, the record has 53 bytes.
    EXPECT_EQ(w.bytes().size(), 4u + 4u + 1u + (4u + 10u) + 30u);
    Archive r(w.takeBytes());
    EXPECT_TRUE(r.isLoading());
    Rec in;
    in.exchange(r);
    EXPECT_EQ(in.n, 7);
    EXPECT_EQ(in.x, 2.5f);
    EXPECT_EQ(in.flag, 1);
    EXPECT_EQ(in.name, Str("Kieåu"));
    EXPECT_EQ(in.font.lfWeight, 700);
    EXPECT_TRUE(r.atEnd());
}

namespace {

// One record of every kind of item, described once for every archive type.
struct Items {
    int32_t count = 0;
    float x = 0;
    uint8_t flag = 0;
    Str name;
    LogFont font;
    template <class Ar>
    void exchange(Ar& ar) {
        // The count is limited to 3, which lets a test provoke a bad count by changing one stored
        // byte.
        ar.exchangeCount(count, 3, "items");
        ar.exchange(x);
        ar.exchange(flag);
        ar.exchange(name);
        ar.exchange(font);
    }
};

// Takes the record by value because exchange is not const: the same function must also be able to
// fill the fields when loading.
Bytes storedItems(Items r) {
    Archive w;
    r.exchange(w);
    return w.takeBytes();
}

} // namespace

TEST(ArchiveScan, ReadsWhatLoadingReadsAndStoresNothing) {
    const Bytes bytes = storedItems({2, 1.5f, 1, Str(std::u16string(300, u'a')), sampleFont()});
    Archive a(bytes);
    // Each field the scan passes starts with a value that differs from the stored one, so a scan
    // that wrote into the record would be noticed. The 300-letter name also takes the scan through
    // the 16-bit length form.
    Items r{1, 9.0f, 0, Str("keep"), LogFont{}};
    lv::ArchiveScan scan(a);
    r.exchange(scan);
    scan.end();
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.name, Str("keep"));
    EXPECT_EQ(a.position(), 0u) << "a scan leaves the archive where it was";
    // Loading goes straight on from the same archive without a rewind, which works only because
    // the scan kept its own progress apart from the archive's position.
    r.exchange(a);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.name.length(), 300);
    EXPECT_TRUE(a.atEnd());
}

TEST(ArchiveScan, FailsWhereLoadingFailsAndWithTheSameKind) {
    const Bytes whole = storedItems({2, 1.5f, 1, Str("abc"), sampleFont()});
    Bytes overCount = whole;
    // The count is stored low byte first, so changing byte 0 from 2 to 4 puts it above the limit
    // of 3 and leaves the rest of the data valid.
    overCount[0] = 4;
    // The record is 49 bytes: count 0 to 3, float 4 to 7, flag 8, string 9 to 18, font 19 to 48.
    // The cuts fall inside the count, right before the string, in its first unit, in its last
    // unit, and one byte before the end of the font.
    const std::vector<Bytes> damaged = {
        head(whole, 3), head(whole, 9), head(whole, 14), head(whole, 18), head(whole, whole.size() - 1), overCount};
    for (const Bytes& b : damaged) {
        ArchiveError::Kind fromScan{}, fromLoad{};
        // Separate flags are needed because the kinds start out equal. If neither side failed,
        // comparing the kinds alone would pass.
        bool scanFailed = false, loadFailed = false;
        try {
            Archive a(b);
            Items r;
            lv::ArchiveScan scan(a);
            r.exchange(scan);
            // end() lies inside the try block, so an error that the scan reports only on finishing
            // counts as a failure of the scan too.
            scan.end();
        } catch (const ArchiveError& e) {
            scanFailed = true;
            fromScan = e.kind();
        }
        try {
            Archive a(b);
            Items r;
            r.exchange(a);
        } catch (const ArchiveError& e) {
            loadFailed = true;
            fromLoad = e.kind();
        }
        EXPECT_TRUE(scanFailed) << b.size() << " bytes";
        EXPECT_TRUE(loadFailed) << b.size() << " bytes";
        EXPECT_EQ(fromScan, fromLoad) << b.size() << " bytes";
    }
}

TEST(ArchiveStoring, ItemsPastTheFirstBufferBlockKeepTheirOrder) {
    Archive w;
    // The numbers alone come to 160000 bytes, and a 6-byte string after each thousandth one shifts
    // the later items, so they do not all sit at multiples of four. The reading loop has to repeat
    // the same condition to stay in step.
    for (int32_t i = 0; i < 40000; ++i) {
        w.writeInt32(i);
        if (i % 1000 == 0) w.writeString(Str("x"));
    }
    Archive r(w.takeBytes());
    for (int32_t i = 0; i < 40000; ++i) {
        ASSERT_EQ(r.readInt32(), i);
        if (i % 1000 == 0) {
            ASSERT_EQ(r.readString(), Str("x"));
        }
    }
    EXPECT_TRUE(r.atEnd());
}

TEST(ArchiveStoring, BytesHandedOutMidwayThenMoreItems) {
    Archive w;
    w.writeInt32(1);
    // Looking at the bytes in the middle of storing must not end it or lose anything: the first
    // number has to come out again in front of the thousand strings added later.
    EXPECT_EQ(w.bytes().size(), 4u);
    for (int32_t i = 0; i < 1000; ++i) w.writeString(Str("abcdefghijklmnopq"));
    const Bytes b = w.takeBytes();
    // Each string has 17 units, so 4 bytes of mark and length plus 34 of text. With the leading
    // number that makes 4 + 1000 * 38 = 38004 bytes.
    ASSERT_EQ(b.size(), 4u + 1000u * (4u + 34u));
    Archive r(b);
    EXPECT_EQ(r.readInt32(), 1);
    for (int32_t i = 0; i < 1000; ++i) ASSERT_EQ(r.readString(), Str("abcdefghijklmnopq"));
}
