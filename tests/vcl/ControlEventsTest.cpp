// Which events code and users run on the standard controls.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ToolBar.h"

namespace {
// Makes a control owned by the parent's form, which frees it, and puts it on `parent`. The order
// of the calls is the order among the siblings, on which the tab order and the tool bar's layout
// rest.
template <class T>
T* Place(TWinControl* parent) {
  T* control = New<T>(parent->ParentForm());
  control->SetParent(parent);
  return control;
}

// Gives each test a form with one panel and a list of the events that ran. Handlers made by Record
// push into that list, so the order of the entries is the order of the events.
class ControlEventsTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    form_.reset(New<TForm>(Application));
    panel_ = Place<TPanel>(form_.get());
  }
  void TearDown() override {
    // The form goes before the base class tears down, as Application is its owner. No handler can
    // then reach events_ after it is gone either.
    form_.reset();
    HeadlessFixture::TearDown();
  }
  std::function<void(TObject*)> Record(const std::string& what) {
    // `what` is copied into the handler, which outlives the call.
    return [this, what](TObject*) { events_.push_back(what); };
  }

  TOwned<TForm> form_;
  TPanel* panel_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(ControlEventsTest, RadioButtonCheckedInCodeRunsItsClickAndUnchecksItsSiblings) {
  auto* first = Place<TRadioButton>(panel_);
  auto* second = Place<TRadioButton>(panel_);
  auto* elsewhere = Place<TRadioButton>(form_.get());
  first->OnClick = Record("first");
  second->OnClick = Record("second");
  // Has no handler, so it leaves no entry; it is here to show below that checking buttons on the
  // panel doesn't touch it.
  elsewhere->SetChecked(true);

  first->SetChecked(true);
  second->SetChecked(true);
  second->SetChecked(true);
  // The second check of `second` changes nothing and logs nothing, and neither does `first` losing
  // its check.
  EXPECT_EQ(events_, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(first->Checked());
  EXPECT_TRUE(elsewhere->Checked()) << "another parent is another group";

  // A click on the checked button changes nothing and runs nothing.
  form_->Show();
  second->UserClick();
  first->UserClick();
  EXPECT_EQ(events_, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(ControlEventsTest, ARadioGroupIsOneTabStopWhoseArrowKeysCheckTheNextButton) {
  auto* before = Place<TEdit>(form_.get());
  auto* group = Place<TPanel>(form_.get());
  auto* after = Place<TEdit>(form_.get());
  auto* first = Place<TRadioButton>(group);
  auto* second = Place<TRadioButton>(group);
  auto* third = Place<TRadioButton>(group);
  second->OnClick = Record("second");
  // The checked button is where Tab enters the group, so one is checked before the form is shown.
  first->SetChecked(true);
  form_->Show();
  form_->UserFocus(before);

  form_->UserKeyDown(VK_TAB, {});
  EXPECT_EQ(form_->ActiveControl(), first);
  form_->UserKeyDown(VK_TAB, {});
  EXPECT_EQ(form_->ActiveControl(), after) << "Tab leaves the group";

  form_->UserFocus(first);
  // True because the form used the key. One arrow press moves the focus and the check together and
  // runs the click.
  EXPECT_TRUE(form_->UserKeyDown(VK_DOWN, {}));
  EXPECT_EQ(form_->ActiveControl(), second);
  EXPECT_TRUE(second->Checked());
  EXPECT_FALSE(first->Checked());
  EXPECT_EQ(events_, std::vector<std::string>{"second"});
  // Up goes from `second` to `first`, and Left goes on from there, past the start of the group, to
  // `third`.
  form_->UserKeyDown(VK_UP, {});
  form_->UserKeyDown(VK_LEFT, {});
  EXPECT_EQ(form_->ActiveControl(), third) << "the arrows go round the group";
  EXPECT_TRUE(third->Checked());
  // Out of the group backwards and in again: the focus returns to `third`, not to the first
  // button.
  form_->UserKeyDown(VK_TAB, {ssShift});
  form_->UserKeyDown(VK_TAB, {});
  EXPECT_EQ(form_->ActiveControl(), third) << "the checked button is the group's stop";

  // A click focuses an unchecked button, though it is no tab stop.
  form_->UserFocus(before);
  first->UserClick();
  EXPECT_EQ(form_->ActiveControl(), first);
}

TEST_F(ControlEventsTest, CheckBoxRunsItsClickOnEveryChangeFromCodeOrUser) {
  auto* box = Place<TCheckBox>(panel_);
  box->OnClick = Record("click");
  box->SetChecked(true);
  box->SetChecked(true);
  box->SetChecked(false);
  form_->Show();
  box->UserClick();
  EXPECT_TRUE(box->Checked());
  box->SetEnabled(false);
  box->UserClick();
  EXPECT_TRUE(box->Checked()) << "a disabled box ignores the user";
  // True, False and the user's click make three. Setting True twice counts once, and the click on
  // the disabled box doesn't count.
  EXPECT_EQ(events_.size(), 3u);
}

TEST_F(ControlEventsTest, ComboRefilledOrSelectedInCodeRunsNoChangeHandler) {
  auto* combo = Place<TComboBox>(panel_);
  combo->SetStyle(csDropDownList);
  combo->OnChange = Record("change");
  combo->Items()->Add("<全部>");
  combo->Items()->Add("一般预算");
  combo->SetItemIndex(1);
  // Clearing the list takes the selection and its text along, without a change event.
  combo->Items()->Clear();
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  for (const char* name : {"<全部>", "基金预算", "专户"}) combo->Items()->Add(name);
  // The list has three entries, so 7 is outside it and drops to -1.
  combo->SetItemIndex(7);
  EXPECT_EQ(combo->ItemIndex(), -1) << "a position outside the list selects nothing";
  // Setting a text that is in the list selects its entry, here the third.
  combo->SetText("专户");
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_TRUE(events_.empty());

  form_->Show();
  // The first choice by a user, and so the first event. Position 1 is 基金预算.
  combo->UserChoose(1);
  EXPECT_EQ(events_, std::vector<std::string>{"change"});
  EXPECT_EQ(combo->Text(), "基金预算");
  combo->UserType("typed");
  EXPECT_EQ(combo->Text(), "基金预算") << "a drop-down list takes no typing";
  // The selection stays with its entry: an insertion in front moves 基金预算 from 1 to 2. Deleting
  // position 2 then removes the chosen entry itself and leaves nothing selected. Neither runs the
  // change handler.
  combo->Items()->Insert(0, "首");
  EXPECT_EQ(combo->ItemIndex(), 2);
  combo->Items()->Delete(2);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(ControlEventsTest, EditRefusesTypingWhenReadOnlyAndCutsToMaxLength) {
  auto* edit = Place<TEdit>(panel_);
  edit->OnChange = Record("change");
  form_->Show();
  // The limit counts characters, not bytes: of the seven typed, the last one, 表, is cut off.
  edit->SetMaxLength(6);
  edit->UserType("预算单位编码表");
  EXPECT_EQ(edit->Text(), "预算单位编码");
  edit->SetReadOnly(true);
  edit->UserType("x");
  EXPECT_EQ(edit->Text(), "预算单位编码");
  // The whole typed text is one change, and the refused one is none.
  EXPECT_EQ(events_.size(), 1u);
}

// A short cut needs its exact modifiers and an item that is both visible and enabled.
TEST_F(ControlEventsTest, MenuShortCutClicksOnlyReachableItems) {
  auto* menu = New<TMainMenu>(form_.get());
  form_->SetMenu(menu);
  auto* top = New<TMenuItem>(form_.get());
  menu->Items()->Add(top);
  auto* divide = New<TMenuItem>(form_.get());
  divide->SetShortCut(TextToShortCut("Ctrl+N"));
  divide->OnClick = Record("divide");
  auto* hidden = New<TMenuItem>(form_.get());
  hidden->SetShortCut(ShortCut('D', {ssCtrl}));
  hidden->SetVisible(false);
  hidden->OnClick = Record("hidden");
  top->Add(divide);
  top->Add(hidden);
  form_->Show();

  // Of the four presses only this one clicks: the item for Ctrl+D is hidden, N without Ctrl is no
  // short cut, and the last press finds its item disabled.
  form_->UserKeyDown('N', {ssCtrl});
  form_->UserKeyDown('D', {ssCtrl});
  form_->UserKeyDown('N', {});
  divide->SetEnabled(false);
  form_->UserKeyDown('N', {ssCtrl});
  EXPECT_EQ(events_, std::vector<std::string>{"divide"});
  EXPECT_EQ(ShortCutToText(divide->ShortCut()), "Ctrl+N");
  // The key code and the modifier are added up: 78 for N and 16384 for Ctrl.
  EXPECT_EQ(divide->ShortCut(), 16462);
}

TEST_F(ControlEventsTest, MenuKeysOpenTheFocusedControlsPopUpMenu) {
  auto* edit = Place<TEdit>(panel_);
  auto* bare = Place<TEdit>(panel_);
  auto* popup = New<TPopupMenu>(form_.get());
  popup->OnPopup = Record("popup");
  edit->SetPopupMenu(popup);
  form_->Show();
  form_->UserFocus(edit);

  struct Press {
    uint16_t key;
    TShiftState shift;
    bool opens;
  };
  // Shift+F10 and the menu key open the menu. F10 alone, or either key with a further modifier,
  // does not.
  const Press presses[] = {{VK_F10, {ssShift}, true},
                           {VK_APPS, {}, true},
                           {VK_F10, {}, false},
                           {VK_F10, {ssShift, ssCtrl}, false},
                           {VK_APPS, {ssAlt}, false}};
  for (const Press& press : presses) {
    // Cleared for each press, so the count below belongs to this press alone.
    events_.clear();
    EXPECT_EQ(form_->UserKeyDown(press.key, press.shift), press.opens) << press.key;
    EXPECT_EQ(events_.size(), press.opens ? 1u : 0u) << press.key;
  }
  // Both come from the last press that opened the menu, since the three refused ones leave the
  // record alone.
  EXPECT_EQ(popup->PopupComponent(), edit);
  EXPECT_TRUE(popup->Place().FromKeyboard);

  // The control's key event comes first and may take the key.
  events_.clear();
  // The handler gets the key by reference; setting it to 0 takes the key, and the menu stays shut.
  edit->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) { key = 0; };
  form_->UserKeyDown(VK_APPS, {});
  EXPECT_TRUE(events_.empty());

  // A right click opens the menu at its point; a control without one opens none.
  edit->UserContextPopup(5, 7);
  EXPECT_EQ(events_, std::vector<std::string>{"popup"});
  EXPECT_FALSE(popup->Place().FromKeyboard);
  EXPECT_EQ(popup->Place().X, 5);
  EXPECT_EQ(popup->Place().Y, 7);
  form_->UserFocus(bare);
  // The key finds no menu on the focused control and is reported as unused, although the other
  // edit has one.
  EXPECT_FALSE(form_->UserKeyDown(VK_APPS, {}));
}

TEST_F(ControlEventsTest, ChildMenuItemsMergeIntoTheFrameMenuByGroupIndex) {
  // Makes a main menu from pairs of caption and group index. The form owns the menu and its items.
  auto menuOf = [this](std::vector<std::pair<const char*, int>> items) {
    auto* menu = New<TMainMenu>(form_.get());
    for (auto [caption, group] : items) {
      auto* item = New<TMenuItem>(form_.get());
      item->SetCaption(caption);
      item->SetGroupIndex(group);
      menu->Items()->Add(item);
    }
    return menu;
  };
  auto captions = [](const std::vector<TMenuItem*>& items) {
    std::vector<std::string> texts;
    for (const TMenuItem* item : items) texts.push_back(item->Caption());
    return texts;
  };
  TMainMenu* frame = menuOf({{"文件", 0}, {"窗口", 9}, {"帮助", 10}});
  TMainMenu* child = menuOf({{"辅助功能(&S)", 1}, {"数据操作(&P)", 1}});
  // The child's group 1 is new to the frame, so both items go between groups 0 and 9 and keep
  // their order.
  EXPECT_EQ(captions(MergeMenuItems(frame, child)),
            (std::vector<std::string>{"文件", "辅助功能(&S)", "数据操作(&P)", "窗口", "帮助"}));
  TMainMenu* replacing = menuOf({{"新文件", 0}, {"末", 20}});
  // A group that both have is taken from the child: 新文件 replaces 文件 in group 0. Group 20 is above
  // the frame's last and goes to the end.
  EXPECT_EQ(captions(MergeMenuItems(frame, replacing)),
            (std::vector<std::string>{"新文件", "窗口", "帮助", "末"}));
  // Without a child the frame's own items remain, untouched by the two merges before.
  EXPECT_EQ(captions(MergeMenuItems(frame, nullptr)),
            (std::vector<std::string>{"文件", "窗口", "帮助"}));
}

TEST_F(ControlEventsTest, ToolBarPlacesButtonsInOrderAndSeparatorsClickNothing) {
  auto* bar = Place<TToolBar>(form_.get());
  bar->SetButtonWidth(55);
  bar->SetButtonHeight(35);
  // The bar takes its height from its buttons, hence the 35 below.
  bar->SetAutoSize(true);
  auto* divide = Place<TToolButton>(bar);
  divide->OnClick = Record("divide");
  auto* separator = Place<TToolButton>(bar);
  separator->SetStyle(tbsSeparator);
  separator->OnClick = Record("separator");
  auto* exit = Place<TToolButton>(bar);
  form_->Show();

  EXPECT_EQ(divide->BoundsRect(), (TRect{0, 0, 55, 35}));
  // Left, top, right, bottom: the separator starts where the 55 wide button ends and is 8 wide
  // itself, so the next button starts at 63.
  EXPECT_EQ(separator->BoundsRect(), (TRect{55, 0, 63, 35}));
  EXPECT_EQ(exit->Left(), 63);
  EXPECT_EQ(bar->Height(), 35);
  // The separator has a handler, yet a click on it leaves no entry.
  separator->UserClick();
  divide->UserClick();
  // Hiding the first button closes the gap at once, and the separator moves from 55 to 0.
  divide->SetVisible(false);
  EXPECT_EQ(separator->Left(), 0) << "a hidden button takes no room";
  EXPECT_EQ(events_, std::vector<std::string>{"divide"});
}
}  // namespace
