// Keeps every module loaded: once the OpenGL driver is gone, the leak check takes the memory that
// its static variables held for leaked, in Mesa's name but against our program. Linked into the
// test programs with windows, and preloaded into the programs that tests start.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*handle*/) noexcept { return 0; }
