// A grid layout file beside the host program that names a field the grid's
// statement does not give: the user is told which field of which file is
// wrong, and the unit tree stays as it is without the file.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "QuotaWindowFixture.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/TreeView.h"

namespace {

// A layout written by hand for the quota grid, its amount column named
// after a field vwBalaPidBudgetName does not have.
std::string BudgetLayout(const std::string& amountField) {
  return "[DTFormatInfo]\r\nhigh=8\r\n"
         "[strFieldTital]\r\n0=\r\n1=预算编码\r\n2=单位名称\r\n3=科目编码\r\n4=项目编码\r\n"
         "5=资金性质编码\r\n6=控制金额\r\n7=剩余金额\r\n8=序号\r\n"
         "[strFieldName]\r\n0=chk\r\n1=eid\r\n2=ename\r\n3=bid\r\n4=iid\r\n5=mid\r\n6=" +
         amountField +
         "\r\n7=sparemoney\r\n8=NumId\r\n"
         "[xcFieldType]\r\n0=1\r\n1=1\r\n2=1\r\n3=1\r\n4=1\r\n5=0\r\n6=1\r\n7=1\r\n8=1\r\n"
         "[xcFieldDataType]\r\n0=2\r\n1=1\r\n2=1\r\n3=1\r\n4=1\r\n5=1\r\n6=0\r\n7=0\r\n8=1\r\n";
}

// The division grid's layout names "zfmoney" for the division's amount.
constexpr char kDividLayout[] =
    "[DTFormatInfo]\r\nhigh=3\r\n"
    "[strFieldName]\r\n0=budgid\r\n1=pname\r\n2=zfmoney\r\n3=NumId\r\n"
    "[xcFieldType]\r\n0=1\r\n1=1\r\n2=1\r\n3=1\r\n"
    "[xcFieldDataType]\r\n0=1\r\n1=1\r\n2=0\r\n3=1\r\n";

struct TLayoutCase {
  const char* name;
  const char* file;
  std::string text;
  const char* field;
  // Whether the quota grid still lists its quotas.
  bool quotasListed;
};

class QuotaWindowLayoutFileTest : public QuotaWindowTest,
                                  public ::testing::WithParamInterface<TLayoutCase> {
 protected:
  QuotaWindowLayoutFileTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("qs-window-layout-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    host_.HostApplication()->SetExeName((folder_ / "host").string());
  }
  ~QuotaWindowLayoutFileTest() override { std::filesystem::remove_all(folder_); }

  std::string WriteLayout() {
    const std::filesystem::path path = folder_ / GetParam().file;
    std::ofstream(path, std::ios::binary) << GetParam().text;
    return path.string();
  }
  // The texts of every node of the tree, in order.
  std::vector<std::string> TreeTexts() const {
    std::vector<std::string> texts;
    const TTreeNodes& nodes = *Window().trvList->Items();
    for (int i = 0; i < nodes.Count(); ++i) texts.push_back(nodes.Item(i)->Text());
    return texts;
  }
  std::string SelectedText() const {
    const TTreeNode* node = Window().trvList->Selected();
    return node ? node->Text() : "<none>";
  }
  // Expects exactly one message since the last call, the layout error.
  void ExpectOneLayoutMessage(const std::string& path) {
    const auto& shown = host_.Backend().MessageBoxes();
    ASSERT_EQ(shown.size(), seen_ + 1);
    const TShownMessageBox& box = shown.back();
    EXPECT_EQ(box.Caption, "Ostervale 7.1-错误提示");
    EXPECT_NE(box.Text.find(path), std::string::npos) << box.Text;
    EXPECT_NE(box.Text.find(GetParam().field), std::string::npos) << box.Text;
    seen_ = shown.size();
  }

  std::filesystem::path folder_;
  size_t seen_ = 0;
};

TEST_P(QuotaWindowLayoutFileTest, AFieldTheStatementLacksIsReportedAndTheTreeStays) {
  FillDemoDatabase();
  // The tree and its selection as they are without the file.
  ShowWindow();
  const std::vector<std::string> tree = TreeTexts();
  const std::string selected = SelectedText();
  ASSERT_TRUE(selected.starts_with(std::string(kFirstLeaf) + " "));
  Window().UserClose();
  host_.ProcessMessages();
  const std::string path = WriteLayout();
  const std::string divisions = DbText("select count(*) from busibudgetDivid");

  ASSERT_EQ(host_.Show("TbfrmQuotaScoper"), 0);
  window_ = static_cast<TbfrmQuotaScoper*>(host_.Window("TbfrmQuotaScoper"));
  ASSERT_NE(window_, nullptr);

  ExpectOneLayoutMessage(path);
  EXPECT_EQ(TreeTexts(), tree);
  EXPECT_EQ(SelectedText(), selected);
  EXPECT_NE(NodeOf(kUnitCode), nullptr);
  EXPECT_EQ(Budget().RowCount() > 0, GetParam().quotasListed);
  EXPECT_EQ(Divid().RowCount(), 0);

  // Another unit chosen in the tree: the same message once more, the tree
  // keeps every node and the new selection.
  TTreeNode* top = Window().trvList->Items()->GetFirstNode();
  Window().trvList->UserSelect(top);
  ExpectOneLayoutMessage(path);
  EXPECT_EQ(TreeTexts(), tree);
  EXPECT_EQ(Window().trvList->Selected(), top);

  if (GetParam().quotasListed) {
    // Another quota row chosen: its divisions cannot be shown either.
    Budget().UserSelectCell(2, Budget().RowCount() - 1);
    ExpectOneLayoutMessage(path);
    EXPECT_EQ(Divid().RowCount(), 0);
  } else {
    // Without quota rows there is nothing to divide in a batch.
    EXPECT_FALSE(Window().mitmAutoDivid->Enabled());
    Window().mitmAutoDivid->UserClick();
  }
  EXPECT_EQ(DbText("select count(*) from busibudgetDivid"), divisions);
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuotaWindowLayoutFileTest,
    ::testing::Values(TLayoutCase{"QuotaGrid", "dtbBudget.for", BudgetLayout("kzmoney"), "kzmoney",
                                  false},
                      // A name no column can take, let alone a field of the statement.
                      TLayoutCase{"NameThatIsNoIdentifier", "dtbBudget.for",
                                  BudgetLayout("控制 金额"), "控制 金额", false},
                      TLayoutCase{"DivisionGrid", "dtbDivid.for", kDividLayout, "zfmoney", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
