#pragma once
#include <exception>

namespace fw {

// No exception may unwind through the system's code that called a window procedure: the system
// is not built for it, and what it would leave behind is undefined. Every window procedure of the
// program runs its handlers through guardMessage, which stops an exception there and hands it to
// the fatal error handler: the program says what happened and ends. Its files are safe all the
// same: an update under way is in its journal, which opening the album again follows.

// What to do with an exception that reached a window procedure. The program's handler logs it,
// tells the player and ends the process; without one the process ends at once.
using FatalErrorHandler = void (*)(const char* what);
void setFatalErrorHandler(FatalErrorHandler handler);
void reportFatalError(const char* what);

// Runs handler and returns its result; failed when it threw (and the fatal error handler returned).
template <class Handler, class Result>
Result guardMessage(Handler&& handler, Result failed) {
    try {
        return handler();
    } catch (const std::exception& error) {
        reportFatalError(error.what());
    } catch (...) {
        reportFatalError("an unknown exception");
    }
    return failed;
}

}  // namespace fw
