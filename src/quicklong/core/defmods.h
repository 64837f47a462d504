#pragma once
// defmods.txt in the project folder: per reference model, the value offered to the two
// pickers of long-section strings. A section is a line "[MODEL]" (the model name exactly
// as the picker reports it); the line after it is not used, the next one holds the value
// from its twelfth character on.

#include <optional>
#include <string>
#include <string_view>

namespace lark {

// The value for the model, read from the file's content:
// - nullopt when there is nothing to read (a missing or empty file): the pickers keep
//   their values;
// - "" when the file has no section of the model, or the section has no value line;
// - otherwise the value line from its twelfth character on ("" when it is shorter).
std::optional<std::string> DefmodsValue(std::string_view content, std::string_view model);

// The same for the file in the project folder (projectDir ends with a separator). A
// missing file reads as empty and is not created.
std::optional<std::string> ReadDefmods(const std::string& projectDir, std::string_view model);

}  // namespace lark
