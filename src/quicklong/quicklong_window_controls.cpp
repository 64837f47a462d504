// The frames of the long-section window and their controls, and the texts they show.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "quicklong/drawing_preview.h"
#include "quicklong/further_strings_grid.h"
#include "quicklong/mx_pickers.h"
#include "quicklong/quicklong_window.h"

namespace lark {

namespace {

// Builds an editable box whose entries are only suggestions. NoInsert keeps typed text out of the
// list, so any text may stand in the box without the list growing.
QComboBox* ComboWithEntries(const char* name, const QStringList& entries, const QString& initial,
                            QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(entries);
    // The text goes in after addItems, because filling an empty box makes its first entry current
    // and would overwrite a text set earlier.
    box->setEditText(initial);
    return box;
}

// The width is an upper limit in pixels, so the layout may still make the field narrower.
QLineEdit* Field(const QString& name, QWidget* parent, int width = 80) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaximumWidth(width);
    return field;
}

// The label starts without text. setTexts finds it by its object name and fills it, so the name
// needs an entry in the captions table there.
QLabel* Caption(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

// Makes a picker and enters it under its document key, so that value and setValue reach it. The
// kind follows from the name's prefix: "MXMref" gives a model picker, "MXSgeom" a string picker.
// setTexts tests the same prefix to choose the hint, so a new picker's name must keep to it.
MxPicker* QuickLongWindow::addPicker(const char* name, const std::string& key, QWidget* parent) {
    const bool model = QLatin1String(name).startsWith(QLatin1String("MXM"));
    auto* picker =
        new MxPicker(model ? MxPicker::Kind::Model : MxPicker::Kind::String, mx_, text_, parent);
    picker->setObjectName(QLatin1String(name));
    // The key must be new to the map; a repeated one would replace the earlier control, which
    // value and setValue could then no longer reach.
    controls_[key] = picker;
    return picker;
}

void QuickLongWindow::createControls() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(createReferenceFrame());
    left->addWidget(createGroundFrame());
    left->addWidget(createOthersFrame());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(createSheetFrame());
    right->addWidget(createScalesFrame());
    right->addWidget(createDetailFrame());
    right->addWidget(createDatumFrame());
    right->addWidget(createFormFrame());
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    // The fields scroll and share the height with the preview, so that the window fits a
    // small screen at any scale and the user gives either part the room it needs.
    auto* form = new QWidget;
    form->setLayout(columns);
    formArea_ = new QScrollArea;
    formArea_->setObjectName(QStringLiteral("formArea"));
    formArea_->setWidget(form);
    formArea_->setWidgetResizable(true);
    formArea_->setFrameShape(QFrame::NoFrame);
    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->setObjectName(QStringLiteral("formAndPreview"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(formArea_);
    preview_ = new DrawingPreview(splitter_);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setFitTexts(text_.text("QuickLongDrawing.fit"),
                          text_.text("QuickLongDrawing.fitTip"));
    preview_->setMinimumHeight(80);
    splitter_->addWidget(preview_);
    splitter_->setStretchFactor(1, 1);
    auto* all = new QVBoxLayout(central);
    all->addWidget(splitter_);
    setCentralWidget(central);
}

QGroupBox* QuickLongWindow::createReferenceFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame5"));
    auto* layout = new QGridLayout(frame);
    referenceModel_ = addPicker("MXMref", "Mref", frame);
    geometryString_ = addPicker("MXSgeom", "Geom", frame);
    startChainage_ = Field(QStringLiteral("txtXS"), frame);
    endChainage_ = Field(QStringLiteral("txtXE"), frame);
    controls_["XS"] = startChainage_;
    controls_["XE"] = endChainage_;
    layout->addWidget(referenceModel_, 0, 0, 1, 2);
    layout->addWidget(geometryString_, 0, 2, 1, 2);
    layout->addWidget(Caption("lblXS", frame), 1, 0);
    layout->addWidget(startChainage_, 1, 1);
    layout->addWidget(Caption("lblXE", frame), 1, 2);
    layout->addWidget(endChainage_, 1, 3);
    connect(referenceModel_, &MxPicker::nameChanged, this, &QuickLongWindow::referenceModelChanged);
    connect(geometryString_, &MxPicker::nameChanged, this, &QuickLongWindow::geometryChanged);
    connect(startChainage_, &QLineEdit::editingFinished, this, [this] { checkChainage(0); });
    connect(endChainage_, &QLineEdit::editingFinished, this, [this] { checkChainage(1); });
    return frame;
}

QGroupBox* QuickLongWindow::createGroundFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QGridLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < 3; ++i) {
        groundSources_[i] = new QRadioButton(frame);
        groundSources_[i]->setObjectName(QStringLiteral("optGR%1").arg(i));
        group->addButton(groundSources_[i], i);
        controls_["gr" + std::to_string(i + 1)] = groundSources_[i];
        layout->addWidget(groundSources_[i], i, 0);
        connect(groundSources_[i], &QRadioButton::toggled, this,
                &QuickLongWindow::groundSourceChanged);
    }
    groundString_ = addPicker("MXStrph", "Trph", frame);
    triangulationModel_ = addPicker("MXMtri", "Mtri", frame);
    triangleString_ = addPicker("MXStria", "Tria", frame);
    groundModel_ = addPicker("MXMgro", "Mgro", frame);
    layout->addWidget(groundString_, 3, 0);
    auto* triangulation = new QHBoxLayout;
    triangulation->addWidget(triangulationModel_);
    triangulation->addWidget(triangleString_);
    layout->addLayout(triangulation, 4, 0);
    layout->addWidget(groundModel_, 5, 0);
    connect(triangulationModel_, &MxPicker::nameChanged, this,
            &QuickLongWindow::triangulationModelChanged);
    return frame;
}

