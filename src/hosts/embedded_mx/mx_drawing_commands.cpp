// "enha,D" ... "999": adds elements to drawing D, which the project keeps (created when
// missing). "enha" without a name goes on with the drawing of the last enha line of the
// session, or of an earlier run of the project when this session has named none. "enha,D,new"
// begins D afresh: its elements are removed first, so a drawing made again does not carry the lines
// of the time before.
//   805,COLOUR            the colour of the pen for the following elements
//   810,STYLE[,5=VALUE]   the line style ("" solid, e.g. dash) and its value; 810 alone
//                         goes back to solid lines
//   882,3=L,5=X1,Y1,,X2,Y2  a line element with label L from (X1,Y1) to (X2,Y2)
//   883,3=L,5=X,Y,H,A,J,TEXT  a text element with label L at (X,Y): capital letters H
//                         high, at A degrees anticlockwise, the point J of the text
//                         ("BL" baseline left, the default, ... "MC" middle centre ... "TR"
//                         top right) at (X,Y), in the block's pen; TEXT is the rest of the
//                         line, commas included
//   801,W,H               the sheet the drawing is made for: W wide and H high, its lower
//                         left corner at 0,0 (a long section's centimetres on paper)
// Each block starts with the pen of colour 0 and solid lines.

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_command_families.h"
#include "hosts/embedded_mx/mx_option_block.h"
#include "hosts/embedded_mx/mx_option_fields.h"

namespace lark {

namespace {

struct DrawingBlock {
    int64_t drawingId = 0;
    double colour = 0;
    std::string style;
    double styleValue = 0;
};

MxStep SetColour(MxRunContext&, DrawingBlock& block, const MxInputLine& line) {
    MxOptionFields fields(line);
    const double colour = fields.number(1, "the colour");
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    block.colour = colour;
    return {};
}

MxStep SetStyle(MxRunContext&, DrawingBlock& block, const MxInputLine& line) {
    MxOptionFields fields(line);
    const double value = fields.number(5, "the style value", 0);
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    block.style = fields.text(1);
    block.styleValue = value;
    return {};
}

MxStep AddLine(MxRunContext& context, DrawingBlock& block, const MxInputLine& line) {
    MxOptionFields fields(line);
    MxDrawingElement element;
    element.label = fields.label(3, "the element label");
    element.x1 = fields.number(5, "the start x");
    element.y1 = fields.number(6, "the start y");
    element.x2 = fields.number(8, "the end x");
    element.y2 = fields.number(9, "the end y");
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    element.colour = block.colour;
    element.style = block.style;
    element.styleValue = block.styleValue;
    if (!context.store.addDrawingElement(block.drawingId, element)) {
        return MxStep::fail("the element cannot be added to the drawing: " +
                            context.store.lastError());
    }
    return {};
}

bool IsAlignment(const std::string& alignment) {
    return alignment.size() == 2 &&
           std::string_view("BMT").find(alignment[0]) != std::string::npos &&
           std::string_view("LCR").find(alignment[1]) != std::string::npos;
}

MxStep AddText(MxRunContext& context, DrawingBlock& block, const MxInputLine& line) {
    MxOptionFields fields(line);
    MxDrawingText text;
    text.label = fields.label(3, "the element label");
    text.x = fields.number(5, "the x");
    text.y = fields.number(6, "the y");
    text.height = fields.number(7, "the text height");
    text.angle = fields.number(8, "the angle", 0);
    if (fields.has(9)) {
        text.alignment = ToUpper(fields.text(9));
    }
    text.text = fields.rest(10);
    if (fields.ok() && !(text.height > 0)) {
        fields.fail("the text height (field 7) must be above 0");
    }
    if (fields.ok() && !IsAlignment(text.alignment)) {
        fields.fail("the alignment (field 9) \"" + fields.text(9) +
                    "\" is not one of BL BC BR ML MC MR TL TC TR");
    }
    if (fields.ok() && text.text.empty()) {
        fields.fail("the text (field 10) is missing");
    }
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    text.colour = block.colour;
    if (!context.store.addDrawingText(block.drawingId, text)) {
        return MxStep::fail("the text cannot be added to the drawing: " +
                            context.store.lastError());
    }
    return {};
}

MxStep SetSheet(MxRunContext& context, DrawingBlock& block, const MxInputLine& line) {
    MxOptionFields fields(line);
    const MxDrawingSheet sheet{fields.number(1, "the sheet width"),
                               fields.number(2, "the sheet height")};
    if (fields.ok() && !sheet.named()) {
        fields.fail("the sheet's width and height must be above 0");
    }
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    if (!context.store.setDrawingSheet(block.drawingId, sheet)) {
        return MxStep::fail("the sheet cannot be kept with the drawing: " +
                            context.store.lastError());
    }
    return {};
}

MxStep OpenDrawing(MxRunContext& context, const MxInputLine& line) {
    std::string name = line.field(1);
    if (name.empty()) {
        name =
            context.session.drawing.empty() ? context.store.lastDrawing() : context.session.drawing;
    }
    if (name.empty()) {
        return MxStep::fail("enha needs a drawing name: no drawing was named before");
    }
    const auto drawing = context.store.openDrawing(name);
    if (!drawing) {
        return MxStep::fail("drawing \"" + name +
                            "\" cannot be opened: " + context.store.lastError());
    }
    if (EqualsNoCase(line.field(2), "new") && !context.store.clearDrawing(*drawing)) {
        return MxStep::fail("drawing \"" + name +
                            "\" cannot be begun afresh: " + context.store.lastError());
    }
    context.session.drawing = name;
    if (!context.store.setLastDrawing(name)) {
        return MxStep::fail("the drawing \"" + name +
                            "\" cannot be kept as the last one: " + context.store.lastError());
    }
    auto block = std::make_shared<DrawingBlock>();
    block->drawingId = *drawing;
    return MxStep::open(
        std::make_unique<MxOptionBlock>("enha", std::map<std::string, MxOptionBlock::Option>{
                                                    {"801", WithState(block, SetSheet)},
                                                    {"805", WithState(block, SetColour)},
                                                    {"810", WithState(block, SetStyle)},
                                                    {"882", WithState(block, AddLine)},
                                                    {"883", WithState(block, AddText)},
                                                }));
}

}  // namespace

void AddDrawingCommands(MxCommandTable& table) {
    table["enha"] = OpenDrawing;
}

}  // namespace lark
