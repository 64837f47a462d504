#include "support/headless_calc.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <osl/file.hxx>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/text.h"
#include "hosts/uno/uno_session.h"
#include "hosts/uno/uno_spreadsheet_host.h"

// POSIX leaves this declaration to the program; Spawn copies the test's own environment from it.
extern char** environ;

namespace lark::test {

namespace {

namespace css = com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// A full path, because execve does not search PATH.
const std::string kSoffice = LARKSPIRE_OFFICE_PROGRAM_DIR "/soffice";

// Works character by character on the input, so the ampersands it writes are not escaped again:
// "a<b" becomes "a&lt;b".
std::string XmlEscaped(const std::string& text) {
    std::string result;
    for (char c : text) {
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

std::string FileUrl(const std::string& path) {
    return "file://" + std::filesystem::absolute(path).string();
}

// Runs the office with the arguments and the extra environment; returns its process id.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnv,
            const std::string& logPath) {
    // The argument and environment arrays are built before fork, because in the child of a process
    // with several threads allocating memory could hang. They point into strings that must live
    // until execve.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // The extra entries come before the inherited ones, so a search from the front, such as
    // getenv's, meets them first.
    std::vector<std::string> environment(extraEnv);
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    // Pointers are taken only once environment has stopped growing, since a reallocation would
    // move its strings.
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    // Appending lets both office runs share one log. The close-on-exec flag drops this descriptor
    // at execve, while the copies made by dup2 stay open. If the log cannot be opened, the office
    // writes to the test's own output.
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const pid_t parent = getpid();
    // On Linux the death signal set below follows the thread that called fork, so a HeadlessCalc
    // should be made on a thread that lives as long as it does.
    const pid_t pid = fork();
    if (pid == 0) {
        // The office goes with the test: a test that is killed (a timeout) leaves none
        // behind. Its launcher ends the office when it gets the signal.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The signal covers only a parent that dies after prctl. If the parent was gone before
        // that, the child has a new parent by now and leaves.
        if (getppid() != parent) {
            _exit(127);
        }
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve failed. _exit skips the exit handlers and buffered output
        // inherited from the test. The parent still gets a valid process id and learns of the
        // failure by waiting.
        _exit(127);
    }
    if (log >= 0) {
        close(log);
    }
    return pid;
}

// A child of the process (the office the launcher started); -1 when none. The parent of
// each process is the second field after the name in its /proc/N/stat.
pid_t FirstChild(pid_t pid) {
    // With the error code, a /proc that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::string stat = ReadFile(entry.path() / "stat");
        // The name stands in brackets and may contain brackets or spaces itself, so the last ")"
        // is taken. From "812 (a) b) S 790" the rest is " S 790", which gives state S and parent
        // 790.
        const size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos) {
            continue;
        }
        char state = 0;
        long parent = 0;
        if (std::sscanf(stat.c_str() + nameEnd + 1, " %c %ld", &state, &parent) == 2 &&
            parent == pid) {
            return static_cast<pid_t>(std::atol(name.c_str()));
        }
    }
    return -1;
}

// Whether the process is still the office's binary (its id not yet given to another).
bool IsOffice(pid_t pid) {
    return ReadFile("/proc/" + std::to_string(pid) + "/cmdline").find("soffice.bin") !=
           std::string::npos;
}

// The process id separates test programs running at the same time, and the counter separates
// several offices within one program.
std::string UniquePipeName() {
    static std::atomic<int> counter{0};
    return "larkspire-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

HeadlessCalc::HeadlessCalc() {
    std::filesystem::create_directories(folder());
    // Set before the office starts: startOffice passes it to --accept, and waitForPipe connects
    // with the same text.
    connect_ = "pipe,name=" + UniquePipeName();
    if (makeProfile() && startOffice()) {
        waitForPipe();
    }
}

HeadlessCalc::~HeadlessCalc() {
    // This guard matters: kill with 0 signals the whole process group, and with -1 every process
    // the user may signal. waitForPipe sets -1 once the launcher has ended.
    if (pid_ <= 0) {
        return;
    }
    // The launcher's process id: ending it ends the office it started. Should it not end,
    // the office is ended by the id noted when it answered, and then the launcher.
    kill(pid_, SIGTERM);
    // Waits up to about five seconds, 100 times 50 ms. waitpid returns 0 while the launcher still
    // runs.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // SIGKILL cannot be caught, so the launcher could not pass it on; the office needs its own.
    if (officePid_ > 0 && IsOffice(officePid_)) {
        kill(officePid_, SIGKILL);
    }
    kill(pid_, SIGKILL);
    // Collects the launcher so that no zombie process remains.
    waitpid(pid_, nullptr, 0);
}

// Reads the file whose path startOffice gives the office in LARKSPIRE_TEST_LOG, afresh on each
// call.
std::vector<std::string> HeadlessCalc::macroLog() const {
    return SplitLines(ReadFile(dir_.file("macro.log")));
}

bool HeadlessCalc::makeProfile() {
    // A new profile is made by the office itself, which replaces any macro library written
    // before; the library goes in afterwards.
    const std::string profile = dir_.file("profile");
    // This run ends by itself after initialisation, and waiting for it ensures that the office no
    // longer writes to the profile when the files below are changed.
    const pid_t init =
        Spawn({kSoffice, "--headless", "--invisible", "--nologo", "--norestore", "--nodefault",
               "--terminate_after_init", "-env:UserInstallation=" + FileUrl(profile)},
              {}, dir_.file("office.log"));
    int status = 0;
    if (init <= 0 || waitpid(init, &status, 0) != init) {
        failure_ = "the office did not start to make its profile";
        return false;
    }
    const std::filesystem::path basic = std::filesystem::path(profile) / "user" / "basic";
    const std::string libraries = ReadFile(basic / "script.xlc");
    const std::string end = "</library:libraries>";
    // Without the closing tag the replacement below would change nothing, and the library would be
    // missing without notice.
    if (libraries.find(end) == std::string::npos) {
        failure_ = "the new profile has no macro library list";
        return false;
    }
    std::filesystem::create_directories(basic / "Quorvel");
    // Puts the new entry before the closing tag and keeps the existing ones. The library name here
    // must match the folder and the name in script.xlb, and the element listed there must match
    // the file Ditch.xba.
    WriteFile(basic / "script.xlc", ReplaceAll(libraries, end,
                                               " <library:library library:name=\"Quorvel\" "
                                               "xlink:href=\"$(USER)/basic/Quorvel/script.xlb/\" "
                                               "xlink:type=\"simple\" library:link=\"false\"/>\n" +
                                                   end));
    WriteFile(basic / "Quorvel" / "script.xlb",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE library:library PUBLIC \"-//OpenOffice.org//DTD OfficeDocument "
              "1.0//EN\" \"library.dtd\">\n"
              "<library:library xmlns:library=\"http://openoffice.org/2000/library\" "
              "library:name=\"Quorvel\" library:readonly=\"false\" "
              "library:passwordprotected=\"false\">\n"
              " <library:element library:name=\"Ditch\"/>\n"
              "</library:library>\n");
    // Basic source uses &, < and quotes, which would break the XML, so it is escaped before it
    // goes into the module.
    const std::string source = ReadFile(LARKSPIRE_FIXTURE_DIR "/calc/Ditch.bas");
    WriteFile(basic / "Quorvel" / "Ditch.xba",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE script:module PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" "
              "\"module.dtd\">\n"
              "<script:module xmlns:script=\"http://openoffice.org/2000/script\" "
              "script:name=\"Ditch\" script:language=\"StarBasic\">" +
                  XmlEscaped(source) + "</script:module>\n");
    return true;
}

bool HeadlessCalc::startOffice() {
    // A profile of its own also keeps this run from being handed over to an office the user
    // already has open.
    pid_ = Spawn({kSoffice, "--headless", "--invisible", "--nologo", "--norestore", "--nodefault",
                  "-env:UserInstallation=" + FileUrl(dir_.file("profile")),
                  "--accept=" + connect_ + ";urp;StarOffice.ComponentContext"},
                 {"LARKSPIRE_TEST_LOG=" + dir_.file("macro.log")}, dir_.file("office.log"));
    // A positive id shows only that fork worked; a missing program comes to light in waitForPipe.
    if (pid_ <= 0) {
        failure_ = "the office could not be started: " + kSoffice;
        return false;
    }
    return true;
}

bool HeadlessCalc::waitForPipe() {
    const auto host = std::make_unique<uno::UnoSpreadsheetHost>(connect_, "WINDOWS-1250");
    for (int i = 0; i < 300; ++i) {
        if (host->attach()) {
            officePid_ = FirstChild(pid_);
            return true;
        }
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            failure_ = "the office ended at once: " + ReadFile(dir_.file("office.log"));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    failure_ = "the office did not answer on " + connect_;
    return false;
}

// Builds the workbook in a hidden document, stores it at the path and closes it. UNO_QUERY_THROW
// turns a missing interface into an exception, so UNO errors end in the one handler below, which
// fills failure and returns false.
bool MakeWorkbook(const std::string& connect, const std::string& path,
                  const std::vector<SheetCells>& sheets, std::string& failure) {
    uno::UnoSession session;
    session.connect = connect;
    if (!session.connected()) {
        failure = session.lastError.detail;
        return false;
    }
    try {
        css::uno::Sequence<css::beans::PropertyValue> hidden(1);
        hidden.getArray()[0].Name = "Hidden";
        hidden.getArray()[0].Value <<= true;
        const Reference<css::sheet::XSpreadsheetDocument> document(
            session.desktop->loadComponentFromURL("private:factory/scalc", "_blank", 0, hidden),
            UNO_QUERY_THROW);
        const Reference<css::sheet::XSpreadsheets> all = document->getSheets();
        const Reference<css::container::XIndexAccess> indexed(all, UNO_QUERY_THROW);
        const Reference<css::container::XNamed> first(indexed->getByIndex(0), UNO_QUERY_THROW);
        for (size_t i = 0; i < sheets.size(); ++i) {
            const rtl::OUString name = session.toUno(sheets[i].name);
            // A new document already has a sheet, so the first name goes to that one and the
            // others are inserted at their own position.
            if (i == 0) {
                first->setName(name);
            } else {
                all->insertNewByName(name, static_cast<sal_Int16>(i));
            }
            const Reference<css::sheet::XSpreadsheet> sheet(all->getByName(name), UNO_QUERY_THROW);
            for (size_t r = 0; r < sheets[i].rows.size(); ++r) {
                for (size_t c = 0; c < sheets[i].rows[r].size(); ++c) {
                    const std::string& text = sheets[i].rows[r][c];
                    // Left out so that the cell stays truly empty; strtod would also stop at the
                    // end of an empty text and make it the number 0.
                    if (text.empty()) {
                        continue;
                    }
                    // The column comes first and both count from zero: rows[1][2] goes to column
                    // 2, row 1, which is C2.
                    const Reference<css::table::XCell> cell = sheet->getCellByPosition(
                        static_cast<sal_Int32>(c), static_cast<sal_Int32>(r));
                    char* end = nullptr;
                    // A text counts as a number only if strtod uses all of it: "12.5" does, while
                    // "12a" stops at the a and stays text. Forms such as "1e3" and "inf" count as
                    // numbers too.
                    const double number = std::strtod(text.c_str(), &end);
                    if (text[0] == '=') {
                        cell->setFormula(session.toUno(text));
                    } else if (end != nullptr && *end == '\0') {
                        cell->setValue(number);
                    } else {
                        // setString stores the text as it is, without trying to read a number or
                        // formula from it.
                        Reference<css::text::XText>(cell, UNO_QUERY_THROW)
                            ->setString(session.toUno(text));
                    }
                }
            }
        }
        const std::string extension = std::filesystem::path(path).extension().string();
        // The extension is compared with its case, and anything other than .ods or .xlsx is
        // written in the Excel 97 format.
        const char* filter = extension == ".ods"    ? "calc8"
                             : extension == ".xlsx" ? "Calc MS Excel 2007 XML"
                                                    : "MS Excel 97";
        css::uno::Sequence<css::beans::PropertyValue> store(1);
        store.getArray()[0].Name = "FilterName";
        store.getArray()[0].Value <<= rtl::OUString::createFromAscii(filter);
        rtl::OUString url;
        osl::FileBase::getFileURLFromSystemPath(
            session.toUno(std::filesystem::absolute(path).string()), url);
        Reference<css::frame::XStorable>(document, UNO_QUERY_THROW)->storeToURL(url, store);
        // Passing true hands over ownership: whoever objects to the closing must then close the
        // document later.
        Reference<css::util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
        return true;
    } catch (const css::uno::Exception& exception) {
        failure = session.fromUno(exception.Message);
        return false;
    }
}

}  // namespace lark::test
