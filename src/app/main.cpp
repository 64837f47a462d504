// larkspire with an entry runs it without a window; without one it will open the main
// window, which this build does not have yet.

#include <clocale>
#include <cstdio>
#include <string>

#include "app/command_line.h"

int main(int argc, char** argv) {
    // Numbers are written with the decimal separator of the user's locale.
    std::setlocale(LC_NUMERIC, "");
    std::string entry;
    for (int i = 1; i < argc; ++i) {
        entry += (i > 1 ? " " : "") + std::string(argv[i]);
    }
    return lark::RunCommandLine(entry);
}
