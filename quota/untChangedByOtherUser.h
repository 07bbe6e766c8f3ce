// The message of a write refused because another user changed the quota
// since the window or the dialog read it.
#pragma once

inline constexpr char SChangedByOtherUser[] = "该指标已被其他用户修改，请刷新后重新操作！";
