#pragma once
// larkspire --draw DRAWING FILE: a drawing of the MX project written as an SVG, PDF or PNG
// file (chosen by the suffix), without a window and without a display.

#include <string>

namespace lark {

// Exit codes: 0 written, 1 another suffix, the project has no such drawing or the file
// could not be written, 2 start-up failed. Messages go to standard error.
int ExportDrawing(const std::string& drawing, const std::string& path);

}  // namespace lark
