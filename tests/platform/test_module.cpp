// A video driver module for the loader tests: it supplies PowerOn only.
extern "C" int Capability() { return 1; }
extern "C" int PowerOn(const void*) { return 7; }
