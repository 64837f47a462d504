#pragma once
// A CAD host for tests: AutoCAD instances registered by class name, each with its drawings,
// and a MicroStation, all recording what they were asked. The host keeps the state; the
// application objects it hands out are thin handles onto it, so a test can look at
// everything after the code under test has released them.
//
//     FakeCadHost cad;
//     FakeAutoCad& acad = cad.addAutoCad("AutoCAD.Application");
//     acad.addDrawing().variables["FILEDIA"] = "1";
//     acad.quiescentAnswers = {false, false};  // busy twice, then quiescent
//     ... run the code ...
//     EXPECT_EQ(acad.commands, std::vector<std::string>{"_script\r/p/tmpinput.scr\r"});
//
// Everything is inline: the test programs pick it up by including this header.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text.h"
#include "functions/builtin_functions.h"
#include "hosts/cad_host.h"
#include "support/test_support.h"

namespace lark::test {

struct FakeAcadDrawing {
    // System variables by upper-case name; a new drawing has FILEDIA=1.
    std::map<std::string, std::string> variables{{"FILEDIA", "1"}};
    std::vector<std::string> commands;  // sent to this drawing
};

struct FakeAutoCad {
    std::string className;
    std::deque<FakeAcadDrawing> drawings;  // a deque keeps references stable
    int activeDrawing = -1;                // index into drawings, -1: none
    bool visible = false;

    // Answers to isQuiescent in turn; once they run out, AutoCAD is quiescent.
    // nullopt stands for a question that fails.
    std::deque<std::optional<bool>> quiescentAnswers;
    int quiescenceQuestions = 0;

    // Every call in order, for checking sequences: "DocumentCount", "AddDocument acad",
    // "ActiveDocument", "SetVisible 1", "GetVariable FILEDIA", "SetVariable FILEDIA=0",
    // "SendCommand <text>", "IsQuiescent".
    std::vector<std::string> calls;
    std::vector<std::string> commands;  // every command sent, to any drawing
    // What a command does to its drawing (for example set USERS5 from an AutoLISP text).
    std::function<void(FakeAcadDrawing&, const std::string&)> onCommand;

    bool refuseCalls = false;  // every automation call fails from now on
    int attachCount = 0;
    int openHandles = 0;  // application and drawing handles not yet released

    FakeAcadDrawing& addDrawing() {
        drawings.emplace_back();
        activeDrawing = static_cast<int>(drawings.size()) - 1;
        return drawings.back();
    }
    FakeAcadDrawing* active() {
        return activeDrawing < 0 ? nullptr : &drawings[static_cast<size_t>(activeDrawing)];
    }
    // The value of a system variable of the active drawing; "" when it is unset.
    std::string variable(const std::string& name) {
        FakeAcadDrawing* drawing = active();
        if (!drawing) {
            return "";
        }
        const auto hit = drawing->variables.find(upper(name));
        return hit == drawing->variables.end() ? "" : hit->second;
    }

    static std::string upper(std::string_view name) {
        std::string result(name);
        for (char& c : result) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return result;
    }
};

struct FakeMicroStation {
    std::vector<std::string> keyins;
    bool refuseCalls = false;
    int attachCount = 0;
};

class FakeAcadDocumentHandle : public AcadDocument {
  public:
    FakeAcadDocumentHandle(FakeAutoCad& app, size_t index) : app_(app), index_(index) {
        ++app_.openHandles;
    }
    ~FakeAcadDocumentHandle() override { --app_.openHandles; }

    std::optional<std::string> getVariable(std::string_view name) override {
        app_.calls.push_back("GetVariable " + std::string(name));
        const auto& variables = drawing().variables;
        const auto hit = variables.find(FakeAutoCad::upper(name));
        if (app_.refuseCalls || hit == variables.end()) {
            return std::nullopt;
        }
        return hit->second;
    }
    bool setVariable(std::string_view name, std::string_view value) override {
        app_.calls.push_back("SetVariable " + std::string(name) + "=" + std::string(value));
        if (app_.refuseCalls) {
            return false;
        }
        drawing().variables[FakeAutoCad::upper(name)] = std::string(value);
        return true;
    }
    bool sendCommand(std::string_view command) override {
        app_.calls.push_back("SendCommand " + std::string(command));
        if (app_.refuseCalls) {
            return false;
        }
        drawing().commands.emplace_back(command);
        app_.commands.emplace_back(command);
        if (app_.onCommand) {
            app_.onCommand(drawing(), std::string(command));
        }
        return true;
    }

