#include "mainwindow/model/window_settings.h"

#include "foundation/ini_file.h"

namespace lark {

namespace {

void write(const std::string& ini, const char* key, const std::string& value) {
    WriteIniString("Position", key, value, ini);
}

void write(const std::string& ini, const char* key, int value) {
    write(ini, key, std::to_string(value));
}

}  // namespace

void SaveWindowSettings(const std::string& ini, const WindowState& s) {
    write(ini, "Top", s.top);
    write(ini, "Left", s.left);
    write(ini, "Width", s.width);
    write(ini, "Height", s.height);
    SavePaneShown(ini, s.paneShown);
    write(ini, "dirWidth", s.dirWidth);
    write(ini, "inpWidth", s.inpWidth);
    write(ini, "subWidth", s.subWidth);
    write(ini, "runWidth", s.runWidth);
    write(ini, "SaveSingleFile", s.saveOneBevel);
    write(ini, "SaveSeparateFiles", s.saveSepBevel);
    write(ini, "LastFile", s.lastFile);
}

void SavePaneShown(const std::string& ini, bool shown) {
    write(ini, "Dir", shown ? "True" : "False");
}

}  // namespace lark
