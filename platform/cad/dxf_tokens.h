#pragma once
// The groups of an ASCII drawing file, one at a time, straight from the file's
// text: a group code line, then its value line. Comments (999) are skipped;
// texts come out in the host's form (see DxfCodePage). A file is read through
// a buffer of about a megabyte, so opening a drawing never holds the whole
// file in memory beside the drawing made of it.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cad/dxf_codepage.h"

namespace lv::cad {

// A file that cannot be read; line is where (0 when the whole file is at fault).
class DxfError : public std::runtime_error {
public:
    DxfError(const std::string& what, int line) : std::runtime_error(what), line(line) {}
    int line;
};

// A drawing file in a format the host does not read ("DWG", "binary DXF").
class DxfOtherFormat : public DxfError {
public:
    explicit DxfOtherFormat(const std::string& format) : DxfError(format + " drawing", 0), format(format) {}
    std::string format;
};

// How a file is read. A file that names no release and no code page is read
// as UTF-8 while its texts are UTF-8; names of a table that joining letters
// and tone marks would make alike are kept as read.
struct DxfReading {
    bool guessUtf8 = true;
    // Texts in the host's form that are kept as read rather than joined.
    std::unordered_set<std::string> keptApart;
};

// Thrown when a file must be read again: its texts are no UTF-8 after all, or
// the names to keep apart.
struct DxfReadAgain {
    bool notUtf8 = false;
    std::unordered_set<std::string> keepApart;
};

struct DxfGroup {
    int code = 0;
    // The value line without its line end. Valid until the second next() after
    // the one that gave it.
    std::string_view value;
    int line = 0; // of the value
};

class DxfTokens {
public:
    // Refuses a text that is empty, binary DXF or DWG at once.
    explicit DxfTokens(std::string_view text);
    // The same, read from an open file (not closed here) as it goes.
    explicit DxfTokens(int fd);

    // The next group into g; false at the end of the text. DxfError when a
    // code line is no number or a value line is missing.
    bool next(DxfGroup& g);

    // Texts read from now on are in this encoding. Once a text was read as
    // UTF-8 by a guess (see guessUtf8) naming a page ends the guess, and the
    // file is read again when that text held a byte beyond ASCII.
    void setCodePage(const DxfCodePage& page);
    // Texts are read as UTF-8 until one is no UTF-8 (DxfReadAgain) or a page
    // is named.
    void guessUtf8();
    // True while the file is read as UTF-8 by that guess.
    bool guessingUtf8() const { return guessing_; }
    // Texts whose letters and tone marks are kept as read (DxfReading).
    void keepApart(const std::unordered_set<std::string>* texts) { keptApart_ = texts; }
    // True when texts are read in ANSI_1258, whose letters and tone marks join.
    bool joinsLetters() const { return page_.composes(); }
    // The name (group 2) of the value at line as read, when joining letters
    // and tone marks made it another; null for any other line. Kept for the
    // record being read and the one before it.
    const std::string* unjoinedAt(int line) const;
    // The line last read.
    int line() const { return line_; }
    // True once a value read held a byte above ASCII: its texts were written
    // as bytes of the file's encoding, not only as \U+XXXX escapes.
    bool heldBytesBeyondAscii() const { return beyondAscii_; }

private:
    // A piece of the file read into memory.
    struct Chunk {
        std::unique_ptr<char[]> data;
        std::size_t capacity = 0;
        long long retiredAt = 0; // groups given out when the next chunk took over
    };

    std::string_view text_; // the whole text, or the bytes of the current chunk
    std::size_t pos_ = 0;
    int line_ = 0;
    DxfCodePage page_;
    std::string scratch_[2]; // rewritten values, the last two groups'
    int turn_ = 0;
    bool beyondAscii_ = false;
    bool guessing_ = false;
    const std::unordered_set<std::string>* keptApart_ = nullptr;
    std::unordered_map<int, std::string> unjoined_; // by the value's line
    int recordLine_ = 0;                            // of the group 0 the last record began with
    int fd_ = -1;
    bool end_ = true; // nothing more to read from fd_
    long long given_ = 0;
    Chunk chunk_;
    // Chunks that groups given out may still point into, and one kept for use again.
    std::vector<Chunk> retired_;
    Chunk spare_;

    void start();
    bool readLine(std::string_view& out);
    bool plainCode(long long& code);
    bool generalCode(long long& code);
    bool refill();
    void rewrite(int code, std::string_view v, std::string& s);
};

} // namespace lv::cad
