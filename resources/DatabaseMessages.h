// The texts that tell the user why the database failed an action (string
// resources of the module), shown below the action's own message.
#pragma once

inline constexpr char SDbBusy[] = "数据库正被其他用户或程序占用，请稍后再试！";
inline constexpr char SDbFull[] = "磁盘已满，数据未能保存，请释放磁盘空间后再试！";
inline constexpr char SDbCorrupt[] = "数据库文件已损坏，请与系统管理员联系！";
inline constexpr char SDbIOError[] = "读写数据库文件出错，请检查磁盘或网络后再试！";
inline constexpr char SDbReadOnly[] = "数据库文件不能写入，请与系统管理员联系！";
