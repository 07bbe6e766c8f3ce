// Where the host finds its files.
#pragma once

#include <string>

// The folder of the running executable.
std::string ExecutableFolder();
// The demo database of this user: $XDG_DATA_HOME/quota-host/demo.db, else
// ~/.local/share/quota-host/demo.db, else demo.db beside the executable.
std::string DefaultDatabasePath();
// libQuotaScoper.so beside the executable.
std::string DefaultPlugInPath();
