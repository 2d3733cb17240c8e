// Where windows go: whole on the screen in device pixels at fractional scales too, and the
// flight window beside the main one.

#include <gtest/gtest.h>

#include <vector>

#include "platform/Placement.h"

namespace {

struct TBesideRow {
  const char* Case;
  TScreenRect Anchor;
  TScreenRect Frame;
  TScreenRect Available;
  double Scale;
  TScreenPoint Expected;
};

TEST(PlacementTest, PutsTheWindowBesideTheAnchorWhereItFitsWhole) {
  const TScreenRect Wide{0, 0, 1366, 728};
  const TScreenRect Small{0, 0, 1024, 600};
  // 1366 × 768 and 1024 × 600 at 1.5, as the toolkit rounds them to logical pixels.
  const TScreenRect WideAtOneAndAHalf{0, 0, 911, 485};
  const std::vector<TBesideRow> Rows = {
      {"main window at the left edge: to its right",
       {0, 40, 400, 300},
       {0, 0, 918, 528},
       Wide,
       1,
       {400, 40}},
      {"main window at the right edge: to its left",
       {966, 100, 400, 300},
       {0, 0, 918, 528},
       Wide,
       1,
       {48, 100}},
      {"fitting on neither side: whole, from the right",
       {400, 100, 500, 300},
       {0, 0, 918, 528},
       Wide,
       1,
       {448, 100}},
      {"low on the screen: raised just enough",
       {0, 500, 400, 300},
       {0, 0, 918, 528},
       Wide,
       1,
       {400, 200}},
      {"small screen: whole where it fits", {0, 0, 320, 300}, {0, 0, 918, 528}, Small, 1, {106, 0}},
      {"larger than a small screen: at its corner",
       {100, 50, 320, 300},
       {0, 0, 1147, 660},
       Small,
       1,
       {0, 0}},
      {"right-hand place a device pixel beyond at 1.5: just left of it",
       {0, 0, 351, 200},
       {0, 0, 560, 400},
       WideAtOneAndAHalf,
       1.5,
       {350, 0}},
      {"right-hand place whole at 1.5",
       {0, 0, 320, 200},
       {0, 0, 560, 400},
       WideAtOneAndAHalf,
       1.5,
       {320, 0}},
      {"whole at 1.5 in device pixels: one logical pixel further left",
       {300, 0, 320, 200},
       {0, 0, 560, 400},
       WideAtOneAndAHalf,
       1.5,
       {350, 0}},
  };
  for (const TBesideRow& Row : Rows) {
    EXPECT_EQ(PlacedBeside(Row.Anchor, Row.Frame, Row.Available, Row.Scale), Row.Expected)
        << Row.Case;
  }
}

struct TWholeRow {
  const char* Case;
  TScreenRect Frame;
  TScreenRect Available;
  double Scale;
  TScreenPoint Expected;
};

TEST(PlacementTest, KeepsEveryDevicePixelOnTheScreen) {
  const std::vector<TWholeRow> Rows = {
      // 480 device pixels wide at x 887 would reach pixel 1367 of 1366.
      {"1366 × 768 at 1.5, at the right edge",
       {700, 100, 320, 200},
       {0, 0, 911, 485},
       1.5,
       {590, 100}},
      // At x 545 it would reach pixel 1025 of 1024.
      {"1024 × 600 at 1.5, at the right edge",
       {700, 100, 320, 200},
       {0, 0, 683, 373},
       1.5,
       {362, 100}},
      {"1366 × 768 at 1, at the right edge",
       {1200, 100, 320, 200},
       {0, 0, 1366, 728},
       1,
       {1046, 100}},
      {"already whole: left where it is", {10, 20, 320, 200}, {0, 0, 911, 485}, 1.5, {10, 20}},
      {"above and left of the screen", {-50, -10, 320, 200}, {0, 0, 911, 485}, 1.5, {0, 0}},
      {"a second screen to the right", {2000, 0, 320, 200}, {1366, 0, 1024, 600}, 1, {2000, 0}},
      // 1366 × 768 less a panel of 40 at the bottom, at 1.
      {"fits: stays", {686, 119, 320, 287}, {0, 0, 1366, 728}, 1, {686, 119}},
      {"past the right", {1030, 179, 480, 431}, {0, 0, 1366, 728}, 1, {886, 179}},
      {"past the bottom", {100, 500, 320, 287}, {0, 0, 1366, 728}, 1, {100, 441}},
      {"past both", {1300, 700, 320, 287}, {0, 0, 1366, 728}, 1, {1046, 441}},
      {"larger than the screen", {10, 10, 1400, 800}, {0, 0, 1366, 728}, 1, {0, 0}},
      {"past a second screen's right", {1900, 100, 320, 287}, {1366, 0, 800, 600}, 1, {1846, 100}},
  };
  for (const TWholeRow& Row : Rows) {
    const TScreenPoint Placed = PlacedWhole(Row.Frame, Row.Available, Row.Scale);
    EXPECT_EQ(Placed, Row.Expected) << Row.Case;
    if (Row.Frame.Width > Row.Available.Width) continue;
    const int DeviceRight = static_cast<int>(Placed.X * Row.Scale + 0.5) +
                            static_cast<int>(Row.Frame.Width * Row.Scale + 0.5);
    EXPECT_LE(DeviceRight, static_cast<int>((Row.Available.Left + Row.Available.Width) * Row.Scale))
        << Row.Case;
  }
}

// Frames as window managers draw them: a title bar of 24 to 30 pixels, thin borders.
TEST(PlacementTest, TellsTheFrameFromTheClientArea) {
  struct TRow {
    TScreenRect Client;
    TFrameMargins Margins;
    TScreenRect Frame;
  };
  const std::vector<TRow> Rows = {
      {{0, 0, 400, 300}, {}, {0, 0, 400, 300}},
      {{5, 30, 400, 300}, {5, 30, 5, 5}, {0, 0, 410, 335}},
      {{1370, -20, 320, 200}, {1, 24, 3, 2}, {1369, -44, 324, 226}},
  };
  for (const TRow& Row : Rows) {
    EXPECT_EQ(FrameAround(Row.Client, Row.Margins), Row.Frame);
    EXPECT_EQ(MarginsAround(Row.Client, Row.Frame), Row.Margins);
  }
}

struct TOpeningRow {
  const char* Case;
  TScreenSize Designed;
  TFrameMargins Margins;
  TScreenRect Available;
  double Scale;
  bool Resizable;
  TScreenSize Expected;
};

TEST(PlacementTest, OpensAResizableWindowSmallEnoughForItsFrameToBeWhole) {
  // The planner as laid out at 96 pixels per inch, and screens as the toolkit gives their
  // available area in logical pixels: 1366 × 768 at 1, 1.25 and 1.5 less no panel, 1920 ×
  // 1080 at 2, and 1366 × 768 at 1 less a panel of 40 at the top.
  const TScreenSize Planner{1054, 528};
  const TFrameMargins Frame{4, 28, 4, 4};
  const std::vector<TOpeningRow> Rows = {
      {"fits at 1: as designed", Planner, Frame, {0, 0, 1366, 728}, 1, true, Planner},
      {"fits at 1.25: as designed", Planner, Frame, {0, 0, 1093, 614}, 1.25, true, Planner},
      {"at 1.5 wider and taller than the screen, frame included",
       Planner,
       Frame,
       {0, 0, 911, 512},
       1.5,
       true,
       // 903 + 8 frame pixels would end at device pixel 1367 of 1366.
       {902, 480}},
      {"at 2 on 1920 × 1080", Planner, Frame, {0, 0, 960, 540}, 2, true, {952, 508}},
      {"only the height too long", {800, 700}, Frame, {0, 40, 1366, 728}, 1, true, {800, 696}},
      {"no frame", Planner, {}, {0, 0, 911, 512}, 1.5, true, {910, 512}},
      {"not resizable: as designed", Planner, Frame, {0, 0, 911, 512}, 1.5, false, Planner},
      {"a screen smaller than the frame alone", Planner, Frame, {0, 0, 6, 20}, 1, true, {1, 1}},
  };
  for (const TOpeningRow& Row : Rows) {
    const TScreenSize Size =
        OpeningSize(Row.Designed, Row.Margins, Row.Available, Row.Scale, Row.Resizable);
    EXPECT_EQ(Size, Row.Expected) << Row.Case;
    if (!Row.Resizable || Size.Width == 1) continue;
    // Placed, the frame of the window at that size is whole on the screen.
    const TScreenRect Whole = FrameAround({0, 0, Size.Width, Size.Height}, Row.Margins);
    const TScreenPoint At = PlacedWhole(Whole, Row.Available, Row.Scale);
    EXPECT_EQ(PlacedWhole({At.X, At.Y, Whole.Width, Whole.Height}, Row.Available, Row.Scale), At)
        << Row.Case;
    const auto Device = [&Row](int Logical) { return static_cast<int>(Logical * Row.Scale + 0.5); };
    EXPECT_LE(Device(At.X) + Device(Whole.Width),
              static_cast<int>((Row.Available.Left + Row.Available.Width) * Row.Scale))
        << Row.Case;
    EXPECT_LE(Device(At.Y) + Device(Whole.Height),
              static_cast<int>((Row.Available.Top + Row.Available.Height) * Row.Scale))
        << Row.Case;
  }
}

// The title bar is on the screen: the frame, not the client area, is placed, and a frame
// taller or wider than the screen goes to its top or left edge.
TEST(PlacementTest, PutsTheTitleBarOnTheScreen) {
  const TFrameMargins Margins{4, 28, 4, 4};
  const TScreenRect Work{0, 0, 1366, 728};
  const TScreenRect MainAtTopLeft = FrameAround({4, 28, 400, 300}, Margins);
  const std::vector<TBesideRow> Rows = {
      {"main window dragged to the top-left corner",
       MainAtTopLeft,
       FrameAround({0, 0, 918, 528}, Margins),
       Work,
       1,
       {408, 0}},
      {"taller than the screen: at its top, still beside",
       MainAtTopLeft,
       FrameAround({0, 0, 900, 800}, Margins),
       Work,
       1,
       {408, 0}},
      {"larger than the screen at 1.5: at its corner",
       {400, 100, 320, 300},
       FrameAround({0, 0, 1054, 528}, Margins),
       {0, 0, 911, 512},
       1.5,
       {0, 0}},
      {"main window above the top of a screen with a panel there",
       {100, -50, 400, 300},
       FrameAround({0, 0, 500, 400}, Margins),
       {0, 32, 1366, 736},
       1,
       {500, 32}},
  };
  for (const TBesideRow& Row : Rows) {
    const TScreenPoint Placed = PlacedBeside(Row.Anchor, Row.Frame, Row.Available, Row.Scale);
    EXPECT_EQ(Placed, Row.Expected) << Row.Case;
    EXPECT_GE(Placed.Y, Row.Available.Top) << Row.Case;
  }
}

}  // namespace
