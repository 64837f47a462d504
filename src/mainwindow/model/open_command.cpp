#include "mainwindow/model/open_command.h"

#include <unistd.h>

#include <cstdlib>

#include "foundation/registry.h"

namespace lark {

namespace {

constexpr const char* kDesktopOpener = "xdg-open";
// Editors of the common desktops, asked for in this order when nothing else opens a file.
constexpr const char* kTextEditors[] = {
    "gnome-text-editor", "gedit", "kate", "mousepad", "xed", "pluma", "kwrite", "leafpad"};

std::string classesValue(Registry& registry, const std::string& key) {
    for (RegRoot root : {RegRoot::CurrentUser, RegRoot::LocalMachine}) {
        std::string value = registry.ReadRegValue(root, "Software\\Classes\\" + key, "");
        if (!value.empty()) {
            return value;
        }
    }
    return "";
}

std::vector<std::string> splitWords(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (char c : command) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

bool replaceFirst(std::vector<std::string>& words, const std::string& from, const std::string& to) {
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

std::string RegisteredOpenCommand(Registry& registry, const std::string& extension) {
    const std::string fileClass = classesValue(registry, extension);
    if (fileClass.empty()) {
        return "";
    }
    return classesValue(registry, fileClass + "\\shell\\open\\command");
}

ArgumentVector CommandArguments(const std::string& command, const std::string& file,
                                const std::string& systemRoot) {
    std::vector<std::string> words = splitWords(command);
    replaceFirst(words, "%SystemRoot%", systemRoot);
    replaceFirst(words, "%1", file);
    return words;
}

ArgumentVector EditorArguments(Registry& registry, const std::string& file,
                               const ProgramAvailable& available) {
    const std::string command = RegisteredOpenCommand(registry, ".lkf");
    if (!command.empty()) {
        const char* systemRoot = std::getenv("SystemRoot");
        return CommandArguments(command, file, systemRoot != nullptr ? systemRoot : "");
    }
    if (ArgumentVector opener = DesktopOpenerArguments(file, available); !opener.empty()) {
        return opener;
    }
    for (const char* editor : kTextEditors) {
        if (available(editor)) {
            return {editor, file};
        }
    }
    return {};
}

ArgumentVector DesktopOpenerArguments(const std::string& file, const ProgramAvailable& available) {
    if (available(kDesktopOpener)) {
        return {kDesktopOpener, file};
    }
    return {};
}

bool ProgramOnPath(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return ::access(name.c_str(), X_OK) == 0;
    }
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        if (::access((folder + "/" + name).c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace lark
