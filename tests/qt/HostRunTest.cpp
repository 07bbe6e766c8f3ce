/*
 * Runs the host executable as a user would and judges it from outside, by exit status, output and
 * the files it leaves. Each test works on temporary paths of its own and takes the shared demo
 * database as input, copying it first where the run needs a changed, locked or renamed file. A
 * good start writes a screenshot and returns 0; a failed one must give a message that names the
 * cause and leave the databases as they were.
 */
#include <sqlite3.h>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "HostFixture.h"

namespace {

namespace fs = std::filesystem;

// Only builds the path and creates nothing. The process id keeps test programs running side by
// side apart, but two tests in one program must use different names.
fs::path TempFile(const std::string& name) {
  return fs::temp_directory_path() / ("qs-host-run-" + std::to_string(getpid()) + "-" + name);
}

TEST(HostRunTest, TheScreenshotShowsTheFrameWithThePlugInsWindow) {
  const fs::path shot = TempFile("shot.png");
  std::string output;
  ASSERT_EQ(
      RunHostProgram("--offscreen --db " + DemoDatabasePath() + " --screenshot " + shot.string(),
                     &output),
      0)
      << output;
  QImage image(QString::fromStdString(shot.string()));
  // The picture is already loaded into memory, so the file can go before the checks, which might
  // end the test early.
  fs::remove(shot);
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 800);
  // Not blank: grids, tree and texts give many colours.
  std::set<QRgb> colours;
  // Every fourth pixel in each direction is enough to count colours, at a sixteenth of the work.
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 50u);
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct TFailedStart {
  const char* what;
  std::string args;
  int status;
  std::string message;
};

TEST(HostRunTest, BadOptionsAndDatabasesGiveAMessageAndAFailureStatus) {
  const fs::path corrupt = TempFile("corrupt.db");
  std::ofstream(corrupt) << "这不是一个数据库文件，只是一些文字。" << std::string(4096, 'x');
  const fs::path empty = TempFile("empty.db");
  // SQLite accepts a file of zero bytes as an empty database, so this case gets past opening and
  // must fail on the missing tables instead.
  std::ofstream{empty};
  const fs::path missing = TempFile("missing.db");
  const std::string shot = " --offscreen --screenshot " + TempFile("never.png").string();
  // Status 2 stands for options the host cannot use, 1 for a good command line whose database,
  // unit or plug-in fails. Cases that get as far as a start carry `shot`, so that they need no
  // display.
  const TFailedStart cases[] = {
      {"unknown option", "--colour blue", 2, "--colour"},
      {"option without value", "--db", 2, "--db"},
      {"year out of range", "--year 20240", 2, "--year"},
      {"flag not 0 or 1", "--bureau-flag 2", 2, "--bureau-flag"},
      {"figure type out of range", "--btype 99" + shot, 2, "选项 --btype 需要 0 到 2 之间的整数"},
      {"year without quotas", "--db " + DemoDatabasePath() + " --year 2031" + shot, 1,
       "数据库中没有 2031 年度的指标（有指标的年度：2024）"},
      {"missing database", "--db " + missing.string() + shot, 1, missing.string()},
      {"corrupt database", "--db " + corrupt.string() + shot, 1, "已损坏"},
      {"not the host's database", "--db " + empty.string() + shot, 1, "缺少"},
      {"unknown unit", "--db " + DemoDatabasePath() + " --unit 999999" + shot, 1, "999999"},
      {"missing plug-in", "--db " + DemoDatabasePath() + " --plugin /nonexistent.so" + shot, 1,
       "/nonexistent.so"},
  };
  // The whole content is kept and compared after all the cases, because several of them open the
  // shared demo database that other tests rely on.
  const std::string demoBefore = FileBytes(DemoDatabasePath());
  for (const TFailedStart& c : cases) {
    std::string output;
    EXPECT_EQ(RunHostProgram(c.args, &output), c.status) << c.what << ": " << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << c.what << ": " << output;
  }
  EXPECT_FALSE(fs::exists(missing)) << "a named database that is missing is not made";
  EXPECT_TRUE(FileBytes(DemoDatabasePath()) == demoBefore) << "a failed start changes nothing";
  fs::remove(corrupt);
  fs::remove(empty);
}

