// The leak checker's rules for this test program when it is built with the
// sanitizers (the same as lsan.supp, which the host programs it runs get):
// fontconfig keeps its caches for the life of the process.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
