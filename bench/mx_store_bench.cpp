// How fast the embedded MX engine stores and lists strings: 100 strings of 10,000 points
// stored through a GENIO input block (080 and its point lines) and listed again through a
// GENIO request (over, geni, 019, 081), both run as input files with modelCommand
// ("input"), as the compiler runs them. The project is a temporary folder of its own.
// Against the store: what SQLite itself needs to insert the same points, one row each,
// through one prepared statement in one transaction of a database like the engine's
// (WAL, synchronous NORMAL), with the numbers already in memory.
//
//     build/bench/mx_store_bench [strings [points]]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <sqlite3.h>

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

// The same points as WriteStoreInput, inserted by SQLite alone; the seconds, or -1.
double SqliteInsertSeconds(const std::string& path, int strings, int points) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        return -1;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 " CREATE TABLE points (string TEXT, seq INTEGER, x REAL, y REAL, z REAL,"
                 " chainage REAL)",
                 nullptr, nullptr, nullptr);
    const auto start = std::chrono::steady_clock::now();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO points VALUES (?1, ?2, ?3, ?4, ?5, ?6)", -1, &insert,
                       nullptr);
    bool ok =
        insert != nullptr && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int s = 0; ok && s < strings; ++s) {
        char label[16];
        std::snprintf(label, sizeof label, "B%03d", s);
        for (int i = 0; ok && i < points; ++i) {
            sqlite3_bind_text(insert, 1, label, -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, i + 1);
            sqlite3_bind_double(insert, 3, 650000 + 0.5 * i);
            sqlite3_bind_double(insert, 4, 250000 + 10 * s + (i % 7) * 0.125);
            sqlite3_bind_double(insert, 5, 100 + (i % 100) * 0.01);
            sqlite3_bind_double(insert, 6, 0.5 * i);
            ok = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
        }
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_finalize(insert);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sqlite3_close(db);
    return ok ? seconds : -1;
}

// Runs the input and prints its time; -1 when the engine refused a line.
double TimeRun(lark::EmbeddedMx& mx, const std::string& what, const std::string& path,
               long points) {
    const auto start = std::chrono::steady_clock::now();
    const int32_t result = mx.modelCommand("input", {path});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result != 0) {
        const auto failure = mx.lastInputFailure();
        std::fprintf(stderr, "%s: the engine refused line %d: %s\n", what.c_str(),
                     failure ? failure->lineNumber : 0, failure ? failure->reason.c_str() : "");
        return -1;
    }
    std::printf("%-8s %8.3f s  %12.0f points/s\n", what.c_str(), seconds, points / seconds);
    return seconds;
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
    mx.openSession();
    if (!mx.openError().empty()) {
        std::fprintf(stderr, "%s\n", mx.openError().c_str());
        return 1;
    }
    const std::string store = mx.projectFolder() + "/inputs/store.txt";
    const std::string list = mx.projectFolder() + "/inputs/list.txt";
    WriteStoreInput(store, strings, points);
    WriteListInput(list);
    const long total = static_cast<long>(strings) * points;
    std::printf("%d strings of %d points (%ld points)\n", strings, points, total);
    const double storeSeconds = TimeRun(mx, "store", store, total);
    if (storeSeconds < 0 || TimeRun(mx, "list", list, total) < 0) {
        return 1;
    }
    const double sqliteSeconds =
        SqliteInsertSeconds(program.str() + "/sqlite-limit.db", strings, points);
    if (sqliteSeconds < 0) {
        std::fprintf(stderr, "SQLite's own insert failed\n");
        return 1;
    }
    std::printf("%-8s %8.3f s  %12.0f points/s (SQLite alone, one transaction)\n", "sqlite",
                sqliteSeconds, total / sqliteSeconds);
    std::printf("database %.1f MB, listing %.1f MB\n",
                fs::file_size(mx.projectFolder() + "/project.mxdb") / 1e6,
                fs::file_size(mx.projectFolder() + "/bench.lis") / 1e6);
    std::printf("store / SQLite alone %.2f\n", storeSeconds / sqliteSeconds);
    return 0;
}
