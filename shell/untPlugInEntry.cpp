#include "shell/untPlugInEntry.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "shell/CountedText.h"
#include "shell/HostVariant.h"

THostContext* HostContext = nullptr;
TPlugInCallRecord* PlugInCallRecord = nullptr;
TPlugInInfo* PlugInInfo = nullptr;
TResRefManager* ResRefManager = nullptr;
TApplication* OldApplication = nullptr;
TScreen* OldScreen = nullptr;
TDllProc DllProc = nullptr;

namespace {
const THostVariant& ItemValue(const THostItem* Item) {
  if (!Item) throw EVariantError("The host gave no item");
  return Item->Value;
}

THostItem* FirstItem(THostItemList* List) {
  if (!List) throw EVariantError("The host gave no item list");
  return List->GetItem(0);
}

}  // namespace

std::string GetParamValueStr(const THostItem* Item) {
  const Variant value = HostVariantToVariant(ItemValue(Item));
  return value.IsNull() ? std::string() : VarToStr(value);
}

std::string GetFirstParamStr(THostItemList* List) {
  return HostVariantToVariant(ItemValue(FirstItem(List))).AsString();
}

bool IsPleaAllowed(THostItemList* UnitList) {
  if (!HostContext || !HostContext->UnitInfo) return false;
  const std::string unitCode = GetParamValueStr(FirstItem(UnitList));
  if (unitCode.size() != 6 || unitCode.compare(3, 3, "001") != 0) return false;
  return HostContext->SysOptions && ReadCountedText(HostContext->SysOptions->PleaFlag) == "1";
}

std::string GetCurDateStr() { return FormatDateIso(Today()); }
