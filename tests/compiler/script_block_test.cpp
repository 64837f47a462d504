#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "compiler/run_target.h"
#include "support/fake_cad.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CadCompilerFixture;
using test::WriteFile;

// One running AutoCAD of release 17.2 with an open drawing.
class ScriptBlockTest : public ::testing::Test {
  protected:
    ScriptBlockTest() {
        const auto folder = fx.dir.path() / "AutoCAD";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::string(LARKSPIRE_FIXTURE_DIR) + "/product-17.2.exe",
                                   folder / "acad.exe");
        fx.processes.processes.push_back({"acad.exe", (folder / "acad.exe").string()});
        acad = &fx.fakeCad.addAutoCad("AutoCAD.Application");
    }
    int run(const std::string& content) {
        WriteFile(fx.project("main.lkf"), content);
        return RunEntries(*fx.compiler, {"main.lkf"});
    }
    CadCompilerFixture fx;
    test::FakeAutoCad* acad = nullptr;
};

TEST_F(ScriptBlockTest, AScriptIsPlayedAndDeletedAndTheEngineIsNotStarted) {
    acad->addDrawing().variables["FILEDIA"] = "1";
    acad->quiescentAnswers = {false, false};
    std::string seenScript;
    acad->onCommand = [&](test::FakeAcadDrawing&, const std::string&) {
        seenScript = test::ReadFile(fx.project("tmpinput.scr"));
    };
    ASSERT_EQ(run("script\nZOOM,E\n\nREGEN\nendscript\n"), -1) << fx.compiler->status().runMessage;

    const std::string script = fx.project("tmpinput.scr");
    EXPECT_EQ(acad->commands, std::vector<std::string>{"_script\r" + script + "\r"});
    EXPECT_EQ(seenScript, "ZOOM,E\r\n\r\nREGEN\r\n");
    EXPECT_EQ(acad->quiescenceQuestions, 3);
    EXPECT_EQ(acad->variable("FILEDIA"), "1");
    EXPECT_TRUE(acad->visible);
    EXPECT_FALSE(std::filesystem::exists(script));
    EXPECT_TRUE(fx.mx.inputs.empty());
    EXPECT_EQ(acad->openHandles, 0);
}

TEST_F(ScriptBlockTest, AnAutoCadStillBusyAtTheEndOfTheWaitStopsTheRun) {
    acad->addDrawing();
    acad->quiescentAnswers = {false, false, false};
    WriteFile(fx.session.settingsIniPath, "[Automation]\r\nscriptWait=0\r\n");
    EXPECT_NE(run("script\nZOOM,E\nendscript\nrem,never\n"), -1);
    EXPECT_EQ(fx.compiler->status().runMessage.rfind(
                  fx.compiler->text("Discovery.neverQuiescent", "0"), 0),
              0u)
        << fx.compiler->status().runMessage;
    EXPECT_EQ(acad->quiescenceQuestions, 1);
    EXPECT_TRUE(fx.mx.inputs.empty());
}

TEST_F(ScriptBlockTest, AutoCadWithoutADrawingGetsOne) {
    ASSERT_EQ(run("script\nLINE\nendscript\n"), -1) << fx.compiler->status().runMessage;
    ASSERT_EQ(acad->drawings.size(), 1u);
    EXPECT_EQ(acad->drawings[0].commands.size(), 1u);
}

TEST_F(ScriptBlockTest, MxLinesAroundAScriptRunInTwoPieces) {
    acad->addDrawing();
    ASSERT_EQ(run("moss\nscript\nLINE\nendscript\ndisp\n"), -1) << fx.compiler->status().runMessage;
    ASSERT_EQ(fx.mx.inputs.size(), 2u);
    EXPECT_NE(fx.mx.inputs[0].find("moss\r\n"), std::string::npos);
    EXPECT_NE(fx.mx.inputs[1].find("disp\r\n"), std::string::npos);
}

TEST_F(ScriptBlockTest, AKeyinFileIsQueuedInMicroStationAndDeleted) {
    auto& microstation = fx.fakeCad.addMicroStation();
    ASSERT_EQ(run("key-in\nplace line\nendkey-in\n"), -1) << fx.compiler->status().runMessage;
    EXPECT_EQ(microstation.keyins, std::vector<std::string>{"@" + fx.project("tmpinput.key")});
    EXPECT_FALSE(std::filesystem::exists(fx.project("tmpinput.key")));
}

// A preview runs nothing, neither in the engine nor in AutoCAD or MicroStation, and
// leaves what a run would replace (the saved files, a flag model left over); a print
// block still writes its file, and each block left unplayed is noted in the output.
TEST_F(ScriptBlockTest, APreviewPlaysNoBlockRunsNothingAndStillWritesPrintFiles) {
    acad->addDrawing();
    auto& microstation = fx.fakeCad.addMicroStation();
    fx.mx.models.insert(Compiler::kFlagModel);  // a run that broke off left it
    fx.session.saveOneOn = fx.session.saveSepOn = true;
    WriteFile(fx.session.saveOnePath, "the last run's\r\n");
    WriteFile(fx.project("compiled_main.inp"), "the last run's\r\n");
    std::vector<std::string> shown;
    PreviewRun preview([&](const std::vector<std::string>& lines) {
        shown.insert(shown.end(), lines.begin(), lines.end());
    });
    fx.compiler->setTarget(preview);

    ASSERT_EQ(run("moss\nscript\nLINE\nendscript\nkey-in\nplace line\nendkey-in\n"
                  "print,list.txt\nlisted\nendprint\n"),
              -1)
        << fx.compiler->status().runMessage;
    EXPECT_TRUE(acad->commands.empty());
    EXPECT_TRUE(microstation.keyins.empty());
    EXPECT_TRUE(fx.mx.inputs.empty());
    EXPECT_TRUE(fx.mx.commands.empty());
    EXPECT_TRUE(fx.mx.modelExists(Compiler::kFlagModel));
    EXPECT_FALSE(std::filesystem::exists(fx.project("tmpinput.scr")));
    EXPECT_FALSE(std::filesystem::exists(fx.project("tmpinput.key")));
    EXPECT_EQ(test::ReadFile(fx.project("list.txt")), "listed\r\n");
    EXPECT_EQ(test::ReadFile(fx.session.saveOnePath), "the last run's\r\n");
    EXPECT_EQ(test::ReadFile(fx.project("compiled_main.inp")), "the last run's\r\n");
    const std::string notPlayed = "   " + fx.compiler->text("Outputs.notPlayed");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), notPlayed), 2);
    EXPECT_EQ(shown.front(), Compiler::kFlagCreate);
    EXPECT_EQ(shown[1], "moss");
}

}  // namespace
}  // namespace lark
