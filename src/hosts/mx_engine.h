#pragma once
// What the system needs of the MX engine and its automation objects. The embedded engine
// implements it on every machine; tests use fakes.
//
// Names: a model name ignores case. A string label has four characters and ignores case
// too (the embedded engine keeps labels in upper case). Points are numbered from 1.
//
// Results: the operations that return a Result give the value or one of the kMx codes
// below; those that return int32_t give 0 on success and one of the codes otherwise. The arrays an
// operation fills are cleared when it fails, so a caller that does not look at the result reads
// zeros and empty texts, never the values of an earlier call.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/result.h"

namespace lark {

// The argument list handed to modelCommand.
using MxArgs = std::array<std::string, 4>;

// The field list handed to runOption (see there). Callers keep one list and never clear
// it, so an option reads only the fields it names.
using MxFields = std::array<std::string, 16>;

// What the point and record queries fill: index 0 x, 1 y, 2 z, 3 the chainage (for a
// section string the offset along the section), 4 to 15 the further numeric values of the
// point; texts 0 to 15 its text values (a section point holds at 0 the label of the string
// it crosses). Index 3 is the one the callers rely on.
using MxPointNumbers = std::array<double, 16>;
using MxPointTexts = std::array<std::string, 16>;

// What getStringInfo fills: 0 the number of numeric values per point (4 and the further
// ones), 1 the number of texts per point, 2 the chainage of the first point, 3 that of the
// last point, 4 the number of points, 5 the plan length (a segment that starts at a
// discontinuous point counts nothing), 6 the lowest and 7 the highest level.
using MxStringInfo = std::array<double, 8>;

// Result codes.
constexpr int32_t kMxOk = 0;
constexpr int32_t kMxRefused = 1;      // a command, option or input run was not carried out
constexpr int32_t kMxNotOpen = 2;      // the session is not open
constexpr int32_t kMxNoModel = 3;      // the model does not exist
constexpr int32_t kMxNoString = 4;     // the string does not exist, or none was asked about
constexpr int32_t kMxNoPoint = 5;      // the point or record number is outside the string
constexpr int32_t kMxNoCommand = 6;    // runOption or endCommand with no command open
constexpr int32_t kMxBadLabel = 7;     // a label or prefix of the wrong length
constexpr int32_t kMxNoFreeLabel = 8;  // every label with the prefix is in use

// Where and why the last "input" run broke off.
struct MxInputFailure {
    int lineNumber = 0;  // 1-based line of the input file
    std::string line;    // the line as it stood in the file
    std::string reason;  // the engine's own words
};

// One point as the data-access objects give it (mx_data_access.h).
struct MxPointRecord {
    double x = 0;
    double y = 0;
    double z = 0;
    bool discontinuous = false;  // no segment from this point to the next

    bool operator==(const MxPointRecord&) const = default;
};

// One line of a drawing, with the pen it was drawn with: the colour number and the line
// style ("" for a solid line) with its value.
struct MxDrawingLine {
    std::string label;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double colour = 0;
    std::string style;
    double styleValue = 0;

    bool operator==(const MxDrawingLine&) const = default;
};

// One text of a drawing: where it stands, how high its capital letters are (in the
// drawing's units), its angle (degrees, anticlockwise from the x axis), the pen's colour
// number, and which point of the text stands at (x, y): "BL" bottom left ... "TR" top
// right, the first letter B(aseline), M(iddle) or T(op), the second L, C or R.
struct MxDrawingText {
    std::string label;
    double x = 0, y = 0;
    double height = 0;
    double angle = 0;
    double colour = 0;
    std::string alignment = "BL";
    std::string text;

    bool operator==(const MxDrawingText&) const = default;
};

// The sheet a drawing is made for, in the drawing's units (centimetres on paper), with its
// lower left corner at 0,0; a drawing that names none has width and height 0.
struct MxDrawingSheet {
    double width = 0;
    double height = 0;

    bool named() const { return width > 0 && height > 0; }
    bool operator==(const MxDrawingSheet&) const = default;
};

// Everything a drawing holds, in the order it was drawn.
struct MxDrawing {
    std::vector<MxDrawingLine> lines;
    std::vector<MxDrawingText> texts;
    MxDrawingSheet sheet;

    bool operator==(const MxDrawing&) const = default;
};

class MxEngine {
  public:
    virtual ~MxEngine() = default;

    virtual void openSession() = 0;
    virtual void closeSession() = 0;

    // The current project folder, without a trailing separator.
    virtual std::string projectFolder() = 0;

    // The value of parameter `name` of group `kind`; nullopt when it is not set.
    virtual std::optional<std::string> getParameter(int kind, std::string_view name) = 0;

    virtual bool modelExists(std::string_view model) = 0;

