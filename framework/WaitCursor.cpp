/*
 * Counts nested waits so the hourglass is set at the first begin and the saved cursor returns when
 * the count drops to zero.
 */
#include "framework/WaitCursor.h"

namespace fw {

namespace {
int waits = 0;
HCURSOR cursorBeforeWait = nullptr;
}  // namespace

void beginWaitCursor() {
    if (waits++ == 0)
        cursorBeforeWait = SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

void endWaitCursor() {
    // Unmatched ends are ignored, so the count never goes negative.
    if (waits == 0)
        return;
    if (--waits == 0)
        SetCursor(cursorBeforeWait ? cursorBeforeWait : LoadCursor(nullptr, IDC_ARROW));
}

int waitDepth() { return waits; }

bool restoreWaitCursor(int waitsBefore) {
    if (waits <= waitsBefore)
        return false;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    return true;
}

}  // namespace fw
