/*
 * Works out default file locations from the environment and the running executable's folder.
 */
#include "host/app/HostPaths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string ExecutableFolder() {
  std::error_code error;
  // This link is specific to Linux; when it cannot be read, the current folder stands in.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path().string() : exe.parent_path().string();
}

// A variable that is set but empty counts as unset. Only the path is built here; no folder is
// created.
std::string DefaultDatabasePath() {
  fs::path folder;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    folder = data;
  else if (const char* home = std::getenv("HOME"); home && *home)
    folder = fs::path(home) / ".local" / "share";
  else
    return (fs::path(ExecutableFolder()) / "demo.db").string();
  return (folder / "quota-host" / "demo.db").string();
}

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.string();
}

std::string DefaultPlugInPath() {
  return (fs::path(ExecutableFolder()) / "libQuotaScoper.so").string();
}
