#include "mainwindow/model/open_command.h"

#include <cstdlib>

#include "foundation/program_launcher.h"
#include "foundation/registry.h"

namespace lark {

namespace {

#ifdef _WIN32
// Explorer opens a document or an address with the program Windows has for it.
constexpr const char* kDesktopOpener = "explorer.exe";
#else
constexpr const char* kDesktopOpener = "xdg-open";
#endif
// Editors of the common desktops, asked for in this order when nothing else opens a file.
constexpr const char* kTextEditors[] = {
    "gnome-text-editor", "gedit", "kate", "mousepad", "xed", "pluma", "kwrite", "leafpad"};

// An empty value counts as absent, so a blank entry of the current user does not hide the
// machine's.
std::string ClassesValue(Registry& registry, const std::string& key) {
    for (RegRoot root : {RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        std::string value = registry.ReadRegValue(root, "Software\\Classes\\" + key, "");
        if (!value.empty()) {
            return value;
        }
    }
    return "";
}

bool ReplaceFirst(std::vector<std::string>& words, const std::string& from, const std::string& to) {
    for (std::string& word : words) {
        const size_t at = word.find(from);
        if (at != std::string::npos) {
            word.replace(at, from.size(), to);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string RegisteredCommand(Registry& registry, const std::string& extension,
                              const std::string& verb) {
    const std::string fileClass = ClassesValue(registry, extension);
    if (fileClass.empty()) {
        return "";
    }
    return ClassesValue(registry, fileClass + "\\shell\\" + verb + "\\command");
}

std::string RegisteredOpenCommand(Registry& registry, const std::string& extension) {
    return RegisteredCommand(registry, extension, "open");
}

ArgumentVector CommandArguments(const std::string& command, const std::string& file,
                                const std::string& systemRoot) {
    // Splitting comes before the replacements, so blanks in the file name cannot cut it: "%1" is
    // one word and becomes "C:\my files\a.lkf" whole.
    std::vector<std::string> words = SplitCommandLine(command);
    ReplaceFirst(words, "%SystemRoot%", systemRoot);
    ReplaceFirst(words, "%1", file);
    return words;
}

std::vector<ArgumentVector> EditorCandidates(Registry& registry, const std::string& file) {
    // Where opening a source selects it in Larkspire (its installer registers that), the
    // type's edit command is the editor.
    std::string command = RegisteredCommand(registry, ".lkf", "edit");
    if (command.empty()) {
        command = RegisteredOpenCommand(registry, ".lkf");
    }
    if (!command.empty()) {
        const char* systemRoot = std::getenv("SystemRoot");
        return {CommandArguments(command, file, systemRoot != nullptr ? systemRoot : "")};
    }
    std::vector<ArgumentVector> candidates{DesktopOpenerArguments(file)};
    for (const char* editor : kTextEditors) {
        candidates.push_back({editor, file});
    }
    return candidates;
}

ArgumentVector DesktopOpenerArguments(const std::string& file) {
    return {kDesktopOpener, file};
}

namespace {

// The program's own name, lower case, without folder and ".exe".
std::string ProgramName(const std::string& program) {
    std::string name = program.substr(program.find_last_of("/\\") + 1);
    for (char& c : name) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) {
        name.resize(name.size() - 4);
    }
    return name;
}

bool TakesPlusLine(const std::string& program) {
    static constexpr const char* kPlusLineEditors[] = {
        "gedit", "gnome-text-editor", "xed", "pluma", "vi", "vim", "gvim", "nvim", "nano",
        "emacs", "emacsclient"};
    const std::string name = ProgramName(program);
    for (const char* editor : kPlusLineEditors) {
        if (name == editor) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ArgumentVector> EditorCandidatesAt(Registry& registry, const std::string& file,
                                               int line) {
    std::vector<ArgumentVector> candidates = EditorCandidates(registry, file);
    if (line <= 0) {
        return candidates;
    }
    for (ArgumentVector& words : candidates) {
        if (words.empty() || !TakesPlusLine(words.front())) {
            continue;
        }
        for (size_t i = 1; i < words.size(); ++i) {
            if (words[i] == file) {
                words.insert(words.begin() + static_cast<std::ptrdiff_t>(i),
                             "+" + std::to_string(line));
                break;
            }
        }
    }
    return candidates;
}

}  // namespace lark
