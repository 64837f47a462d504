// How fast the embedded MX engine stores and lists strings: 100 strings of 10,000 points
// stored through a GENIO input block (080 and its point lines) and listed again through a
// GENIO request (over, geni, 019, 081), both run as input files with ModelCommand
// ("input"), as the compiler runs them. The project is a temporary folder of its own.
//
//     build/bench/mx_store_bench [strings [points]]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "hosts/embedded_mx/embedded_mx.h"

namespace {

namespace fs = std::filesystem;

class TemporaryProgramFolder {
  public:
    TemporaryProgramFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("larkspire-mx-bench-" + std::to_string(random()));
        fs::create_directories(path_);
        std::ofstream(path_ / "mx.ini", std::ios::binary) << "[Project]\r\nfolder=project\r\n";
    }
    ~TemporaryProgramFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string str() const { return path_.string(); }

  private:
    fs::path path_;
};

std::string PointLine(double x, double y, double z, double chainage) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%12.3f%12.3f%12.3f%12.3f\r\n", x, y, z, chainage);
    return buffer;
}

// A GENIO block that stores the strings B000, B001, ... with points along a wavy line.
void WriteStoreInput(const std::string& path, int strings, int points) {
    std::ofstream out(path, std::ios::binary);
    out << "crea,bench\r\ngeni,bench\r\n";
    for (int s = 0; s < strings; ++s) {
        char label[16];
        std::snprintf(label, sizeof label, "B%03d", s);
        out << "080," << label << "\r\n";
        for (int i = 0; i < points; ++i) {
            out << PointLine(650000 + 0.5 * i, 250000 + 10 * s + (i % 7) * 0.125,
                             100 + (i % 100) * 0.01, 0.5 * i);
        }
        out << "       0.000       0.000\r\n";
    }
    out << "999\r\n";
}

void WriteListInput(const std::string& path) {
    std::ofstream(path, std::ios::binary)
        << "over,bench.lis,genio\r\ngeni,bench\r\n019,B*,4=1\r\n019,4=-1\r\n081\r\n999\r\n"
           "over,,genio\r\n";
}

// Runs the input and prints its time; false when the engine refused a line.
bool TimeRun(lark::EmbeddedMx& mx, const std::string& what, const std::string& path, long points) {
    const auto start = std::chrono::steady_clock::now();
    const int32_t result = mx.ModelCommand("input", {path});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result != 0) {
        const auto failure = mx.LastInputFailure();
        std::fprintf(stderr, "%s: the engine refused line %d: %s\n", what.c_str(),
                     failure ? failure->lineNumber : 0, failure ? failure->reason.c_str() : "");
        return false;
    }
    std::printf("%-8s %8.3f s  %12.0f points/s\n", what.c_str(), seconds, points / seconds);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int strings = argc > 1 ? std::atoi(argv[1]) : 100;
    const int points = argc > 2 ? std::atoi(argv[2]) : 10000;
    if (strings < 1 || strings > 1000 || points < 1) {
        std::fprintf(stderr, "usage: mx_store_bench [strings (1 to 1000) [points]]\n");
        return 2;
    }
    unsetenv("LARKSPIRE_MX_PROJECT");  // never the user's own project
    const TemporaryProgramFolder program;
    lark::EmbeddedMx mx(program.str());
    mx.OpenSession();
    if (!mx.openError().empty()) {
        std::fprintf(stderr, "%s\n", mx.openError().c_str());
        return 1;
    }
    const std::string store = mx.ProjectFolder() + "/inputs/store.txt";
    const std::string list = mx.ProjectFolder() + "/inputs/list.txt";
    WriteStoreInput(store, strings, points);
    WriteListInput(list);
    const long total = static_cast<long>(strings) * points;
    std::printf("%d strings of %d points (%ld points)\n", strings, points, total);
    if (!TimeRun(mx, "store", store, total) || !TimeRun(mx, "list", list, total)) {
        return 1;
    }
    std::printf("database %.1f MB, listing %.1f MB\n",
                fs::file_size(mx.ProjectFolder() + "/project.mxdb") / 1e6,
                fs::file_size(mx.ProjectFolder() + "/bench.lis") / 1e6);
    return 0;
}
