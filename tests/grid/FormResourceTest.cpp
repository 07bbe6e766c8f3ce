/*
 * Creates a form from resource text and checks that the grid, the number box and the tree take
 * their properties, links and event handlers from it. The form publishes its fields and methods by
 * name, a look-up installed by the fixture supplies the text for its class, and constructing the
 * form reads that text. Simulated user actions then go through the bound handlers, which write to
 * a log whose order is compared. The look-up is shared state outside the form, so the fixture puts
 * the former one back after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/FormResourceLoader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Published.h"
#include "platform/vcl/TreeView.h"

namespace {

// A form that holds the three controls as the main window and the division
// dialog do, with handlers bound by name.
class TfrmControlsHost : public TForm {
  QS_CLASS(TfrmControlsHost, TForm)

 public:
  using TForm::TForm;
  // The resource refers to fields and handlers by these names, so each must match the text in
  // kResource. Renaming a member means changing both places.
  static void RegisterPublished(TClass* c) {
    QS_PUBLISH_FIELD(c, TfrmControlsHost, dtbBudget);
    QS_PUBLISH_FIELD(c, TfrmControlsHost, pbAccPercent);
    QS_PUBLISH_FIELD(c, TfrmControlsHost, trvList);
    QS_PUBLISH_FIELD(c, TfrmControlsHost, ImageList2);
    QS_PUBLISH_METHOD(c, TfrmControlsHost, dtbBudgetSelectCell);
    QS_PUBLISH_METHOD(c, TfrmControlsHost, dtbBudgetBeforeEdit);
    QS_PUBLISH_METHOD(c, TfrmControlsHost, pbAccPercentChange);
    QS_PUBLISH_METHOD(c, TfrmControlsHost, trvListChange);
    QS_PUBLISH_METHOD(c, TfrmControlsHost, trvListExpanding);
  }

  // These pointers are null until the resource is read, when each is set to the object of the same
  // name.
  TNextGrid* dtbBudget = nullptr;
  TPBNumEdit* pbAccPercent = nullptr;
  TTreeView* trvList = nullptr;
  TImageList* ImageList2 = nullptr;
  std::vector<std::string> log;

  // Each handler adds one fixed word, so the log shows which events came and in what order.
  void dtbBudgetSelectCell(TObject*, int col, int row) { log.push_back("select"); }
  // Bound by the resource, but no step below starts an edit, so "edit" must not appear in the log.
  // The accept flag is left as the grid passes it.
  void dtbBudgetBeforeEdit(TObject*, int, int, bool& accept) { log.push_back("edit"); }
  void pbAccPercentChange(TObject*) { log.push_back("change"); }
  void trvListChange(TObject*, TTreeNode*) { log.push_back("tree change"); }
  void trvListExpanding(TObject*, TTreeNode*, bool&) { log.push_back("expanding"); }
};
QS_IMPLEMENT_COMPONENT(TfrmControlsHost, TForm, TfrmControlsHost::RegisterPublished(c))

const char* const kResource = R"(object frmControlsHost: TfrmControlsHost
  object dtbBudget: TNextGrid
    HeaderSize = 20
    RowSize = 22
    Options = [goHeader, goSelectFullRow]
    AppearanceOptions = [aoBoldTextSelection, aoHighlightSlideCells]
    GridLinesColor = clMenuBar
    Align = alClient
    OnSelectCell = dtbBudgetSelectCell
    OnBeforeEdit = dtbBudgetBeforeEdit
  end
  object pbAccPercent: TPBNumEdit
    MaxValue = 100
    MaxLength = 6
    Decimals = 2
    NumberFormat = nfThousands
    Alignment = taRightJustify
    Value = 12.5
    ReadOnly = False
    OnChange = pbAccPercentChange
  end
  object trvList: TTreeView
    Images = ImageList2
    ReadOnly = True
    HideSelection = False
    OnChange = trvListChange
    OnExpanding = trvListExpanding
  end
  object ImageList2: TImageList
  end
end
)";

class FormResourceTest : public ::testing::Test {
 protected:
  FormResourceTest() {
    // Only this one class gets a resource; for any other name the result is empty.
    previous = SetFormResourceLookup([](const std::string& className) {
      std::optional<TFormResourceSource> found;
      if (className == "TfrmControlsHost")
        found = TFormResourceSource{"TfrmControlsHost.dfm", kResource};
      return found;
    });
  }
  // Restores the former look-up even when a test has installed another one on top.
  ~FormResourceTest() override { SetFormResourceLookup(previous); }

  TFormResourceLookup previous;
};

TEST_F(FormResourceTest, TheControlsTakeTheirPublishedPropertiesAndEvents) {
  TOwned<TfrmControlsHost> form(New<TfrmControlsHost>(nullptr));
  // The checks that follow dereference the pointer, so a missing control has to end the test here.
  ASSERT_NE(form->dtbBudget, nullptr);
  EXPECT_EQ(form->dtbBudget->HeaderSize(), 20);
  EXPECT_EQ(form->dtbBudget->RowSize(), 22);
  EXPECT_EQ(form->dtbBudget->GridLinesColor(), clMenuBar);
  EXPECT_EQ(form->dtbBudget->Align(), alClient);
  // The sets must be equal, so a default option that the resource does not list has to be gone.
  EXPECT_EQ(form->dtbBudget->Options(), (TGridOptions{goHeader, goSelectFullRow}));
  EXPECT_EQ(form->dtbBudget->AppearanceOptions(),
            (TAppearanceOptions{aoBoldTextSelection, aoHighlightSlideCells}));
  ASSERT_NE(form->pbAccPercent, nullptr);
  // The resource gives 12.5; with two decimals the box shows it as "12.50".
  EXPECT_EQ(form->pbAccPercent->Value(), "12.50");
  EXPECT_EQ(form->pbAccPercent->MaxValue(), 100.0);
  EXPECT_EQ(form->pbAccPercent->MaxLength(), 6);
  EXPECT_EQ(form->pbAccPercent->NumberFormat(), nfThousands);
  EXPECT_EQ(form->pbAccPercent->Alignment(), taRightJustify);
  ASSERT_NE(form->trvList, nullptr);
  // In the text ImageList2 comes after trvList, so the name cannot be resolved while the tree
  // itself is being read. The link has to be made once the later object exists.
  EXPECT_EQ(form->trvList->Images(), form->ImageList2);
  EXPECT_TRUE(form->trvList->ReadOnly());
  EXPECT_FALSE(form->trvList->HideSelection());

  form->Show();
  // The grid starts empty; cell (0, 0) can be selected only once there is a row and a column.
  form->dtbBudget->AddRow(1);
  form->dtbBudget->Columns().Add(New<TNxTextColumn>(nullptr));
  form->dtbBudget->UserSelectCell(0, 0);
  // Typing accounts for the single "change" in the log. Reading the initial value from the
  // resource must not have logged another.
  form->pbAccPercent->UserType("30");
  TTreeNode* top = form->trvList->Items()->Add(nullptr, "top");
  // The child gives the top node something to expand.
  form->trvList->Items()->AddChild(top, "child");
  form->trvList->UserExpand(top);
  form->trvList->UserSelect(top);
  // The whole log is compared, so an extra event, such as one raised while loading, fails just as
  // a missing one does.
  EXPECT_EQ(form->log, (std::vector<std::string>{"select", "change", "expanding", "tree change"}));
}

TEST_F(FormResourceTest, AValueTheBoxCannotHoldFailsTheRead) {
  // Swaps the four characters 12.5 for a quoted text, so the resource still parses and only the
  // Value of the number box is wrong.
  const std::string bad =
      std::string(kResource).replace(std::string(kResource).find("12.5"), 4, "'abc'");
  // The result is not kept, because the fixture already holds the look-up to restore. The text is
  // captured by value, so it lasts as long as the look-up.
  SetFormResourceLookup([bad](const std::string& className) {
    std::optional<TFormResourceSource> found;
    if (className == "TfrmControlsHost") found = TFormResourceSource{"TfrmControlsHost.dfm", bad};
    return found;
  });
  // The error has to leave the constructor, so no form with a half-read box is handed out.
  EXPECT_THROW(New<TfrmControlsHost>(nullptr), Exception);
}

}  // namespace
