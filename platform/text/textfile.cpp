/*
 * Writes and reads line-based text with one byte per unit. The writer only gathers bytes in memory
 * until close() hands them over in one go, while the reader pulls single bytes from an open file.
 * Both report failure by returning false.
 */
#include "text/textfile.h"

#include "text/files.h"

namespace lv {

TextFileWriter::TextFileWriter(const std::string& path) : path_(path), ok_(canWriteFile(path)) {}

TextFileWriter::~TextFileWriter() = default;

bool TextFileWriter::write(const Str& text) {
    if (!ok_ || closed_) return false;
    for (const char16_t c : text.units()) {
        if (c == u'\n') {
            bytes_ += "\r\n";
        } else {
            bytes_ += c <= 0xFF ? static_cast<char>(c) : '?';
        }
    }
    return true;
}

bool TextFileWriter::writeLine(const Str& line) { return write(line + u'\n'); }

bool TextFileWriter::close() {
    if (closed_) return false;
    // Set before the checks, so a failed close cannot be tried again.
    closed_ = true;
    if (!ok_) return false;
    const bool written = writeFileAtomically(path_, bytes_);
    bytes_.clear();
    bytes_.shrink_to_fit();
    return written;
}

TextFileReader::TextFileReader(const std::string& path) : f_(std::fopen(path.c_str(), "rb")) {}

bool TextFileReader::readLine(Str& line) {
    if (!f_) return false;
    std::u16string units;
    bool any = false;
    // An int keeps byte 0xFF distinct from EOF.
    for (int c; (c = std::getc(f_.get())) != EOF;) {
        any = true;
        if (c == '\n') {
            if (!units.empty() && units.back() == u'\r') units.pop_back();
            line = Str(std::move(units));
            return true;
        }
        units += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    // Tells the end of the file from an empty line.
    if (!any) return false;
    // The last line counts even without its end.
    line = Str(std::move(units));
    return true;
}

} // namespace lv
