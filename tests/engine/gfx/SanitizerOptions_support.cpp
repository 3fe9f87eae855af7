// Sanitizer settings of this test binary. The GL driver that SDL loads for an offscreen window
// keeps allocations it never frees and is unloaded before the leak check, so its frames have no
// module name to suppress; only the full stack (slow unwinding) shows that they come from inside
// window creation, which is what the suppression names.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:engine::Window::open\n"; }
