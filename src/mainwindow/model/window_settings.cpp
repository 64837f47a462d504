#include "mainwindow/model/window_settings.h"

#include "foundation/ini_file.h"

namespace lark {

namespace {

const char* PaneShownText(bool shown) {
    return shown ? "True" : "False";
}

}  // namespace

// One replacement of the file for the whole state: a program killed while it saves leaves
// the old settings or the new ones, never a mixture or an empty file.
void SaveWindowSettings(const std::string& ini, const WindowState& s) {
    const auto number = [](int value) { return std::to_string(value); };
    WriteIniStrings("Position",
                    {{"Top", number(s.top)},
                     {"Left", number(s.left)},
                     {"Width", number(s.width)},
                     {"Height", number(s.height)},
                     {"Dir", PaneShownText(s.paneShown)},
                     {"dirWidth", number(s.dirWidth)},
                     {"inpWidth", number(s.inpWidth)},
                     {"subWidth", number(s.subWidth)},
                     {"runWidth", number(s.runWidth)},
                     {"SaveSingleFile", number(s.saveOneBevel)},
                     {"SaveSeparateFiles", number(s.saveSepBevel)},
                     {"LastFile", s.lastFile}},
                    ini);
}

void SavePaneShown(const std::string& ini, bool shown) {
    WriteIniString("Position", "Dir", PaneShownText(shown), ini);
}

}  // namespace lark
