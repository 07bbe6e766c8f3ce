// The identifiers form resources use for the form enumerations.
#pragma once

#include "platform/vcl/Forms.h"
#include "platform/vcl/Published.h"

// Pairs each form enumerator with the identifier that resource text writes for it, so that
// `Position = poScreenCenter` or `BorderIcons = [biSystemMenu]` can be turned into C++ values. The
// spelling is given beside the enumerator because C++ keeps no enumerator names at run time; a new
// enumerator needs its pair here before a resource can name it.
QS_ENUM_IDENTS(TFormStyle, false, {"fsNormal", fsNormal}, {"fsMDIChild", fsMDIChild},
               {"fsMDIForm", fsMDIForm}, {"fsStayOnTop", fsStayOnTop});
QS_ENUM_IDENTS(TWindowState, false, {"wsNormal", wsNormal}, {"wsMinimized", wsMinimized},
               {"wsMaximized", wsMaximized});
QS_ENUM_IDENTS(TPosition, false, {"poDesigned", poDesigned}, {"poDefault", poDefault},
               {"poDefaultPosOnly", poDefaultPosOnly}, {"poDefaultSizeOnly", poDefaultSizeOnly},
               {"poScreenCenter", poScreenCenter}, {"poDesktopCenter", poDesktopCenter},
               {"poMainFormCenter", poMainFormCenter}, {"poOwnerFormCenter", poOwnerFormCenter});
QS_ENUM_IDENTS(TBorderIcon, false, {"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize},
               {"biMaximize", biMaximize}, {"biHelp", biHelp});
QS_ENUM_IDENTS(TFormBorderStyle, false, {"bsNone", bsNone}, {"bsSingle", bsSingle},
               {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow},
               {"bsSizeToolWin", bsSizeToolWin});
