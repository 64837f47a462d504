#pragma once
// A program folder in a temporary folder with the English texts, an embedded MX project
// with its inputs folder, and the main window started on it as the program starts it.

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "mainwindow/main_window.h"
#include "support/test_support.h"
#include "workbench/workbench.h"

namespace lark::test {

// The program that opens a document or an address with the desktop's own choice.
#ifdef _WIN32
inline constexpr const char* kDesktopOpener = "explorer.exe";
#else
inline constexpr const char* kDesktopOpener = "xdg-open";
#endif

// Records the programs it is asked to start and starts none; the programs in `missing`
// fail as a program that is not installed does.
struct RecordingLauncher : ProgramLauncher {
    std::vector<std::vector<std::string>> started;
    std::vector<std::string> missing;
    int Start(const std::vector<std::string>& arguments) override {
        if (std::find(missing.begin(), missing.end(), arguments.front()) != missing.end()) {
            return ENOENT;
        }
        started.push_back(arguments);
        return 0;
    }
};

class WindowFixture {
  public:
    // `settings` is the whole Larkspire.ini.
    explicit WindowFixture(const std::string& settings = "[Language]\r\nlang=English\r\n");
    ~WindowFixture();

    // Start-up as the program does it; false when a check failed.
    bool start();
    MainWindow& window() { return *window_; }
    MxEngine& mx() { return workbench_->mx(); }
    // Closes the window and starts it again on the same folders.
    void restart();

    std::string program(const std::string& name) const { return dir_.file(name); }
    std::string input(const std::string& name) const;  // in the project's inputs folder
    std::string projectFile(const std::string& name) const;
    std::string position(const char* key) const;  // Position.key of Larkspire.ini
    // The user guide copied into the program folder, and its first page.
    void installGuide();
    std::string helpFile() const;
    // The programs the window started, as argument vectors.
    const std::vector<std::vector<std::string>>& started() const { return launcher_.started; }
    void makeMissing(const std::string& program) { launcher_.missing.push_back(program); }

  private:
    TempDir dir_;
    RecordingLauncher launcher_;
    std::unique_ptr<Workbench> workbench_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace lark::test
