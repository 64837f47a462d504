#pragma once
// Mnemonics (the underlined letter that Alt and the letter choose) for every entry of a
// menu and every push button of a window. A text of the language file that has one keeps
// it; one that has none gets the first letter no other entry of its menu (or button of
// its window) has taken, the beginnings of words first. So every entry can be reached by
// keyboard in any language file, and no two share a letter.

class QMenu;
class QMenuBar;
class QWidget;

namespace lark {

// The bar's menus among themselves, then the entries of each menu and its submenus.
void GiveMnemonics(QMenuBar* bar);
void GiveMnemonics(QMenu* menu);
// The push buttons of the window that show a text with a letter in it.
void GiveButtonMnemonics(QWidget* window);

}  // namespace lark
