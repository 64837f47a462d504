#include "gui/gui_fixture.h"

#include <filesystem>

#include "foundation/ini_file.h"
#include "foundation/startup.h"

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
    if (mx_) {
        mx_->CloseSession();
    }
}

bool WindowFixture::start() {
    window_.reset();
    session_ = Session{};
    registry_ = std::make_unique<IniRegistry>(dir_.file("registry.ini"));
    if (!InitialiseSession(session_, dir_.str(), *registry_).ok) {
        return false;
    }
    if (mx_) {
        mx_->CloseSession();
    }
    mx_ = std::make_unique<EmbeddedMx>(dir_.str());
    LoadSession(session_, *mx_, processes_);
    hosts_ = std::make_unique<Hosts>(Hosts{*mx_, *registry_, processes_, cad_});
    window_ = std::make_unique<MainWindow>(
        MainWindowSetup{session_, *hosts_, launcher_, dir_.file("LarkspireEN.chm")});
    window_->load();
    window_->showInteractive();
    return true;
}

void WindowFixture::restart() {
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
