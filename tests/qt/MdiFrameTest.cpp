/*
 * Tests how an MDI child's menu merges into the menu bar of its frame. The first test hands
 * MergedMenuEntries plain lists of group numbers and actions; the others build a frame form in
 * SetUp, show a child in it and read the texts of the frame's QMenuBar. The tests pump events
 * after showing, hiding or closing a child and before they read the bar. The child's one menu item
 * adds to clicks_, which shows how often it ran.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include "QtFixture.h"
#include "platform/qt/QtMdiFramePeer.h"
#include "platform/qt/QtMenuMerge.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"

namespace {

using MenuMergeTest = QtFixture;

TEST_F(MenuMergeTest, ChildGroupsReplaceTheFramesAndAllGoInGroupOrder) {
  QAction file, edit, window, help, option, data;
  const std::vector<TQtMenuEntry> frame = {{0, &file}, {1, &edit}, {9, &window}, {10, &help}};
  struct Case {
    std::vector<TQtMenuEntry> child;
    std::vector<QAction*> expected;
  };
  // In the second case both entries of group 1 take the place of edit and keep their own order. In
  // the third the child's entries come unsorted: group 0 replaces file, while group 5 matches no
  // group of the frame and lands between edit (1) and window (9).
  const Case cases[] = {
      {{}, {&file, &edit, &window, &help}},
      {{{1, &option}, {1, &data}}, {&file, &option, &data, &window, &help}},
      {{{5, &data}, {0, &option}}, {&option, &edit, &data, &window, &help}},
  };
  for (const Case& c : cases) {
    std::vector<QAction*> merged;
    for (const TQtMenuEntry& entry : MergedMenuEntries(frame, c.child))
      merged.push_back(entry.Action);
    EXPECT_EQ(merged, c.expected);
  }
}

// The host's frame with 系统 (group 0), 编辑 (1) and 帮助 (9), and a child
// whose two top items of group 1 merge in while it is active.
class MdiFrameTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    frame_ = NewForm(800, 600);
    frame_->SetFormStyle(fsMDIForm);
    frame_->SetMenu(MenuOf(frame_, {{"系统(&F)", 0}, {"编辑(&E)", 1}, {"帮助(&H)", 9}}));
    Application->SetMainForm(frame_);
    frame_->Show();
    Pump();
  }
  void TearDown() override {
    // Must come before the base class frees the forms, so that the application does not keep a
    // main form that is gone.
    Application->SetMainForm(nullptr);
    QtFixture::TearDown();
  }

  // The form owns the menu and its items. The order of `tops` is the order in which they are
  // added.
  TMainMenu* MenuOf(TForm* form, std::vector<std::pair<const char*, int>> tops) {
    auto* menu = New<TMainMenu>(form);
    for (const auto& [caption, group] : tops) {
      auto* item = New<TMenuItem>(form);
      item->SetCaption(caption);
      item->SetGroupIndex(group);
      menu->Items()->Add(item);
    }
    return menu;
  }

  // A child that frees itself is left out of the fixture's list, or TearDown would free it a
  // second time.
  TForm* NewChild(bool freesItself = false) {
    TForm* child = NewForm(300, 200, freesItself);
    child->SetFormStyle(fsMDIChild);
    child->SetWindowState(wsMaximized);
    TMainMenu* menu = MenuOf(child, {{"辅助功能(&S)", 1}, {"数据操作(&P)", 1}});
    auto* add = New<TMenuItem>(child);
    add->SetCaption("增加(&A)");
    add->SetShortCut(ShortCut('N', {ssCtrl}));
    add->OnClick = [this](TObject*) { ++clicks_; };
    // Items(1) is 数据操作, the second of the child's two top items.
    menu->Items()->Items(1)->Add(add);
    child->SetMenu(menu);
    return child;
  }

  QStringList MenuBarTexts() const {
    QStringList texts;
    for (QAction* action : Frame()->MainWindow()->menuBar()->actions()) texts << action->text();
    return texts;
  }

  TQtMdiFramePeer* Frame() const { return dynamic_cast<TQtMdiFramePeer*>(frame_->Peer()); }

  TForm* frame_ = nullptr;
  int clicks_ = 0;
};

TEST_F(MdiFrameTest, TheActiveChildsMenuMergesIntoTheFrameByGroupIndex) {
  ASSERT_NE(Frame(), nullptr);
  EXPECT_EQ(MenuBarTexts(), QStringList({"系统(&F)", "编辑(&E)", "帮助(&H)"}));
  TForm* child = NewChild();
  child->Show();
  Pump();
  // Both child items have group 1, so they push out 编辑 (1) and stand between 系统 (0) and 帮助 (9).
  EXPECT_EQ(MenuBarTexts(), QStringList({"系统(&F)", "辅助功能(&S)", "数据操作(&P)", "帮助(&H)"}));
  QMdiSubWindow* sub = Frame()->Area()->currentSubWindow();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->widget(), WidgetOf(child));
  EXPECT_TRUE(sub->isMaximized());
  child->Hide();
  Pump();
  EXPECT_EQ(MenuBarTexts(), QStringList({"系统(&F)", "编辑(&E)", "帮助(&H)"}));
}

TEST_F(MdiFrameTest, ChildMenuItemsRunByMenuAndByShortCut) {
  TForm* child = NewChild();
  child->Show();
  Pump();
  // Merged, the bar reads 系统, 辅助功能, 数据操作, 帮助, so index 2 is the menu that holds 增加.
  QMenu* data = Frame()->MainWindow()->menuBar()->actions().at(2)->menu();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->actions().size(), 1);
  EXPECT_EQ(data->actions().front()->text(), QString("增加(&A)\tCtrl+N"));
  data->actions().front()->trigger();
  EXPECT_EQ(clicks_, 1);
  // The key goes to the child's own widget and not to the frame's menu bar. A count of exactly 2
  // also rules out that one key press runs the item twice.
  QTest::keyClick(WidgetOf(child), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(MdiFrameTest, ClosingAChildThatFreesItselfRestoresTheFramesMenu) {
  TForm* child = NewChild(true);
  child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  child->Show();
  Pump();
  // Closes through the Qt sub-window and not the form, so the close has to reach the form's
  // OnClose from the widget side.
  Frame()->Area()->currentSubWindow()->close();
  Application->ProcessMessages();
  Pump();
  EXPECT_EQ(Frame()->Area()->subWindowList().size(), 0);
  EXPECT_EQ(MenuBarTexts(), QStringList({"系统(&F)", "编辑(&E)", "帮助(&H)"}));
}

}  // namespace
