#include <charconv>
#include <cmath>
#include <cstdio>

#include "cad/dxf.h"

namespace lv::cad {

std::string encodeDxfText(const Str& s) {
    std::string out;
    appendDxfText(out, s);
    return out;
}

void appendDxfText(std::string& out, const Str& s) {
    const auto& u = s.units();
    // Printable ASCII other than the two escape leaders goes over as it is.
    auto plain = [](char16_t c) { return c >= 0x20 && c < 0x7F && c != u'^' && c != u'\\'; };
    for (std::size_t i = 0; i < u.size(); ++i) {
        std::size_t j = i;
        while (j < u.size() && plain(u[j])) ++j;
        if (j > i) {
            const std::size_t at = out.size();
            out.resize(at + (j - i));
            for (std::size_t k = i; k < j; ++k) out[at + (k - i)] = static_cast<char>(u[k]);
            i = j;
            if (i == u.size()) break;
        }
        const char16_t c = u[i];
        if (c < 0x20) {
            out += '^';
            out += static_cast<char>(c + 64);
        } else if (c == u'^') {
            out += "^ ";
        } else if (c == u'\\' && i + 2 < u.size() && u.compare(i + 1, 2, u"U+") == 0) {
            out += "\\U+005C"; // a backslash that would read as an escape
        } else if (c >= 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const char code[] = {
                '\\', 'U', '+', kHex[(c >> 12) & 0xF], kHex[(c >> 8) & 0xF], kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
            out.append(code, sizeof code);
        } else {
            out += static_cast<char>(c);
        }
    }
}

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

Str decodeDxfText(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '^' && i + 1 < s.size()) {
            const char n = s[i + 1];
            if (n == ' ') {
                out += u'^';
                ++i;
                continue;
            }
            if (n >= 64 && n < 96) {
                out += static_cast<char16_t>(n - 64);
                ++i;
                continue;
            }
        }
        if (c == '\\' && i + 6 < s.size() && s.substr(i + 1, 2) == "U+") {
            int v = 0;
            bool ok = true;
            for (std::size_t k = i + 3; k < i + 7; ++k) {
                int h = hexValue(s[k]);
                if (h < 0) ok = false;
                v = v * 16 + (h < 0 ? 0 : h);
            }
            if (ok) {
                out += static_cast<char16_t>(v);
                i += 6;
                continue;
            }
        }
        // Bytes above ASCII in files of other writers: taken as Latin-1.
        out += static_cast<char16_t>(c);
    }
    return Str(std::move(out));
}

std::string formatDxfDouble(double v) {
    std::string s;
    appendDxfDouble(s, v);
    return s;
}

void appendDxfDouble(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0; // no file reader takes nan or inf
    if (v == 0) {
        out += "0.0";
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    out += s;
    if (s.find_first_of(".e") == std::string_view::npos) out += ".0";
}

} // namespace lv::cad
