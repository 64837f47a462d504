#include "mainwindow/model/window_settings.h"

#include "foundation/ini_file.h"

namespace lark {

namespace {

void Write(const std::string& ini, const char* key, const std::string& value) {
    WriteIniString("Position", key, value, ini);
}

void Write(const std::string& ini, const char* key, int value) {
    Write(ini, key, std::to_string(value));
}

}  // namespace

void SaveWindowSettings(const std::string& ini, const WindowState& s) {
    Write(ini, "Top", s.top);
    Write(ini, "Left", s.left);
    Write(ini, "Width", s.width);
    Write(ini, "Height", s.height);
    SavePaneShown(ini, s.paneShown);
    Write(ini, "dirWidth", s.dirWidth);
    Write(ini, "inpWidth", s.inpWidth);
    Write(ini, "subWidth", s.subWidth);
    Write(ini, "runWidth", s.runWidth);
    Write(ini, "SaveSingleFile", s.saveOneBevel);
    Write(ini, "SaveSeparateFiles", s.saveSepBevel);
    Write(ini, "LastFile", s.lastFile);
}

void SavePaneShown(const std::string& ini, bool shown) {
    Write(ini, "Dir", shown ? "True" : "False");
}

}  // namespace lark
