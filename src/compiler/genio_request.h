#pragma once
// A GENIO request: the engine lists strings of a model into a temporary listing file in
// the project folder, which the caller then reads. The request is the frame
//
//     over,<project folder><listing>,genio
//     geni,<model>
//     <the caller's format, option and selection lines>
//     999
//     over,,genio
//
// run in an MX piece of its own when a block is open (see RunMxLinesNow).

#include <optional>
#include <string>
#include <vector>

namespace lark {

class Compiler;

struct GenioRequest {
    std::string listingName;         // a file name in the project folder: "tmpminmax.txt"
    std::string model;               // as the source gave it
    std::vector<std::string> lines;  // between "geni,<model>" and "999"
};

// The request's lines, frame included.
std::vector<std::string> GenioRequestLines(const std::string& projectDir,
                                           const GenioRequest& request);

// The listing of the request from the run's target (see run_target.h); nullopt when the
// compile stopped or there is none. A preview writes the request out with a note and
// returns nothing.
std::optional<std::vector<std::string>> RunGenioRequest(Compiler& compiler,
                                                        const GenioRequest& request);

// What the engine's run does: deletes the listing, has the engine run the request and
// reads the listing it wrote, which is then deleted. nullopt when the compile stopped: a
// run that broke off, or a listing that was not written, never leaves an older listing to
// be read.
std::optional<std::vector<std::string>> ListingFromEngine(Compiler& compiler,
                                                          const GenioRequest& request);

}  // namespace lark
