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

// Builds the frames in two columns with the preview below. The frames are created as children of
// the window and pass to the central widget once their layouts are joined to its own. The frame
// methods also set the member pointers that setTexts uses, so this has to run before setTexts.
void QuickLongWindow::createControls() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(createReferenceFrame());
    left->addWidget(createGroundFrame());
    left->addWidget(createOthersFrame());
    // The stretch takes the spare height, so the frames stay together at the top when the other
    // column is taller.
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
    auto* all = new QVBoxLayout(central);
    all->addLayout(columns);
    preview_ = new DrawingPreview(central);
    preview_->setObjectName(QStringLiteral("preview"));
    // The preview has stretch factor 1 and the columns have 0, so extra window height goes to the
    // drawing.
    all->addWidget(preview_, 1);
    setCentralWidget(central);
}

QGroupBox* QuickLongWindow::createReferenceFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame5"));
    auto* layout = new QGridLayout(frame);
    mxmRef_ = addPicker("MXMref", "Mref", frame);
    mxsGeom_ = addPicker("MXSgeom", "Geom", frame);
    txtXS_ = Field(QStringLiteral("txtXS"), frame);
    txtXE_ = Field(QStringLiteral("txtXE"), frame);
    controls_["XS"] = txtXS_;
    controls_["XE"] = txtXE_;
    layout->addWidget(mxmRef_, 0, 0, 1, 2);
    layout->addWidget(mxsGeom_, 0, 2, 1, 2);
    layout->addWidget(Caption("lblXS", frame), 1, 0);
    layout->addWidget(txtXS_, 1, 1);
    layout->addWidget(Caption("lblXE", frame), 1, 2);
    layout->addWidget(txtXE_, 1, 3);
    connect(mxmRef_, &MxPicker::nameChanged, this, &QuickLongWindow::refModelChanged);
    connect(mxsGeom_, &MxPicker::nameChanged, this, &QuickLongWindow::geometryChanged);
    // editingFinished comes on Return or when the field loses focus, not on each key and not from
    // setText. So setValue can fill the field from a file without starting the check. The number
    // tells checkChainage which field to look at: 0 for XS, 1 for XE.
    connect(txtXS_, &QLineEdit::editingFinished, this, [this] { checkChainage(0); });
    connect(txtXE_, &QLineEdit::editingFinished, this, [this] { checkChainage(1); });
    return frame;
}

QGroupBox* QuickLongWindow::createGroundFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QGridLayout(frame);
    // The group lets only one of the three options be on. setValue also needs it, as it calls
    // option->group() to switch an option off.
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < 3; ++i) {
        optGR_[i] = new QRadioButton(frame);
        optGR_[i]->setObjectName(QStringLiteral("optGR%1").arg(i));
        group->addButton(optGR_[i], i);
        // Object names count from 0 and document keys from 1, so optGR0 is stored under "gr1" and
        // optGR2 under "gr3".
        controls_["gr" + std::to_string(i + 1)] = optGR_[i];
        layout->addWidget(optGR_[i], i, 0);
        // toggled comes from the option going off as well as from the one going on, so moving the
        // choice from one option to another calls groundSourceChanged twice.
        connect(optGR_[i], &QRadioButton::toggled, this, &QuickLongWindow::groundSourceChanged);
    }
    mxsTrph_ = addPicker("MXStrph", "Trph", frame);
    mxmTri_ = addPicker("MXMtri", "Mtri", frame);
    mxsTria_ = addPicker("MXStria", "Tria", frame);
    mxmGro_ = addPicker("MXMgro", "Mgro", frame);
    layout->addWidget(mxsTrph_, 3, 0);
    // The two triangulation pickers share grid row 4 through a layout of their own, so the grid
    // itself keeps a single column.
    auto* triangulation = new QHBoxLayout;
    triangulation->addWidget(mxmTri_);
    triangulation->addWidget(mxsTria_);
    layout->addLayout(triangulation, 4, 0);
    layout->addWidget(mxmGro_, 5, 0);
    connect(mxmTri_, &MxPicker::nameChanged, this, &QuickLongWindow::triModelChanged);
    return frame;
}

