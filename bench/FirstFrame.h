#pragma once
// The first painted frame of a start-up program's window, as the start-up benchmark
// sees it. The real window's program and the bare one call the same routine, so both
// are timed at the same moment of their start.

// Watches the application for the first paint of a window. When the frame that began
// with it has been painted and flushed (the next turn of the event loop), prints one
// line to standard output and ends the event loop with code 0:
//   "frame_ns=<MonotonicNs then> hwm_kib=<PeakRssKiB then>"
// or, with Describe, one line per widget of the window (class, name, geometry, text,
// font, tooltip, state) and the name of the focus widget, so that two windows can be
// compared for what they show. Call it once the application object exists and before
// the event loop starts.
void ReportFirstFrame(bool Describe);

// True when the program's first argument asks for the description instead of the times.
bool DescribeAsked(int argc, char** argv);
