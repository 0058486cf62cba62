#pragma once

namespace aerlo {

// Runs the app: one instance per session (a second start hands its URLs to the first and ends), the
// language catalogue, the model, the windows and the menu-bar extra. The exit status of the event loop.
int runApp(int argc, char** argv);

} // namespace aerlo
