#pragma once
// Writing the window state back into section Position of Larkspire.ini.

#include <string>

namespace lark {

struct WindowState {
    int top = 0, left = 0, width = 0, height = 0;  // twips
    bool paneShown = true;
    int dirWidth = 0;  // the folder list's width when shown, the width it reopens at when not
    int inpWidth = 0, subWidth = 0, runWidth = 0;
    int saveOneBevel = 2, saveSepBevel = 2;  // 1 pressed (on), 2 raised (off)
    std::string lastFile;                    // the folder, then "/" and the selected input
};

void SaveWindowSettings(const std::string& settingsIniPath, const WindowState& state);

// Position.Dir alone, as the folder-pane toggle writes it.
void SavePaneShown(const std::string& settingsIniPath, bool shown);

}  // namespace lark
