#include "gui/gui_fixture.h"

#include <filesystem>

#include "foundation/ini_file.h"
#include "mainwindow/model/help_file.h"

namespace lark::test {

WindowFixture::WindowFixture(const std::string& settings) {
    WriteFile(dir_.file("Larkspire.ini"), settings);
    std::filesystem::copy_file(EnglishLanguageFile(), dir_.file("English.lng"));
    WriteFile(dir_.file("mx.ini"), "[Project]\r\nfolder=project\r\n");
    WriteFile(dir_.file("registry.ini"), "");
    std::filesystem::create_directories(dir_.path() / "project" / "inputs");
}

WindowFixture::~WindowFixture() {
    window_.reset();
}

bool WindowFixture::start() {
    window_.reset();
    workbench_.reset();
    WorkbenchParts parts;
    parts.processes = std::make_unique<FakeProcessTable>();
    workbench_ = std::make_unique<Workbench>(dir_.str(), std::move(parts));
    if (!workbench_->start(false).ok) {
        return false;
    }
    workbench_->openProject();
    window_ = std::make_unique<MainWindow>(
        MainWindowSetup{*workbench_, launcher_, HelpFilePath(dir_.str(), "English")});
    window_->load();
    window_->showInteractive();
    return true;
}

void WindowFixture::installGuide() {
    std::filesystem::copy(std::string(LARKSPIRE_DATA_DIR) + "/guide", dir_.file("guide"),
                          std::filesystem::copy_options::recursive);
}

std::string WindowFixture::helpFile() const {
    return HelpFilePath(dir_.str(), "English");
}

void WindowFixture::restart() {
    // The folder is not rebuilt, so the new window finds the files as the closed one left them.
    window_->close();
    start();
}

std::string WindowFixture::input(const std::string& name) const {
    return dir_.file("project/inputs/" + name);
}

std::string WindowFixture::projectFile(const std::string& name) const {
    return dir_.file("project/" + name);
}

std::string WindowFixture::position(const char* key) const {
    return ReadIniString("Position", key, dir_.file("Larkspire.ini"));
}

}  // namespace lark::test
