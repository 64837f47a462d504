#include "hosts/embedded_mx/mx_genio_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_option_fields.h"

namespace lark {

namespace {

// Dimension 5 is numbers[0] and 20 is numbers[15]. The dimension is not checked here, so it must
// come from an order that holds only 1 to 20.
double& NumericDimension(MxPoint& point, int dimension) {
    switch (dimension) {
        case 1:
            return point.x;
        case 2:
            return point.y;
        case 3:
            return point.z;
        case 4:
            return point.chainage;
        default:
            return point.numbers[dimension - 5];
    }
}

double NumericDimension(const MxPoint& point, int dimension) {
    return NumericDimension(const_cast<MxPoint&>(point), dimension);
}

std::vector<int> NaturalOrder(int count) {
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) {
        order[i] = i + 1;
    }
    return order;
}

// Appends the value as f12.3 does (right-aligned in 12 characters, three decimals); a
// value that rounds to zero is written 0.000, never -0.000. False when it does not fit.
bool AppendNumber(std::string& out, double value) {
    char digits[64];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3);
    std::string_view text(digits, error == std::errc() ? end - digits : 0);
    // A value too long for the buffer, such as 1e300, arrives here as an empty view. Infinity and
    // NaN need their own test, because their short spellings would pass the width test. The
    // largest number that fits is 99999999.999, and a minus sign costs one digit.
    if (text.empty() || !std::isfinite(value) || text.size() > kMxNumberWidth) {
        return false;
    }
    // -0.0004 is rounded to -0.000, has no digit from 1 to 9 and so loses its sign.
    if (text.front() == '-' && text.find_first_of("123456789") == std::string_view::npos) {
        text.remove_prefix(1);
    }
    out.append(kMxNumberWidth - text.size(), ' ');
    out.append(text);
    return true;
}

// One group "Nf12.3" or "Ma4": adds its columns, or gives the reason.
std::string AddGroup(std::string_view group, MxGenioFormat& format) {
    const std::string text = ToLower(Trim(group));
    size_t i = 0;
    int count = 0;
    // The bound keeps the count from overflowing: 12345f12.3 stops at 1234 and leaves 5f12.3,
    // which is then refused as an unknown kind.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && count < 1000) {
        count = count * 10 + (text[i] - '0');
        ++i;
    }
    if (i == 0) {
        count = 1;
    }
    const std::string_view kind = std::string_view(text).substr(i);
    if (count == 0 || (kind != "f12.3" && kind != "a4")) {
        return "the format group \"" + Trim(group) + "\" is not Nf12.3 or Ma4";
    }
    format.numericColumns.insert(format.numericColumns.end(), count, kind == "f12.3");
    return "";
}

// Passes over blanks and then `word` (any case); false when `word` does not follow.
bool SkipWord(std::string_view& text, std::string_view word) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') {
        ++start;
    }
    if (!StartsWithNoCase(text.substr(start), word)) {
        // The view is left as it was, blanks included, so a caller can try an optional word and go
        // on.
        return false;
    }
    text.remove_prefix(start + word.size());
    return true;
}

}  // namespace

size_t MxGenioFormat::numericCount() const {
    return static_cast<size_t>(std::count(numericColumns.begin(), numericColumns.end(), true));
}

size_t MxGenioFormat::textCount() const {
    return numericColumns.size() - numericCount();
}

MxGenioFormat DefaultGenioFormat() {
    MxGenioFormat format;
    format.numericColumns.assign(8, true);
    format.numericColumns.insert(format.numericColumns.end(), 4, false);
    return format;
}

