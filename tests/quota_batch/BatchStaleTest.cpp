// A batch divides the remaining amounts the grid showed or nothing: another
// user's division of a ticked quota since the refresh, committed before the
// batch or while it waits for the write lock, refuses the whole batch.
#include <thread>

#include "quota_batch/BatchFixture.h"
#include "support/BusyWatch.h"
#include "support/TestOtherUser.h"

namespace {
constexpr char kChanged[] = "该指标已被其他用户修改，请刷新后重新操作！";

class StaleBatchTest : public BatchDividTest {
 protected:
  // Three quotas of 2.00, all ticked, direct payment chosen.
  void ReadyThreeQuotas() {
    for (int n = 1; n <= 3; ++n) StoreQuota(Quota(n, "2"));
    OpenWindow();
    ChooseMode("10");
    TickAll();
    TakeMessages();
  }

  // The batch wrote nothing, said so once and refreshed the window.
  void ExpectRefused(const std::vector<std::string>& others) {
    EXPECT_EQ(Divids(), others);
    EXPECT_FALSE(host.Database().Def()->InTransaction());
    const std::vector<TShownMessageBox> shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, kChanged);
    EXPECT_EQ(shown[0].Caption, "Ostervale 7.1-错误提示");
    // The refresh shows the second quota's remainder as it is now.
    TNextGrid* grid = Window().dtbBudget;
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(BudgetGridManager->GetCellText(grid, 1, "sparemoney"), "1");
    EXPECT_NE(BudgetGridManager->GetCellText(grid, 1, "chk"), "True");
  }

  TTestOtherUser other{host.Database()};
};

TEST_F(StaleBatchTest, QuotaDividedByAnotherUserSinceTheRefresh) {
  ReadyThreeQuotas();
  other.Def()->Execute(StoreDividSql(Quota(2, "2"), "50", "20", "1"));

  ClickBatch();

  ExpectRefused({"50|P02|20|10000"});
}

// The other user's batch holds the write lock when this one starts: this
// one waits for its commit and then finds the quota changed.
TEST_F(StaleBatchTest, BatchWaitingForAnotherUsersWritesFindsThem) {
  ReadyThreeQuotas();
  other.Def()->BeginTrans();
  other.Def()->Execute(StoreDividSql(Quota(2, "2"), "50", "20", "1"));
  TBusyWatch batchWaits(*host.Database().Def());
  bool waited = false;
  std::thread commitWhenWaiting([&] {
    waited = batchWaits.WaitForBusy();
    other.Def()->CommitTrans();
  });

  ClickBatch();
  commitWhenWaiting.join();

  EXPECT_TRUE(waited) << "the batch never waited for the other user's lock";
  ExpectRefused({"50|P02|20|10000"});
}
}  // namespace
