#pragma once
// Where each line of the compiled MX input came from, kept beside the piece and never in
// it: the engine sees the input exactly as it was written. A run of lines that one source
// line wrote, or that consecutive source lines of one file wrote, is one record; the
// records go to a scratch file of their own as they pile up, so a piece of ten million
// lines costs no memory to speak of. Only a stop, a trace or a table reads them back.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/compiler_parts.h"

namespace lark {

class LineFile;

// One link of a line's origin: the file and its line, and when that line repeats a
// module, the repetition under way (and, for a loop over data lines, the data line of
// this file).
struct OriginLink {
    std::string file;      // the file name as the messages name it
    std::string fullPath;  // the file itself, for an editor
    int line = 0;
    int64_t repetition = 0;  // 0: the line inserted no repeated module
    int dataLine = 0;        // 0: not a loop over data lines

    bool operator==(const OriginLink&) const = default;
};

// The links of one compiled line, innermost first: the line that wrote it, then the
// inserts above it. Empty for a line of the program's own (the flag model's).
using LineOrigin = std::vector<OriginLink>;

class LineOrigins {
  public:
    LineOrigins();
    ~LineOrigins();
    LineOrigins(const LineOrigins&) = delete;
    LineOrigins& operator=(const LineOrigins&) = delete;

    // Line `pieceLine` (1-based) of the MX piece was just written by the innermost open
    // file of `sources`. Called once a line: the common case, the next line of the same
    // source line or file, only grows the open record.
    void note(const SourceStack& sources, const SourceFrame& innermost, uint32_t pieceLine) {
        if (open_.count != 0 && openSerial_ == innermost.serial && pieceLine == nextLine_) {
            const int step = innermost.lineNumber - lastSourceLine_;
            if (step == open_.step || (open_.count == 1 && step == 1)) {
                open_.step = static_cast<uint8_t>(step);
                ++open_.count;
                ++nextLine_;
                lastSourceLine_ = innermost.lineNumber;
                return;
            }
        }
        startRecord(sources, pieceLine);
    }

    // The piece in the output is complete: it may be looked up until nextPiece().
    void closePiece();
    // The origin of line `pieceLine` of the closed piece; nullopt for a line of the
    // program's own.
    std::optional<LineOrigin> find(uint32_t pieceLine);
    // The origins of the first and the last compiled line of the closed piece; nullopt
    // when it holds no compiled line.
    std::optional<std::pair<LineOrigin, LineOrigin>> range();
    // Forgets the closed piece; the next line noted begins the next one.
    void nextPiece();
    // Forgets the lines noted since the last piece without counting a piece: their file was
    // begun afresh, so none of them is run or shown.
    void dropPiece();

    // The source line of the last engine stop of the run, for an editor to open; nullopt
    // when the run had none, or none known.
    const std::optional<OriginLink>& stopPlace() const { return stopPlace_; }
    void setStopPlace(std::optional<OriginLink> place) { stopPlace_ = std::move(place); }

    // From now on each closed piece's origins are added to the table in `path`, one line
    // of tab-separated fields for each compiled line. False when the file cannot be
    // written.
    bool writeTableTo(const std::string& path);
    // False when a table was asked for and could not be written in full.
    bool finishTable();

  private:
    static constexpr uint32_t kNone = 0xffffffffu;

    // A record (count > 0) or a link above one (count 0). A record holds `periods` runs of
    // `count` lines from `first` on, one for each repetition from `repetition` on (of the
    // module its parent link inserts); in each run the k-th line was written by source line
    // `line + k * step`. A link is named by its place among the links of the piece; the
    // repetition of a record's own parent is the record's, so that one link serves every
    // repetition and the runs of a plain repeat fold into one record.
    struct Entry {
        uint32_t parent = kNone;  // the link above
        uint32_t file = kNone;
        int32_t line = 0;
        uint32_t first = 0;
        uint32_t count = 0;
        uint32_t periods = 1;
        int32_t dataLine = 0;
        uint8_t step = 0;
        int64_t repetition = 0;
    };
    // What is known of the open file at one depth, while it stays at its line: its links
    // as the parent of a record (without its repetition) and as a link further up.
    struct Known {
        uint64_t serial = 0;
        uint32_t file = kNone;
        uint32_t link[2] = {kNone, kNone};
        uint32_t parent[2] = {kNone, kNone};
        int line[2] = {0, 0};
        int insertLine[2] = {0, 0};
        int64_t repetition = 0;
        int dataLine = 0;
    };
    struct FileName {
        std::string file;
        std::string fullPath;
    };

    void startRecord(const SourceStack& sources, uint32_t pieceLine);
    uint32_t fileOf(const SourceFrame& frame, size_t depth);
    uint32_t linkOf(const SourceStack& sources, size_t depth, bool withRepetition);
    void keep(const Entry& entry);
    void flushOpen();
    void flushRun();
    // Calls `visit` with every entry of the closed piece, in the order they were kept.
    template <typename Visit>
    void forEach(Visit visit);
    std::optional<Entry> entryById(uint32_t id);
    static bool covers(const Entry& record, uint32_t pieceLine);
    // With `links` (every link of the piece, in order) at hand, nothing is read again.
    LineOrigin originOf(const Entry& record, uint32_t pieceLine,
                        const std::vector<Entry>* links = nullptr);
    void addTableRows();

    Entry open_;                // the record lines are added to
    uint64_t openSerial_ = 0;   // the open file that writes them
    uint32_t nextLine_ = 0;     // the line of the piece that would grow the open record
    int lastSourceLine_ = 0;    // the source line of its last line
    Entry run_;                 // the record before it, still open to the next repetition's
    uint32_t links_ = 0;        // the links kept in this piece
    std::vector<Known> known_;  // by depth
    std::vector<FileName> files_;
    std::unordered_map<std::string, uint32_t> fileIds_;
    std::vector<Entry> buffer_;
    std::FILE* spill_ = nullptr;  // the entries beyond the buffer, for this piece
    size_t spilled_ = 0;
    bool spillFailed_ = false;
    std::unique_ptr<LineFile> table_;
    bool tableFailed_ = false;
    uint64_t pieceNumber_ = 0;
    std::optional<OriginLink> stopPlace_;
};

}  // namespace lark
