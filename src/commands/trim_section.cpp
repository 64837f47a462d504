#include "commands/trim_section.h"

#include "commands/command_steps.h"
#include "commands/trim_section_walk.h"
#include "compiler/call_context.h"
#include "compiler/command_table.h"
#include "compiler/compile_file.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "foundation/label_pattern.h"

namespace lark {

namespace {

constexpr const char* kWord = "trimsection";
constexpr const char* kListing = "tmptrimsect.txt";

TrimPointMatches MaskMatcher(CallContext context) {
    std::vector<std::string> masks;
    for (int i = 1; i <= 8; ++i) {
        std::string mask = TrimMask(Setting(context, "mask" + std::to_string(i)));
        if (MaskIsUsed(mask)) {
            masks.push_back(std::move(mask));
        }
    }
    return [masks](std::string_view label) {
        if (masks.empty()) {
            return true;
        }
        std::string upper(label);
        for (char& c : upper) {
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        for (const std::string& mask : masks) {
            if (MatchesLabelPattern(upper, mask)) {
                return true;
            }
        }
        return false;
    };
}

void TrimTheSections(CallContext context, const std::string& model) {
    const std::string inic = Setting(context, "inic");
    const TrimPointMatches matches = MaskMatcher(context);
    const std::optional<std::string> distText = context.valueOf("dist");
    const auto distance = static_cast<float>(distText ? TextToNumber(*distText) : 0);

    for (const std::string& line :
         {std::string("over,") + kListing + ",genio", "geni," + model,
          std::string("001,FORMAT (4F12.3,A4)"), std::string("003,ordr,4=1,1,2,3,4,5"),
          "019," + inic + ",4=1", std::string("019,4=-1"), std::string("081"), std::string("999"),
          std::string("over,,genio")}) {
        context.write(line);
    }
    context.runCompiledLines();
    if (context.stopped()) {
        return;
    }
    const auto listing = TakeListing(context, context.session().projectDir + kListing, kWord);
    if (!listing) {
        return;
    }
    context.note(context.text("Outputs.s3"));
    context.write("edit," + model);
    for (const TrimSection& section : ReadTrimSections(*listing)) {
        for (const std::string& edit : TrimSectionEdits(section, matches, distance)) {
            context.write(edit);
        }
    }
    context.write("999");
    context.note(context.text("Outputs.s4"));
}

void TrimSectionCommand(CallContext context, OpenSource&, const LineFields& fields) {
    TrimTheSections(context, fields[1]);
}

}  // namespace

void RegisterTrimSection(CommandTable& table) {
    // No mask matches until the template or the source sets it.
    constexpr const char* kNoMasks =
        "mask1=\"????\",mask2=\"????\",mask3=\"????\",mask4=\"????\","
        "mask5=\"????\",mask6=\"????\",mask7=\"????\",mask8=\"????\",";
    table.add(kWord, {TrimSectionCommand, kNoMasks, kWord});
}

}  // namespace lark
