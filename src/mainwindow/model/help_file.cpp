#include "mainwindow/model/help_file.h"

namespace lark {

std::string HelpFilePath(const std::string& programDir, const std::string& languageSetting) {
    return programDir + "/Larkspire" + (languageSetting == "Hungarian" ? "HU" : "EN") + ".chm";
}

}  // namespace lark
