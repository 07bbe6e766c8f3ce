// Two programs divide the same ticked quotas at the same moment, each on a
// connection of its own to one database file: one batch divides every quota
// once, the other finds them changed and writes nothing. No quota ends
// divided beyond its amount and no division id repeats.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "quota_batch/BatchFixture.h"

extern char** environ;

namespace {
constexpr int kRounds = 20;
constexpr auto kLongestRound = std::chrono::seconds(30);

// The quotas both programs divide, amounts of four decimals among them.
const char* const kAmounts[] = {"1.2345", "4471.8041", "0.0001", "2", "99999999.9999", "3.5"};

class BatchRaceTest : public BatchDividTest {
 protected:
  BatchRaceTest() {
    for (int n = 1; n <= static_cast<int>(std::size(kAmounts)); ++n)
      StoreQuota(Quota(n, kAmounts[n - 1]));
  }
  ~BatchRaceTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  pid_t StartDriver(int user) {
    const std::string db = host.Database().Path();
    const std::string ready = File("ready" + std::to_string(user));
    const std::string go = File("go");
    const char* args[] = {QS_BATCH_RACE_DRIVER, db.c_str(), ready.c_str(), go.c_str(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, args[0], nullptr, nullptr, const_cast<char**>(args), environ), 0);
    return pid;
  }

  // The driver's exit code, or -1 when it had to be stopped.
  static int WaitFor(pid_t pid, std::chrono::steady_clock::time_point until) {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static bool WaitForFile(const std::string& path, std::chrono::steady_clock::time_point until) {
    while (!std::filesystem::exists(path))
      if (std::chrono::steady_clock::now() > until)
        return false;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }

  int Count(const std::string& sql) { return std::stoi(host.Database().Text(sql)); }

  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("qs-race-" + std::to_string(getpid()));
};

TEST_F(BatchRaceTest, TwoProgramsDivideTheSameQuotasOnce) {
  const std::string year = std::to_string(kYear);
  int overDivided = 0, repeatedIds = 0, notDividedOnce = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    host.Database().Exec("delete from busibudgetDivid");
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const auto until = std::chrono::steady_clock::now() + kLongestRound;
    const pid_t first = StartDriver(1);
    const pid_t second = StartDriver(2);
    // Both have read the quotas before either starts its batch.
    EXPECT_TRUE(WaitForFile(File("ready1"), until) && WaitForFile(File("ready2"), until));
    std::ofstream(File("go")).put('1');
    std::vector<int> outcomes{WaitFor(first, until), WaitFor(second, until)};
    std::sort(outcomes.begin(), outcomes.end());
    // One batch divided, the other was told another user changed the quotas.
    EXPECT_EQ(outcomes, (std::vector<int>{0, 1}));
    const std::string divided =
        "(select coalesce(sum(CAST(round(v.budgMoney*10000) AS INTEGER)),0) from busibudgetDivid v"
        " where v.DataYear=q.datayear and v.Iid=q.iid)";
    const std::string amount = "CAST(round(q.budgmoney*10000) AS INTEGER)";
    overDivided += Count("select count(*) from busibudget q where " + divided + ">" + amount);
    notDividedOnce += Count("select count(*) from busibudget q where " + divided + "<>" + amount);
    repeatedIds += Count(
        "select count(*)-count(distinct BudgId) from busibudgetDivid where "
        "DataYear=" +
        year);
  }
  std::printf("rounds %d, over-divided %d, not divided once %d, repeated ids %d\n", kRounds,
              overDivided, notDividedOnce, repeatedIds);
  EXPECT_EQ(overDivided, 0);
  EXPECT_EQ(notDividedOnce, 0);
  EXPECT_EQ(repeatedIds, 0);
}
}  // namespace
