#pragma once
// Text files as the exchange files use them: one byte per code unit (units
// above 0xFF are written as '?'), lines written with CR LF, lines read without
// their end (CR LF or LF).
#include <cstdio>
#include <memory>
#include <string>

#include "text/str.h"

namespace lv {

class TextFileWriter {
public:
    // Creates or truncates; ok() tells whether the file opened.
    explicit TextFileWriter(const std::string& path);
    bool ok() const { return f_ != nullptr; }
    // Writes text as it is, turning each LF into CR LF.
    bool write(const Str& text);
    bool writeLine(const Str& line);       // line then CR LF
    // Flushes and closes; false when any write failed.
    bool close();

private:
    struct Closer { void operator()(std::FILE* f) const { if (f) std::fclose(f); } };
    std::unique_ptr<std::FILE, Closer> f_;
    bool failed_ = false;
};

class TextFileReader {
public:
    explicit TextFileReader(const std::string& path);
    bool ok() const { return f_ != nullptr; }
    // The next line without its end; false at the end of the file.
    bool readLine(Str& line);

private:
    struct Closer { void operator()(std::FILE* f) const { if (f) std::fclose(f); } };
    std::unique_ptr<std::FILE, Closer> f_;
};

} // namespace lv
