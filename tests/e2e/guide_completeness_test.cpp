// The user guide names everything a user can write or type: every built-in function and
// every option that --help lists, in both languages.

#include <sstream>

#include "compiler/function_table.h"
#include "e2e/guide_examples.h"
#include "e2e/program_run.h"
#include "functions/builtin_functions.h"

namespace lark {
namespace {

using test::ReadFile;

const std::string kGuide = std::string(LARKSPIRE_DATA_DIR) + "/guide";

// Every page of one language, one after the other.
std::string WholeGuide(const std::string& language) {
    std::string text;
    for (const std::string& page : test::GuidePages(kGuide + "/" + language)) {
        text += ReadFile(kGuide + "/" + language + "/" + page);
    }
    return text;
}

// The options of --help: the words of its lines that begin with "-", without a value.
std::vector<std::string> HelpOptions(const std::string& help) {
    std::vector<std::string> options;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            word = word.substr(0, word.find_first_of("=,["));
            if (word.size() > 1 && word[0] == '-' && word != "--") {
                options.push_back(word);
            }
        }
    }
    return options;
}

TEST(GuideCompleteness, EveryBuiltInFunctionHasItsPlace) {
    FunctionTable table;
    RegisterBuiltinFunctions(table);
    ASSERT_FALSE(table.empty());
    for (const char* language : {"en", "hu"}) {
        const std::string guide = WholeGuide(language);
        for (const std::string& name : table.names()) {
            EXPECT_NE(guide.find("<code>" + name + "("), std::string::npos)
                << language << " names no function " << name;
        }
    }
}

using GuideOptionsTest = test::ProgramRunTest;

TEST_F(GuideOptionsTest, EveryOptionOfTheHelpIsOnTheCommandLinePage) {
    const std::vector<std::string> options = HelpOptions(run({"--help"}).out);
    ASSERT_FALSE(options.empty());
    for (const char* language : {"en", "hu"}) {
        const std::string page = ReadFile(kGuide + "/" + language + "/command-line.html");
        for (const std::string& option : options) {
            EXPECT_NE(page.find("<code>" + option), std::string::npos)
                << language << "/command-line.html names no option " << option;
        }
    }
}

}  // namespace
}  // namespace lark
