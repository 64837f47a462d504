#pragma once
// The chainage range of a document's geometry string, and the start and end chainages it
// refuses: the window empties them with their messages, the command line draws nothing.

#include <optional>
#include <string>
#include <vector>

#include "quicklong/core/lkd_document.h"

namespace lark {

class LanguageTexts;
class MxEngine;

struct ChainageRange {
    double start = 0;
    double end = 0;
};

// The chainages of the string's first and last points; nullopt when the model has no
// such string. The string is asked about once more at the end, so it is the one the
// shared query results describe afterwards.
std::optional<ChainageRange> ReadChainageRange(MxEngine& mx, const std::string& model,
                                               const std::string& geometry);

// The messages for the document's start and end chainages outside the range
// (Messages5.s1, s2 with the range as "0.000 - 400.000"); none when both are accepted.
std::vector<std::string> ChainageRangeRefusals(const LanguageTexts& texts,
                                               const LkdDocument& document,
                                               const ChainageRange& range);

}  // namespace lark
