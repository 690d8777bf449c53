#pragma once

namespace kobrix {

// From now on SIGINT, SIGTERM and SIGHUP end the event loop as the window's
// close command does, so that the program unwinds and tidies up after itself
// (a print job's spool file, above all) instead of dying where it stands.
// QCoreApplication::exec() then returns 128 plus the signal's number. Call it
// once, after the application object is made. Until the event loop first
// runs, the three end the program at once.
void endEventLoopOnSignals();

}  // namespace kobrix
