#pragma once
#include <windows.h>

namespace fw {

// The hourglass shown while a long operation runs on the user-interface thread. Nested calls are
// counted; the cursor shown before the outermost begin comes back at its end.
void beginWaitCursor();
void endWaitCursor();
// How many waits are under way.
int waitDepth();

// For WM_SETCURSOR: keeps the hourglass up while more than waitsBefore waits are under way (a
// window opened in the middle of a wait passes the waits it found). True when it did.
bool restoreWaitCursor(int waitsBefore = 0);

class CWaitCursor {
public:
    CWaitCursor() { beginWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { endWaitCursor(); }
};

}  // namespace fw
