#include "compiler/line_origins.h"

#include <algorithm>

#include "compiler/line_file.h"

namespace lark {

namespace {

// Entries kept in memory before they go to the scratch file: a megabyte or so.
constexpr size_t kBufferedEntries = 16384;

}  // namespace

LineOrigins::LineOrigins() {
    buffer_.reserve(kBufferedEntries);
}

LineOrigins::~LineOrigins() {
    if (spill_ != nullptr) {
        std::fclose(spill_);
    }
}

uint32_t LineOrigins::fileOf(const SourceFrame& frame, size_t depth) {
    Known& known = known_[depth];
    if (known.serial == frame.serial && known.file != kNone) {
        return known.file;
    }
    uint32_t file = known.file;  // a repetition opens the same file again at the same depth
    if (file == kNone || files_[file].fullPath != frame.fullPath ||
        files_[file].file != frame.displayName) {
        const std::string key = frame.fullPath + '\n' + frame.displayName;
        const auto [place, added] = fileIds_.try_emplace(key, static_cast<uint32_t>(files_.size()));
        if (added) {
            files_.push_back(FileName{frame.displayName, frame.fullPath});
        }
        file = place->second;
    }
    if (known.serial != frame.serial) {
        known = Known{frame.serial};
    }
    known.file = file;
    return file;
}

// The link of the open file at `depth` as the file that inserts the one below it, made
// once for each line it stands at (and, further up than a record's parent, each
// repetition).
uint32_t LineOrigins::linkOf(const SourceStack& sources, size_t depth, bool withRepetition) {
    const SourceFrame& frame = sources.frames[depth];
    const uint32_t file = fileOf(frame, depth);
    const uint32_t parent = depth == 0 ? kNone : linkOf(sources, depth - 1, true);
    Known& known = known_[depth];
    const int slot = withRepetition ? 1 : 0;
    if (known.link[slot] != kNone && known.parent[slot] == parent &&
        known.line[slot] == frame.lineNumber && known.insertLine[slot] == frame.insertLine &&
        (!withRepetition ||
         (known.repetition == frame.repetition && known.dataLine == frame.dataLine))) {
        return known.link[slot];
    }
    Entry link;
    link.parent = parent;
    link.file = file;
    link.line = frame.insertLine != 0 ? frame.insertLine : frame.lineNumber;
    if (withRepetition) {
        link.repetition = frame.repetition;
        link.dataLine = frame.dataLine;
        known.repetition = frame.repetition;
        known.dataLine = frame.dataLine;
    }
    keep(link);
    known.link[slot] = links_++;
    known.parent[slot] = parent;
    known.line[slot] = frame.lineNumber;
    known.insertLine[slot] = frame.insertLine;
    return known.link[slot];
}

void LineOrigins::startRecord(const SourceStack& sources, uint32_t pieceLine) {
    flushOpen();
    const size_t depth = sources.frames.size() - 1;
    if (known_.size() < sources.frames.size()) {
        known_.resize(sources.frames.size());
    }
    const SourceFrame& frame = sources.frames.back();
    Entry record;
    if (depth != 0) {
        const SourceFrame& inserting = sources.frames[depth - 1];
        record.parent = linkOf(sources, depth - 1, false);
        record.repetition = inserting.repetition;
        record.dataLine = inserting.dataLine;
    }
    record.file = fileOf(frame, depth);
    record.line = frame.lineNumber;
    record.first = pieceLine;
    record.count = 1;
    open_ = record;
    openSerial_ = frame.serial;
    nextLine_ = pieceLine + 1;
    lastSourceLine_ = frame.lineNumber;
}

void LineOrigins::keep(const Entry& entry) {
    if (buffer_.size() == kBufferedEntries) {
        if (spill_ == nullptr && !spillFailed_) {
            spill_ = std::tmpfile();
        }
        if (spill_ == nullptr ||
            std::fwrite(buffer_.data(), sizeof(Entry), buffer_.size(), spill_) != buffer_.size()) {
            spillFailed_ = true;  // the origins of this piece are then partly lost, never wrong
        } else {
            spilled_ += buffer_.size();
        }
        buffer_.clear();
    }
    buffer_.push_back(entry);
}

// The next repetition's run of the same lines grows the record before it.
void LineOrigins::flushOpen() {
    if (open_.count == 0) {
        return;
    }
    const Entry& run = run_;
    const bool nextRepetition = run.count == open_.count && run.file == open_.file &&
                                run.parent == open_.parent && run.line == open_.line &&
                                run.step == open_.step && run.dataLine == 0 &&
                                open_.dataLine == 0 && run.repetition != 0 &&
                                open_.repetition == run.repetition + run.periods &&
                                open_.first == run.first + uint64_t{run.count} * run.periods;
    if (nextRepetition) {
        ++run_.periods;
    } else {
        flushRun();
        run_ = open_;
    }
    open_ = Entry{};
}

void LineOrigins::flushRun() {
    if (run_.count != 0) {
        keep(run_);
        run_ = Entry{};
    }
}

template <typename Visit>
void LineOrigins::forEach(Visit visit) {
    if (spill_ != nullptr && spilled_ != 0 && std::fseek(spill_, 0, SEEK_SET) == 0) {
        std::vector<Entry> block(kBufferedEntries);
        for (size_t left = spilled_; left != 0;) {
            const size_t read =
                std::fread(block.data(), sizeof(Entry), std::min(left, block.size()), spill_);
            if (read == 0) {
                break;
            }
            for (size_t i = 0; i < read; ++i) {
                visit(block[i]);
            }
            left -= read;
        }
    }
    for (const Entry& entry : buffer_) {
        visit(entry);
    }
}

void LineOrigins::closePiece() {
    flushOpen();
    flushRun();
}

std::optional<LineOrigins::Entry> LineOrigins::entryById(uint32_t id) {
    std::optional<Entry> found;
    uint32_t links = 0;
    forEach([&](const Entry& entry) {
        if (entry.count == 0 && links++ == id) {
            found = entry;
        }
    });
    return found;
}

bool LineOrigins::covers(const Entry& record, uint32_t pieceLine) {
    return record.count != 0 && record.first <= pieceLine &&
           pieceLine - record.first < uint64_t{record.count} * record.periods;
}

LineOrigin LineOrigins::originOf(const Entry& record, uint32_t pieceLine,
                                 const std::vector<Entry>* links) {
    LineOrigin origin;
    const auto add = [&](const Entry& entry, int line, int64_t repetition) {
        const FileName& name = files_[entry.file];
        origin.push_back(OriginLink{name.file, name.fullPath, line, repetition, entry.dataLine});
    };
    const uint32_t k = pieceLine - record.first;
    add(record, record.line + static_cast<int>((k % record.count) * record.step), 0);
    bool parentOfRecord = true;
    for (uint32_t parent = record.parent; parent != kNone;) {
        const std::optional<Entry> link =
            links == nullptr
                ? entryById(parent)
                : (parent < links->size() ? std::optional<Entry>((*links)[parent]) : std::nullopt);
        if (!link) {
            break;
        }
        add(*link, link->line, link->repetition);
        if (parentOfRecord && record.repetition != 0) {
            origin.back().repetition = record.repetition + k / record.count;
            origin.back().dataLine = record.dataLine;
        }
        parentOfRecord = false;
        parent = link->parent;
    }
    return origin;
}

std::optional<LineOrigin> LineOrigins::find(uint32_t pieceLine) {
    std::optional<Entry> found;
    forEach([&](const Entry& entry) {
        if (covers(entry, pieceLine)) {
            found = entry;
        }
    });
    if (!found) {
        return std::nullopt;
    }
    return originOf(*found, pieceLine);
}

std::optional<std::pair<LineOrigin, LineOrigin>> LineOrigins::range() {
    std::optional<Entry> first;
    std::optional<Entry> last;
    forEach([&](const Entry& entry) {
        if (entry.count != 0) {
            if (!first) {
                first = entry;
            }
            last = entry;
        }
    });
    if (!first) {
        return std::nullopt;
    }
    return std::make_pair(originOf(*first, first->first),
                          originOf(*last, last->first + last->count * last->periods - 1));
}

void LineOrigins::nextPiece() {
    if (table_ != nullptr) {
        addTableRows();
    }
    ++pieceNumber_;
    dropPiece();
}

void LineOrigins::dropPiece() {
    open_ = Entry{};
    run_ = Entry{};
    buffer_.clear();
    spilled_ = 0;
    spillFailed_ = false;
    links_ = 0;
    known_.clear();
}

}  // namespace lark

