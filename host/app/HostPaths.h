// Where the host finds its files.
#pragma once

#include <string>

// The folder of the running executable.
std::string ExecutableFolder();
// The demo database of this user: $XDG_DATA_HOME/quota-host/demo.db, else
// ~/.local/share/quota-host/demo.db, else demo.db beside the executable.
std::string DefaultDatabasePath();
// `path` made absolute against the current folder. SQLite takes a name such
// as ":memory:" or "file:..." for something other than a file; an absolute
// path always names the file itself.
std::string AbsolutePath(const std::string& path);
// libQuotaScoper.so beside the executable.
std::string DefaultPlugInPath();
