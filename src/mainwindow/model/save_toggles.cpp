/*
 * Turns a stored setting into a bevel, and a bevel into the tooltip, picture and check mark that
 * show it.
 */
#include "mainwindow/model/save_toggles.h"

#include "foundation/language.h"
#include "foundation/text.h"

namespace lark {

int StoredBevel(const std::string& text, int current) {
    const std::string value = Trim(text);
    if (value == "1") {
        return kBevelPressed;
    }
    if (value == "2") {
        return kBevelRaised;
    }
    // Text that is not usable leaves the bevel alone, so a valid `current` stays within the 1 and
    // 2 that ToggledBevel can swap.
    return current;
}

PanelLook ShowPanelState(const std::string& key, int bevel, const LanguageTexts& texts) {
    const bool on = bevel == kBevelPressed;
    PanelLook look;
    look.tooltip = texts.text("StatusBar1." + key);
    if (on) {
        look.tooltip += " " + texts.text("StatusBar1.saveact");
    }
    look.pictureKey = on ? key : key + "bw";
    look.checked = on;
    return look;
}

}  // namespace lark
