// Keeps other people's memory out of the sanitizer's leak check, so that whatever it reports is ours.
#ifdef __SANITIZE_ADDRESS__

/// A graphics driver that is unloaded takes its globals with it, and what they pointed to then looks lost.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

/// The desktop's message bus keeps a block when there is no bus to talk to.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The sanitizer's record of the thread-local blocks that libraries loaded later hand out is sometimes garbled, and
/// the leak check then crashes reading one. Such blocks hold none of our memory, so the record is not kept.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
