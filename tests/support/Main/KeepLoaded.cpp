// Preloaded into the programs that tests start, for the reason that MainGui.cpp gives: with the
// OpenGL driver unloaded before the leak check, the memory its static variables held counts as
// leaked, in Mesa's name but against our program.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*handle*/) noexcept { return 0; }
