/*
 * Checks which folder counts as the program's own: the one in LARKSPIRE_HOME if that is set and
 * not empty, otherwise the folder of the running executable. The environment belongs to the whole
 * process, so the fixture saves the variable before a test and restores it afterwards.
 */
#include "foundation/program_folder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "hosts/scoped_env.h"

namespace lark {
namespace {

// Sets LARKSPIRE_HOME for one test and puts back what was there before.
class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A null pointer means the variable is unset, which saved_ keeps apart from an empty
        // value, so TearDown can clear it or set it again accordingly.
        if (const char* value = std::getenv("LARKSPIRE_HOME")) {
            saved_ = value;
        }
    }
    void TearDown() override {
        if (saved_) {
            test::SetEnvironment("LARKSPIRE_HOME", saved_->c_str());
        } else {
            test::ClearEnvironment("LARKSPIRE_HOME");
        }
    }

  private:
    std::optional<std::string> saved_;
};

TEST_F(ProgramFolderTest, TakesTheEnvironmentVariableWithoutTrailingSeparator) {
    test::SetEnvironment("LARKSPIRE_HOME", "/opt/larkspire/");
    EXPECT_EQ(ProgramFolder(), "/opt/larkspire");
}

TEST_F(ProgramFolderTest, OtherwiseTheFolderOfTheExecutable) {
    const std::string expected =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    test::ClearEnvironment("LARKSPIRE_HOME");
    EXPECT_EQ(ProgramFolder(), expected);
    // An empty value counts as unset.
    test::SetEnvironment("LARKSPIRE_HOME", "");
    EXPECT_EQ(ProgramFolder(), expected);
}

}  // namespace
}  // namespace lark
