/*
 * Checks a registry kept in an INI file, where a heading is a full key path and @ holds the
 * unnamed value. The fixture writes one such file, and the tests read values and walk subkeys
 * through it. Key paths match without regard to case; a missing value gives an empty string, and
 * enumeration also reports a status that is not 0 once there is nothing to give.
 */
#include "foundation/ini_registry.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace lark {
namespace {

using namespace std::string_literals;

class IniRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The s suffix on one piece makes the whole run of joined literals a std::string, which
        // keeps the two NULs and what follows them; a plain literal would end at the first NUL.
        test::WriteFile(
            dir.file("registry.ini"),
            "[HKEY_CURRENT_USER\\Software\\Infrasoft\\Foundation]\r\n"
            "@=C:\\MX\\\r\n"
            "WithCr=abc\r\r\n"
            "WithNuls=abc\0\0\r\n"s
            "Empty=\r\n"
            "Long=" +
                std::string(200, 'x') +
                "\r\n"
                "[HKEY_CURRENT_USER\\Software\\Autodesk\\AutoCAD\\R18.1\\ACAD-9001:409]\r\n"
                "[HKEY_CURRENT_USER\\Software\\Autodesk\\AutoCAD\\R17.2\\ACAD-7001:409]\r\n"
                "[HKEY_CURRENT_USER\\software\\autodesk\\autocad\\r18.1\\Other]\r\n"
                "[HKEY_CURRENT_USER\\Software\\Autodesk\\AutoCAD\\Blank \\x]\r\n"
                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail]\r\n"
                "@=Mailer\r\n");
    }

    std::string read(RegRoot root, std::string_view key, std::string_view name) {
        return registry.ReadRegValue(root, key, name);
    }

    test::TempDir dir;
    // Built before SetUp writes the file, so it has to read the file when asked and not when
    // constructed. dir has to stay declared first, as the path comes from it.
    IniRegistry registry{dir.file("registry.ini")};
};

TEST_F(IniRegistryTest, ReadsValuesWithoutTrailingControlCharacters) {
    const std::string foundation = "Software\\Infrasoft\\Foundation";
    EXPECT_EQ(read(RegRoot::CurrentUser, foundation, ""), "C:\\MX\\");
    EXPECT_EQ(read(RegRoot::CurrentUser, "SOFTWARE\\infrasoft\\FOUNDATION", ""), "C:\\MX\\");
    EXPECT_EQ(read(RegRoot::CurrentUser, foundation, "WithCr"), "abc");
    EXPECT_EQ(read(RegRoot::CurrentUser, foundation, "WithNuls"), "abc");
    EXPECT_EQ(read(RegRoot::CurrentUser, foundation, "Long"), std::string(200, 'x'));
    EXPECT_EQ(read(RegRoot::LocalMachine, "SOFTWARE\\Clients\\Mail", ""), "Mailer");
}

TEST_F(IniRegistryTest, EmptyOrMissingGivesEmpty) {
    EXPECT_EQ(read(RegRoot::CurrentUser, "Software\\Infrasoft\\Foundation", "Empty"), "");
    EXPECT_EQ(read(RegRoot::CurrentUser, "Software\\Infrasoft\\Foundation", "None"), "");
    EXPECT_EQ(read(RegRoot::CurrentUser, "Software\\Infrasoft\\Missing", ""), "");
    // The same key exists under the current user, so this shows that the two roots are kept apart.
    EXPECT_EQ(read(RegRoot::LocalMachine, "Software\\Infrasoft\\Foundation", ""), "");
    IniRegistry noFile(dir.file("none.ini"));
    EXPECT_EQ(noFile.ReadRegValue(RegRoot::CurrentUser, "Software\\Infrasoft\\Foundation", ""), "");
}

TEST_F(IniRegistryTest, EnumeratesDistinctSubkeysInFileOrderUntilNoMoreItems) {
    std::vector<std::string> names;
    int32_t status = 0;
    for (int index = 0;; ++index) {
        const std::string name = registry.EnumRegSubkey(
            RegRoot::CurrentUser, "Software\\Autodesk\\AutoCAD", index, status);
        if (status != 0) {
            EXPECT_EQ(name, "");
            // Four headings lie below AutoCAD, but r18.1 repeats R18.1 in another case, which
            // leaves three names at 0 to 2 and the end at 3.
            EXPECT_EQ(index, 3);
            break;
        }
        names.push_back(name);
    }
    EXPECT_EQ(status, kRegErrorNoMoreItems);
    EXPECT_EQ(names, (std::vector<std::string>{"R18.1", "R17.2", "Blank"}));
}

TEST_F(IniRegistryTest, EnumeratingAMissingKeyFails) {
    int32_t status = 0;
    EXPECT_EQ(registry.EnumRegSubkey(RegRoot::LocalMachine, "Software\\Autodesk", 0, status), "");
    EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace lark
