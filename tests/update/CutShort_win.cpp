#include "tests/update/CutShort.h"

// A forked process needs POSIX; under Windows the abandoning cutter stands for both.
std::unique_ptr<Cutter> processCutter() { return nullptr; }
