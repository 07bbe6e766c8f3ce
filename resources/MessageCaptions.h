// The captions of the windows' message boxes (string resources of the
// module): information, confirmation, abort confirmation and error.
#pragma once

inline constexpr char SInfoCaption[] = "Ostervale 7.1-提示信息";
inline constexpr char SConfirmCaption[] = "Ostervale 7.1-操作确认";
inline constexpr char SAbortCaption[] = "Ostervale 7.1-终止确认";
inline constexpr char SErrorCaption[] = "Ostervale 7.1-错误提示";
