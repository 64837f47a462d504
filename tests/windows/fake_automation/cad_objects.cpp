#include "cad_objects.h"

#include <oleauto.h>

#include <cstdio>
#include <cwctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "fake_object.h"
#include "server_log.h"

namespace fake {

namespace {

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towupper(c));
    }
    return text;
}

void LogFileLines(const std::wstring& heading, const std::wstring& path) {
    Log(heading + L" " + path);
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) {
        Log(L"  (cannot be read)");
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        Log(L"  " + std::wstring(line.begin(), line.end()));
    }
}

struct Variable {
    bool whole = false;  // a whole number (VT_I2), else a text
    std::wstring text;
};

struct Drawing {
    std::map<std::wstring, Variable> variables{{L"FILEDIA", {true, L"1"}},
                                               {L"USERS5", {false, L""}},
                                               {L"DWGNAME", {false, L"Drawing1.dwg"}}};
};

struct AutoCad {
    long settle = 0;
    std::deque<Drawing> drawings;
    // Commands sent and not yet carried out, each with the moment it is due.
    std::deque<std::pair<ULONGLONG, std::wstring>> queue;

    bool quiescent() {
        carryOut();
        return settle >= 0 && queue.empty();
    }
    void carryOut() {
        while (settle >= 0 && !queue.empty() && queue.front().first <= ::GetTickCount64()) {
            const std::wstring command = queue.front().second;
            queue.pop_front();
            carryOut(command);
        }
    }
    void carryOut(const std::wstring& command) {
        Log(L"SendCommand " + command.substr(0, command.find(L'\r')));
        if (command.rfind(L"_script\r", 0) == 0) {
            const std::wstring rest = command.substr(8);
            LogFileLines(L"script", rest.substr(0, rest.find(L'\r')));
            return;
        }
        // (setvar "USERS5" (vlax-variant-value (vlax-make-variant EXPRESSION vlax-vbString)))
        const std::wstring opening = L"(vlax-make-variant ";
        const size_t from = command.find(opening);
        const size_t to = command.rfind(L" vlax-vbString");
        if (from != std::wstring::npos && to != std::wstring::npos && !drawings.empty()) {
            drawings.back().variables[L"USERS5"] = {
                false, Lisp(command.substr(from + opening.size(), to - from - opening.size()))};
        }
    }
    // The few AutoLISP expressions the tests send: a text, a number, (getvar "NAME"),
    // (strcat "a" "b"), (+ 40 2).
    std::wstring Lisp(const std::wstring& expression) {
        if (expression.size() >= 2 && expression.front() == L'"' && expression.back() == L'"') {
            return expression.substr(1, expression.size() - 2);
        }
        if (expression.rfind(L"(getvar \"", 0) == 0 && !drawings.empty()) {
            const std::wstring name = Upper(expression.substr(9, expression.find(L'"', 9) - 9));
            return drawings.back().variables[name].text;
        }
        if (expression.rfind(L"(+ ", 0) == 0) {
            double sum = 0;
            for (size_t at = 3; at < expression.size();) {
                size_t used = 0;
                try {
                    sum += std::stod(expression.substr(at), &used);
                } catch (...) {
                    break;
                }
                at += used;
                while (at < expression.size() && expression[at] == L' ') {
                    ++at;
                }
                if (expression[at] == L')') {
                    break;
                }
            }
            wchar_t text[64];
            std::swprintf(text, 64, L"%.15g", sum);
            return text;
        }
        if (expression.rfind(L"(strcat ", 0) == 0) {
            std::wstring joined;
            for (size_t at = expression.find(L'"'); at != std::wstring::npos;) {
                const size_t end = expression.find(L'"', at + 1);
                joined += expression.substr(at + 1, end - at - 1);
                at = expression.find(L'"', end + 1);
            }
            return joined;
        }
        return expression;
    }
};

class StateObject : public FakeObject {
  public:
    explicit StateObject(bool quiescent) {
        member(L"IsQuiescent", [quiescent](Call& call) { return call.returnBoolean(quiescent); });
    }
};

