#include "Placement.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
// A logical coordinate or length in device pixels, half up, as the toolkits round it.
int Device(double Logical, double Scale) {
  return static_cast<int>(std::floor(Logical * Scale + 0.5));
}

// Whether the device pixels of a span of Size from Start end within those of [First,
// First + Room), whose logical end the toolkit rounded down to a device pixel.
bool EndsWithin(int Start, int Size, int First, int Room, double Scale) {
  return Device(Start, Scale) + Device(Size, Scale) <= std::floor((First + Room) * Scale);
}

// The last logical start of a span of Size within [First, First + Room) whose device
// pixels all lie within the room's; before First for a span larger than the room.
int LastStart(int Size, int First, int Room, double Scale) {
  int Start = First + Room - Size;
  // Rounding moves a start by less than one device pixel: a few steps back suffice.
  while (Start > First && !EndsWithin(Start, Size, First, Room, Scale)) --Start;
  return Start;
}

bool Fits(int Start, int Size, int First, int Room, double Scale) {
  return Start >= First && Start <= LastStart(Size, First, Room, Scale);
}

// The longest span, at most Size, that lies whole within [First, First + Room) with Margin
// more around it; one pixel where not even that does.
int LongestFitting(int Size, int Margin, int First, int Room, double Scale) {
  int Fitting = std::min(Size, Room - Margin);
  // A span the room holds at the logical count may still reach a device pixel beyond it.
  while (Fitting > 1 && !EndsWithin(First, Fitting + Margin, First, Room, Scale)) --Fitting;
  return std::max(Fitting, 1);
}

int Within(int Start, int Size, int First, int Room, double Scale) {
  const int Last = LastStart(Size, First, Room, Scale);
  if (Last <= First) return First;
  return Start < First ? First : Start > Last ? Last : Start;
}
}  // namespace

TFrameMargins MarginsAround(const TScreenRect& Client, const TScreenRect& Frame) {
  return {Client.Left - Frame.Left, Client.Top - Frame.Top,
          Frame.Left + Frame.Width - Client.Left - Client.Width,
          Frame.Top + Frame.Height - Client.Top - Client.Height};
}

TScreenRect FrameAround(const TScreenRect& Client, const TFrameMargins& Margins) {
  return {Client.Left - Margins.Left, Client.Top - Margins.Top,
          Client.Width + Margins.Left + Margins.Right,
          Client.Height + Margins.Top + Margins.Bottom};
}

TScreenSize OpeningSize(TScreenSize Designed, const TFrameMargins& Margins,
                        const TScreenRect& Available, double Scale, bool Resizable) {
  if (!Resizable) return Designed;
  return {LongestFitting(Designed.Width, Margins.Left + Margins.Right, Available.Left,
                         Available.Width, Scale),
          LongestFitting(Designed.Height, Margins.Top + Margins.Bottom, Available.Top,
                         Available.Height, Scale)};
}

TScreenPoint PlacedWhole(const TScreenRect& Frame, const TScreenRect& Available, double Scale) {
  return {Within(Frame.Left, Frame.Width, Available.Left, Available.Width, Scale),
          Within(Frame.Top, Frame.Height, Available.Top, Available.Height, Scale)};
}

TScreenPoint PlacedBeside(const TScreenRect& Anchor, const TScreenRect& Frame,
                          const TScreenRect& Available, double Scale) {
  const int Top = Within(Anchor.Top, Frame.Height, Available.Top, Available.Height, Scale);
  const int Right = Anchor.Left + Anchor.Width;
  const int Left = Anchor.Left - Frame.Width;
  for (const int Side : {Right, Left}) {
    if (Fits(Side, Frame.Width, Available.Left, Available.Width, Scale)) return {Side, Top};
  }
  return PlacedWhole({Right, Top, Frame.Width, Frame.Height}, Available, Scale);
}
