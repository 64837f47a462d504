#pragma once
// A block of option lines: "edit,M", "desi,M", "enha,D" and "sect,..." each open one,
// its lines choose an option by their first field, and "999" closes it. Note lines (empty,
// or beginning with a blank) are passed over, as they are outside a block.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "hosts/embedded_mx/mx_command.h"

namespace lark {

class MxOptionBlock : public MxBlock {
  public:
    using Option = std::function<MxStep(MxRunContext&, const MxInputLine&)>;

    // `command` names the block in reasons ("edit"); options by their code ("005").
    MxOptionBlock(std::string command, std::map<std::string, Option> options);

    MxStep line(MxRunContext& context, const MxInputLine& line) override;
    std::string unfinished() const override;

  private:
    std::string command_;
    std::map<std::string, Option> options_;
};

// An option handler bound to the state of its block (the block's model, its pen, ...):
// `handler(context, state, line)` is called for each line of the option.
template <class State, class Handler>
MxOptionBlock::Option WithState(std::shared_ptr<State> state, Handler handler) {
    return [state, handler](MxRunContext& context, const MxInputLine& line) {
        return handler(context, *state, line);
    };
}

}  // namespace lark
