#pragma once
// The two save toggles of the status bar ("saveone" and "savesep"): a panel is on when
// its bevel is 1 (pressed) and off when it is 2 (raised).

#include <string>

namespace lark {

class LanguageTexts;

constexpr int kBevelPressed = 1;
constexpr int kBevelRaised = 2;

// A click: pressed becomes raised and raised becomes pressed.
inline int ToggledBevel(int bevel) {
    return 3 - bevel;
}

// The bevel stored in Position.SaveSingleFile or SaveSeparateFiles; `current` when the
// text is empty or is neither 1 nor 2.
int StoredBevel(const std::string& text, int current);

// How a save panel shows its state.
struct PanelLook {
    std::string tooltip;     // StatusBar1.<key>, with " " and the panel's tag when on
    std::string pictureKey;  // <key> when on, <key>bw when off
    bool checked = false;    // the check mark of the matching File menu item
};

PanelLook ShowPanelState(const std::string& key, int bevel, const LanguageTexts& texts);

}  // namespace lark
