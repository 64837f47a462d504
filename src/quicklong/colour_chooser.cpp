/*
 * Builds a modal grid of colour buttons and writes the picked colour into a line edit. The
 * constructor makes the buttons once; choose then sets the target box and the marked button, and
 * blocks in exec until a click or a close. The click handler reaches the box through answerBox_,
 * which is set just for that time.
 */
#include "quicklong/colour_chooser.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "qt_common/qt_text.h"
#include "quicklong/core/mx_colours.h"

namespace lark {

MxColourChooser::MxColourChooser(const QtText& text, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("mxColourPicker"));
    setWindowTitle(text.text("Caption5.fmtc"));
    auto* layout = new QGridLayout(this);
    for (int number = 0; number < kMxColourCount; ++number) {
        const int64_t rgb = MxColourRgb(number);
        const QColor colour(RgbRed(rgb), RgbGreen(rgb), RgbBlue(rgb));
        auto* button = new QPushButton(QString::number(number), this);
        button->setObjectName(QStringLiteral("colour%1").arg(number));
        button->setCheckable(true);
        button->setFixedSize(40, 28);
        // White digits on dark colours, black on light ones, so the number stays readable.
        const QColor ink = colour.lightness() < 128 ? Qt::white : Qt::black;
        button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;}"
                                             "QPushButton:checked{border:3px solid #202020;}")
                                  .arg(colour.name(), ink.name()));
        connect(button, &QPushButton::clicked, this, [this, number] {
            if (answerBox_) {
                answerBox_->setText(QString::fromStdString(MxColourAnswer(number)));
            }
            accept();
        });
        // Rows of eight: number 10 lands in row 1, column 2.
        layout->addWidget(button, number / 8, number % 8);
    }
}

void MxColourChooser::choose(QLineEdit* answerBox, int colourNumber) {
    answerBox_ = answerBox;
    // Buttons keep their checked state between calls, so all are set again; a number outside the
    // table leaves none marked.
    for (auto* button : findChildren<QPushButton*>()) {
        button->setChecked(button->objectName() == QStringLiteral("colour%1").arg(colourNumber));
    }
    exec();
    answerBox_ = nullptr;
}

}  // namespace lark
