#pragma once
// The names of the files the program itself writes in the project folder, listed once:
// the code that writes them and the rules that keep the source's own files off them (print
// files, kill, copyfile) read them here.

#include <array>

namespace lark::own_files {

inline constexpr const char* kCompiledInput = "tmpinput.txt";  // the MX input of a piece
inline constexpr const char* kScript = "tmpinput.scr";         // a CAD script block
inline constexpr const char* kKeyin = "tmpinput.key";          // a key-in block
// The compiled pieces the program writes and runs, in the order above.
inline constexpr std::array<const char*, 3> kTemporaryInputs = {kCompiledInput, kScript, kKeyin};

inline constexpr const char* kRunLock = "larkspire.lock";              // held for a run's length
inline constexpr const char* kLongSectionSource = "tmpQuickLong.lkf";  // QuickLong's Draw

// The embedded engine's files: its database (with the journals SQLite keeps beside it) and
// the report of the last input run.
inline constexpr const char* kEngineDatabase = "project.mxdb";
inline constexpr const char* kEngineRunReport = "run-report.txt";

// The saved copies of the compiled input when [Files] names none.
inline constexpr const char* kDefaultCombinedSave = "complete";     // + ".inp"
inline constexpr const char* kDefaultSeparatePrefix = "compiled_";  // + entry + ".inp"
inline constexpr const char* kSavedExtension = ".inp";

}  // namespace lark::own_files
