#pragma once

// True exactly when another instance of this program is running. The first instance holds an
// exclusive lock on its own executable file for as long as it lives: nothing is written, and a
// crashed instance's lock goes with its process.
bool anotherInstanceIsRunning();
