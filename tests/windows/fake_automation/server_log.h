#pragma once
// What the fake automation server was asked, one line each, appended to the file named on
// its command line (UTF-8), so that the test can read it after the run.

#include <string>

namespace fake {

void OpenLog(const std::wstring& path);
void Log(const std::wstring& line);
// A number as the macros' language writes it: a blank before a number that is not
// negative (" 100", " 250.5", "-3").
std::wstring BasicNumber(double number);

}  // namespace fake
