#pragma once
// The long-section window (frmLong): the settings of one long-section drawing of an MX
// road alignment, kept in a .lkd document, and the Draw command, which generates a source
// and runs it through the main window's run path. The preview pane shows the drawing the
// run made.
//
// Its parts live in files of their own: the controls and texts (quicklong_window.cpp),
// the frames (quicklong_window_controls.cpp), the document and its file
// (quicklong_window_document.cpp), the field checks and picker reactions
// (quicklong_window_checks.cpp), the grid and its pickers (quicklong_window_grid.cpp),
// Draw (quicklong_window_draw.cpp) and the tracking of unsaved changes
// (quicklong_window_changes.cpp).

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/session.h"
#include "qt_common/qt_text.h"
#include "quicklong/core/lkd_document.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QToolBar;

namespace lark {

class DrawingPreview;
class FurtherStringsGrid;
class MxColourChooser;
class MxEngine;
class MxPicker;
class StringChoiceWindow;
class Workbench;

struct QuickLongSetup {
    Workbench& workbench;  // opened: its session, its engine and its compiler
    // Calls `draw` while this window's run holds the project, as a run of the run list
    // holds it; false, once it has shown why, when the project cannot be held.
    std::function<bool(const std::function<void()>& draw)> holdingProject;
    // Compiles and runs an entry as the main window's run list does: nullopt when it went
    // through, else the run message.
    std::function<std::optional<std::string>(const std::string& entry)> run;
    // The main window's status panel.
    std::function<void(const std::string& text)> setStatus;
    // Shows the about window, modal and owned by `owner`.
    std::function<void(QWidget* owner)> showAbout;
    // Shows the guide at the page of the control `focus`.
    std::function<void(QWidget* focus)> showHelp{};
};

class QuickLongWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit QuickLongWindow(const QuickLongSetup& setup, QWidget* parent = nullptr);
    ~QuickLongWindow() override;

    // Commands, as the menus and the toolbar call them.
    void newDocument();
    void openDocument();
    void saveDocument();
    void saveDocumentAs();
    void draw();
    // Writes the document's drawing to a PDF (at its sheet's size), SVG or PNG file.
    void exportDrawing();
    void showAbout();
    void showHelp();

    // The document as the controls hold it, and a document put into them.
    LkdDocument document() const;
    // LoadSettingsFile: the defaults for the untitled name, else the file of `path` (asked
    // for when empty). False when cancelled or the file could not be read.
    bool loadSettingsFile(std::string path);
    bool writeSettingsFile();

    // True when the controls hold a document other than the one last loaded or saved; the
    // caption then ends in "*".
    bool modified() const { return modified_; }

    // The field checks, as leaving a field runs them.
    void checkChainage(int which);  // 0 start, 1 end
    void checkScale(int which);     // 0 horizontal, 1 vertical
    void checkInterval();
    void geometryChanged();

    // The grid's cell clicks and their pickers.
    void gridCellChosen(int row, int column, QPoint at);
    void takeColour();

    // What the window holds, for the tests.
    const std::string& docName() const { return docName_; }
    double rangeStart() const { return rangeStart_; }
    double rangeEnd() const { return rangeEnd_; }
    FurtherStringsGrid* grid() const { return grid_; }
    DrawingPreview* preview() const { return preview_; }
    QWidget* control(const std::string& key) const;
    QLineEdit* colourBox() const { return colourBox_; }
    StringChoiceWindow* stringChoice() const { return stringChoice_; }
    QAction* action(const char* name) const;
    QSplitter* splitter() const { return splitter_; }

    // When set, the window's messages are handed here instead of a message box.
    std::function<void(const QString& title, const QString& text)> messageHook;
    // When set, asked for a file path instead of the file dialogs ("" cancels).
    std::function<QString(bool save)> fileDialogHook;
    // When set, asked for the file the drawing is written to instead of the dialog.
    std::function<QString()> exportDialogHook;
    // When set, the line-type and colour pickers are not shown: the hook answers for
    // them (the chosen line type, or the text the colour chooser would set; "" none).
    std::function<QString(const char* picker, int current)> pickerHook;
    // The answer to the question whether unsaved changes are to be saved first.
    enum class SaveChoice { Save, Discard, Cancel };
    // When set, asked instead of the question's message box (the text it would show).
    std::function<SaveChoice(const QString& text)> saveQuestionHook;