namespace lark {

bool LineOrigins::writeTableTo(const std::string& path) {
    table_ = std::make_unique<LineFile>();
    tableFailed_ = false;
    pieceNumber_ = 0;
    if (!table_->open(path, LineFile::Mode::Truncate) ||
        !table_->writeLine("piece\tline\tfile\tsource line\tinserted from\trepetition")) {
        table_.reset();
        return false;
    }
    return true;
}

bool LineOrigins::finishTable() {
    if (table_ == nullptr) {
        return !tableFailed_;
    }
    const bool ok = table_->close() && !tableFailed_;
    table_.reset();
    return ok;
}

// A row for each compiled line: the piece and its line, the file and line that wrote it,
// the inserting links ("file:line", innermost first, ";" between them) and the
// repetition of the innermost repeated insert ("7", or "3:12" for the data line 12).
void LineOrigins::addTableRows() {
    std::vector<Entry> links;
    const std::string piece = std::to_string(pieceNumber_ + 1);
    forEach([&](const Entry& entry) {
        if (entry.count == 0) {
            links.push_back(entry);
            return;
        }
        const uint64_t lines = uint64_t{entry.count} * entry.periods;
        for (uint64_t k = 0; k < lines; ++k) {
            const uint32_t pieceLine = entry.first + static_cast<uint32_t>(k);
            const LineOrigin origin = originOf(entry, pieceLine, &links);
            std::string chain;
            std::string repetition;
            for (size_t i = 1; i < origin.size(); ++i) {
                chain +=
                    (i == 1 ? "" : ";") + origin[i].file + ":" + std::to_string(origin[i].line);
                if (repetition.empty() && origin[i].repetition != 0) {
                    repetition = std::to_string(origin[i].repetition);
                    if (origin[i].dataLine != 0) {
                        repetition += ":" + std::to_string(origin[i].dataLine);
                    }
                }
            }
            const std::string row = piece + '\t' + std::to_string(pieceLine) + '\t' +
                                    origin[0].fullPath + '\t' + std::to_string(origin[0].line) +
                                    '\t' + chain + '\t' + repetition;
            tableFailed_ = !table_->writeLine(row) || tableFailed_;
        }
    });
    tableFailed_ = tableFailed_ || spillFailed_;
}

}  // namespace lark
