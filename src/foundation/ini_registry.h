#pragma once
// The registry kept in an INI file: one section per key, named by its full path from the
// root (for example "[HKEY_CURRENT_USER\Software\Infrasoft\Foundation]"), one line
// "name=value" per string value, "@" naming the key's default value.

#include <string>

#include "foundation/registry.h"

namespace lark {

constexpr int32_t kRegErrorFileNotFound = 2;
constexpr int32_t kRegErrorNoMoreItems = 259;

class IniRegistry : public Registry {
  public:
    explicit IniRegistry(std::string registryIniPath);

    std::string ReadRegValue(RegRoot root, std::string_view subkey,
                             std::string_view valueName) override;

    // Status 0 when found, 259 past the last subkey, 2 when the key does not exist.
    std::string EnumRegSubkey(RegRoot root, std::string_view key, int index,
                              int32_t& status) override;

  private:
    std::string path_;
};

}  // namespace lark
