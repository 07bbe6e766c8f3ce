// The identifiers form resources use for the layer's common enumerations.
#pragma once

#include "platform/vcl/Controls.h"
#include "platform/vcl/Published.h"

// Each pair ties the spelling used in a form resource to its constant, so both halves must name
// the same colour. A TColor can also hold a plain RGB number, which has no entry here.
QS_ENUM_IDENTS(TColor, true, {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen},
               {"clOlive", clOlive}, {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal},
               {"clGray", clGray}, {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime},
               {"clYellow", clYellow}, {"clBlue", clBlue}, {"clFuchsia", clFuchsia},
               {"clAqua", clAqua}, {"clWhite", clWhite}, {"clScrollBar", clScrollBar},
               {"clBackground", clBackground}, {"clActiveCaption", clActiveCaption},
               {"clInactiveCaption", clInactiveCaption}, {"clMenu", clMenu}, {"clWindow", clWindow},
               {"clWindowFrame", clWindowFrame}, {"clMenuText", clMenuText},
               {"clWindowText", clWindowText}, {"clCaptionText", clCaptionText},
               {"clActiveBorder", clActiveBorder}, {"clInactiveBorder", clInactiveBorder},
               {"clAppWorkSpace", clAppWorkSpace}, {"clInactiveCaptionText", clInactiveCaptionText},
               {"clBtnHighlight", clBtnHighlight}, {"cl3DDkShadow", cl3DDkShadow},
               {"cl3DLight", cl3DLight}, {"clHotLight", clHotLight},
               {"clGradientActiveCaption", clGradientActiveCaption},
               {"clGradientInactiveCaption", clGradientInactiveCaption},
               {"clMenuHighlight", clMenuHighlight}, {"clMenuBar", clMenuBar},
               {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
               {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText},
               {"clBtnText", clBtnText}, {"clInfoText", clInfoText}, {"clInfoBk", clInfoBk},
               {"clNone", clNone}, {"clDefault", clDefault});

// Like the colours, and unlike the enumerations below, this table passes true as its second
// argument.
QS_ENUM_IDENTS(TFontCharset, true, {"ANSI_CHARSET", ANSI_CHARSET},
               {"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"SYMBOL_CHARSET", SYMBOL_CHARSET},
               {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET}, {"HANGEUL_CHARSET", HANGEUL_CHARSET},
               {"GB2312_CHARSET", GB2312_CHARSET}, {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
               {"OEM_CHARSET", OEM_CHARSET});

// These are names of single members. In a TSet each takes the bit at its numeric value, so a set
// of fsBold and fsItalic has two bits on, and the values have to stay below 32.
QS_ENUM_IDENTS(TFontStyle, false, {"fsBold", fsBold}, {"fsItalic", fsItalic},
               {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut});

// Four of these values name a side. TSplitter finds a neighbour only when it has one of those
// four, so alNone, alClient and alCustom give it nothing to resize.
QS_ENUM_IDENTS(TAlign, false, {"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom},
               {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient},
               {"alCustom", alCustom});

// Anchors combine in a TSet in the same way as the font styles, one bit for each side.
QS_ENUM_IDENTS(TAnchorKind, false, {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight},
               {"akBottom", akBottom});

QS_ENUM_IDENTS(TAlignment, false, {"taLeftJustify", taLeftJustify},
               {"taRightJustify", taRightJustify}, {"taCenter", taCenter});
