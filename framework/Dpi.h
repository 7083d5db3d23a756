#pragma once

namespace fw {

// The screen's dots per inch as the program sees them: 96 at 100 % display scaling, 144 at 150 %.
// The program is aware of the system's scaling (its manifest says so): dialogs grow with their
// font by themselves, and the images it draws are scaled with this.
int screenDpi();
// A length in pixels at 96 dots per inch, at the screen's.
int scaledToScreen(int pixelsAt96);

}  // namespace fw
