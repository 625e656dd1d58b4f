#pragma once

class QWidget;

namespace horizontab::bench {

// Watches `window` until it has been painted for the first time, then writes
// "first-paint-ns <CLOCK_MONOTONIC in ns> peak-rss-kib <VmHWM>" to standard output and ends
// the event loop.
// The start-up benchmark starts the process, reads the line and compares the clocks.
void reportFirstPaintAndQuit(QWidget& window);

}  // namespace horizontab::bench
