#pragma once
// Text files as the exchange files use them: one byte per code unit (units
// above 0xFF are written as '?'), lines written with CR LF, lines read without
// their end (CR LF or LF).
#include <cstdio>
#include <memory>
#include <string>

#include "text/str.h"

namespace lv {

// Collects the text and writes it in one atomic replace (text/files.h) at
// close(), so an export that fails part-way leaves the old file as it was.
class TextFileWriter {
public:
    // ok() tells whether a file can be written there at all.
    explicit TextFileWriter(const std::string& path);
    // Only close() writes: a writer left without it (an exception, a stopped
    // script, a box cancelled half-way) writes nothing, and the old file stays.
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    bool ok() const { return ok_; }
    // Writes text as it is, turning each LF into CR LF.
    bool write(const Str& text);
    bool writeLine(const Str& line); // line then CR LF
    // Writes the file; false when it could not be written whole (the old file,
    // if any, is then unchanged).
    bool close();

private:
    std::string path_;
    std::string bytes_;
    bool ok_ = false;
    bool closed_ = false;
};

class TextFileReader {
public:
    explicit TextFileReader(const std::string& path);
    bool ok() const { return f_ != nullptr; }
    // The next line without its end; false at the end of the file.
    bool readLine(Str& line);

private:
    struct Closer {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    std::unique_ptr<std::FILE, Closer> f_;
};

} // namespace lv
