/*
 * Builds the GENIO text of strings in memory and writes text to the session's listing file.
 * AppendToListing takes the path from CurrentListingPath and lets the session's listingStarted
 * flag choose between replacing and appending.
 */
#include "hosts/embedded_mx/mx_genio_listing.h"

#include <filesystem>
#include <fstream>

namespace lark {

std::string CurrentListingPath(const MxRunContext& context) {
    if (!context.session.listingPath.empty()) {
        return context.session.listingPath;
    }
    return (std::filesystem::path(context.projectFolder) / kMxDefaultListingName).string();
}

std::string AppendToListing(MxRunContext& context, std::string_view text) {
    const std::string path = CurrentListingPath(context);
    // Binary mode keeps the CR LF pairs as built, where text mode could add another CR.
    const auto mode =
        std::ios::binary | (context.session.listingStarted ? std::ios::app : std::ios::trunc);
    std::ofstream out(path, mode);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    // Closing first flushes the buffer, so a failed last write shows in this test. The flag below
    // is set only on success, so after a failed first write the next call still replaces the file.
    if (!out) {
        return "the listing file \"" + path + "\" cannot be written";
    }
    context.session.listingStarted = true;
    return "";
}

std::string ListingTitle(std::string_view modelName) {
    return "GENIO listing of model " + std::string(modelName) + "\r\n";
}

bool AppendStringListing(std::string& out, const MxString& string, const MxGenioFormat& format,
                         const MxGenioOrder& order, std::string& reason) {
    out += "080," + string.label;
    if (!string.partner.empty()) {
        out += "," + string.partner;
    }
    out += "\r\n";
    for (size_t i = 0; i < string.points.size(); ++i) {
        const size_t lineStart = out.size();
        if (!AppendPointLine(out, string.points[i], format, order, reason)) {
            reason =
                "point " + std::to_string(i + 1) + " of string " + string.label + ": " + reason;
            return false;
        }
        // The test runs on the written line, so values that round to 0.000, such as 0.0004, are
        // caught too.
        if (IsTerminatorLine(std::string_view(out).substr(lineStart))) {
            reason = "point " + std::to_string(i + 1) + " of string " + string.label +
                     " lies at 0,0, which a listing cannot tell from the end of the string";
            return false;
        }
    }
    AppendTerminatorLine(out, format);
    return true;
}

}  // namespace lark
