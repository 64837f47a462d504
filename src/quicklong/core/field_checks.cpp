/*
 * Judges what was typed into the chainage, scale and interval fields; the checks read their text
 * through TypedLeadingNumber, so decimal comma and point count alike, and text without a leading
 * number counts as 0.
 */
#include "quicklong/core/field_checks.h"

#include <charconv>

#include "foundation/text.h"
#include "quicklong/core/lkd_document.h"

namespace lark {

namespace {

// to_chars writes a decimal point whatever the locale is.
std::string Fixed3(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr);
}

}  // namespace

double TypedLeadingNumber(std::string_view text) {
    std::string pointed(text);
    const size_t comma = pointed.find(',');
    // With a point present the comma is left alone: "12,5" reads as 12.5, "1.250,5" as 1.25.
    if (comma != std::string::npos && pointed.find('.') == std::string::npos) {
        pointed[comma] = '.';
    }
    return LeadingNumber(pointed);
}

std::string ChainageRangeText(double start, double end) {
    return Fixed3(start) + " - " + Fixed3(end);
}

bool ChainageAccepted(std::string_view text, double rangeStart, double rangeEnd) {
    if (text.empty()) {
        return true;
    }
    const double chainage = TypedLeadingNumber(text);
    return chainage >= rangeStart && chainage <= rangeEnd;
}

bool ScaleAccepted(std::string_view text) {
    return TypedLeadingNumber(text) > 0;
}

bool IntervalTooShort(std::string_view interval, std::string_view horizontalScale) {
    const double scale = TypedLeadingNumber(horizontalScale);
    // Also keeps zero out of the division below.
    if (!(scale > 0)) {
        return false;
    }
    // At scale 1000 an interval of 5 gives 0.005 and is too short; 20 gives 0.02 and is not.
    return TypedLeadingNumber(interval) / scale < 0.01;
}

}  // namespace lark