  private:
    FakeAcadDrawing& drawing() { return app_.drawings[index_]; }
    FakeAutoCad& app_;
    size_t index_;
};

class FakeAcadApplicationHandle : public AcadApplication {
  public:
    explicit FakeAcadApplicationHandle(FakeAutoCad& app) : app_(app) { ++app_.openHandles; }
    ~FakeAcadApplicationHandle() override { --app_.openHandles; }

    std::optional<int> documentCount() override {
        app_.calls.push_back("DocumentCount");
        if (app_.refuseCalls) {
            return std::nullopt;
        }
        return static_cast<int>(app_.drawings.size());
    }
    bool addDocument(std::string_view templateName) override {
        app_.calls.push_back("AddDocument " + std::string(templateName));
        if (app_.refuseCalls) {
            return false;
        }
        app_.addDrawing();
        return true;
    }
    std::unique_ptr<AcadDocument> activeDocument() override {
        app_.calls.push_back("ActiveDocument");
        if (app_.refuseCalls || app_.activeDrawing < 0) {
            return nullptr;
        }
        return std::make_unique<FakeAcadDocumentHandle>(app_,
                                                        static_cast<size_t>(app_.activeDrawing));
    }
    bool setVisible(bool visible) override {
        app_.calls.push_back(std::string("SetVisible ") + (visible ? "1" : "0"));
        if (app_.refuseCalls) {
            return false;
        }
        app_.visible = visible;
        return true;
    }
    std::optional<bool> isQuiescent() override {
        app_.calls.push_back("IsQuiescent");
        ++app_.quiescenceQuestions;
        if (app_.refuseCalls) {
            return std::nullopt;
        }
        if (app_.quiescentAnswers.empty()) {
            return true;
        }
        const std::optional<bool> answer = app_.quiescentAnswers.front();
        app_.quiescentAnswers.pop_front();
        return answer;
    }

  private:
    FakeAutoCad& app_;
};

class FakeMicroStationHandle : public MstnApplication {
  public:
    explicit FakeMicroStationHandle(FakeMicroStation& app) : app_(app) {}
    bool sendKeyin(std::string_view keyin) override {
        if (app_.refuseCalls) {
            return false;
        }
        app_.keyins.emplace_back(keyin);
        return true;
    }

  private:
    FakeMicroStation& app_;
};

class FakeCadHost : public CadHost {
  public:
    // An AutoCAD registered under the class name (compared without regard to case, as
    // class names are); several may be registered under different names.
    FakeAutoCad& addAutoCad(const std::string& className) {
        auto& app = autoCads_.emplace_back(std::make_unique<FakeAutoCad>());
        app->className = className;
        return *app;
    }
    FakeMicroStation& addMicroStation() {
        microStation_ = std::make_unique<FakeMicroStation>();
        return *microStation_;
    }

    // Every class name asked for, in order.
    std::vector<std::string> attachRequests;

    std::unique_ptr<AcadApplication> attachAutoCad(std::string_view className) override {
        attachRequests.emplace_back(className);
        for (const auto& app : autoCads_) {
            if (EqualsNoCase(app->className, className)) {
                ++app->attachCount;
                return std::make_unique<FakeAcadApplicationHandle>(*app);
            }
        }
        return nullptr;
    }
    std::unique_ptr<MstnApplication> attachMicroStation() override {
        if (!microStation_) {
            return nullptr;
        }
        ++microStation_->attachCount;
        return std::make_unique<FakeMicroStationHandle>(*microStation_);
    }

  private:
    std::vector<std::unique_ptr<FakeAutoCad>> autoCads_;
    std::unique_ptr<FakeMicroStation> microStation_;
};

// A CompilerFixture whose compiler talks to a FakeCadHost.
struct CadCompilerFixture : CompilerFixture {
    CadCompilerFixture() {
        compiler = std::make_unique<Compiler>(session, cadHosts);
        RegisterBuiltinFunctions(compiler->functions);
    }
    // The compiler may still hold handles onto the fake: it goes first.
    ~CadCompilerFixture() { compiler.reset(); }
    FakeCadHost fakeCad;
    Hosts cadHosts{mx, registry, processes, fakeCad};
};

}  // namespace lark::test
