#pragma once
// larkspire --select FILE, as Explorer starts the program for a source opened there: the
// main window starts on the file's folder with the file selected, the way it starts on the
// file used last. Nothing is run.

#include <string>

namespace lark {

// Makes `file` (made absolute) the file used last in the user's Larkspire.ini, which the
// main window then starts on; nothing when the settings file is not there yet (the
// start-up reports that itself).
void RememberSelection(const std::string& file);

}  // namespace lark
