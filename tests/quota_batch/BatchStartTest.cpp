// How the user starts a batch: Ctrl+E from the window as well as the menu
// item and the tool button, and none of them while 设置自动划分条件 is not
// ticked.
#include "platform/vcl/CheckBoxes.h"
#include "quota_batch/BatchFixture.h"

namespace {
TEST_F(BatchDividTest, CtrlEStartsTheBatch) {
  StoreQuota(Quota(1, "2"));
  OpenWindow();
  Tick("P01");
  TakeMessages();

  Window().UserKeyDown('E', {ssCtrl});

  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|20|20000"}));
  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "自动批量划分为授权支付成功！");
}

TEST_F(BatchDividTest, NoWayStartsTheBatchWhileTheBoxIsNotTicked) {
  StoreQuota(Quota(1, "2"));
  OpenWindow();
  Tick("P01");
  ASSERT_TRUE(Window().cbAutoDivid->Checked());
  Window().cbAutoDivid->UserClick();
  TakeMessages();

  Window().UserKeyDown('E', {ssCtrl});
  ClickBatch();
  ClickBatchButton();

  EXPECT_TRUE(Divids().empty());
  EXPECT_TRUE(TakeMessages().empty());
}
}  // namespace
