/*
 * Builds a dialog with one toolbar button per line type and keeps the type clicked in a variable
 * of the process, read through a static getter. The value outlives the dialog, so only the
 * dialog's result tells a new choice from a cancelled one.
 */
#include "quicklong/line_type_picker.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include "quicklong/line_type_images.h"

namespace lark {

namespace {

int chosen = 0;  // lives for the whole process, as the grid expects

}  // namespace

LineTypePicker::LineTypePicker(const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLT"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("tbLT"));
    toolbar->setIconSize(QSize(48, 12));
    for (int t = 1; t <= kLineTypeCount; ++t) {
        QAction* button = toolbar->addAction(QIcon(LineTypePicture(t)), QString::number(t));
        button->setObjectName(QStringLiteral("lineType%1").arg(t));
        connect(button, &QAction::triggered, this, [this, t] { choose(t); });
    }
    layout->addWidget(toolbar);
}

int LineTypePicker::chosenLineType() {
    return chosen;
}

void LineTypePicker::choose(int lineType) {
    // Stored before accept(), so that handlers of the accepted signal already read the new type.
    chosen = lineType;
    accept();
}

}  // namespace lark