QGroupBox* QuickLongWindow::createSheetFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame6"));
    auto* layout = new QGridLayout(frame);
    drawingFile_ = Field(QStringLiteral("txtDPF"), frame, 160);
    controls_["DPF"] = drawingFile_;
    sheetHeight_ = ComboWithEntries(
        "cbxSW", {"A5 - 21.0cm", "A4 - 29.7cm", "A3 - 42.0cm", "A2 - 59.4cm", "A1 - 84.1cm"},
        "A4 - 29.7cm", frame);
    controls_["SW"] = sheetHeight_;
    layout->addWidget(Caption("lblDPF", frame), 0, 0);
    layout->addWidget(drawingFile_, 0, 1, 1, 4);
    layout->addWidget(Caption("lblSW", frame), 1, 0);
    layout->addWidget(sheetHeight_, 1, 1, 1, 4);
    layout->addWidget(Caption("lblMARG", frame), 2, 0);
    const char* keys[] = {"ML", "MB", "MR", "MT"};
    for (int i = 0; i < 4; ++i) {
        margins_[i] = Field(QStringLiteral("txtMARG%1").arg(i), frame, 40);
        controls_[keys[i]] = margins_[i];
        layout->addWidget(margins_[i], 2, i + 1);
    }
    return frame;
}

QGroupBox* QuickLongWindow::createScalesFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* layout = new QGridLayout(frame);
    scales_[0] = ComboWithEntries("cbxSCL0",
                                  {"    100", "    200", "    250", "    500", "  1000", "  2000",
                                   "  5000", "10000", "20000"},
                                  "  1000", frame);
    scales_[1] = ComboWithEntries(
        "cbxSCL1",
        {"      10", "      20", "      50", "    100", "    200", "    500", "  1000", "  2000"},
        "    100", frame);
    controls_["HS"] = scales_[0];
    controls_["VS"] = scales_[1];
    for (int i = 0; i < 2; ++i) {
        layout->addWidget(Caption(i == 0 ? "lblSCL0" : "lblSCL1", frame), i, 0);
        layout->addWidget(scales_[i], i, 1);
        connect(scales_[i]->lineEdit(), &QLineEdit::editingFinished, this,
                [this, i] { checkScale(i); });
    }
    return frame;
}

QGroupBox* QuickLongWindow::createDetailFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* layout = new QHBoxLayout(frame);
    detailInterval_ = ComboWithEntries(
        "cbxRP", {"      5", "    10", "    20", "    50", "  100", "  200", "  500", "1000"},
        "    20", frame);
    controls_["IN"] = detailInterval_;
    layout->addWidget(detailInterval_);
    auto* unit = Caption("lblRP", frame);
    layout->addWidget(unit);
    layout->addStretch();
    connect(detailInterval_->lineEdit(), &QLineEdit::editingFinished, this,
            &QuickLongWindow::checkInterval);
    return frame;
}

QGroupBox* QuickLongWindow::createDatumFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame7"));
    auto* layout = new QHBoxLayout(frame);
    datumAutomatic_ = new QCheckBox(frame);
    datumAutomatic_->setObjectName(QStringLiteral("chkBAS"));
    datumCaption_ = Caption("lblBAS", frame);
    datumLevel_ = Field(QStringLiteral("txtBAS"), frame);
    controls_["datumAuto"] = datumAutomatic_;
    controls_["datum"] = datumLevel_;
    layout->addWidget(datumAutomatic_);
    layout->addWidget(datumCaption_);
    layout->addWidget(datumLevel_);
    connect(datumAutomatic_, &QCheckBox::stateChanged, this, &QuickLongWindow::datumChanged);
    return frame;
}

QGroupBox* QuickLongWindow::createFormFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < 3; ++i) {
        drawingForms_[i] = new QRadioButton(frame);
        drawingForms_[i]->setObjectName(QStringLiteral("optTYP%1").arg(i));
        group->addButton(drawingForms_[i], i);
        controls_["typ" + std::to_string(i + 1)] = drawingForms_[i];
        layout->addWidget(drawingForms_[i]);
    }
    return frame;
}