    // "input" + input file path: runs the file against the project and returns when it has
    // finished (a failing line ends the run). "dele" + model: deletes the model.
    // "edit" + model, and "sect" + surface model, model of the master string, model that
    // receives the section string (the last two default to the first): open a command
    // that runOption feeds and endCommand closes; a command still open is ended first.
    // Returns 0 on success, non-zero otherwise.
    virtual int32_t modelCommand(std::string_view verb, const MxArgs& args) = 0;

    // The failure of the last "input" run, or nullopt when it ran to its end.
    virtual std::optional<MxInputFailure> lastInputFailure() = 0;

    // Adds the lines (each ended with CR LF) to the engine's report of its last input run,
    // where it keeps one: where in the sources a refused line came from, the run's
    // warnings. Nothing unless an engine says so.
    virtual void addToRunReport(std::string_view lines) { (void)lines; }

    // The files the engine itself writes in the project folder (full paths), which no
    // print block may overwrite. None unless an engine says so.
    virtual std::vector<std::string> ownProjectFiles() { return {}; }

    // The operations below have default bodies (mx_engine.cpp) that answer as an engine
    // whose project holds no strings and that opens no commands, so that an engine written
    // for the members above keeps working.

    // Whether the model has a string of that label.
    virtual bool stringExists(std::string_view model, std::string_view label);

    // Carries out one option of the open command, with its fields in `fields`:
    //   edit "029": fields[0] the geometry string; creates its master string ("M" and the
    //               geometry label's last three characters, partner the geometry string,
    //               chainages along the plan length).
    //   edit "031": fields[0] the label; deletes the string.
    //   sect "177": fields[0] the master string, [1] the triangle string of the surface
    //               model, [2] the label of the section string to create, [4] and [7] the
    //               start and end chainage ("" for the ends of the master string).
    //   sect "171": the same with the levels of every string of the surface model
    //               ([1] is not used).
    // Other options of the input language are handed their fields shifted by one:
    // fields[i] is field i + 1 of the option line (edit "005" reads its label from [2]).
    // Returns 0, kMxNoCommand, or kMxRefused when the option could not be carried out.
    virtual int32_t runOption(std::string_view option, const MxFields& fields);
    // Closes the open command; kMxNoCommand when none is open.
    virtual int32_t endCommand();

    // A label that no string of the model uses: the prefix (0 to 3 characters) followed
    // by the first free count in base 36 (0 to 9, then A to Z); "" when the model does not
    // exist, the prefix is longer, or every such label is in use.
    virtual std::string freeStringName(std::string_view model, std::string_view prefix);
    // The label the engine proposes as the next one for the prefix (1 to 3 characters):
    // one past the highest label with the prefix in use, the prefix padded with "0" when
    // none is; or why not: kMxNoModel, kMxBadLabel, kMxNoFreeLabel.
    virtual Result<std::string, int32_t> nextLabel(std::string_view model, std::string_view prefix);
    // How many strings of the model have a label that begins with `prefix` (0 to 4
    // characters); or why not: kMxNoModel, kMxBadLabel.
    virtual Result<int32_t, int32_t> countLabels(std::string_view model, std::string_view prefix);

    // The string's information (MxStringInfo); the string becomes the one asked about.
    // Results: kMxNoModel, kMxNoString.
    virtual int32_t getStringInfo(std::string_view model, std::string_view label,
                                  MxStringInfo& info);
    // Point `point` (1 to the number of points) of the string; the string becomes the one
    // asked about. Results: kMxNoModel, kMxNoString, kMxNoPoint.
    virtual int32_t getStringPoint(std::string_view model, std::string_view label, int32_t point,
                                   MxPointNumbers& numbers, MxPointTexts& texts);
    // Record `record`: point `record` of the string last asked about, as it stands now.
    // Results: kMxNoString (none asked about, the last ask failed, or it is gone), kMxNoPoint.
    virtual int32_t getDataRecord(int32_t record, MxPointNumbers& numbers, MxPointTexts& texts);

    // What the data-access objects of mx_data_access.h read; callers use those objects.
    // The models of the project and the labels of a model's strings, each in the order
    // they were created (empty for a model that does not exist), and a string's points
    // (nullopt when the model or the string does not exist).
    virtual std::vector<std::string> dataModelNames();
    virtual std::vector<std::string> dataStringLabels(std::string_view model);
    virtual std::optional<std::vector<MxPointRecord>> dataPointRecords(std::string_view model,
                                                                       std::string_view label);

    // The lines of a drawing of the project in the order they were drawn; nullopt when
    // the project has no drawing of that name (names ignore case).
    virtual std::optional<std::vector<MxDrawingLine>> drawingLines(std::string_view drawing);
    // The whole drawing: its lines, its texts and its sheet; nullopt as drawingLines. The
    // default body has only the lines.
    virtual std::optional<MxDrawing> drawing(std::string_view drawing);
};

}  // namespace lark
