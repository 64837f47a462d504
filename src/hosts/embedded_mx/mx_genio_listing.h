#pragma once
// GENIO listings: the files that "081" lines write and that readers take apart by column.
//
// A listing is a title line beginning with "GENIO", then for every string listed its
// header line "080,LABL" or "080,LABL,PART" (the label at characters 5 to 8, the partner
// at 10 to 13), one point line per point in the block's format and the terminator line
// (see mx_genio_format.h), and at the end of the block a line "999". So the content of a
// listing, run as input after a line "geni,MODEL", stores the same strings in MODEL.
//
// Listings go to the file of the last "over,PATH,genio" line of the session, or to the
// default listing file in the project folder. The first listing written to a file since it
// was chosen, or since the input run began, replaces the file; later ones are appended.

#include <string>
#include <string_view>

#include "hosts/embedded_mx/mx_command.h"
#include "hosts/embedded_mx/mx_genio_format.h"

namespace lark {

constexpr const char* kMxDefaultListingName = "genio.lis";

// The file that listings go to now.
std::string CurrentListingPath(const MxRunContext& context);

// Appends to the current listing; "" on success, otherwise the reason.
std::string AppendToListing(MxRunContext& context, std::string_view text);

// The title line, CR LF included.
std::string ListingTitle(std::string_view modelName);

// Appends the header, point lines and terminator of one string; false with the reason
// when a value does not fit in the format.
bool AppendStringListing(std::string& out, const MxString& string, const MxGenioFormat& format,
                         const MxGenioOrder& order, std::string& reason);

}  // namespace lark
