/*
 * Supplies a base form and a dialog derived from it, each with a resource text, for tests that
 * load forms and drive them. The published tables link the two sides: the reader looks up object
 * and handler names from the texts there. Most handlers append to a shared log, so tests can check
 * the order of events; the base's key handlers also cancel the form on Escape and turn Enter into
 * a move to the next control.
 */
#include "TestForms.h"

#include "platform/vcl/Published.h"

QS_IMPLEMENT_COMPONENT(TfrmTestBase, TForm, TfrmTestBase::RegisterPublished(c))
QS_IMPLEMENT_COMPONENT(TfrmTestDialog, TfrmTestBase, TfrmTestDialog::RegisterPublished(c))

const char* const kTestBaseResource = R"(object frmTestBase: TfrmTestBase
  Left = 192
  Top = 0
  Width = 400
  Height = 300
  Caption = 'frmTestBase'
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = '宋体'
  Font.Style = []
  KeyPreview = True
  Position = poDesktopCenter
  OldCreateOrder = False
  OnCreate = FormCreate
  OnShow = FormShow
  OnKeyDown = FormKeyDown
  OnKeyPress = FormKeyPress
  PixelsPerInch = 96
  TextHeight = 12
  object pnlTop: TPanel
    Align = alTop
    Height = 40
    BevelOuter = bvNone
  end
end
)";

// The order of entries matters to the tests: edtSecond comes before edtFirst despite its higher
// TabOrder, and ItemIndex comes before the items it selects from.
const char* const kTestDialogResource = R"(inherited frmTestDialog: TfrmTestDialog
  Caption = '支付范围划分'
  BorderIcons = [biSystemMenu]
  inherited pnlTop: TPanel
    Height = 50
  end
  object edtSecond: TEdit
    Left = 8
    Top = 90
    TabOrder = 1
  end
  object edtFirst: TEdit
    Left = 8
    Top = 60
    TabOrder = 0
    OnExit = edtFirstExit
    OnKeyPress = edtFirstKeyPress
  end
  object cbUnit: TComboBox
    Left = 8
    Top = 120
    Style = csDropDownList
    ItemIndex = 1
    TabStop = False
    Items.Strings = (
      '元'
      '万元')
    OnChange = cbUnitChange
  end
  object btnOk: TButton
    Left = 300
    Top = 240
    Caption = '保存(&S)'
    ModalResult = 1
    TabOrder = 2
    OnClick = btnOkClick
  end
end
)";

void TfrmTestBase::RegisterPublished(TClass* c) {
  QS_PUBLISH_FIELD(c, TfrmTestBase, pnlTop);
  QS_PUBLISH_METHOD(c, TfrmTestBase, FormCreate);
  QS_PUBLISH_METHOD(c, TfrmTestBase, FormShow);
  QS_PUBLISH_METHOD(c, TfrmTestBase, FormKeyDown);
  QS_PUBLISH_METHOD(c, TfrmTestBase, FormKeyPress);
}

void TfrmTestBase::FormCreate(TObject* Sender) { log.push_back("base create"); }

void TfrmTestBase::FormShow(TObject* Sender) { log.push_back("show"); }

void TfrmTestBase::FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift) {
  // A modal result other than zero ends the modal loop; the key itself is left unchanged.
  if (Key == VK_ESCAPE) SetModalResult(mrCancel);
}

void TfrmTestBase::FormKeyPress(TObject* Sender, char& Key) {
  if (Key != '\r') return;
  // Key is a reference, so the control that had the focus receives the changed character.
  Key = '\n';
  Perform(WM_NEXTDLGCTL, 0, 0);
}

void TfrmTestDialog::RegisterPublished(TClass* c) {
  QS_PUBLISH_FIELD(c, TfrmTestDialog, edtFirst);
  QS_PUBLISH_FIELD(c, TfrmTestDialog, edtSecond);
  QS_PUBLISH_FIELD(c, TfrmTestDialog, btnOk);
  QS_PUBLISH_FIELD(c, TfrmTestDialog, cbUnit);
  // Published again under the base's name, so OnCreate = FormCreate in the base's resource binds
  // to this version.
  QS_PUBLISH_METHOD(c, TfrmTestDialog, FormCreate);
  QS_PUBLISH_METHOD(c, TfrmTestDialog, edtFirstExit);
  QS_PUBLISH_METHOD(c, TfrmTestDialog, edtFirstKeyPress);
  QS_PUBLISH_METHOD(c, TfrmTestDialog, btnOkClick);
  QS_PUBLISH_METHOD(c, TfrmTestDialog, cbUnitChange);
}

void TfrmTestDialog::FormCreate(TObject* Sender) {
  // Just one FormCreate is bound to the event, so the base's part has to be called by hand, and
  // first, to keep the log in order.
  TfrmTestBase::FormCreate(Sender);
  log.push_back("dialog create");
}

void TfrmTestDialog::edtFirstExit(TObject* Sender) { log.push_back("exit edtFirst"); }

// Keeps characters apart from the log, so typing doesn't disturb the checks on its last entry.
void TfrmTestDialog::edtFirstKeyPress(TObject* Sender, char& Key) { firstReceived.push_back(Key); }

void TfrmTestDialog::btnOkClick(TObject* Sender) { log.push_back("ok click"); }

void TfrmTestDialog::cbUnitChange(TObject* Sender) {
  log.push_back("unit change " + cbUnit->Text());
}
