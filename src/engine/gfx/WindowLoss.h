#pragma once
// A window destroyed from outside (as a window manager's kill does) sends no close event on X11:
// the next request on it fails, and Xlib's default error handler ends the process at once, so
// nothing is saved. Watching a window replaces that handler with one that notes the failure, so
// that the loop ends the run as a polite close does.
struct SDL_Window;

namespace engine {

// Watches the window when it lives on X11 (elsewhere nothing happens). X errors are then noted
// and no longer end the process.
void watchForWindowLoss(SDL_Window* window);
// Whether a request failed because the watched window (or a drawable of it) is gone.
bool windowWasLost();
// Waits for the answers to every request sent so far, so that their errors reach the watching
// handler before the video system is shut down and puts the default handler back.
void settleWindowRequests();

}  // namespace engine
