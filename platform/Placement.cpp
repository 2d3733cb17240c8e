#include "Placement.h"

#include <cmath>
#include <initializer_list>

namespace {
// A logical coordinate or length in device pixels, half up, as the toolkits round it.
int Device(double Logical, double Scale) {
  return static_cast<int>(std::floor(Logical * Scale + 0.5));
}

// The last logical start of a span of Size within [First, First + Room) whose device
// pixels all lie within the room's; before First for a span larger than the room.
int LastStart(int Size, int First, int Room, double Scale) {
  // The device room ends where its logical end, which the toolkit rounded, falls.
  const int DeviceEnd = static_cast<int>(std::floor((First + Room) * Scale));
  int Start = First + Room - Size;
  // Rounding moves a start by less than one device pixel: a few steps back suffice.
  while (Start > First && Device(Start, Scale) + Device(Size, Scale) > DeviceEnd) --Start;
  return Start;
}

bool Fits(int Start, int Size, int First, int Room, double Scale) {
  return Start >= First && Start <= LastStart(Size, First, Room, Scale);
}

int Within(int Start, int Size, int First, int Room, double Scale) {
  const int Last = LastStart(Size, First, Room, Scale);
  if (Last <= First) return First;
  return Start < First ? First : Start > Last ? Last : Start;
}
}  // namespace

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