  signals:
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // quicklong_window.cpp
    void createMenus();
    void createToolbar();
    void setTexts();
    void setCaption();
    void showMessage(const QString& text);

    // quicklong_window_controls.cpp
    void createControls();
    QGroupBox* createReferenceFrame();
    QGroupBox* createGroundFrame();
    QGroupBox* createSheetFrame();
    QGroupBox* createScalesFrame();
    QGroupBox* createDetailFrame();
    QGroupBox* createDatumFrame();
    QGroupBox* createFormFrame();
    QGroupBox* createOthersFrame();
    MxPicker* addPicker(const char* name, const std::string& key, QWidget* parent);

    // quicklong_window_document.cpp
    void applyDocument(const LkdDocument& document);
    std::string value(const std::string& key) const;
    void setValue(const std::string& key, const std::string& value);
    QString askPath(bool save);
    bool saveChanges();  // Save: false when cancelled or not written

    // quicklong_window_layout.cpp: the size and the split between the fields and the
    // preview, kept in Larkspire.ini between uses.
    void restoreLayout();
    void saveLayout() const;

    // quicklong_window_changes.cpp
    void watchForChanges();
    void documentChanged();
    void markSaved();
    // Asks Save / Discard / Cancel when there are unsaved changes; true when the document
    // may now be replaced or closed.
    bool mayDiscardChanges();

    // quicklong_window_checks.cpp
    void groundSourceChanged();
    void datumChanged();
    void referenceModelChanged();
    void triangulationModelChanged();
    void focusKey(const std::string& key);
    void offerGroundSuggestion(const std::string& model);

    // quicklong_window_draw.cpp
    void showDrawing(const std::string& drawing);

    Session& session_;
    MxEngine& mx_;
    QuickLongSetup setup_;
    QtText text_;

    std::map<std::string, QWidget*> controls_;  // by document key
    MxPicker* referenceModel_ = nullptr;
    MxPicker* geometryString_ = nullptr;
    MxPicker* groundString_ = nullptr;
    MxPicker* triangulationModel_ = nullptr;
    MxPicker* triangleString_ = nullptr;
    MxPicker* groundModel_ = nullptr;
    QLineEdit* startChainage_ = nullptr;
    QLineEdit* endChainage_ = nullptr;
    QLineEdit* drawingFile_ = nullptr;
    QComboBox* sheetHeight_ = nullptr;
    std::array<QLineEdit*, 4> margins_{};
    std::array<QRadioButton*, 3> groundSources_{};
    std::array<QRadioButton*, 3> drawingForms_{};
    std::array<QComboBox*, 2> scales_{};
    QComboBox* detailInterval_ = nullptr;
    QCheckBox* datumAutomatic_ = nullptr;
    QLineEdit* datumLevel_ = nullptr;
    QLabel* datumCaption_ = nullptr;
    FurtherStringsGrid* grid_ = nullptr;
    QPushButton* addRowButton_ = nullptr;
    QPushButton* deleteRowButton_ = nullptr;
    QLineEdit* colourBox_ = nullptr;
    DrawingPreview* preview_ = nullptr;
    QScrollArea* formArea_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    StringChoiceWindow* stringChoice_ = nullptr;
    MxColourChooser* colourChooser_ = nullptr;

    std::string untitledName_;
    std::string docName_;
    QString titleText_;
    QString fileFilter_;
    QString dialogPath_;  // the file chosen last in the open or save dialog
    bool askFileName_ = true;
    bool applying_ = false;  // a document is being put into the controls
    bool checking_ = false;  // a check's message is open
    bool modified_ = false;
    LkdDocument savedDocument_;    // as last loaded or saved
    std::string suggestedGround_;  // the ground string defmods.txt gave last
    double rangeStart_ = 0;
    double rangeEnd_ = 0;
    std::string rangeText_ = "0.000 - 0.000";
};

}  // namespace lark
