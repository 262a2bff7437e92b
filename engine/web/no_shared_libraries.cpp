// Qt looks for a few optional libraries at run time (libthai at the first Thai line); a page
// has no shared libraries to load, and the missing loader would end the program. None is
// there: each asks for nothing and gets nothing.
extern "C" {
void* dlopen(const char*, int) { return nullptr; }
void* dlsym(void*, const char*) { return nullptr; }
int dlclose(void*) { return 0; }
}
