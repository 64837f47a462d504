#pragma once
// Which running AutoCAD the scripts and the AutoCAD values talk to. The choice (the
// source variable g_acadver) is LATEST, OLDEST, MIA (the release the running launcher was
// started for) or a product year; the candidates are the running acad.exe processes,
// each with the product version of its executable. Everything here only decides and
// records why; attaching is left to the caller.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lark {

class ProcessTable;
class Registry;

struct AcadReleaseYear {
    const char* year;
    const char* release;
};

// The releases by product year, 2004 to 2012, in year order.
const std::vector<AcadReleaseYear>& AcadReleases();

// The release of a product year ("2011" gives "18.1"); "" for a year outside the table.
std::string AcadReleaseOfYear(std::string_view year);

// The release the running launcher miarun.exe was started for, looked up in the subkeys
// of SOFTWARE\Autodesk\AutoCAD (a key R18.1 holding the launcher's version gives
// "18.1"). "1" when no launcher runs or its command line names no /version=; "" when no
// release holds that version.
std::string MiaRelease(ProcessTable& processes, Registry& registry);

// The executable path in an acad.exe command line: up to and including the first
// "acad.exe" (in any case), without the opening double quote; "" when there is none.
std::string AcadExecutablePath(std::string_view commandLine);

// The product version of an executable file; FileProductVersion outside tests.
using FileVersionReader = std::function<std::string(const std::string& path)>;

struct DiscoveryInputs {
    std::string choice = "LATEST";
    std::string programFiles;  // the environment values ProgramFiles
    std::string programW6432;  // and ProgramW6432 ("" on a 32-bit system)
};

// One diagnostic log line: key, value.
using DiscoveryLog = std::vector<std::pair<std::string, std::string>>;

struct AcadChoice {
    bool found = false;
    std::string className;       // when found: the automation class to attach
    std::string release;         // when found: the release with one decimal, "18.1"
    std::string notFoundDetail;  // when not found: what the message names ("2011 " or "")
    DiscoveryLog log;            // sys64, pf32, pf64, Processes.Count, per process
                                 // CommandLine, cl, release, then CurrentRelease
};

AcadChoice ChooseAutoCad(const DiscoveryInputs& inputs, ProcessTable& processes, Registry& registry,
                         const FileVersionReader& fileVersion);

// The log as it is written: "key=value" lines ending in CR LF.
std::string DiscoveryLogText(const DiscoveryLog& log);

}  // namespace lark
