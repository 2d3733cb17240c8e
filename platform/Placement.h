#pragma once
// Where a window goes on the screen, free of any toolkit. Places and sizes are logical
// pixels, the units a toolkit lays windows out in; the screen shows them multiplied by
// its scale and rounded to device pixels (half up), and a window is whole when every one
// of its device pixels lies within the screen's available area.

struct TScreenRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TScreenRect&) const = default;
};

struct TScreenPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TScreenPoint&) const = default;
};

struct TScreenSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TScreenSize&) const = default;
};

// How far a window's frame (its title bar and borders) reaches beyond its client area on
// each side.
struct TFrameMargins {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TFrameMargins&) const = default;
};

// The margins of Frame around Client.
TFrameMargins MarginsAround(const TScreenRect& Client, const TScreenRect& Frame);

// The frame of a window whose client area is Client and whose frame has Margins.
TScreenRect FrameAround(const TScreenRect& Client, const TFrameMargins& Margins);

// The client area size a window opens at: Designed, unless the window is Resizable and its
// frame at that size would not be whole within Available at Scale; then each side that is too
// long is cut to the longest whose frame is whole there. A window that cannot be resized
// keeps its size, and placing it puts its title bar on the screen all the same.
TScreenSize OpeningSize(TScreenSize Designed, const TFrameMargins& Margins,
                        const TScreenRect& Available, double Scale, bool Resizable);

// The top left corner of Frame moved just enough for the whole of it to lie within
// Available at Scale, or to Available's corner on a side where Frame is larger, so that
// the title bar along its top is always on the screen. Available
// is the device area over Scale, rounded to whole logical pixels as toolkits round it, so
// it may reach half a logical pixel beyond the device's edge: the window stays within the
// device area all the same.
TScreenPoint PlacedWhole(const TScreenRect& Frame, const TScreenRect& Available, double Scale);

// The top left corner of a window of Frame's size beside Anchor, top edges level: to the
// right of Anchor where all of it fits within Available at Scale, else to its left, else
// where PlacedWhole puts it from the right-hand place.
TScreenPoint PlacedBeside(const TScreenRect& Anchor, const TScreenRect& Frame,
                          const TScreenRect& Available, double Scale);