// A second program's hold on a database file: its own connection, with a
// statement of its own run on it.
struct TOtherProgram {
  sqlite3* db = nullptr;
  // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor, so
  // these are EXPECTs.
  TOtherProgram(const fs::path& file, const char* sql) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  }
  // Closing the connection rolls back a transaction left open by `sql` and so releases its lock.
  ~TOtherProgram() { sqlite3_close(db); }
};

// Overwrites the first page of an index of the quotas with filler, as a
// failing disk or a stray write would.
void DamageAQuotaIndex(const fs::path& file) {
  int page = 0;
  int pageSize = 0;
  {
    // The reader lives in a block of its own so that its connection is closed before the file is
    // written to directly.
    const TOtherProgram reader(file, "select 1");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(reader.db,
                       "select rootpage, (select page_size from pragma_page_size) from "
                       "sqlite_master where type = 'index' and tbl_name = 'busibudget' limit 1",
                       -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    page = sqlite3_column_int(statement, 0);
    pageSize = sqlite3_column_int(statement, 1);
    sqlite3_finalize(statement);
  }
  // Opening for both reading and writing keeps the existing content; output alone would truncate
  // the file.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  // SQLite numbers its pages from 1, so page 5 with a page size of 4096 starts at byte 16384.
  out.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
  out << std::string(pageSize, 'Z');
}

TEST(HostRunTest, ALockedOrDamagedDatabaseIsReportedAndLeftAsItWas) {
  const fs::path file = TempFile("held.db");
  const std::string args =
      "--offscreen --db " + file.string() + " --screenshot " + TempFile("held.png").string();
  struct TCase {
    const char* what;
    bool damaged;
    bool locked;
    std::string says;
  };
  const TCase cases[] = {
      {"locked by another program", false, true, "正被另一个程序锁定"},
      {"an index page overwritten", true, false, "已损坏"},
  };
  for (const TCase& c : cases) {
    // Each case starts from a fresh copy, so the damage or lock of one does not reach the next.
    fs::remove(file);
    fs::copy_file(DemoDatabasePath(), file);
    if (c.damaged) DamageAQuotaIndex(file);
    // Read before the lock is taken: closing a file of it would drop the
    // process's locks on it.
    const std::string before = FileBytes(file);
    std::string output;
    {
      // The holder keeps its exclusive transaction open for the whole run of the host and lets go
      // at the end of this block, before the file is read again. Without a lock to hold it is
      // null.
      const auto holder =
          c.locked ? std::make_unique<TOtherProgram>(file, "begin exclusive") : nullptr;
      EXPECT_EQ(RunHostProgram(args, &output), 1) << c.what << ": " << output;
    }
    EXPECT_NE(output.find(c.says), std::string::npos) << c.what << ": " << output;
    // The user gets the translated message, not SQLite's own English text.
    EXPECT_EQ(output.find("database is locked"), std::string::npos) << c.what << ": " << output;
    EXPECT_TRUE(FileBytes(file) == before) << c.what << ": the file changed";
  }
  fs::remove(file);
  fs::remove(TempFile("held.png"));
}

// The names of the files below `folder`, sub-folders included.
std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), folder).string());
  return files;
}

