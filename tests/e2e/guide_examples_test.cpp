// Every example of the user guide, in both languages, run with the built program: its sources
// are written into a project's inputs folder, its commands run, and what they write must be
// what the page shows.

#include <filesystem>
#include <regex>

#include "e2e/guide_examples.h"
#include "e2e/program_run.h"
#include "foundation/ini_file.h"

namespace lark {
namespace {

using test::GuideBlock;
using test::ReadFile;
using test::RunResult;

const std::string kGuide = std::string(LARKSPIRE_DATA_DIR) + "/guide";

struct GuidePage {
    std::string language;  // the guide's folder: en or hu
    std::string name;
};

// A failing page is named by its folder and file.
void PrintTo(const GuidePage& page, std::ostream* out) {
    *out << page.language << "/" << page.name;
}

std::vector<GuidePage> AllPages() {
    std::vector<GuidePage> pages;
    for (const char* language : {"en", "hu"}) {
        for (const std::string& name : test::GuidePages(kGuide + "/" + language)) {
            pages.push_back({language, name});
        }
    }
    return pages;
}

std::vector<GuideBlock> BlocksOf(const std::string& language, const std::string& page) {
    return test::ReadGuideBlocks(ReadFile(kGuide + "/" + language + "/" + page));
}

// The guide shows the project folder of its examples as a user's folder.
const std::string kShownProject = "/home/anna/roads/demo-project";

std::string Lines(std::string text) {
    std::string result;
    for (const char c : text) {
        if (c != '\r') {
            result += c;
        }
    }
    while (!result.empty() && result.back() == '\n') {
        result.pop_back();
    }
    return result;
}

class GuideExamplesTest : public test::ProgramRunTest,
                          public ::testing::WithParamInterface<GuidePage> {
  protected:
    GuideExamplesTest() {
        std::filesystem::create_directories(project.file("inputs"));
        if (GetParam().language == "hu") {
            WriteIniString("Language", "lang", "Hungarian", home.file("Larkspire.ini"));
        }
    }

    // What the program wrote, with the line ends and the project folder as the page shows them.
    std::string shown(const std::string& text) const {
        std::string result = Lines(text);
        const std::string folder = project.str();
        for (std::size_t at = result.find(folder); at != std::string::npos;
             at = result.find(folder, at + kShownProject.size())) {
            result.replace(at, folder.size(), kShownProject);
        }
        return result;
    }

    RunResult runCommand(const std::string& command, const std::string& input) {
        std::vector<std::string> words = test::CommandWords(command);
        EXPECT_FALSE(words.empty());
        EXPECT_EQ(words.front(), "larkspire") << command;
        words.erase(words.begin());
        for (std::string& word : words) {
            if (std::filesystem::exists(project.file("inputs/" + word))) {
                word = project.file("inputs/" + word);
            }
        }
        test::RunOptions options;
        options.env = {"LANG=C.UTF-8"};
        options.input = input;
        return run(words, options);
    }
};

TEST_P(GuideExamplesTest, EveryExampleWritesWhatThePageShows) {
    const std::vector<GuideBlock> blocks = BlocksOf(GetParam().language, GetParam().name);
    RunResult last;
    std::string command, input;
    bool errorShown = true;
    const auto checkQuietEnd = [&] {
        if (!errorShown) {
            EXPECT_EQ(last.exitCode, 0) << command;
            EXPECT_EQ(last.err, "") << command;
        }
    };
    for (const GuideBlock& block : blocks) {
        if (block.kind == "source") {
            test::WriteFile(project.file("inputs/" + block.title), block.text + "\n");
        } else if (block.kind == "input") {
            input = block.text + "\n";
        } else if (block.kind == "command") {
            checkQuietEnd();
            command = block.text;
            last = runCommand(command, input);
            input.clear();
            errorShown = false;
        } else if (block.kind == "output") {
            EXPECT_EQ(shown(last.out), block.text) << command;
        } else if (block.kind == "error") {
            EXPECT_EQ(shown(last.err), block.text) << command;
            errorShown = true;
        } else if (block.kind == "file") {
            EXPECT_EQ(shown(ReadFile(project.file(block.title))), block.text) << command;
        }
    }
    checkQuietEnd();
}

INSTANTIATE_TEST_SUITE_P(Pages, GuideExamplesTest, ::testing::ValuesIn(AllPages()),
                         [](const ::testing::TestParamInfo<GuidePage>& info) {
                             std::string name = info.param.language + "_" + info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(GuideLanguages, TheHungarianGuideHasTheEnglishPagesWithTheSameExamples) {
    const std::vector<std::string> pages = test::GuidePages(kGuide + "/en");
    EXPECT_EQ(test::GuidePages(kGuide + "/hu"), pages);
    for (const std::string& page : pages) {
        std::vector<GuideBlock> english, hungarian;
        for (const GuideBlock& block : BlocksOf("en", page)) {
            if (block.kind == "source" || block.kind == "input" || block.kind == "command") {
                english.push_back(block);
            }
        }
        for (const GuideBlock& block : BlocksOf("hu", page)) {
            if (block.kind == "source" || block.kind == "input" || block.kind == "command") {
                hungarian.push_back(block);
            }
        }
        ASSERT_EQ(hungarian.size(), english.size()) << page;
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(hungarian[i].title, english[i].title) << page;
            EXPECT_EQ(hungarian[i].text, english[i].text) << page;
        }
    }
}

// A page's frame: its links, anchors, pictures (the Hungarian pages show the English
// folder's), headings and table rows, in order.
std::vector<std::string> FrameOf(const std::string& language, const std::string& page) {
    static const std::regex kFrame(R"re((href|id|src)="([^"]*)"|<h[1-6]|<tr>)re");
    const std::string html = ReadFile(kGuide + "/" + language + "/" + page);
    std::vector<std::string> frame;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kFrame);
         it != std::sregex_iterator(); ++it) {
        std::string item = it->str();
        if (const std::size_t at = item.find("../en/"); at != std::string::npos) {
            item.erase(at, 6);
        }
        frame.push_back(item);
    }
    return frame;
}

TEST(GuideLanguages, BothLanguagesHaveTheSameLinksHeadingsAndTableRows) {
    for (const std::string& page : test::GuidePages(kGuide + "/en")) {
        EXPECT_EQ(FrameOf("hu", page), FrameOf("en", page)) << page;
    }
}

TEST(GuideBlocks, AreReadInOrderWithTheirEntitiesDecoded) {
    const std::vector<GuideBlock> blocks = test::ReadGuideBlocks(
        "<p>x</p><pre class=\"lk-source\" title=\"a.lkf\">let,s=(\"ab\") &amp; 1\n</pre>"
        "<pre>not an example</pre><pre class=\"lk-command\">larkspire a.lkf</pre>"
        "<pre class=\"lk-output\">&lt;ab1&gt;\n\n</pre>");
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].kind, "source");
    EXPECT_EQ(blocks[0].title, "a.lkf");
    EXPECT_EQ(blocks[0].text, "let,s=(\"ab\") & 1");
    EXPECT_EQ(blocks[1].kind, "command");
    EXPECT_EQ(blocks[2].text, "<ab1>");
    EXPECT_EQ(test::CommandWords("larkspire -D \"w=3 5\"  a.lkf"),
              (std::vector<std::string>{"larkspire", "-D", "w=3 5", "a.lkf"}));
}

}  // namespace
}  // namespace lark
