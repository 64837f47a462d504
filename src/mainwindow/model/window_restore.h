#pragma once
// Restoring the main window from section Position of Larkspire.ini: where it was, how
// large, whether the folder pane was shown and how wide the columns were. A value that
// is missing or unusable ends the restore where it stands: the window is then centred at
// the size it has by then and the folder pane is shown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

// The texts of section Position as they stand in the settings file.
struct StoredPosition {
    std::string dir, top, left, width, height;
    std::string dirWidth, inpWidth, subWidth, runWidth;
};

StoredPosition ReadStoredPosition(const std::string& settingsIniPath);

struct ScreenTwips {
    int width = 0;
    int height = 0;
};

struct WindowPlacement {
    int top = 0, left = 0, width = 0, height = 0;
    bool shown = true;  // the folder pane is to be visible
    bool centred = false;
    // The stored column widths, each present only when the restore got that far.
    std::optional<int> dirWidth, inpWidth, subWidth, runWidth;
};

// The placement of a window of `currentWidth` x `currentHeight` twips (its design size)
// on a screen of `screen` twips.
WindowPlacement RestoreWindow(const StoredPosition& stored, ScreenTwips screen, int currentWidth,
                              int currentHeight);

// A settings text read as a 16-bit integer: blanks around it allowed, a fraction rounded
// to the nearest even; nullopt for an empty text, no number or one out of range.
std::optional<int16_t> SettingInteger(std::string_view text);

// "True" or "False" in any case, or a number (true when not 0); nullopt otherwise.
std::optional<bool> SettingBoolean(std::string_view text);

}  // namespace lark
