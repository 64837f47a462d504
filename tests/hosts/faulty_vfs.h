#pragma once
// A VFS shim over SQLite's own, in the manner of SQLite's test VFS: while it is installed
// it is the default VFS of every connection opened, passes every call through, and fails
// from a chosen write on, as a disk that fills up or a folder that turns read-only would.

#include <sqlite3.h>

namespace lark::test {

enum class StoreFault {
    None,
    DiskFull,  // writes fail with SQLITE_FULL
    ReadOnly,  // writes fail as on a read-only file system, and no new file can be made
};

class FaultyVfs {
  public:
    FaultyVfs();   // installs itself as the default VFS, with no fault armed
    ~FaultyVfs();  // puts SQLite's own VFS back
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // The `fault` strikes at the write after `writesLeft` more writes succeeded, and from
    // then on at every write, until disarm().
    void arm(StoreFault fault, int writesLeft);
    void disarm();
    bool struck() const;  // whether the armed fault has failed a call
};

}  // namespace lark::test
