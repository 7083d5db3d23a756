#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ShellFileOps.h"

// Runs one piece of work on the album's files (an update, a recovery) and cuts it short right
// after one of its file operations, as a power cut or End Task would: nothing after that operation
// happens. The operations are counted from 1; a failed one counts too.
class Cutter {
public:
    virtual ~Cutter() = default;
    virtual const char* name() const = 0;
    // Runs work on file operations that end it after operation stopAfter (or the first carried out
    // after it). True when the work came to its own end before that.
    virtual bool run(const std::function<void(FileOperations& ops)>& work, int stopAfter) = 0;
};

// Abandons the work in the middle by unwinding it: the same on every system.
std::unique_ptr<Cutter> abandoningCutter();
// Ends a forked process with _Exit: the process really stops (POSIX only); null elsewhere.
std::unique_ptr<Cutter> processCutter();
