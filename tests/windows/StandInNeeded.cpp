// A library that the dependent stand-in needs, and no Forms library itself.
extern "C" __declspec(dllexport) int torvaneStandInNeeded() { return 0; }