class DrawingObject : public FakeObject {
  public:
    DrawingObject(std::shared_ptr<AutoCad> app, size_t index) : app_(std::move(app)) {
        member(L"GetVariable", [this, index](Call& call) {
            app_->carryOut();
            auto& variables = app_->drawings[index].variables;
            const auto hit = variables.find(Upper(call.text(0)));
            if (hit == variables.end()) {
                return call.raise(L"error: unknown system variable " + call.text(0));
            }
            if (hit->second.whole) {
                if (call.result != nullptr) {
                    call.result->vt = VT_I2;
                    call.result->iVal = static_cast<SHORT>(std::stoi(hit->second.text));
                }
                return S_OK;
            }
            return call.returnText(hit->second.text);
        });
        member(L"SetVariable", [this, index](Call& call) {
            auto& variables = app_->drawings[index].variables;
            const std::wstring name = Upper(call.text(0));
            Variable& variable = variables[name];
            const VARTYPE given = call.count() > 1 ? call.arguments[1]->vt : VT_EMPTY;
            if (variable.whole && given != VT_I2 && given != VT_I4) {
                return call.raise(L"Invalid argument value for " + name);
            }
            variable.text = call.text(1);
            Log(L"SetVariable " + name + L"=" + variable.text);
            return S_OK;
        });
        member(L"SendCommand", [this](Call& call) {
            app_->queue.emplace_back(::GetTickCount64() + static_cast<ULONGLONG>(app_->settle),
                                     call.text(0));
            return S_OK;
        });
    }

  private:
    std::shared_ptr<AutoCad> app_;
};

class DocumentsObject : public FakeObject {
  public:
    explicit DocumentsObject(std::shared_ptr<AutoCad> app) : app_(std::move(app)) {
        member(L"Count", [this](Call& call) {
            return call.returnInteger(static_cast<long>(app_->drawings.size()));
        });
        member(L"Add", [this](Call& call) {
            Log(L"Documents.Add " + call.text(0));
            app_->drawings.emplace_back();
            return call.returnObject(new DrawingObject(app_, app_->drawings.size() - 1));
        });
    }

  private:
    std::shared_ptr<AutoCad> app_;
};

class AutoCadObject : public FakeObject {
  public:
    explicit AutoCadObject(long settle) : app_(std::make_shared<AutoCad>()) {
        app_->settle = settle;
        member(L"Documents",
               [this](Call& call) { return call.returnObject(new DocumentsObject(app_)); });
        member(L"ActiveDocument", [this](Call& call) {
            if (app_->drawings.empty()) {
                return call.raise(L"No document is open");
            }
            return call.returnObject(new DrawingObject(app_, app_->drawings.size() - 1));
        });
        member(L"Visible", [](Call& call) {
            if (call.putting()) {
                Log(L"Visible " + call.assignedText());
            }
            return call.returnBoolean(true);
        });
        member(L"GetAcadState", [this](Call& call) {
            return call.returnObject(new StateObject(app_->quiescent()));
        });
    }

  private:
    std::shared_ptr<AutoCad> app_;
};

class InputQueueObject : public FakeObject {
  public:
    InputQueueObject() {
        member(L"SendCommand", [](Call& call) {
            const std::wstring keyin = call.text(0);
            if (!keyin.empty() && keyin[0] == L'@') {
                LogFileLines(L"keyin", keyin.substr(1));
            } else {
                Log(L"keyin " + keyin);
            }
            return S_OK;
        });
    }
};

class MicroStationObject : public FakeObject {
  public:
    MicroStationObject() {
        member(L"CadInputQueue",
               [](Call& call) { return call.returnObject(new InputQueueObject()); });
    }
};

}  // namespace

IDispatch* MakeAutoCadApplication(long settleMilliseconds) {
    return new AutoCadObject(settleMilliseconds);
}

IDispatch* MakeMicroStationApplication() {
    return new MicroStationObject();
}

}  // namespace fake
