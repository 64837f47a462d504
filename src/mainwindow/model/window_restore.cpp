/*
 * Reads the stored texts, converts them strictly and fits the resulting window onto the screen.
 * RestoreInto fills the placement step by step and throws at the first unusable text, and
 * RestoreWindow catches that and centres the window with whatever size was already set. The order
 * of the reads therefore decides what survives a bad value. SettingInteger and SettingBoolean
 * report failure through nullopt and do not throw it.
 */
#include "mainwindow/model/window_restore.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/ini_file.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The restore stops at the first value it cannot use.
struct Unusable {};

int Integer(const std::string& text) {
    const auto value = SettingInteger(text);
    if (!value) {
        throw Unusable{};
    }
    return *value;
}

int Size(const std::string& text) {
    const int value = Integer(text);
    if (value < 0) {
        throw Unusable{};  // a window or list cannot be narrower than nothing
    }
    return value;
}

// Writes straight into `w`, so fields set before a throw keep their values.
void RestoreInto(WindowPlacement& w, const StoredPosition& stored, ScreenTwips screen) {
    const auto shown = SettingBoolean(stored.dir);
    if (!shown) {
        throw Unusable{};
    }
    w.shown = *shown;
    const int top = Integer(stored.top);
    const int left = Integer(stored.left);
    // A position off the screen goes to 0 and does not end the restore.
    w.top = (top < 0 || top > screen.height) ? 0 : top;
    w.left = (left < 0 || left > screen.width) ? 0 : left;
    int width = Size(stored.width);
    // Both sizes are read before either is stored in `w`, so a bad height also leaves the width as
    // it was.
    int height = Size(stored.height);
    width = std::min(width, screen.width);
    height = std::min(height, screen.height);
    // The sizes are already limited to the screen, so this cannot make top negative. The same
    // holds for left: on a screen 15360 wide, left 12000 with width 6000 becomes 9360.
    if (w.top + height > screen.height) {
        w.top = screen.height - height;
    }
    if (w.left + width > screen.width) {
        w.left = screen.width - width;
    }
    w.width = width;
    w.height = height;
    w.dirWidth = Size(stored.dirWidth);
    w.inpWidth = Size(stored.inpWidth);
    w.subWidth = Size(stored.subWidth);
    w.runWidth = Size(stored.runWidth);
}

}  // namespace

StoredPosition ReadStoredPosition(const std::string& ini) {
    // The keys must follow the member order of StoredPosition. All members are strings, so a
    // swapped pair would still compile.
    auto read = [&ini](const char* key) { return ReadIniString("Position", key, ini); };
    return {read("Dir"),      read("Top"),      read("Left"),     read("Width"),   read("Height"),
            read("dirWidth"), read("inpWidth"), read("subWidth"), read("runWidth")};
}

WindowPlacement RestoreWindow(const StoredPosition& stored, ScreenTwips screen, int currentWidth,
                              int currentHeight) {
    WindowPlacement w;
    w.width = currentWidth;
    w.height = currentHeight;
    try {
        RestoreInto(w, stored, screen);
    } catch (const Unusable&) {
        w.centred = true;
        w.shown = true;
        // Uses the size `w` has by now: the stored one if only a column width failed, otherwise
        // the current one.
        w.top = screen.height / 2 - w.height / 2;
        w.left = screen.width / 2 - w.width / 2;
    }
    return w;
}

std::optional<int16_t> SettingInteger(std::string_view text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    // from_chars does not accept a leading plus sign.
    if (*first == '+') {
        ++first;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up, so "12px" is refused. from_chars also accepts "inf" and
    // "nan", which the last test rejects.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(value);  // the default rounding: to the nearest even
    // The range is tested after rounding: 32767.5 becomes 32768 and is refused, while 2.5 becomes
    // 2 and 3.5 becomes 4.
    if (rounded < -32768 || rounded > 32767) {
        return std::nullopt;
    }
    return static_cast<int16_t>(rounded);
}

std::optional<bool> SettingBoolean(std::string_view text) {
    const std::string trimmed = Trim(text);
    if (EqualsNoCase(trimmed, "True")) {
        return true;
    }
    if (EqualsNoCase(trimmed, "False")) {
        return false;
    }
    // Rounding comes before the test for zero, so "0.4" is false and "-1" is true.
    if (const auto number = SettingInteger(trimmed)) {
        return *number != 0;
    }
    return std::nullopt;
}

}  // namespace lark
