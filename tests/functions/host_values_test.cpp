// getlispvar and getacadvar through a fake AutoCAD, and input through the compiler's window.

#include <gtest/gtest.h>

#include <filesystem>

#include "compiler/apply_one_file.h"
#include "compiler/variables.h"
#include "hosts/scoped_env.h"
#include "support/fake_cad.h"

namespace lark {
namespace {

namespace fs = std::filesystem;
using test::FakeAcadDrawing;

class CadValues : public ::testing::Test {
  protected:
    // One acad.exe runs, so it is attached as AutoCAD.Application.
    FakeAcadDrawing& runAutoCad() {
        const fs::path folder = fx.dir.path() / "AutoCAD";
        fs::create_directories(folder);
        fs::copy_file(std::string(LARKSPIRE_FIXTURE_DIR) + "/product-18.1.exe",
                      folder / "acad.exe");
        fx.processes.processes.push_back(
            {"acad.exe", "\"" + (folder / "acad.exe").string() + "\""});
        acad = &fx.fakeCad.addAutoCad("AutoCAD.Application");
        return acad->addDrawing();
    }
    std::string run(const std::string& source) {
        test::WriteFile(fx.project("main.lkf"), source);
        ApplyOneFile(*fx.compiler, fx.project("main.lkf"));
        return fx.compiler->status().runMessage;
    }
    std::string var(const char* name) { return LookupVariable(*fx.compiler, name); }

    // Both variables are declared before fx, so they are in place when the compiler fixture is
    // built and are restored only after it is gone.
    test::ScopedEnv programFiles{"ProgramFiles", "C:\\Program Files (x86)"};
    test::ScopedEnv programW6432{"ProgramW6432", "C:\\Program Files"};
    test::CadCompilerFixture fx;
    test::FakeAutoCad* acad = nullptr;
};

TEST_F(CadValues, GetLispVarReadsUsers5WhenAutoCadIsDoneAndPutsItBack) {
    FakeAcadDrawing& drawing = runAutoCad();
    drawing.variables["USERS5"] = "the user's own";
    // Two refusals are queued, so AutoCAD counts as busy for the first two questions.
    acad->quiescentAnswers = {false, false};
    // The value is written only if refusals are still queued when the command arrives. A caller
    // that used them up before sending would never see 41.5.
    acad->onCommand = [this](FakeAcadDrawing& d, const std::string&) {
        // AutoCAD sets the value only once it has carried the command out.
        if (acad->quiescentAnswers.empty()) {
            return;
        }
        d.variables["USERS5"] = "41.5";
    };
    EXPECT_EQ(run("let,v=getlispvar(\"(+ 40 1.5)\")\n"), "");
    EXPECT_EQ(var("v"), "41.5");
    EXPECT_EQ(drawing.variables["USERS5"], "the user's own");
    ASSERT_EQ(drawing.commands.size(), 1u);
    EXPECT_EQ(drawing.commands[0],
              "(vl-load-com)(setvar \"USERS5\" (vlax-variant-value (vlax-make-variant (+ 40 1.5) "
              "vlax-vbString)))\r");
    // Two refusals and the question that ended the wait. Reading USERS5 after the first would have
    // been too early.
    EXPECT_EQ(acad->quiescenceQuestions, 3);
    EXPECT_EQ(acad->openHandles, 0);
}

TEST_F(CadValues, GetLispVarIsEmptyWhenAutoCadCannotEvaluate) {
    FakeAcadDrawing& drawing = runAutoCad();
    // No onCommand is set, so nothing answers through USERS5. An unguarded read would return what
    // was there before, yet the variable must still hold it afterwards.
    drawing.variables["USERS5"] = "old";
    EXPECT_EQ(run("let,v=getlispvar((car nil)),w=getacadvar(NOSUCHVAR)\n"), "");
    EXPECT_EQ(var("v"), "");  // not the old value
    EXPECT_EQ(var("w"), "");
    EXPECT_EQ(drawing.variables["USERS5"], "old");
}

TEST_F(CadValues, GetAcadVarReadsTheActiveDrawing) {
    FakeAcadDrawing& drawing = runAutoCad();
    drawing.variables["DWGNAME"] = "plan.dwg";
    // The name is given in lower case and stored in upper case, so the lookup must ignore case.
    EXPECT_EQ(run("let,v=getacadvar(dwgname)\n"), "");
    EXPECT_EQ(var("v"), "plan.dwg");
    EXPECT_EQ(acad->openHandles, 0);
}

TEST_F(CadValues, WithoutAutoCadTheRunStopsAsDiscoveryDoes) {
    for (const char* call : {"getlispvar(1)", "getacadvar(DWGNAME)"}) {
        const std::string message = run(std::string("let,v=") + call + "\n");
        EXPECT_EQ(message.substr(0, message.find('\n')), fx.compiler->text("Messages.s15", ""))
            << call;
        fx.compiler->clearFailure();
    }
}

TEST(Input, AsksThroughTheWindowWithTheMessageAndThePrompt) {
    test::CompilerFixture fx;
    std::vector<std::string> asked;
    std::optional<std::string> answer = "12.5";
    CompilerUi ui;
    ui.askInput = [&](const std::string& prompt, const std::string& title) {
        asked.push_back(title + "|" + prompt);
        return answer;
    };
    fx.compiler->ui = ui;
    test::WriteFile(fx.project("main.lkf"), "crea,a\nlet,v=input(Width?)\n");
    ApplyOneFile(*fx.compiler, fx.project("main.lkf"));
    EXPECT_EQ(fx.compiler->status().runMessage, "");
    EXPECT_EQ(LookupVariable(*fx.compiler, "v"), "12.5");
    EXPECT_EQ(asked, std::vector<std::string>{"Larkspire|The source asks for a value:\n\nWidth?"});
    // The lines above it ran before the question.
    ASSERT_FALSE(fx.mx.inputs.empty());
    EXPECT_NE(fx.mx.inputs[0].find("crea,a"), std::string::npos);

    answer.reset();  // cancelled
    ApplyOneFile(*fx.compiler, fx.project("main.lkf"));
    EXPECT_EQ(LookupVariable(*fx.compiler, "v"), "");
}

}  // namespace
}  // namespace lark
