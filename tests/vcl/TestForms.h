// Small form classes for the window-layer tests: a base form whose resource
// makes Enter move to the next control and Esc cancel (what a dialog of the
// system does), and a dialog derived from it with edits, a button and a list.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Panel.h"

class TfrmTestBase : public TForm {
  QS_CLASS(TfrmTestBase, TForm)

 public:
  using TForm::TForm;
  static void RegisterPublished(TClass* c);

  TPanel* pnlTop = nullptr;
  std::vector<std::string> log;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void FormKeyPress(TObject* Sender, char& Key);
};

class TfrmTestDialog : public TfrmTestBase {
  QS_CLASS(TfrmTestDialog, TfrmTestBase)

 public:
  using TfrmTestBase::TfrmTestBase;
  static void RegisterPublished(TClass* c);

  TEdit* edtFirst = nullptr;
  TEdit* edtSecond = nullptr;
  TButton* btnOk = nullptr;
  TComboBox* cbUnit = nullptr;
  std::vector<char> firstReceived;

  void FormCreate(TObject* Sender);
  void edtFirstExit(TObject* Sender);
  void edtFirstKeyPress(TObject* Sender, char& Key);
  void btnOkClick(TObject* Sender);
  void cbUnitChange(TObject* Sender);
};

extern const char* const kTestBaseResource;
extern const char* const kTestDialogResource;
