/*
 * Implements the combo box and keeps its entries, selected index and text in step. Changes to the
 * entries go through TComboBoxItems, which corrects the box's selection and then reports to the
 * peer. Selections made in code end in SelectQuietly or SetText and run no handler, while
 * UserChoose and UserType finish with OnChange.
 */
#include "platform/vcl/ComboBox.h"

#include "platform/vcl/StandardIdents.h"

QS_ENUM_IDENTS(TComboBoxStyle, false, {"csDropDown", csDropDown}, {"csSimple", csSimple},
               {"csDropDownList", csDropDownList});

QS_IMPLEMENT_COMPONENT(TComboBox, TWinControl, TComboBox::RegisterPublished(c))

// ---- TComboBoxItems -----------------------------------------------------

int TComboBoxItems::AddObject(const std::string& text, TObject* object) {
  const int index = list_.AddObject(text, object);
  box_.ItemsChanged(index, 1);
  return index;
}

void TComboBoxItems::Insert(int index, const std::string& text) {
  list_.Insert(index, text);
  // Keeps the same entry selected: with entry 2 selected, inserting at 1 makes it entry 3. No
  // selection (-1) stays as it is.
  if (box_.itemIndex_ >= index) ++box_.itemIndex_;
  box_.ItemsChanged(index, 0);
}

void TComboBoxItems::Delete(int index) {
  list_.Delete(index);
  // Deleting the selected entry clears the selection and the text; deleting an earlier one only
  // shifts the index, so 3 becomes 2.
  if (box_.itemIndex_ == index)
    box_.SelectQuietly(-1);
  else if (box_.itemIndex_ > index)
    --box_.itemIndex_;
  box_.ItemsChanged(index, 0);
}

void TComboBoxItems::Clear() {
  list_.Clear();
  box_.SelectQuietly(-1);
  box_.ItemsChanged(0, 0);
}

void TComboBoxItems::Assign(const TStringList& source) {
  list_.Clear();
  for (int i = 0; i < source.Count(); ++i) list_.AddObject(source.Strings(i), source.Objects(i));
  box_.SelectQuietly(-1);
  box_.ItemsChanged(0, 0);
}

void TComboBoxItems::SetStrings(std::vector<std::string> texts) {
  TStringList source;
  for (const std::string& text : texts) source.Add(text);
  Assign(source);
}

// ---- TComboBox ----------------------------------------------------------

void TComboBox::RegisterPublished(TClass* c) {
  PublishProperty(c, "Style", &TComboBox::SetStyle);
  PublishProperty(c, "ItemIndex", &TComboBox::SetItemIndex);
  PublishProperty(c, "DropDownCount", &TComboBox::SetDropDownCount);
  PublishProperty(c, "ItemHeight", &TComboBox::SetItemHeight);
  c->RegisterProperty("Items.Strings", [](TObject* instance, const TPropValue& value) {
    static_cast<TComboBox*>(instance)->Items()->SetStrings(value.AsStrings());
  });
  PublishEvent(c, "OnChange", &TComboBox::OnChange);
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), items_(*this) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == style_) return;
  style_ = style;
  // A drop-down list shows only its selected entry, so text typed under the former style is
  // replaced by that entry or emptied.
  if (style_ == csDropDownList) SelectQuietly(itemIndex_);
  Changed(TPeerAspect::Style);
}

void TComboBox::SetItemIndex(int index) {
  if (HasState(csLoading)) {
    // The entries may be read after the selection.
    itemIndexWhileLoading_ = index;
    return;
  }
  // A position that names no entry leaves none selected, as the list
  // control does.
  SelectQuietly(index >= 0 && index < items_.Count() ? index : -1);
}

// The index must be -1 or name an existing entry. The inherited SetText is called on purpose: for
// a drop-down list the override would come straight back here.
void TComboBox::SelectQuietly(int index) {
  itemIndex_ = index;
  TWinControl::SetText(index >= 0 ? items_.Strings(index) : std::string());
  Changed(TPeerAspect::ItemIndex);
}

void TComboBox::SetText(const std::string& text) {
  if (style_ == csDropDownList) {
    SelectQuietly(items_.IndexOf(text));
    return;
  }
  TWinControl::SetText(text);
  itemIndex_ = items_.IndexOf(text);
  Changed(TPeerAspect::ItemIndex);
}

void TComboBox::Loaded() {
  // The inherited call clears csLoading; before that, SetItemIndex would only store the index
  // again.
  TWinControl::Loaded();
  if (itemIndexWhileLoading_ >= 0) SetItemIndex(itemIndexWhileLoading_);
}

void TComboBox::ItemsChanged(int first, int count) {
  RangeChanged(TPeerAspect::Items, first, count);
}

void TComboBox::UserChoose(int index) {
  // Choosing the entry that is already selected still counts as a choice and runs OnChange.
  if (!AcceptsUserInput() || index < 0 || index >= items_.Count()) return;
  SelectQuietly(index);
  if (OnChange) OnChange(this);
}

void TComboBox::UserType(const std::string& text) {
  if (style_ == csDropDownList || !AcceptsUserInput()) {
    // The typed text is refused; the peer is told so that it can go back to the stored text.
    Changed(TPeerAspect::Text);
    return;
  }
  TWinControl::SetText(text);
  itemIndex_ = -1;
  // The comparison is exact, so typing "abc" does not select "ABC"; among equal entries the first
  // one wins.
  for (int i = 0; i < items_.Count(); ++i)
    if (items_.Strings(i) == text) {
      itemIndex_ = i;
      break;
    }
  Changed(TPeerAspect::ItemIndex);
  if (OnChange) OnChange(this);
}
