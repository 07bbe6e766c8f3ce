// One user of a database shared with another program: opens the window on
// the database at argv[1], chooses direct payment and ticks every quota,
// says it is ready by creating the file argv[2], waits for the file argv[3]
// and then starts the batch division. Exit code: 0 when the batch reported
// success, 1 when it was refused because another user changed the quotas,
// 2 otherwise (the message shown goes to stdout).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/Menus.h"
#include "quota/bwnQuotaScoper.h"
#include "support/TestHost.h"
#include "support/TestPlugIn.h"

namespace {
constexpr auto kLongestWait = std::chrono::seconds(20);

bool WaitForFile(const std::string& path) {
  const auto until = std::chrono::steady_clock::now() + kLongestWait;
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

int Run(const std::string& dbPath, const std::string& readyFile, const std::string& goFile) {
  TTestPlugIn plugIn{RegisterQuotaScoperForm};
  TTestHost host("SQLite", dbPath);
  host.Show("TbfrmQuotaScoper");
  auto* window = ObjectAs<TbfrmQuotaScoper>(host.Window("TbfrmQuotaScoper"));
  if (!window) return 2;
  window->rbtnDir->UserClick();
  window->pmuAll->UserClick();
  std::ofstream(readyFile).put('1');
  if (!WaitForFile(goFile)) return 2;
  window->mitmAutoDivid->UserClick();
  const auto& shown = host.Backend().MessageBoxes();
  const std::string outcome = shown.empty() ? "" : shown.back().Text;
  std::printf("%s\n", outcome.c_str());
  if (outcome == "自动批量划分为直接支付成功！") return 0;
  return outcome == "该指标已被其他用户修改，请刷新后重新操作！" ? 1 : 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <database> <ready file> <go file>\n", argv[0]);
    return 2;
  }
  try {
    return Run(argv[1], argv[2], argv[3]);
  } catch (...) {
    return 2;
  }
}
