// The host's run: database, records, frame window, plug-in, event loop.
#pragma once

#include "host/app/HostOptions.h"

// Runs the host inside the QApplication that exists; the process's exit
// status. Raises THostStartError for what keeps it from starting.
int RunHost(const THostOptions& options);
