/*
 * Loads the plug-in library, finds its one entry point and forwards calls to it.
 */
#include "host/app/HostPlugIn.h"

#include <dlfcn.h>

#include "host/app/HostStartError.h"

THostPlugIn::THostPlugIn(const std::string& path)
    : library_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!library_) throw THostStartError("无法加载插件 " + path + "：" + dlerror());
  show_ = reinterpret_cast<TShowPlugInWindow>(dlsym(library_, "ShowPlugInWindow"));
  if (!show_) {
    // The message is copied before dlclose, which may replace it. The library is closed here
    // because the destructor does not run when the constructor throws.
    const std::string reason = dlerror();
    dlclose(library_);
    throw THostStartError("插件 " + path + " 没有导出 ShowPlugInWindow：" + reason);
  }
}

THostPlugIn::~THostPlugIn() {
  if (!keepLoaded_) dlclose(library_);
}

int32_t THostPlugIn::ShowPlugInWindow(const char* className, TPlugInCallRecord* record) const {
  return show_(className, record);
}
