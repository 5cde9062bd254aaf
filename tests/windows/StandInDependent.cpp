// A library named like the Forms library that needs another library to load, so that the
// binding's report of a missing dependency is seen; it has none of the Forms operations.
extern "C" __declspec(dllimport) int torvaneStandInNeeded();
extern "C" __declspec(dllexport) int torvaneStandInDependent() { return torvaneStandInNeeded(); }