QGroupBox* QuickLongWindow::createOthersFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame8"));
    auto* layout = new QGridLayout(frame);
    grid_ = new FurtherStringsGrid(text_, frame);
    addRowButton_ = new QPushButton(frame);
    addRowButton_->setObjectName(QStringLiteral("cmdIns"));
    deleteRowButton_ = new QPushButton(frame);
    deleteRowButton_->setObjectName(QStringLiteral("cmdDel"));
    colourBox_ = new QLineEdit(frame);
    colourBox_->setObjectName(QStringLiteral("txtColor"));
    colourBox_->setVisible(false);  // only the colour chooser writes into it
    layout->addWidget(grid_, 0, 0, 3, 1);
    layout->addWidget(addRowButton_, 0, 1);
    layout->addWidget(deleteRowButton_, 1, 1);
    layout->setRowStretch(2, 1);
    connect(addRowButton_, &QPushButton::clicked, grid_, &FurtherStringsGrid::insertDataRow);
    connect(deleteRowButton_, &QPushButton::clicked, grid_, &FurtherStringsGrid::deleteDataRow);
    connect(grid_, &FurtherStringsGrid::cellChosen, this, &QuickLongWindow::gridCellChosen);
    connect(colourBox_, &QLineEdit::textChanged, this, &QuickLongWindow::takeColour);
    return frame;
}

void QuickLongWindow::setTexts() {
    const auto set = [this](const char* name, const char* key) {
        QWidget* widget = findChild<QWidget*>(QLatin1String(name));
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            frame->setTitle(text_.text(key));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text_.text(key));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(text_.text(key));
        }
    };
    const std::pair<const char*, const char*> captions[] = {
        {"Frame5", "Caption5.fr5c"},  {"Frame1", "Caption5.fr1c"},  {"Frame6", "Caption5.fr6c"},
        {"Frame3", "Caption5.fr3c"},  {"Frame4", "Caption5.fr4c"},  {"Frame7", "Caption5.fr7c"},
        {"Frame2", "Caption5.fr2c"},  {"Frame8", "Caption5.fr8c"},  {"lblXS", "Caption5.cpxs"},
        {"lblXE", "Caption5.cpxe"},   {"cmdIns", "Caption5.bnew"},  {"cmdDel", "Caption5.bdel"},
        {"optGR0", "Caption5.opt1"},  {"optGR1", "Caption5.opt2"},  {"optGR2", "Caption5.opt3"},
        {"lblDPF", "Caption5.cdrf"},  {"lblSW", "Caption5.cshh"},   {"lblMARG", "Caption5.cmrg"},
        {"optTYP0", "Caption5.cp21"}, {"optTYP1", "Caption5.cp22"}, {"optTYP2", "Caption5.cp23"},
        {"lblSCL0", "Caption5.chor"}, {"lblSCL1", "Caption5.cver"}, {"chkBAS", "Caption5.caut"},
        {"lblBAS", "Caption5.cdat"},  {"lblRP", "Caption5.cRPu"},
    };
    for (const auto& [name, key] : captions) {
        set(name, key);
    }
    const std::pair<QWidget*, const char*> tips[] = {
        {referenceModel_, "Caption5.tt51"},  {geometryString_, "Caption5.tt52"},
        {startChainage_, "Caption5.tt53"},   {endChainage_, "Caption5.tt54"},
        {drawingFile_, "Caption5.tt61"},     {sheetHeight_, "Caption5.tt62"},
        {margins_[0], "Caption5.tt6l"},      {margins_[1], "Caption5.tt6b"},
        {margins_[2], "Caption5.tt6r"},      {margins_[3], "Caption5.tt6t"},
        {drawingForms_[0], "Caption5.tt21"}, {drawingForms_[1], "Caption5.tt22"},
        {drawingForms_[2], "Caption5.tt23"}, {scales_[0], "Caption5.ttli"},
        {scales_[1], "Caption5.ttli"},       {detailInterval_, "Caption5.ttli"},
    };
    for (const auto& [widget, key] : tips) {
        widget->setToolTip(text_.text(key));
    }
    const std::pair<MxPicker*, const char*> pickers[] = {
        {referenceModel_, "Caption5.cmod"}, {geometryString_, "Caption5.ctng"},
        {groundString_, "Caption5.fr1c"},   {triangulationModel_, "Caption5.cm3s"},
        {triangleString_, "Caption5.cs3s"}, {groundModel_, "Caption5.cmtr"},
    };
    for (const auto& [picker, key] : pickers) {
        picker->setCaption(text_.text(key));
        const bool model = picker->objectName().startsWith(QStringLiteral("MXM"));
        picker->setHints(text_.text(model ? "Caption5.cNINM" : "Caption5.cSN4"),
                         text_.text("Caption5.cMNINS"));
    }
    grid_->setHeaderTexts(text_.text("Caption5.fmts"), text_.text("Caption5.fmtl"),
                          text_.text("Caption5.fmtc"));
}

}  // namespace lark
