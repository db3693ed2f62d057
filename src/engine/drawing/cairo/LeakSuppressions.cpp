#ifdef __SANITIZE_ADDRESS__

/// Fontconfig links its data by offsets instead of pointers, so the leak checker takes what it keeps for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