std::optional<MxGenioFormat> ParseGenioFormat(std::string_view line, std::string& reason) {
    const std::string trimmed = Trim(line);
    std::string_view rest = trimmed;
    if (!SkipWord(rest, "001")) {
        reason = "a format line begins with 001";
        return std::nullopt;
    }
    SkipWord(rest, ",");
    const std::string body = Trim(rest);
    if (!StartsWithNoCase(body, "format")) {
        reason = "the format line has no \"format\"";
        return std::nullopt;
    }
    const std::string groups = Trim(std::string_view(body).substr(6));
    // The size test comes first because front and back need a non-empty string. Empty brackets
    // pass here but give one empty group, which AddGroup refuses.
    if (groups.size() < 2 || groups.front() != '(' || groups.back() != ')') {
        reason = "the format is not written in brackets";
        return std::nullopt;
    }
    MxGenioFormat format;
    format.numericColumns.clear();
    format.text = groups.substr(1, groups.size() - 2);
    size_t start = 0;
    // For 8f12.3,4a4 the first comma is at 6, so the second group starts at 7. A trailing comma
    // yields an empty group and fails the format. The group views stay valid because AddGroup
    // changes only the column flags.
    while (true) {
        const size_t comma = format.text.find(',', start);
        const std::string_view group =
            std::string_view(format.text)
                .substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (std::string failure = AddGroup(group, format); !failure.empty()) {
            reason = failure;
            return std::nullopt;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (format.numericColumns.size() < 2 || !format.numericColumns[0] ||
        !format.numericColumns[1]) {
        reason = "the format must begin with two numeric columns";
        return std::nullopt;
    }
    // Each column takes the next entry of an order, so more columns than entries would read past
    // its end when a line is written or read.
    if (format.numericCount() > kMxNumericDimensions || format.textCount() > kMxTextDimensions) {
        reason = "the format has more columns than a point has values (" +
                 std::to_string(kMxNumericDimensions) + " numbers, " +
                 std::to_string(kMxTextDimensions) + " texts)";
        return std::nullopt;
    }
    return format;
}

MxGenioOrder DefaultGenioOrder() {
    return {NaturalOrder(kMxNumericDimensions), NaturalOrder(kMxTextDimensions)};
}

// With 3, 1 listed and a count of 4 the order becomes 3, 1, 2, 4. The result is built aside, so on
// a failure the order keeps its former content; on success it holds each number from 1 to count
// exactly once.
std::string Reorder(std::vector<int>& order, const std::vector<long>& listed, int count) {
    std::vector<int> result;
    std::vector<bool> taken(count + 1, false);
    for (long dimension : listed) {
        if (dimension < 1 || dimension > count) {
            return "there is no dimension " + std::to_string(dimension) + " (1 to " +
                   std::to_string(count) + ")";
        }
        if (taken[dimension]) {
            return "dimension " + std::to_string(dimension) + " is listed twice";
        }
        taken[dimension] = true;
        result.push_back(static_cast<int>(dimension));
    }
    for (int dimension = 1; dimension <= count; ++dimension) {
        if (!taken[dimension]) {
            result.push_back(dimension);
        }
    }
    order = std::move(result);
    return "";
}

// On false, out keeps the columns already appended, so the caller has to discard them.
bool AppendPointLine(std::string& out, const MxPoint& point, const MxGenioFormat& format,
                     const MxGenioOrder& order, std::string& reason) {
    size_t numeric = 0;
    size_t text = 0;
    for (const bool isNumeric : format.numericColumns) {
        if (isNumeric) {
            const double value = NumericDimension(point, order.numeric[numeric++]);
            if (!AppendNumber(out, value)) {
                reason = "the value " + ShowNumber(value) + " does not fit in f12.3";
                return false;
            }
        } else {
            const std::string& value = point.texts[order.text[text++] - 1];
            if (value.size() > kMxTextWidth) {
                reason = "the text \"" + value + "\" does not fit in a4";
                return false;
            }
            out += value;
            out.append(kMxTextWidth - value.size(), ' ');
        }
    }
    if (point.discontinuous) {
        out += " D";
    }
    out += "\r\n";
    return true;
}

// The format must begin with two numeric columns, as ParseGenioFormat demands; only then does the
// line start with the 24 characters that IsTerminatorLine looks for.
void AppendTerminatorLine(std::string& out, const MxGenioFormat& format) {
    for (const bool isNumeric : format.numericColumns) {
        out += isNumeric ? "       0.000" : "    ";
    }
    out += "\r\n";
}

// The point is cleared first, but written only grows, so one MxWrittenDims can gather the
// dimensions of successive lines. On false the point holds the columns read so far.
bool ParsePointLine(std::string_view line, const MxGenioFormat& format, const MxGenioOrder& order,
                    MxPoint& point, MxWrittenDims& written, std::string& reason) {
    // As `point = MxPoint{}`, without building a point of sixteen texts to move in.
    point.x = point.y = point.z = point.chainage = 0;
    point.numbers.fill(0);
    for (std::string& text : point.texts) {
        text.clear();
    }
    point.discontinuous = false;
    size_t position = 0;
    size_t numeric = 0;
    size_t text = 0;
    for (const bool isNumeric : format.numericColumns) {
        const size_t width = isNumeric ? kMxNumberWidth : kMxTextWidth;
        // A line may end early: substr cuts a partial column short, and the test avoids its
        // exception for a start past the end. Missing columns then count as blank.
        const std::string_view column =
            position < line.size() ? line.substr(position, width) : std::string_view();
        position += width;
        if (isNumeric) {
            // The counter moves on before the blank test, so an empty column still uses up its
            // dimension.
            const int dimension = order.numeric[numeric++];
            const std::string_view value = TrimmedView(column);
            if (value.empty()) {
                continue;  // a blank column is zero
            }
            const auto number = ParseMxNumber(value);
            if (!number) {
                reason = "column " + std::to_string(numeric + text) + " \"" + std::string(value) +
                         "\" is not a number";
                return false;
            }
            NumericDimension(point, dimension) = *number;
            // Dimensions 1 to 4 count as 0 and dimension 7 as 3. The clamp is done on int because
            // a negative difference cast to size_t would become huge.
            written.numbers =
                std::max(written.numbers, static_cast<size_t>(std::max(dimension - 4, 0)));
        } else {
            const int dimension = order.text[text++];
            std::string_view value = column;
            // Only trailing blanks are padding; leading blanks belong to the text, so " AB " is
            // stored as " AB".
            while (!value.empty() && value.back() == ' ') {
                value.remove_suffix(1);
            }
            if (!value.empty()) {
                point.texts[dimension - 1] = value;
                written.texts = std::max(written.texts, static_cast<size_t>(dimension));
            }
        }
    }
    const std::string_view rest =
        position < line.size() ? TrimmedView(line.substr(position)) : std::string_view();
    if (rest == "D" || rest == "d") {
        point.discontinuous = true;
    } else if (!rest.empty()) {
        reason =
            "\"" + std::string(rest) + "\" after the columns of the format (" + format.text + ")";
        return false;
    }
    return true;
}

// Only the first 24 characters count, so a point line whose first two columns are zero matches as
// well, whatever follows them. A shorter line does not match.
bool IsTerminatorLine(std::string_view line) {
    return line.substr(0, kMxTerminator.size()) == kMxTerminator;
}

}  // namespace lark
