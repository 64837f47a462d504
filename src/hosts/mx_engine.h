#pragma once
// What the system needs of the MX engine and its automation objects. The embedded engine
// implements it on every machine; tests use fakes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

// The argument list handed to ModelCommand.
using MxArgs = std::array<std::string, 4>;

// Where and why the last "input" run broke off.
struct MxInputFailure {
    int lineNumber = 0;  // 1-based line of the input file
    std::string line;    // the line as it stood in the file
    std::string reason;  // the engine's own words
};

class MxEngine {
public:
    virtual ~MxEngine() = default;

    virtual void OpenSession() = 0;
    virtual void CloseSession() = 0;

    // The current project folder, without a trailing separator.
    virtual std::string ProjectFolder() = 0;

    // The value of parameter `name` of group `kind`; nullopt when it is not set.
    virtual std::optional<std::string> GetParameter(int kind, std::string_view name) = 0;

    virtual bool ModelExists(std::string_view model) = 0;

    // "input" + input file path: runs the file against the project and returns when it has
    // finished (a failing line ends the run). "dele" + model: deletes the model.
    // Returns 0 on success, non-zero otherwise.
    virtual int32_t ModelCommand(std::string_view verb, const MxArgs& args) = 0;

    // The failure of the last "input" run, or nullopt when it ran to its end.
    virtual std::optional<MxInputFailure> LastInputFailure() = 0;
};

}  // namespace lark
