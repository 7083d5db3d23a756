/*
 * Holds the one fatal error handler; reporting without one ends the process with exit code 3.
 */
#include "framework/MessageGuard.h"

#include <windows.h>

namespace fw {

namespace {
FatalErrorHandler fatalErrorHandler = nullptr;
}  // namespace

void setFatalErrorHandler(FatalErrorHandler handler) { fatalErrorHandler = handler; }

void reportFatalError(const char* what) {
    if (fatalErrorHandler)
        fatalErrorHandler(what);
    else
        ExitProcess(3);
}

}  // namespace fw
