/*
 * Answers option questions from the host's record, read anew on each call, so a changed option
 * takes effect at once.
 */
#include "quota/gunSysOptions.h"

#include "shell/CountedText.h"
#include "shell/untPlugInEntry.h"

namespace {
const TSysOptions* Options() { return HostContext ? HostContext->SysOptions : nullptr; }
}  // namespace

bool IsBureauMode() {
  const TSysOptions* options = Options();
  return options && ReadCountedText(options->BureauFlag) == "0";
}

// IsBureauMode comes first because it is false without a record, which keeps Options() from being
// dereferenced when null.
bool IsBureauChosenInDialog() { return IsBureauMode() && Options()->BureauSource == 0; }

bool IsBureauFromUser() { return IsBureauMode() && Options()->BureauSource == 1; }

bool IsDeleteConfirmed() {
  const TSysOptions* options = Options();
  return options && ReadCountedText(options->ConfirmDeleteFlag) == "1";
}
