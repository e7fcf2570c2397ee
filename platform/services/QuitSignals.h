#pragma once

namespace platform {

// SIGTERM and SIGINT ask the program to end, as closing its window does, instead of ending it
// on the spot: the frame loop sees the request and ends the run the ordinary way, saving first.
// Installed once, before SDL starts; a second signal while the first is still being handled ends the program
// at once.
void InstallQuitSignals();
bool QuitSignalled();

}  // namespace platform
