// Linked into every fuzz target. fontconfig keeps what it parsed of its configuration until FcFini, which a
// host that goes on drawing never calls; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
