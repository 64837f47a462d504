#include "compiler/genio_request.h"

#include <filesystem>

#include "compiler/compiler.h"
#include "compiler/mx_piece.h"
#include "compiler/run_target.h"
#include "compiler/source_stream.h"

namespace lark {

std::vector<std::string> GenioRequestLines(const std::string& projectDir,
                                           const GenioRequest& request) {
    std::vector<std::string> lines{"over," + projectDir + request.listingName + ",genio",
                                   "geni," + request.model};
    lines.insert(lines.end(), request.lines.begin(), request.lines.end());
    lines.push_back("999");
    lines.push_back("over,,genio");
    return lines;
}

std::optional<std::vector<std::string>> RunGenioRequest(Compiler& compiler,
                                                        const GenioRequest& request) {
    if (compiler.stopped()) {
        return std::nullopt;
    }
    return compiler.target().listing(compiler, request);
}

std::optional<std::vector<std::string>> ListingFromEngine(Compiler& compiler,
                                                          const GenioRequest& request) {
    const std::string path = compiler.session.projectDir + request.listingName;
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error || std::filesystem::exists(path, error)) {
        compiler.fail(compiler.text("Functions.listingNotDeleted", path));
        return std::nullopt;
    }
    RunMxLinesNow(compiler, GenioRequestLines(compiler.session.projectDir, request));
    if (compiler.stopped()) {
        std::filesystem::remove(path, error);  // what a broken-off run began to write
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> listing = ReadFileLines(path);
    if (!listing) {
        compiler.fail(compiler.text("Functions.noListing", path));
        return std::nullopt;
    }
    std::filesystem::remove(path, error);
    return listing;
}

}  // namespace lark
