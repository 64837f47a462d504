#pragma once
// The label move's rewriting of a GENIO listing: the lines that copy the listed strings
// into the target model with their labels permuted.

#include <string>
#include <string_view>
#include <vector>

#include "commands/label_order.h"

namespace lark {

// A note of a listing: three blanks and no number in either of the first two
// 12-character fields. A point line whose x is below 100000 begins with blanks too, and so
// does the terminator; those are not notes.
bool IsListingNoteLine(std::string_view line);

// A string header "080,AAAA[,BBBB...]" with its label (characters 5 to 8) permuted, and its
// partner (characters 10 to 13) as well when the label begins with G or M and the two
// agree in their last three characters. Any other line is returned as it is.
std::string PermuteHeaderLine(std::string_view line, const LabelOrder& order);

struct LabelMoveLines {
    std::vector<std::string> lines;      // what goes into the target model's GENIO block
    std::vector<std::string> newLabels;  // the label of each copied string, in order
};

// The listing without its first line (the listing's title), its notes and lines beginning
// with "GENIO", with every string header permuted.
LabelMoveLines RewriteLabelMoveListing(const std::vector<std::string>& listing,
                                       const LabelOrder& order);

// The first of the new labels that comes twice; "" when each is different.
std::string RepeatedLabel(const std::vector<std::string>& labels);

}  // namespace lark
