/*
 * Supplies two small windows whose form descriptions are kept as text in the source.
 * RegisterTestWindows enters their classes in the registry. While a TTestWindowResources object
 * lives, form lookups go to FindTestResource, which answers for the two test classes and passes
 * other names on to the plug-in's own lookup.
 */
#include "TestWindows.h"

#include "platform/vcl/Published.h"
#include "shell/untClassRegist.h"
#include "shell/untFormResources.h"

QS_IMPLEMENT_COMPONENT(TfrmTestChild, TfrmBsCld, {})
QS_IMPLEMENT_COMPONENT(TfrmTestDialog, TfrmBsDialog, TfrmTestDialog::RegisterPublished(c))

void TfrmTestDialog::RegisterPublished(TClass* c) {
  // The field names match the object names in the resource text, by which the form loader connects
  // them.
  QS_PUBLISH_FIELD(c, TfrmTestDialog, edtFirst);
  QS_PUBLISH_FIELD(c, TfrmTestDialog, edtSecond);
}

namespace {
constexpr const char* kChildResource = R"(inherited frmTestChild: TfrmTestChild
  Caption = '测试窗口'
end
)";

constexpr const char* kDialogResource = R"(inherited frmTestDialog: TfrmTestDialog
  Caption = '测试对话框'
  object edtFirst: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 20
    TabOrder = 0
  end
  object edtSecond: TEdit
    Left = 8
    Top = 36
    Width = 120
    Height = 20
    TabOrder = 1
  end
end
)";

std::optional<TFormResourceSource> FindTestResource(const std::string& className) {
  if (className == "TfrmTestChild") return TFormResourceSource{"TfrmTestChild.dfm", kChildResource};
  if (className == "TfrmTestDialog")
    return TFormResourceSource{"TfrmTestDialog.dfm", kDialogResource};
  return FindPlugInFormResource(className);
}
}  // namespace

void RegisterTestWindows() {
  RegisterPlugInClass(TfrmTestChild::StaticClass());
  RegisterPlugInClass(TfrmTestDialog::StaticClass());
}

// Keeps the lookup that was set before and puts it back at the end, so nested objects must end in
// reverse order.
TTestWindowResources::TTestWindowResources() : previous_(SetFormResourceLookup(FindTestResource)) {}

TTestWindowResources::~TTestWindowResources() { SetFormResourceLookup(std::move(previous_)); }
