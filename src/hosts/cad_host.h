#pragma once
// What the system needs of AutoCAD and MicroStation: attaching to a running instance and
// the few automation calls that play a script or a key-in file and read values back.
// Every call may fail (the application went away, a call was refused); calls that return
// bool say whether they went through.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

class AcadDocument {
  public:
    virtual ~AcadDocument() = default;
    virtual std::optional<std::string> getVariable(std::string_view name) = 0;
    virtual bool setVariable(std::string_view name, std::string_view value) = 0;
    // Queues a command text; the text ends in a carriage return.
    virtual bool sendCommand(std::string_view command) = 0;
};

class AcadApplication {
  public:
    virtual ~AcadApplication() = default;
    virtual std::optional<int> documentCount() = 0;
    virtual bool addDocument(std::string_view templateName) = 0;
    // The current drawing, or nullptr.
    virtual std::unique_ptr<AcadDocument> activeDocument() = 0;
    virtual bool setVisible(bool visible) = 0;
    // GetAcadState().isQuiescent; nullopt when the question itself failed.
    virtual std::optional<bool> isQuiescent() = 0;
};

class MstnApplication {
  public:
    virtual ~MstnApplication() = default;
    // CadInputQueue.sendCommand: queues one key-in.
    virtual bool sendKeyin(std::string_view keyin) = 0;
};

class CadHost {
  public:
    virtual ~CadHost() = default;
    // The running instance registered under the class name ("AutoCAD.Application" or
    // "AutoCAD.Application.18.1"); nullptr when none runs.
    virtual std::unique_ptr<AcadApplication> attachAutoCad(std::string_view className) = 0;
    // The running MicroStation ("MicroStationDGN.Application"); nullptr when none runs.
    virtual std::unique_ptr<MstnApplication> attachMicroStation() = 0;
};

// A machine where neither application can run: attaching always fails.
class AbsentCadHost : public CadHost {
  public:
    std::unique_ptr<AcadApplication> attachAutoCad(std::string_view) override { return nullptr; }
    std::unique_ptr<MstnApplication> attachMicroStation() override { return nullptr; }
};

}  // namespace lark
