/*
 * Puts a layer between SQLite and its default VFS that can make writes fail on demand. Open()
 * wraps each real file in a ShimFile, whose method table sends calls on to the real one; Write()
 * asks Strikes() first, and for a read-only fault Open(), Truncate() and Delete() fail too once a
 * write has been struck. The state is shared by the whole process, so just one FaultyVfs may exist
 * at a time. Connections opened through it must be closed before it goes, because its destructor
 * clears the pointer to the real VFS.
 */
#include "hosts/faulty_vfs.h"

#include <cstring>

namespace lark::test {

namespace {

// The countdown runs over the writes to all files opened through the shim, journals as well as
// databases.
struct FaultState {
    sqlite3_vfs* real = nullptr;
    StoreFault fault = StoreFault::None;
    int writesLeft = 0;
    bool struck = false;
};

FaultState state;
sqlite3_vfs shim;

struct ShimFile {
    sqlite3_file base;  // first, so SQLite can treat a ShimFile as an sqlite3_file
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}

// Whether this write is one the armed fault fails; counts the writes that succeed.
bool Strikes() {
    if (state.fault == StoreFault::None) {
        return false;
    }
    // After arm(DiskFull, 2) two writes pass and bring the count to 1 and then 0; the third and
    // those after it fail.
    if (state.writesLeft > 0) {
        --state.writesLeft;
        return false;
    }
    state.struck = true;
    return true;
}

int FaultCode() {
    return state.fault == StoreFault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
}

// Frees the block that Open() allocated for the real file. The ShimFile itself is SQLite's memory
// and is left alone.
int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    const int result = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return result;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
// A struck write fails before the real file is touched, so it leaves no partial data.
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (Strikes()) {
        return FaultCode();
    }
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
// With a full disk, truncating still works; a read-only fault refuses it, but only after a first
// write has been struck.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (state.fault == StoreFault::ReadOnly && state.struck) {
        return SQLITE_IOERR_TRUNCATE;
    }
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// SQLite's WAL index is changed directly in this mapped memory, so those changes do not pass
// through Write() and are not counted.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// The entries are positional and must keep the order of sqlite3_io_methods. Version 3 tells SQLite
// that the shared-memory calls and xFetch/xUnfetch are there, so the real file has to offer them
// as well.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shimFile = reinterpret_cast<ShimFile*>(file);
    // SQLite calls xClose after a failed open if pMethods is set. Null until the end keeps it from
    // closing a file that was never completed.
    shimFile->base.pMethods = nullptr;
    // The create flag alone decides, so an open that carries it is refused even if the file
    // exists; opens without it go through.
    if (state.fault == StoreFault::ReadOnly && state.struck && (flags & SQLITE_OPEN_CREATE)) {
        return SQLITE_CANTOPEN;
    }
    shimFile->real = static_cast<sqlite3_file*>(sqlite3_malloc(state.real->szOsFile));
    if (!shimFile->real) {
        return SQLITE_NOMEM;
    }
    // Zeroed so that pMethods reads as null if the real xOpen fails without setting it; the check
    // below relies on that.
    std::memset(shimFile->real, 0, state.real->szOsFile);
    const int result = state.real->xOpen(state.real, name, shimFile->real, flags, outFlags);
    if (result != SQLITE_OK) {
        if (shimFile->real->pMethods) {
            shimFile->real->pMethods->xClose(shimFile->real);
        }
        sqlite3_free(shimFile->real);
        return result;
    }
    shimFile->base.pMethods = &kMethods;
    return SQLITE_OK;
}

// In its default journal mode SQLite commits by deleting the journal, so a read-only fault has to
// fail here too.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (state.fault == StoreFault::ReadOnly && state.struck) {
        return SQLITE_IOERR_DELETE;
    }
    return state.real->xDelete(state.real, name, syncDir);
}
// The unnamed argument is the shim. The real VFS must get its own pointer instead, since it may
// keep data of its own behind it.
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return state.real->xAccess(state.real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return state.real->xFullPathname(state.real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return state.real->xRandomness(state.real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return state.real->xSleep(state.real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return state.real->xCurrentTime(state.real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return state.real->xGetLastError(state.real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return state.real->xCurrentTimeInt64(state.real, out);
}

}  // namespace

FaultyVfs::FaultyVfs() {
    state = FaultState{};
    // Must come before the shim is registered: afterwards the default found here would be the
    // shim, and its calls would lead back to themselves.
    state.real = sqlite3_vfs_find(nullptr);
    shim = sqlite3_vfs{};
    shim.iVersion = 2;
    // SQLite allocates this many bytes per file, enough for the wrapper; Open() allocates the real
    // file's part.
    shim.szOsFile = sizeof(ShimFile);
    shim.mxPathname = state.real->mxPathname;
    shim.zName = "larkspire-faulty";
    shim.xOpen = Open;
    shim.xDelete = Delete;
    shim.xAccess = Access;
    shim.xFullPathname = FullPathname;
    shim.xRandomness = Randomness;
    shim.xSleep = Sleep;
    shim.xCurrentTime = CurrentTime;
    shim.xGetLastError = GetLastError;
    shim.xCurrentTimeInt64 = CurrentTimeInt64;
    // The shim has no dynamic-library calls: SQLite never loads extensions here.
    sqlite3_vfs_register(&shim, 1);
}

// The real VFS is made the default again before the state is reset, because the reset drops the
// pointer to it.
FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&shim);
    sqlite3_vfs_register(state.real, 1);
    state = FaultState{};
}

void FaultyVfs::arm(StoreFault fault, int writesLeft) {
    state.fault = fault;
    state.writesLeft = writesLeft;
    state.struck = false;
}

// Leaves struck() as it is, so a test can still ask after disarming; the next arm() clears it.
void FaultyVfs::disarm() {
    state.fault = StoreFault::None;
}

bool FaultyVfs::struck() const {
    return state.struck;
}

}  // namespace lark::test