QGroupBox* QuickLongWindow::createSheetFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame6"));
    auto* layout = new QGridLayout(frame);
    txtDPF_ = Field(QStringLiteral("txtDPF"), frame, 160);
    controls_["DPF"] = txtDPF_;
    // The whole entry is the value: value returns "A4 - 29.7cm" as it stands, so a change to the
    // wording here also changes what the document receives.
    cbxSW_ = ComboWithEntries(
        "cbxSW", {"A5 - 21.0cm", "A4 - 29.7cm", "A3 - 42.0cm", "A2 - 59.4cm", "A1 - 84.1cm"},
        "A4 - 29.7cm", frame);
    controls_["SW"] = cbxSW_;
    layout->addWidget(Caption("lblDPF", frame), 0, 0);
    layout->addWidget(txtDPF_, 0, 1, 1, 4);
    layout->addWidget(Caption("lblSW", frame), 1, 0);
    layout->addWidget(cbxSW_, 1, 1, 1, 4);
    layout->addWidget(Caption("lblMARG", frame), 2, 0);
    // The order left, bottom, right, top ties key, index and tool tip together. With i = 2 the
    // field is txtMARG2, its key is "MR" and it stands in column 3. setTexts gives its tips by the
    // same indices, so a new order has to be made in both places.
    const char* keys[] = {"ML", "MB", "MR", "MT"};
    for (int i = 0; i < 4; ++i) {
        txtMARG_[i] = Field(QStringLiteral("txtMARG%1").arg(i), frame, 40);
        controls_[keys[i]] = txtMARG_[i];
        layout->addWidget(txtMARG_[i], 2, i + 1);
    }
    return frame;
}

QGroupBox* QuickLongWindow::createScalesFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* layout = new QGridLayout(frame);
    // The leading blanks belong to the value. A chosen scale is read from the box as "  1000", not
    // "1000", so whatever takes it must accept the blanks.
    cbxSCL_[0] = ComboWithEntries("cbxSCL0",
                                  {"    100", "    200", "    250", "    500", "  1000", "  2000",
                                   "  5000", "10000", "20000"},
                                  "  1000", frame);
    cbxSCL_[1] = ComboWithEntries(
        "cbxSCL1",
        {"      10", "      20", "      50", "    100", "    200", "    500", "  1000", "  2000"},
        "    100", frame);
    controls_["HS"] = cbxSCL_[0];
    controls_["VS"] = cbxSCL_[1];
    for (int i = 0; i < 2; ++i) {
        layout->addWidget(Caption(i == 0 ? "lblSCL0" : "lblSCL1", frame), i, 0);
        layout->addWidget(cbxSCL_[i], i, 1);
        // The combo box has no editingFinished of its own, so its line edit is used, which exists
        // only because the box is editable. i is captured by value, since the loop variable is
        // gone when the signal comes: 0 checks the horizontal scale, 1 the vertical.
        connect(cbxSCL_[i]->lineEdit(), &QLineEdit::editingFinished, this,
                [this, i] { checkScale(i); });
    }
    return frame;
}

QGroupBox* QuickLongWindow::createDetailFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* layout = new QHBoxLayout(frame);
    cbxRP_ = ComboWithEntries(
        "cbxRP", {"      5", "    10", "    20", "    50", "  100", "  200", "  500", "1000"},
        "    20", frame);
    controls_["IN"] = cbxRP_;
    layout->addWidget(cbxRP_);
    auto* unit = Caption("lblRP", frame);
    layout->addWidget(unit);
    layout->addStretch();
    // As with the scales, the check waits until the text is finished, so a half-typed interval is
    // not examined.
    connect(cbxRP_->lineEdit(), &QLineEdit::editingFinished, this, &QuickLongWindow::checkInterval);
    return frame;
}

QGroupBox* QuickLongWindow::createDatumFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame7"));
    auto* layout = new QHBoxLayout(frame);
    chkBAS_ = new QCheckBox(frame);
    chkBAS_->setObjectName(QStringLiteral("chkBAS"));
    lblBAS_ = Caption("lblBAS", frame);
    txtBAS_ = Field(QStringLiteral("txtBAS"), frame);
    controls_["datumAuto"] = chkBAS_;
    controls_["datum"] = txtBAS_;
    layout->addWidget(chkBAS_);
    layout->addWidget(lblBAS_);
    layout->addWidget(txtBAS_);
    // stateChanged also reports a step between checked and partially checked, which toggled would
    // not. setValue can cause that step when a file holds "2".
    connect(chkBAS_, &QCheckBox::stateChanged, this, &QuickLongWindow::datumChanged);
    return frame;
}

