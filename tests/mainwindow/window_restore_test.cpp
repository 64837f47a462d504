/*
 * Checks how stored window settings, kept as text, turn into a placement on a screen of fixed
 * size, and that saved settings restore to what was saved. The helpers hold the screen and the
 * design size constant, so a case differs from the next only in its stored strings. A value off
 * the screen is corrected, while one that cannot be read as a setting makes the window centred
 * instead.
 */
#include "mainwindow/model/window_restore.h"

#include <gtest/gtest.h>

#include "mainwindow/model/window_settings.h"
#include "support/test_support.h"

namespace lark {
namespace {

constexpr ScreenTwips kScreen{19200, 10800};
constexpr int kDesignWidth = 12000, kDesignHeight = 6600;

// The order is top, left, width, height, with top before left. The four column widths differ from
// one another so that a mix-up between columns would show in the results.
StoredPosition Stored(std::string top, std::string left, std::string width, std::string height) {
    return {"True", top, left, width, height, "2000", "2100", "2200", "2300"};
}

WindowPlacement Restore(const StoredPosition& position) {
    return RestoreWindow(position, kScreen, kDesignWidth, kDesignHeight);
}

TEST(RestoreWindow, NoPositionSectionCentresTheDesignSizeWithThePaneShown) {
    const WindowPlacement w = Restore(StoredPosition{});
    EXPECT_TRUE(w.centred);
    EXPECT_TRUE(w.shown);
    EXPECT_EQ(w.width, kDesignWidth);
    EXPECT_EQ(w.height, kDesignHeight);
    // Half the screen less half the window: 5400 - 3300 = 2100 for the top, and 9600 - 6000 = 3600
    // for the left.
    EXPECT_EQ(w.top, 10800 / 2 - kDesignHeight / 2);
    EXPECT_EQ(w.left, 19200 / 2 - kDesignWidth / 2);
    EXPECT_FALSE(w.dirWidth);
}

TEST(RestoreWindow, AStoredPlacementComesBackWithItsColumns) {
    const WindowPlacement w = Restore(Stored("300", "400", "10000", "6000"));
    EXPECT_FALSE(w.centred);
    EXPECT_EQ(w.top, 300);
    EXPECT_EQ(w.left, 400);
    EXPECT_EQ(w.width, 10000);
    EXPECT_EQ(w.height, 6000);
    EXPECT_EQ(w.dirWidth, 2000);
    EXPECT_EQ(w.runWidth, 2300);
}

// A window that sticks out is moved back by its own size: 15000 + 10000 passes 19200, so left
// becomes 19200 - 10000 = 9200, and top becomes 10800 - 3000 = 7800. A left edge wholly beyond the
// screen goes to 0 instead, and too great a width is cut to the screen.
TEST(RestoreWindow, APlacementOffTheScreenIsBroughtBack) {
    struct Case {
        const char *top, *left, *width, *height;
        int wantTop, wantLeft, wantWidth, wantHeight;
    } cases[] = {
        {"-200", "400", "10000", "6000", 0, 400, 10000, 6000},      // a negative top
        {"300", "30000", "10000", "6000", 300, 0, 10000, 6000},     // left beyond the screen
        {"300", "15000", "10000", "6000", 300, 9200, 10000, 6000},  // sticks out at the right
        {"300", "400", "25000", "6000", 300, 0, 19200, 6000},       // wider than the screen
        {"9000", "400", "10000", "3000", 7800, 400, 10000, 3000},   // sticks out at the bottom
    };
    for (const Case& c : cases) {
        const WindowPlacement w = Restore(Stored(c.top, c.left, c.width, c.height));
        EXPECT_FALSE(w.centred) << c.top << " " << c.left;
        EXPECT_EQ(w.top, c.wantTop);
        EXPECT_EQ(w.left, c.wantLeft);
        EXPECT_EQ(w.width, c.wantWidth);
        EXPECT_EQ(w.height, c.wantHeight);
    }
}

TEST(RestoreWindow, AnUnusableValueCentresTheWindowAtTheSizeItHasByThen) {
    // 40000 does not fit a sixteen-bit setting, so it counts as unreadable and the design size
    // stays. The 25000 of the test above does fit and is merely cut to the screen.
    StoredPosition outOfRange = Stored("300", "400", "40000", "6000");
    outOfRange.dir = "False";
    const WindowPlacement big = Restore(outOfRange);
    EXPECT_TRUE(big.centred);
    // The pane was stored as hidden, yet it is shown, because the restore gave up at the width.
    EXPECT_TRUE(big.shown);
    EXPECT_EQ(big.width, kDesignWidth);

    StoredPosition badRunWidth = Stored("300", "400", "10000", "6000");
    badRunWidth.runWidth = "wide";
    const WindowPlacement late = Restore(badRunWidth);
    EXPECT_TRUE(late.centred);
    EXPECT_EQ(late.width, 10000);  // the size was restored before the bad value
    // Centring uses the restored width and not the design width: 9600 - 5000 = 4600.
    EXPECT_EQ(late.left, 19200 / 2 - 10000 / 2);
    // Columns read before the bad one keep their stored widths; the bad one stays empty.
    EXPECT_EQ(late.subWidth, 2200);
    EXPECT_FALSE(late.runWidth);
}

TEST(RestoreWindow, AHiddenPaneKeepsItsWidthForReopening) {
    StoredPosition position = Stored("300", "400", "10000", "6000");
    position.dir = "False";
    const WindowPlacement w = Restore(position);
    EXPECT_FALSE(w.shown);
    EXPECT_EQ(w.dirWidth, 2000);
}

// Blanks around a number are accepted and trailing letters are not. The range ends at 32767, so
// 32768 is refused, and empty text gives no value rather than 0.
TEST(SettingInteger, ReadsSixteenBitNumbersOnly) {
    EXPECT_EQ(SettingInteger(" 120 "), 120);
    EXPECT_EQ(SettingInteger("-32768"), -32768);
    EXPECT_EQ(SettingInteger("2.5"), 2);  // to the nearest even
    EXPECT_EQ(SettingInteger("3.5"), 4);
    for (const char* bad : {"", "32768", "40000", "12px", "abc", "inf"}) {
        EXPECT_FALSE(SettingInteger(bad)) << bad;
    }
    EXPECT_EQ(SettingBoolean("true"), true);
    EXPECT_EQ(SettingBoolean("False"), false);
    EXPECT_FALSE(SettingBoolean("yes"));
}

TEST(SaveWindowSettings, WritesWhatTheRestoreReads) {
    test::TempDir dir;
    const std::string ini = dir.file("Larkspire.ini");
    test::WriteFile(ini, "[Language]\r\nlang=English\r\n");
    WindowState state;
    state.top = 300;
    state.left = 400;
    state.width = 10000;
    state.height = 6000;
    state.paneShown = false;
    state.dirWidth = 2000;
    state.inpWidth = 2100;
    state.subWidth = 2200;
    state.runWidth = 2300;
    // The file already exists with another section in it, so the position is saved into settings
    // that are in use.
    SaveWindowSettings(ini, state);
    const StoredPosition back = ReadStoredPosition(ini);
    EXPECT_EQ(back.dir, "False");
    EXPECT_EQ(back.top, "300");
    EXPECT_EQ(back.runWidth, "2300");
    const WindowPlacement w = Restore(back);
    // An unusable width or column would have centred the window, so this also speaks for saved
    // values that are not compared one by one.
    EXPECT_FALSE(w.centred);
    EXPECT_FALSE(w.shown);
    EXPECT_EQ(w.width, 10000);
}

}  // namespace
}  // namespace lark
