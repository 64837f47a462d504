#pragma once
// How the input runner hands a line to a command. A command family (models, GENIO,
// edit, design, drawing, section) is a file of its own that adds its verbs to the table;
// the runner only looks verbs up and never changes when a family is added.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "hosts/embedded_mx/mx_input_line.h"
#include "hosts/embedded_mx/mx_store.h"

namespace lark {

// Engine state that outlives one line and one input run: it lasts for the session.
struct MxSessionState {
    std::string listingPath;      // where GENIO listings go, absolute; "" for the default
    bool listingStarted = false;  // written to since it was chosen or since the run began
    std::string drawing;          // the drawing of the last enha line
};

// What commands work on. Engine state that outlives one line (such as where listings
// go) belongs here, so that the commands stay free functions.
struct MxRunContext {
    MxStore& store;
    std::string projectFolder;  // absolute, without a trailing separator
    MxSessionState& session;
};

class MxBlock;

// The outcome of one line.
struct MxStep {
    std::string failure;             // "" when the line was carried out, else the reason
    std::unique_ptr<MxBlock> opens;  // set by a command line that opens a block
    bool closesBlock = false;        // set by the line that ends the open block

    bool ok() const { return failure.empty(); }
    static MxStep fail(std::string reason) { return {std::move(reason), nullptr, false}; }
    static MxStep open(std::unique_ptr<MxBlock> block) { return {"", std::move(block), false}; }
    static MxStep close() { return {"", nullptr, true}; }
};

// A command that spans lines (geni,M ... 999): while it is open it receives every line,
// note lines too, since the point lines of a GENIO block begin with blanks. It skips
// notes itself where they can occur.
class MxBlock {
  public:
    virtual ~MxBlock() = default;
    virtual MxStep line(MxRunContext& context, const MxInputLine& line) = 0;
    // The reason to give when the input ends while the block is still open.
    virtual std::string unfinished() const = 0;
    // True when the block only takes the line into memory (a point line of a string it is
    // reading), so that the line needs no transaction of its own.
    virtual bool keepsInMemory(const MxInputLine&) const { return false; }
};

using MxCommand = std::function<MxStep(MxRunContext&, const MxInputLine&)>;
using MxCommandTable = std::map<std::string, MxCommand>;  // verb in lower case

// Every command the engine knows.
MxCommandTable MakeMxCommandTable();

}  // namespace lark