QGroupBox* QuickLongWindow::createFormFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QVBoxLayout(frame);
    // The group keeps the three forms exclusive and, as for the ground options, setValue relies on
    // it. No signal is connected here: the choice takes effect when value reads it for the
    // document.
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < 3; ++i) {
        optTYP_[i] = new QRadioButton(frame);
        optTYP_[i]->setObjectName(QStringLiteral("optTYP%1").arg(i));
        group->addButton(optTYP_[i], i);
        controls_["typ" + std::to_string(i + 1)] = optTYP_[i];
        layout->addWidget(optTYP_[i]);
    }
    return frame;
}

QGroupBox* QuickLongWindow::createOthersFrame() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame8"));
    auto* layout = new QGridLayout(frame);
    // The grid has no entry in controls_. Its rows travel beside the keyed values, through rows in
    // document and setRows in applyDocument.
    grid_ = new FurtherStringsGrid(text_, frame);
    cmdIns_ = new QPushButton(frame);
    cmdIns_->setObjectName(QStringLiteral("cmdIns"));
    cmdDel_ = new QPushButton(frame);
    cmdDel_->setObjectName(QStringLiteral("cmdDel"));
    // This field carries a colour answer from the picker to the grid. gridCellChosen hands it out,
    // and each change of its text calls takeColour. It is in no layout because it is never seen.
    txtColor_ = new QLineEdit(frame);
    txtColor_->setObjectName(QStringLiteral("txtColor"));
    txtColor_->setVisible(false);  // only the colour chooser writes into it
    layout->addWidget(grid_, 0, 0, 3, 1);
    layout->addWidget(cmdIns_, 0, 1);
    layout->addWidget(cmdDel_, 1, 1);
    // The empty third row takes the extra height, which keeps the two buttons at the top beside
    // the grid.
    layout->setRowStretch(2, 1);
    connect(cmdIns_, &QPushButton::clicked, grid_, &FurtherStringsGrid::insertDataRow);
    connect(cmdDel_, &QPushButton::clicked, grid_, &FurtherStringsGrid::deleteDataRow);
    connect(grid_, &FurtherStringsGrid::cellChosen, this, &QuickLongWindow::gridCellChosen);
    connect(txtColor_, &QLineEdit::textChanged, this, &QuickLongWindow::takeColour);
    return frame;
}

// Fills in the texts after createControls has made the widgets. Captions go by object name, tool
// tips and picker texts by member pointer. It only overwrites texts, so it can run again.
void QuickLongWindow::setTexts() {
    // The casts are tried in turn, and the button case covers push buttons, radio buttons and
    // check boxes alike. A name that is not found gives null, which fails every cast, so a
    // misspelt entry leaves its widget without text and reports nothing.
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
        {mxmRef_, "Caption5.tt51"},     {mxsGeom_, "Caption5.tt52"},
        {txtXS_, "Caption5.tt53"},      {txtXE_, "Caption5.tt54"},
        {txtDPF_, "Caption5.tt61"},     {cbxSW_, "Caption5.tt62"},
        {txtMARG_[0], "Caption5.tt6l"}, {txtMARG_[1], "Caption5.tt6b"},
        {txtMARG_[2], "Caption5.tt6r"}, {txtMARG_[3], "Caption5.tt6t"},
        {optTYP_[0], "Caption5.tt21"},  {optTYP_[1], "Caption5.tt22"},
        {optTYP_[2], "Caption5.tt23"},  {cbxSCL_[0], "Caption5.ttli"},
        {cbxSCL_[1], "Caption5.ttli"},  {cbxRP_, "Caption5.ttli"},
    };
    // These pointers are used without a null test, so each widget in the table must have been
    // created by its frame method.
    for (const auto& [widget, key] : tips) {
        widget->setToolTip(text_.text(key));
    }
    // mxsTrph_ shares the key "Caption5.fr1c" with the title of Frame1, so a change to that text
    // shows in both.
    const std::pair<MxPicker*, const char*> pickers[] = {
        {mxmRef_, "Caption5.cmod"}, {mxsGeom_, "Caption5.ctng"}, {mxsTrph_, "Caption5.fr1c"},
        {mxmTri_, "Caption5.cm3s"}, {mxsTria_, "Caption5.cs3s"}, {mxmGro_, "Caption5.cmtr"},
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
