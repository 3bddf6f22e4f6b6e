// What the leak checker must know about the libraries under the window. It is empty in other builds.
#if __has_feature(address_sanitizer)

// A graphics driver that is unloaded takes the pointers to its caches with it, and they would count as leaks.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

#endif
