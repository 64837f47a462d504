/*
 * Hands each line of an open block to the option its first field names, and returns that option's
 * step unchanged to the caller.
 */
#include "hosts/embedded_mx/mx_option_block.h"

namespace lark {

MxOptionBlock::MxOptionBlock(std::string command, std::map<std::string, Option> options)
    : command_(std::move(command)), options_(std::move(options)) {}

MxStep MxOptionBlock::line(MxRunContext& context, const MxInputLine& line) {
    if (IsNoteLine(line.text)) {
        return {};
    }
    const std::string code = line.verb();
    // Checked before the options, so an option registered under "999" would not be reached.
    if (code == "999") {
        return MxStep::close();
    }
    const auto option = options_.find(code);
    if (option == options_.end()) {
        return MxStep::fail(command_ + " has no option \"" + line.field(0) + "\"");
    }
    return option->second(context, line);
}

std::string MxOptionBlock::unfinished() const {
    return "the " + command_ + " block is not closed by 999";
}

}  // namespace lark
