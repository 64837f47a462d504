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
    const std::string key = frame.fullPath + '\n' + frame.displayName;
    const auto [place, added] = fileIds_.try_emplace(key, static_cast<uint32_t>(files_.size()));
    if (added) {
        files_.push_back(FileName{frame.displayName, frame.fullPath});
    }
    if (known.serial != frame.serial) {
        known = Known{frame.serial};
    }
    known.file = place->second;
    return known.file;
}

// The link of the open file at `depth` as the file that inserts the one below it, made
// once for each line and repetition it stands at.
uint32_t LineOrigins::linkOf(const SourceStack& sources, size_t depth) {
    const SourceFrame& frame = sources.frames[depth];
    const uint32_t file = fileOf(frame, depth);
    Known& known = known_[depth];
    if (known.link != kNone && known.line == frame.lineNumber &&
        known.insertLine == frame.insertLine && known.repetition == frame.repetition &&
        known.dataLine == frame.dataLine) {
        return known.link;
    }
    Entry link;
    link.id = nextId_++;
    link.parent = depth == 0 ? kNone : linkOf(sources, depth - 1);
    link.file = file;
    link.line = frame.insertLine != 0 ? frame.insertLine : frame.lineNumber;
    link.repetition = frame.repetition;
    link.dataLine = frame.dataLine;
    keep(link);
    known.link = link.id;
    known.line = frame.lineNumber;
    known.insertLine = frame.insertLine;
    known.repetition = frame.repetition;
    known.dataLine = frame.dataLine;
    return link.id;
}

void LineOrigins::startRecord(const SourceStack& sources, uint32_t pieceLine) {
    flushOpen();
    const size_t depth = sources.frames.size() - 1;
    if (known_.size() < sources.frames.size()) {
        known_.resize(sources.frames.size());
    }
    const SourceFrame& frame = sources.frames.back();
    Entry record;
    record.id = nextId_++;
    record.parent = depth == 0 ? kNone : linkOf(sources, depth - 1);
    record.file = fileOf(frame, depth);
    record.line = frame.lineNumber;
    record.first = pieceLine;
    record.count = 1;
    record.frameSerial = frame.serial;
    open_ = record;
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

void LineOrigins::flushOpen() {
    if (open_.count != 0) {
        keep(open_);
        open_ = Entry{};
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
}

std::optional<LineOrigins::Entry> LineOrigins::entryById(uint32_t id) {
    std::optional<Entry> found;
    forEach([&](const Entry& entry) {
        if (entry.id == id) {
            found = entry;
        }
    });
    return found;
}

LineOrigin LineOrigins::originOf(const Entry& record, uint32_t pieceLine) {
    LineOrigin origin;
    const auto add = [&](const Entry& entry, int line) {
        const FileName& name = files_[entry.file];
        origin.push_back(
            OriginLink{name.file, name.fullPath, line, entry.repetition, entry.dataLine});
    };
    add(record, record.line + static_cast<int>((pieceLine - record.first) * record.step));
    for (uint32_t parent = record.parent; parent != kNone;) {
        const std::optional<Entry> link = entryById(parent);
        if (!link) {
            break;
        }
        add(*link, link->line);
        parent = link->parent;
    }
    return origin;
}

std::optional<LineOrigin> LineOrigins::find(uint32_t pieceLine) {
    std::optional<Entry> found;
    forEach([&](const Entry& entry) {
        if (entry.count != 0 && entry.first <= pieceLine && pieceLine - entry.first < entry.count) {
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
                          originOf(*last, last->first + last->count - 1));
}

void LineOrigins::nextPiece() {
    if (table_ != nullptr) {
        addTableRows();
    }
    ++pieceNumber_;
    open_ = Entry{};
    buffer_.clear();
    spilled_ = 0;
    spillFailed_ = false;
    nextId_ = 0;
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
    std::unordered_map<uint32_t, Entry> links;
    const std::string piece = std::to_string(pieceNumber_ + 1);
    forEach([&](const Entry& entry) {
        if (entry.count == 0) {
            links.emplace(entry.id, entry);
            return;
        }
        std::string chain;
        std::string repetition;
        for (uint32_t parent = entry.parent; parent != kNone;) {
            const auto link = links.find(parent);
            if (link == links.end()) {
                break;
            }
            const Entry& above = link->second;
            chain += (chain.empty() ? "" : ";") + files_[above.file].file + ":" +
                     std::to_string(above.line);
            if (repetition.empty() && above.repetition != 0) {
                repetition = std::to_string(above.repetition);
                if (above.dataLine != 0) {
                    repetition += ":" + std::to_string(above.dataLine);
                }
            }
            parent = above.parent;
        }
        const std::string& file = files_[entry.file].fullPath;
        for (uint32_t k = 0; k < entry.count; ++k) {
            const std::string row = piece + '\t' + std::to_string(entry.first + k) + '\t' + file +
                                    '\t' + std::to_string(entry.line + k * entry.step) + '\t' +
                                    chain + '\t' + repetition;
            tableFailed_ = !table_->writeLine(row) || tableFailed_;
        }
    });
    tableFailed_ = tableFailed_ || spillFailed_;
}

}  // namespace lark
