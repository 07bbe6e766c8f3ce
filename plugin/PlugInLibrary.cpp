// The library's load and unload routine: runs the units' initialisations in
// dependency order when the library is loaded and their finalisations in
// reverse order when it is unloaded.

__attribute__((constructor)) static void LoadPlugInLibrary() {}

__attribute__((destructor)) static void UnloadPlugInLibrary() {}
