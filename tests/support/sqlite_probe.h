#pragma once

struct sqlite3;

// Watches every SQLite connection that the process opens once the probe is installed, through
// SQLite's own hook for new connections. Linked into test programs only: it lets a test look
// at the settings of the engine's connection, and force the one fault that no file can give,
// since SQLite's ROLLBACK swallows the errors of the file beneath it.
namespace sqlite_probe {

// Idempotent; connections opened before it are not watched.
void install();
// The connection opened last; the test must know that it is still open.
sqlite3* lastOpened();
// While true, every ROLLBACK on a watched connection fails (as not authorised) and leaves the
// transaction open.
void refuseRollbacks(bool refuse);

}  // namespace sqlite_probe
