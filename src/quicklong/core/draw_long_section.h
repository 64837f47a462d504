#pragma once
// The Draw command of the long-section window: checks the document against the MX
// project, prepares the strings the drawing needs (the master string, and a ground string
// cut for the drawing), writes tmpQuickLong.lkf and has it compiled and run like a
// run-list entry. The temporary ground string is deleted again whatever the run did.

#include <functional>
#include <optional>
#include <string>

#include "quicklong/core/lkd_document.h"
#include "quicklong/core/long_section_values.h"

namespace lark {

class LanguageTexts;
class MxEngine;

struct LongSectionDrawSetup {
    MxEngine& mx;
    const LanguageTexts& texts;
    std::string programDir;  // holds the macro module; no trailing separator
    std::string projectDir;  // receives tmpQuickLong.lkf; with its trailing separator
    // Compiles and runs the entry as the run list does: nullopt when it went through,
    // else the run message.
    std::function<std::optional<std::string>(const std::string& entry)> run;
    // The status panel of the main window.
    std::function<void(const std::string& text)> setStatus;
};

struct LongSectionDrawResult {
    enum class Outcome { Refused, Stopped, Drawn };
    Outcome outcome = Outcome::Refused;
    // Refused: the message and the key of the control to focus ("" for none).
    // Stopped: the run message, shown under the title Messages5.s13.
    std::string message;
    std::string focusKey;
    std::string drawingName;  // the drawing the run made (Drawn and Stopped)
};

// The paths Draw uses.
std::string LongSectionSourcePath(const std::string& projectDir);
std::string LongSectionModulePath(const std::string& programDir, const LanguageTexts& texts);

LongSectionDrawResult DrawLongSection(const LongSectionDrawSetup& setup,
                                      const LkdDocument& document);

}  // namespace lark
