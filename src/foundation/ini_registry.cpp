/*
 * Answers registry queries from an INI file by turning root and subkey into a full path and
 * comparing it with the section names. The file is loaded again on each call, so changes on disk
 * show at once, but an enumeration by index can shift if the file changes between calls. An
 * unreadable file gives an empty value, or the status for a missing key.
 */
#include "foundation/ini_registry.h"

#include <vector>

#include "foundation/ini_document.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The full path of a key: the root's name, then the subkey without surrounding separators.
std::string KeyPath(RegRoot root, std::string_view subkey) {
    // Separators at the ends are dropped so that the joined path matches a section name:
    // "\Software\Lark\" becomes "HKEY_CURRENT_USER\Software\Lark".
    while (!subkey.empty() && subkey.front() == '\\') {
        subkey.remove_prefix(1);
    }
    while (!subkey.empty() && subkey.back() == '\\') {
        subkey.remove_suffix(1);
    }
    std::string path = root == RegRoot::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
    if (!subkey.empty()) {
        path += '\\';
        path += subkey;
    }
    return path;
}

// The comparison is unsigned so that bytes from 0x80 up, as in UTF-8 text, are kept. A limit of 32
// strips trailing control characters, and 33 strips blanks as well.
std::string WithoutTrailingBelow(std::string text, unsigned char limit) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) < limit) {
        text.pop_back();
    }
    return text;
}

bool ContainsNoCase(const std::vector<std::string>& names, std::string_view name) {
    for (const std::string& known : names) {
        if (EqualsNoCase(known, name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

IniRegistry::IniRegistry(std::string registryIniPath) : path_(std::move(registryIniPath)) {}

std::string IniRegistry::ReadRegValue(RegRoot root, std::string_view subkey,
                                      std::string_view valueName) {
    const auto document = IniDocument::load(path_);
    if (!document) {
        return "";
    }
    const std::string_view name = valueName.empty() ? std::string_view("@") : valueName;
    const auto value = document->value(KeyPath(root, subkey), name);
    return WithoutTrailingBelow(value.value_or(""), 32);
}

// The subkeys are not stored as such: they are the distinct next path components of the
// sections below the key, in the order in which the file first mentions them.
std::string IniRegistry::EnumRegSubkey(RegRoot root, std::string_view key, int index,
                                       int32_t& status) {
    const std::string path = KeyPath(root, key);
    const std::string prefix = path + '\\';
    bool keyExists = false;
    std::vector<std::string> subkeys;
    if (const auto document = IniDocument::load(path_)) {
        for (const std::string& section : document->sectionNames()) {
            if (EqualsNoCase(section, path)) {
                keyExists = true;
            } else if (StartsWithNoCase(section, prefix)) {
                // A key exists as soon as something lies below it, even without a section of its
                // own.
                keyExists = true;
                const std::string rest = section.substr(prefix.size());
                // Below "HKEY_CURRENT_USER\Software" the section
                // "HKEY_CURRENT_USER\Software\Lark\Window" leaves "Lark\Window" and so the name
                // "Lark". Without a further separator the whole rest is the name.
                const std::string name = rest.substr(0, rest.find('\\'));
                if (!ContainsNoCase(subkeys, name)) {
                    subkeys.push_back(name);
                }
            }
        }
    }
    if (!keyExists) {
        status = kRegErrorFileNotFound;
        return "";
    }
    // A negative index is reported like one past the last subkey, and so is any index on a key
    // without subkeys.
    if (index < 0 || static_cast<size_t>(index) >= subkeys.size()) {
        status = kRegErrorNoMoreItems;
        return "";
    }
    status = 0;
    return WithoutTrailingBelow(subkeys[static_cast<size_t>(index)], 33);
}

}  // namespace lark
