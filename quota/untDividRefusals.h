// The messages of division writes refused for the state of the stored data.
#pragma once

// Another user changed the quota since the window or the dialog read it.
inline constexpr char SChangedByOtherUser[] = "该指标已被其他用户修改，请刷新后重新操作！";
// The year's division ids have reached the largest whole number.
inline constexpr char SDividIdsExhausted[] = "划分编号已达到最大值，不能再新增划分！";