TEST(HostRunTest, ADatabasePathOpensTheFileItNamesWhateverItsCharacters) {
  // Relative to the folder the host starts in, as a user types them.
  const std::string names[] = {
      "sub/a;b.db",           "x=1;Provider=Other.db", "say \"hi\" it's.db",
      " blank ends .db",      "预算 数据库.db",        ":memory:",
      "file:demo.db?mode=ro",
  };
  const fs::path folder = TempFile("paths");
  const fs::path shot = TempFile("paths.png");
  const fs::path started = fs::current_path();
  for (const std::string& name : names) {
    fs::remove_all(folder);
    // A name with a folder in it, such as sub/a;b.db, needs that folder made; for the others the
    // parent is `folder` itself.
    fs::create_directories((folder / name).parent_path());
    fs::copy_file(DemoDatabasePath(), folder / name);
    // The host inherits the working folder, which is how the relative name reaches it. The setting
    // holds for the whole test process, so it is put back right after the run, before any check.
    fs::current_path(folder);
    std::string output;
    const int status = RunHostProgram(
        "--offscreen --db " + ShellWord(name) + " --screenshot " + shot.string(), &output);
    fs::current_path(started);
    EXPECT_EQ(status, 0) << name << ": " << output;
    // The set must hold exactly the named file: a name cut short or misread would show up as a
    // second file, and so would a journal left behind.
    EXPECT_EQ(FilesBelow(folder), std::set<std::string>{name}) << "no other file is made";
  }
  fs::remove_all(folder);
  fs::remove(shot);
}

TEST(HostRunTest, ADatabaseWithoutAnIndexOfTheSchemaGetsItAtStartAndSaysSo) {
  const fs::path file = TempFile("old-schema.db");
  const fs::path shot = TempFile("old-schema.png");
  fs::copy_file(DemoDatabasePath(), file, fs::copy_options::overwrite_existing);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Dropping one index gives a database that is complete except for it; the connection is closed
  // before the host opens the file.
  ASSERT_EQ(sqlite3_exec(db, "drop index ixBusiBudgetDividNextId", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string args = "--offscreen --db " + ShellWord(file) + " --screenshot " + shot.string();
  std::string output;
  ASSERT_EQ(RunHostProgram(args, &output), 0) << output;
  EXPECT_NE(output.find("缺少 ixBusiBudgetDividNextId，已补建"), std::string::npos) << output;
  // The second run must be silent about the index, which proves that the first one stored it in
  // the file and did not just report it.
  ASSERT_EQ(RunHostProgram(args, &output), 0) << output;
  EXPECT_EQ(output.find("ixBusiBudgetDividNextId"), std::string::npos) << output;
  fs::remove(file);
  fs::remove(shot);
}

TEST(HostRunTest, RunWithoutADisplayOrAPictureIsRefusedBeforeAnyBuild) {
  const fs::path build = TempFile("run-build");
  fs::remove_all(build);
  std::string output;
  // Both display variables are removed for this command only. The build folder does not exist
  // beforehand, so its absence afterwards shows that the script stopped before building.
  EXPECT_EQ(RunShellCommand("env -u DISPLAY -u WAYLAND_DISPLAY BUILD_DIR=" + build.string() +
                                " bash " + QS_RUN_SCRIPT + " --db /nonexistent.db",
                            &output),
            2)
      << output;
  EXPECT_NE(output.find("--screenshot FILE"), std::string::npos) << output;
  EXPECT_NE(output.find("DISPLAY"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(build)) << "nothing was built";
}

TEST(HostRunTest, TheFirstRunMakesTheDemoDatabaseInTheUsersDataFolder) {
  const fs::path data = TempFile("xdg");
  fs::remove_all(data);
  const fs::path shot = TempFile("first.png");
  std::string output;
  const std::string command = "--offscreen --screenshot " + shot.string();
  // The host inherits this variable and takes its data folder from it. It is removed straight
  // after the run, before the checks, so that later tests do not start with it.
  ASSERT_EQ(setenv("XDG_DATA_HOME", data.c_str(), 1), 0);
  const int status = RunHostProgram(command, &output);
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(status, 0) << output;
  EXPECT_TRUE(fs::exists(data / "quota-host" / "demo.db"));
  // The finished demo.db must stand alone, with no demo.db.building left beside it.
  EXPECT_FALSE(fs::exists(data / "quota-host" / "demo.db.building"));
  fs::remove_all(data);
  fs::remove(shot);
}

}  // namespace
