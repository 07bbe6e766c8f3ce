// A one-line text box. Its text changes in code (Text) or by the user
// (UserType); both run OnChange, as the component library's edit does.
#pragma once

#include "platform/vcl/Controls.h"

class TEdit : public TWinControl {
  QS_CLASS(TEdit, TWinControl)

 public:
  explicit TEdit(TComponent* owner);
  static void RegisterPublished(TClass* c);

  void SetText(const std::string& text) override;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  // The most characters (UTF-8 code points) the user may enter; 0: no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value) { maxLength_ = value; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // The user replaced the text by `text` (typing, pasting, deleting):
  // refused when the edit is read-only or out of reach; cut to MaxLength.
  void UserType(const std::string& text);

  TNotifyEvent OnChange;

 private:
  bool readOnly_ = false;
  int maxLength_ = 0;
  TAlignment alignment_ = taLeftJustify;
};
