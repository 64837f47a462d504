#include "foundation/program_folder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

namespace lark {
namespace {

// Sets LARKSPIRE_HOME for one test and puts back what was there before.
class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* value = std::getenv("LARKSPIRE_HOME")) {
            saved_ = value;
        }
    }
    void TearDown() override {
        if (saved_) {
            setenv("LARKSPIRE_HOME", saved_->c_str(), 1);
        } else {
            unsetenv("LARKSPIRE_HOME");
        }
    }

  private:
    std::optional<std::string> saved_;
};

TEST_F(ProgramFolderTest, TakesTheEnvironmentVariableWithoutTrailingSeparator) {
    setenv("LARKSPIRE_HOME", "/opt/larkspire/", 1);
    EXPECT_EQ(ProgramFolder(), "/opt/larkspire");
}

TEST_F(ProgramFolderTest, OtherwiseTheFolderOfTheExecutable) {
    const std::string expected =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    unsetenv("LARKSPIRE_HOME");
    EXPECT_EQ(ProgramFolder(), expected);
    setenv("LARKSPIRE_HOME", "", 1);
    EXPECT_EQ(ProgramFolder(), expected);
}

}  // namespace
}  // namespace lark
