#pragma once
// The columns of the main window, in twips (1/1440 inch): the folder pane, the input
// list, the sections list, the buttons column and the run list, with a splitter between
// each. The window only converts these numbers to pixels; every rule of where a column
// goes lives here, so that it can be checked without a window.

#include <vector>

namespace lark {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

// The measures of the column arrangement.
namespace columns {
constexpr int kSplitterWidth = 100;
constexpr int kMinListWidth = 750;
constexpr int kRightMargin = 100;
constexpr int kMoveButtonGap = 30;
constexpr int kLabelIndent = 60;
constexpr int kMinWindowWidth = 8510;
constexpr int kMinWindowHeight = 3290;
constexpr int kCollapsedPaneWidth = 150;
constexpr int kPaneAnimationStep = 120;
constexpr int kHiddenPaneLeft = -250;
constexpr int kDirBelowLists = 120;  // the folder list starts this much below the lists
}  // namespace columns

// What squeezing a narrow window took from one column: its width before and after.
struct SqueezedWidth {
    int before = -1;
    int after = -1;
};

struct ColumnLayout {
    TwipsRect drive;  // Drive1, above the folder list
    TwipsRect dir;    // Dir1
    TwipsRect img1, img2, img3;
    TwipsRect inps, subs, toRun;
    TwipsRect cmdPick, cmdPickAll, cmdUp, cmdDown;
    int labelTop = 0;  // the titles above the three lists
    int label1Left = 0, label2Left = 0, label3Left = 0;
    // The last squeeze of the folder pane, the input list and the sections list, so that
    // a window widened again gives them back their widths.
    SqueezedWidth dirSqueezed, inpsSqueezed, subsSqueezed;
};

// The width a column comes back to when the window is wide enough: the width it had
// before the last squeeze, while nothing else has changed it since.
int WantedWidth(int width, const SqueezedWidth& squeezed);

// The design layout: the vertical positions never change, the horizontal ones are set
// by ArrangeColumns. `top` is where the lists begin.
ColumnLayout DesignLayout();

// Places the columns from left to right. While the window is wide enough each column
// keeps its width and the run list takes the rest; when it is not, the columns are
// squeezed from the right: the run list, then the sections list, then the input list
// down to the minimum list width, and the folder pane takes what is left. Widths that
// an earlier squeeze took are given back first, from the left, as far as the window
// allows.
void ArrangeColumns(ColumnLayout& layout, int windowWidth);

// The heights after a resize: the lists reach down to `bottom` (the top of the status
// bar), the folder list ends with them, the splitters span the lists.
void FitHeights(ColumnLayout& layout, int bottom);

// Dragging splitter 1, 2 or 3 by x twips (the pointer relative to the splitter). The
// boundary moves only when both neighbours stay wider than the minimum list width;
// true when it moved (and the columns were arranged again).
bool DragSplitter(ColumnLayout& layout, int splitter, int x, int windowWidth);

// The widths the folder list goes through when the pane opens up to `savedWidth`
// (150, 270, ... as long as they do not pass it) and when it closes from `width`
// (width, width - 120, ... as long as they are at least 150).
std::vector<int> PaneOpeningWidths(int savedWidth);
std::vector<int> PaneClosingWidths(int width);

}  // namespace lark
