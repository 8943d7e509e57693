#include "text/textfile.h"

namespace lv {

TextFileWriter::TextFileWriter(const std::string& path) : f_(std::fopen(path.c_str(), "wb")) {}

bool TextFileWriter::write(const Str& text) {
    if (!f_) return false;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.length()) + 8);
    for (const char16_t c : text.units()) {
        if (c == u'\n') {
            bytes += "\r\n";
        } else {
            bytes += c <= 0xFF ? static_cast<char>(c) : '?';
        }
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f_.get()) != bytes.size()) failed_ = true;
    return !failed_;
}

bool TextFileWriter::writeLine(const Str& line) { return write(line + u'\n'); }

bool TextFileWriter::close() {
    if (!f_) return false;
    // The close is where a full disk shows up for buffered output.
    const bool flushed = std::fflush(f_.get()) == 0;
    const bool closed = std::fclose(f_.release()) == 0;
    return flushed && closed && !failed_;
}

TextFileReader::TextFileReader(const std::string& path) : f_(std::fopen(path.c_str(), "rb")) {}

bool TextFileReader::readLine(Str& line) {
    if (!f_) return false;
    std::u16string units;
    bool any = false;
    for (int c; (c = std::getc(f_.get())) != EOF;) {
        any = true;
        if (c == '\n') {
            if (!units.empty() && units.back() == u'\r') units.pop_back();
            line = Str(std::move(units));
            return true;
        }
        units += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    if (!any) return false;
    // The last line counts even without its end.
    line = Str(std::move(units));
    return true;
}

} // namespace lv
