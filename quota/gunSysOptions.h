// The host options the division windows read (HostContext->SysOptions); a
// host context without an option record reads as every option off.
#pragma once

// BureauFlag "0": divisions carry a bureau (处室).
bool IsBureauMode();
// Bureau mode with BureauSource 0: the bureau is chosen in the division
// dialog. With BureauSource 1 it is the user's, and the dialog sets none.
bool IsBureauChosenInDialog();
// Bureau mode with BureauSource 1.
bool IsBureauFromUser();
// ConfirmDeleteFlag "1": deleting a division asks first.
bool IsDeleteConfirmed();
