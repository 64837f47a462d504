#include "foundation/ini_file.h"

#include <filesystem>

#include "foundation/ini_cache.h"
#include "foundation/ini_document.h"
#include "foundation/whole_file_write.h"

namespace lark {

namespace {

// A file without any write permission counts as read-only even for a user whom the system
// would let write it anyway, as a read-only attribute does.
bool IsReadOnly(const std::string& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) {
        return false;
    }
    using std::filesystem::perms;
    const perms writable = perms::owner_write | perms::group_write | perms::others_write;
    return (status.permissions() & writable) == perms::none;
}

}  // namespace

std::string ReadIniValue(std::string_view section, std::string_view key, const std::string& file) {
    const auto document = CachedIniDocument(file);
    return document ? document->value(section, key).value_or("") : "";
}

std::string ReadIniString(std::string_view section, std::string_view key, const std::string& file) {
    std::string value = ReadIniValue(section, key, file);
    if (value.size() > kIniValueMax) {
        value.resize(kIniValueMax);
    }
    return value;
}

std::string WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                           const std::string& file) {
    return WriteIniStrings(section, {{std::string(key), std::string(value)}}, file);
}

std::string WriteIniStrings(std::string_view section, const std::vector<IniSetting>& settings,
                            const std::string& file) {
    if (IsReadOnly(file)) {
        return "0";
    }
    IniDocument document;
    std::string before;
    const bool exists = std::filesystem::exists(file);
    if (exists) {
        const auto loaded = CachedIniDocument(file);
        if (!loaded) {
            return "0";
        }
        document = *loaded;
        before = document.content();
    }
    for (const IniSetting& setting : settings) {
        document.setValue(section, setting.key, setting.value);
    }
    std::string content = document.content();
    // The file holds these values already (the window saves its unchanged state at every
    // start): it stays as it is, without a replacement and its two flushes to the disk.
    if (exists && content == before) {
        return "1";
    }
    if (!WriteFileWhole(file, content)) {
        return "0";
    }
    RememberWrittenIniDocument(file, std::move(document));
    return "1";
}

}  // namespace lark
