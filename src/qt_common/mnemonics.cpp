#include "qt_common/mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <vector>

namespace lark {

namespace {

// The letter after a single "&" ("&&" is an ampersand shown), or a null character.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// The text with "&" before the first letter not in `taken`, word beginnings first; the
// text as it was when every letter is taken.
QString WithMnemonic(const QString& text, QSet<QChar>& taken) {
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            if (c.isLetterOrNumber() && (wordStart || !wordStartsOnly) &&
                !taken.contains(c.toLower())) {
                taken.insert(c.toLower());
                return text.left(i) + QLatin1Char('&') + text.mid(i);
            }
        }
    }
    return text;
}

// Gives mnemonics to the texts read and written through `text` and `setText`.
void Assign(int count, const std::function<QString(int)>& text,
            const std::function<void(int, const QString&)>& setText) {
    QSet<QChar> taken;
    for (int i = 0; i < count; ++i) {
        const QChar mnemonic = MnemonicOf(text(i));
        if (!mnemonic.isNull()) {
            taken.insert(mnemonic);
        }
    }
    for (int i = 0; i < count; ++i) {
        const QString current = text(i);
        if (MnemonicOf(current).isNull() && !current.isEmpty()) {
            setText(i, WithMnemonic(current, taken));
        }
    }
}

void AssignActions(const QList<QAction*>& all) {
    std::vector<QAction*> entries;
    for (QAction* action : all) {
        if (!action->isSeparator() && !action->text().isEmpty()) {
            entries.push_back(action);
        }
    }
    Assign(
        static_cast<int>(entries.size()), [&](int i) { return entries[size_t(i)]->text(); },
        [&](int i, const QString& text) { entries[size_t(i)]->setText(text); });
}

}  // namespace

void GiveMnemonics(QMenu* menu) {
    AssignActions(menu->actions());
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            GiveMnemonics(action->menu());
        }
    }
}

void GiveMnemonics(QMenuBar* bar) {
    AssignActions(bar->actions());
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr) {
            GiveMnemonics(action->menu());
        }
    }
}

void GiveButtonMnemonics(QWidget* window) {
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->window() == window && button->text().contains(QRegularExpression("\\w"))) {
            buttons.push_back(button);
        }
    }
    Assign(
        static_cast<int>(buttons.size()), [&](int i) { return buttons[size_t(i)]->text(); },
        [&](int i, const QString& text) { buttons[size_t(i)]->setText(text); });
}

}  // namespace lark
