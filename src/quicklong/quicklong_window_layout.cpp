// The window's size and the split between the fields and the preview: restored from
// section QuickLongWindow of Larkspire.ini (in twips, as the main window's measures) and
// written back when the window closes. A stored size larger than the screen's free area
// is cut to it; without one the window takes a size that fits that area.

#include <QScreen>
#include <QSplitter>
#include <algorithm>
#include <charconv>

#include "foundation/ini_file.h"
#include "quicklong/quicklong_window.h"

namespace lark {

namespace {

constexpr const char* kSection = "QuickLongWindow";
constexpr int kTwipsPerInch = 1440;

int StoredNumber(const std::string& file, const char* key) {
    const std::string text = ReadIniString(kSection, key, file);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

int Pixels(int twips, double dpi) {
    return qRound(twips * dpi / kTwipsPerInch);
}

int Twips(int pixels, double dpi) {
    return qRound(pixels * kTwipsPerInch / dpi);
}

}  // namespace

void QuickLongWindow::restoreLayout() {
    const std::string& file = session_.settingsIniPath;
    const QRect area = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    const int width = StoredNumber(file, "Width");
    const int height = StoredNumber(file, "Height");
    QSize size = width > 0 && height > 0
                     ? QSize(Pixels(width, logicalDpiX()), Pixels(height, logicalDpiY()))
                     : QSize(1100, 760);
    // Room for the title bar and the frame, which the window system adds.
    resize(size.boundedTo(area.size() - QSize(16, 48)));
    const int form = StoredNumber(file, "FormHeight");
    const int preview = StoredNumber(file, "PreviewHeight");
    if (form > 0 && preview > 0) {
        splitter_->setSizes({Pixels(form, logicalDpiY()), Pixels(preview, logicalDpiY())});
    }
}

void QuickLongWindow::saveLayout() const {
    const QList<int> parts = splitter_->sizes();
    std::vector<IniSetting> settings{
        {"Width", std::to_string(Twips(width(), logicalDpiX()))},
        {"Height", std::to_string(Twips(height(), logicalDpiY()))},
    };
    if (parts.size() == 2 && parts[0] > 0 && parts[1] > 0) {
        settings.push_back({"FormHeight", std::to_string(Twips(parts[0], logicalDpiY()))});
        settings.push_back({"PreviewHeight", std::to_string(Twips(parts[1], logicalDpiY()))});
    }
    WriteIniStrings(kSection, settings, session_.settingsIniPath);
}

}  // namespace lark
