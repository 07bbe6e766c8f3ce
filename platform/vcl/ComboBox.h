// A combo box. Its entries are changed in code through Items(); refilling
// the list or selecting an entry in code (ItemIndex, Text) runs no change
// handler; OnChange runs only when the user chooses an entry (UserChoose) or
// types into an editable box (UserType).
#pragma once

#include "platform/rtl/Lists.h"
#include "platform/vcl/Controls.h"

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox;

// The entries of a combo box: a string list that tells its box of every
// change, so the selection and the peer follow.
class TComboBoxItems {
 public:
  explicit TComboBoxItems(TComboBox& box) : box_(box) {}

  int Count() const { return list_.Count(); }
  const std::string& Strings(int index) const { return list_.Strings(index); }
  TObject* Objects(int index) const { return list_.Objects(index); }
  int IndexOf(std::string_view text) const { return list_.IndexOf(text); }
  int IndexOfObject(const TObject* object) const { return list_.IndexOfObject(object); }
  const TStringList& List() const { return list_; }

  int Add(const std::string& text) { return AddObject(text, nullptr); }
  int AddObject(const std::string& text, TObject* object);
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  // Replaces every entry by those of the list.
  void Assign(const TStringList& source);
  void SetStrings(std::vector<std::string> texts);

 private:
  TComboBox& box_;
  TStringList list_;
};

class TComboBox : public TWinControl {
  QS_CLASS(TComboBox, TWinControl)

 public:
  explicit TComboBox(TComponent* owner);
  static void RegisterPublished(TClass* c);

  TComboBoxItems* Items() { return &items_; }
  const TComboBoxItems* Items() const { return &items_; }
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  // The selected entry, -1 for none. Setting it runs no change handler.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  // A drop-down list shows its selected entry; setting the text selects the
  // first entry equal to it (none when there is none).
  void SetText(const std::string& text) override;
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count; }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height) { itemHeight_ = height; }

  // The user chose the entry at that position: selects it, runs OnChange.
  void UserChoose(int index);
  // The user typed into an editable box (not a drop-down list).
  void UserType(const std::string& text);

  void Loaded() override;

  TNotifyEvent OnChange;

 private:
  friend class TComboBoxItems;
  void ItemsChanged(int first, int count);
  void SelectQuietly(int index);

  TComboBoxItems items_;
  TComboBoxStyle style_ = csDropDown;
  int itemIndex_ = -1;
  int itemIndexWhileLoading_ = -1;
  int dropDownCount_ = 8;
  int itemHeight_ = 13;
};
