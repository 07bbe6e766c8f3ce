/*
 * Puts a layer over SQLite's default file system that numbers the writes, syncs and journal
 * deletes of a database, so that a test can make a chosen one fail or have the process killed
 * right after it. SQLite calls the functions of the layer, which pass most work straight down and
 * send the counted operations through TFaultVfs::Step. That method holds the one counter and the
 * planned fault. Install has to run before a database is opened, and Reset starts the numbering
 * again.
 */
#include "support/FaultVfs.h"

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <string_view>

namespace {
// A file of the layer: the methods below, then the default layer's file.
struct TFaultFile {
  // Must stay the first member: SQLite knows the file by a pointer to this part, and the functions
  // below cast that pointer back to TFaultFile.
  sqlite3_file base;
  bool counted;  // a database or journal file, whose writes and syncs count
  // The lower layer's file lies directly behind this struct in the same block. That holds because
  // SQLite allocates szOsFile bytes, which Register sets to the size of both.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// Register stores the default layer in pAppData. Its functions must be given this pointer and not
// the layer's own.
sqlite3_vfs* Below(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }
sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<TFaultFile*>(file)->Real(); }

// Performs a write, sync or delete, as one step when it counts.
int Step(bool counted, const std::function<int()>& perform) {
  // Files that do not count bypass the counter, so temporary files do not shift the step numbers a
  // test relies on.
  return counted ? TFaultVfs::Install().Step(perform) : perform();
}

bool Counted(sqlite3_file* file) { return reinterpret_cast<TFaultFile*>(file)->counted; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  return Step(Counted(f),
              [&] { return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset); });
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  // Not a step, even for a database file: it takes no number and no planned fault stops it.
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
// Counted, but not passed down: a test's database needs no durability
// against a power loss (a killed process loses nothing the system holds),
// and without it the tests stay fast.
int Sync(sqlite3_file* f, int) {
  return Step(Counted(f), [] { return SQLITE_OK; });
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1: no shared memory and no memory mapping, so every page goes
// through Write; the tests use the rollback journal.
const sqlite3_io_methods kMethods = {1,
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
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* faultFile = reinterpret_cast<TFaultFile*>(file);
  // SQLite tells the kind of file in the open flags. Other kinds, such as temporary files, are
  // left uncounted.
  faultFile->counted = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
  sqlite3_file* real = faultFile->Real();
  const int rc = Below(vfs)->xOpen(Below(vfs), name, real, flags, outFlags);
  // SQLite closes a file after a failed open if its methods are set. The layer therefore sets its
  // own exactly when the lower layer has set some, so that Close finds something to pass the call
  // to.
  file->pMethods = real->pMethods ? &kMethods : nullptr;
  return rc;
}
// Deleting the journal commits a transaction: it counts.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  const std::string_view path(name);
  // The suffix is 8 characters long and something must stand before it: "a.db-journal" counts,
  // "-journal" alone does not.
  const bool journal = path.size() > 8 && path.substr(path.size() - 8) == "-journal";
  return Step(journal, [&] { return Below(vfs)->xDelete(Below(vfs), name, syncDir); });
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return Below(vfs)->xAccess(Below(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return Below(vfs)->xFullPathname(Below(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Below(vfs)->xDlOpen(Below(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { Below(vfs)->xDlError(Below(vfs), size, out); }
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  return Below(vfs)->xDlSym(Below(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) { Below(vfs)->xDlClose(Below(vfs), handle); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return Below(vfs)->xRandomness(Below(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
  return Below(vfs)->xSleep(Below(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) { return Below(vfs)->xCurrentTime(Below(vfs), out); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return Below(vfs)->xGetLastError(Below(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return Below(vfs)->xCurrentTimeInt64(Below(vfs), out);
}

void Register() {
  // Static because SQLite keeps the pointer after registration.
  static sqlite3_vfs layer;
  // Looked up before the layer is registered as the default; afterwards this would find the layer
  // itself, and its calls would go round in circles.
  sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
  // Version 2 is the one that adds xCurrentTimeInt64.
  layer.iVersion = 2;
  layer.szOsFile = static_cast<int>(sizeof(TFaultFile)) + below->szOsFile;
  layer.mxPathname = below->mxPathname;
  layer.zName = "qs-fault";
  layer.pAppData = below;
  layer.xOpen = Open;
  layer.xDelete = Delete;
  layer.xAccess = Access;
  layer.xFullPathname = FullPathname;
  layer.xDlOpen = DlOpen;
  layer.xDlError = DlError;
  layer.xDlSym = DlSym;
  layer.xDlClose = DlClose;
  layer.xRandomness = Randomness;
  layer.xSleep = Sleep;
  layer.xCurrentTime = CurrentTime;
  layer.xGetLastError = GetLastError;
  layer.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes this the default, so connections that name no file system go through it.
  sqlite3_vfs_register(&layer, 1);
}
}  // namespace

TFaultVfs& TFaultVfs::Install() {
  static TFaultVfs instance;
  // The static is initialised once, so repeated calls of Install register the layer a single time.
  static const bool registered = (Register(), true);
  static_cast<void>(registered);
  return instance;
}

void TFaultVfs::Reset() {
  // The fault code may stay, as it is read only while failAt_ is above zero, and FailAt sets both.
  steps_ = 0;
  failAt_ = 0;
  lasting_ = false;
  killAt_ = 0;
}

void TFaultVfs::FailAt(int N, int Code, bool Lasting) {
  // N counts from the last Reset and not from this call: after three steps, FailAt(5) hits the
  // second one from now. Zero plans no failure.
  failAt_ = N;
  code_ = Code;
  lasting_ = Lasting;
}

void TFaultVfs::KillAt(int N) { killAt_ = N; }

int TFaultVfs::Step(const std::function<int()>& Perform) {
  const int step = ++steps_;
  // A failing step returns before the operation, so nothing reaches the file. With FailAt(3) steps
  // 1 and 2 are carried out, 3 fails and 4 works again; with Lasting, 4 and those after it fail
  // too.
  if (failAt_ > 0 && (step == failAt_ || (lasting_ && step > failAt_))) return code_;
  const int rc = Perform();
  // Killed after the operation, so step N has been carried out and step N + 1 has not. SIGKILL
  // cannot be caught, so no destructor or rollback runs in the process.
  if (killAt_ > 0 && step == killAt_) raise(SIGKILL);
  return rc;
}
