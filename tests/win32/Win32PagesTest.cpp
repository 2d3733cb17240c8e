// The Win32 page control and the layout of a resizable form on the real tab control under
// Wine: pages that fill the part below the tabs, controls that follow the sides of the window
// they are anchored to, and pages that scroll where they are smaller than their controls.
// The user's ways of choosing a page are the contract's.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "platform/FormTemplates.h"
#include "platform/win32/Win32Application.h"
#include "win32/Win32Driver.h"

namespace {
constexpr TAnchors AllSides = {true, true, true, true};
constexpr TAnchors LeftAndRight = {true, true, true, false};
constexpr TAnchors RightAndBottom = {false, false, true, true};

// A resizable window with a page control anchored to all its sides and a label and a button
// to its right and bottom ones. The first page's controls fit it, one of them stretched across it;
// the second page has a control below the page as designed.
class TPagesForm : public TForm {
 public:
  explicit TPagesForm(TWidgetSet& W)
      : TForm(W, Resizable(DialogForm("PagesForm", "Страницы", 40, 40, 480, 320))) {
    Pages = Own(W.NewPageControl(Window(), Anchored(At("Pages", 8, 8, 464, 264, 0), AllSides)));
    First = Own(W.NewTabSheet(*Pages, Captioned(At("First", 0, 0, 0, 0), "Первая")));
    Top = Own(W.NewEdit(*First, At("Top", 16, 16, 150, 24, 0)));
    Wide = Own(W.NewEdit(*First, Anchored(At("Wide", 16, 56, 420, 24, 1), LeftAndRight)));
    Bottom = Own(W.NewEdit(*First, At("Bottom", 16, 176, 150, 24, 2)));
    Second = Own(W.NewTabSheet(*Pages, Captioned(At("Second", 0, 0, 0, 0), "Вторая")));
    Far = Own(W.NewEdit(*Second, At("Far", 16, 400, 150, 24, 0)));
    Note = Own(W.NewLabel(
        Window(), Anchored(Captioned(At("Note", 16, 290, 40, 16), "Пояснение"), RightAndBottom)));
    Copy =
        Own(W.NewButton(Window(), Anchored(Captioned(At("Copy", 384, 284, 88, 28, 1), "Копировать"),
                                           RightAndBottom)));
  }

  TPageControl* Pages;
  TTabSheet* First;
  TEdit* Top;
  TEdit* Wide;
  TEdit* Bottom;
  TTabSheet* Second;
  TEdit* Far;
  TLabel* Note;  // sized by its text, wider than designed
  TButton* Copy;
};

auto Tie(const TRectangle& Place) {
  return std::tuple(Place.Left, Place.Top, Place.Width, Place.Height);
}

// Whether Control lies whole within the client area of Page.
bool ShownWhole(const TObject& Control, const TObject& Page) {
  const TRectangle Place = Bounds(Control);
  const TRectangle Area = ClientArea(Page);
  return Place.Left >= 0 && Place.Top >= 0 && Place.Left + Place.Width <= Area.Width &&
         Place.Top + Place.Height <= Area.Height;
}

class Win32PagesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { Application = std::make_unique<TWin32Application>(); }
  static void TearDownTestSuite() { Application.reset(); }

  void SetUp() override {
    Form = std::make_unique<TPagesForm>(Application->WidgetSet());
    Form->Show();
    ProcessMessages();
    Designed = ClientArea(Form->Window());
  }
  void TearDown() override {
    Form.reset();
    ProcessMessages();
  }

  // Each page fills the page control's display area, and only the chosen one shows.
  void ExpectPagesFill() {
    const std::vector<const TTabSheet*> Sheets = {Form->First, Form->Second};
    for (int Chosen = 0; Chosen < 2; ++Chosen) {
      Form->Pages->SetActivePageIndex(Chosen);
      ProcessMessages();
      for (int Page = 0; Page < 2; ++Page) {
        SCOPED_TRACE(testing::Message() << "page " << Page << " with page " << Chosen << " chosen");
        EXPECT_EQ(Tie(Bounds(*Sheets[Page])), Tie(DisplayArea(*Form->Pages)));
        EXPECT_EQ(IsVisible(*Sheets[Page]), Page == Chosen);
      }
    }
    Form->Pages->SetActivePageIndex(0);
  }

  static std::unique_ptr<TWin32Application> Application;
  std::unique_ptr<TPagesForm> Form;
  TRectangle Designed = {};  // the form's client area as it opened
};

std::unique_ptr<TWin32Application> Win32PagesTest::Application;

TEST_F(Win32PagesTest, PagesFillTheAreaBelowTheTabsWhateverTheWindowsSizeAndDensity) {
  {
    SCOPED_TRACE("as designed");
    ExpectPagesFill();
  }
  {
    SCOPED_TRACE("made larger");
    ResizeClient(*Form, Designed.Width + 120, Designed.Height + 80);
    ExpectPagesFill();
  }
  {
    SCOPED_TRACE("made smaller");
    ResizeClient(*Form, Designed.Width / 2, Designed.Height / 2);
    ExpectPagesFill();
  }
  {
    SCOPED_TRACE("on a monitor of 1.5 times the density");
    ResizeClient(*Form, Designed.Width, Designed.Height);
    const TRectangle Top = Bounds(*Form->Top);
    const int Dpi = WindowDpi(*Form);
    SendDpiChanged(*Form, Dpi, Dpi * 3 / 2);
    ExpectPagesFill();
    EXPECT_NEAR(Bounds(*Form->Top).Width, Top.Width * 1.5, 1);
    EXPECT_NEAR(Bounds(*Form->Top).Top, Top.Top * 1.5, 1);
  }
}

TEST_F(Win32PagesTest, AnchoredControlsFollowTheSidesOfTheResizedWindow) {
  const TRectangle Pages = Bounds(*Form->Pages);
  const TRectangle Copy = Bounds(*Form->Copy);
  const TRectangle Wide = Bounds(*Form->Wide);
  const TRectangle Top = Bounds(*Form->Top);
  const TRectangle Note = Bounds(*Form->Note);
  EXPECT_TRUE(CaptionFits(*Form->Note));
  struct TRow {
    const char* Case;
    int Wider;  // the client area's change, in pixels
    int Taller;
    int WideGrows;  // the stretched box on the page: it never shrinks, the page scrolls
  };
  const TRow Rows[] = {
      {"larger", 120, 80, 120},
      {"smaller", -100, -60, 0},
      {"wider only", 50, 0, 50},
      {"as it was", 0, 0, 0},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Case);
    ResizeClient(*Form, Designed.Width + Row.Wider, Designed.Height + Row.Taller);
    EXPECT_EQ(Tie(Bounds(*Form->Pages)),
              Tie({Pages.Left, Pages.Top, Pages.Width + Row.Wider, Pages.Height + Row.Taller}));
    EXPECT_EQ(Tie(Bounds(*Form->Copy)),
              Tie({Copy.Left + Row.Wider, Copy.Top + Row.Taller, Copy.Width, Copy.Height}));
    // The page's designed size is known to a pixel of the template's density.
    const TRectangle Stretched = Bounds(*Form->Wide);
    EXPECT_EQ(Tie({Stretched.Left, Stretched.Top, 0, Stretched.Height}),
              Tie({Wide.Left, Wide.Top, 0, Wide.Height}));
    EXPECT_NEAR(Stretched.Width, Wide.Width + Row.WideGrows, 1);
    EXPECT_EQ(Tie(Bounds(*Form->Top)), Tie(Top));
    EXPECT_EQ(Tie(Bounds(*Form->Note)),
              Tie({Note.Left + Row.Wider, Note.Top + Row.Taller, Note.Width, Note.Height}));
  }
}

TEST_F(Win32PagesTest, APageSmallerThanItsControlsScrollsToTheFocusAndWithTheWheel) {
  const TRectangle Top = Bounds(*Form->Top);
  const TRectangle Bottom = Bounds(*Form->Bottom);
  EXPECT_FALSE(ShowsScrollBar(*Form->First, true));
  EXPECT_FALSE(ShowsScrollBar(*Form->First, false));
  ResizeClient(*Form, Designed.Width / 2, Designed.Height / 2);
  EXPECT_TRUE(ShowsScrollBar(*Form->First, true));
  EXPECT_TRUE(ShowsScrollBar(*Form->First, false));
  EXPECT_FALSE(ShownWhole(*Form->Bottom, *Form->First));

  Focus(*Form->Wide);
  Press(TKey::Tab);
  ASSERT_TRUE(HasFocus(*Form->Bottom));
  EXPECT_TRUE(ShownWhole(*Form->Bottom, *Form->First));
  EXPECT_LT(Bounds(*Form->Top).Top, Top.Top);

  // Turned away from the user, the wheel scrolls back up, as far as the top.
  TurnWheel(*Form->Bottom, 10);
  EXPECT_EQ(Tie(Bounds(*Form->Top)), Tie(Top));
  TurnWheel(*Form->Top, -1);
  EXPECT_LT(Bounds(*Form->Top).Top, Top.Top);
  EXPECT_EQ(Bounds(*Form->Top).Left, Top.Left);

  // Large enough again, the page needs no bars and shows its controls where they were.
  ResizeClient(*Form, Designed.Width, Designed.Height);
  EXPECT_FALSE(ShowsScrollBar(*Form->First, true));
  EXPECT_FALSE(ShowsScrollBar(*Form->First, false));
  EXPECT_EQ(Tie(Bounds(*Form->Top)), Tie(Top));
  EXPECT_EQ(Tie(Bounds(*Form->Bottom)), Tie(Bottom));
}

TEST_F(Win32PagesTest, AControlBelowThePageAsDesignedIsReachedByScrolling) {
  Form->Pages->SetActivePageIndex(1);
  ProcessMessages();
  EXPECT_TRUE(ShowsScrollBar(*Form->Second, true));
  EXPECT_FALSE(ShowsScrollBar(*Form->Second, false));
  EXPECT_FALSE(ShownWhole(*Form->Far, *Form->Second));
  // Scrolled down as far as it goes: to the control and the margin the page's controls keep.
  TurnWheel(*Form->Second, -20);
  EXPECT_TRUE(ShownWhole(*Form->Far, *Form->Second));
  const TRectangle Far = Bounds(*Form->Far);
  EXPECT_NEAR(Far.Top + Far.Height + 16.0 * WindowDpi(*Form) / 120,
              ClientArea(*Form->Second).Height, 1);
  TurnWheel(*Form->Second, 20);
  EXPECT_FALSE(ShownWhole(*Form->Far, *Form->Second));
  Focus(*Form->Pages);
  Press(TKey::Tab);
  ASSERT_TRUE(HasFocus(*Form->Far));
  EXPECT_TRUE(ShownWhole(*Form->Far, *Form->Second));
}

TEST_F(Win32PagesTest, OnlyAResizableWindowHasASizingFrameAndASmallestSize) {
  EXPECT_TRUE(Resizable(*Form));
  const TRectangle Frame = ScreenBounds(Form->Window());
  const TRectangle Smallest = SmallestFrame(*Form);
  // Small enough that the page must scroll, large enough to show the part of it the user is at.
  EXPECT_LT(Smallest.Width, Frame.Width);
  EXPECT_LT(Smallest.Height, Frame.Height);
  EXPECT_GE(Smallest.Width, Frame.Width / 3);
  EXPECT_GE(Smallest.Height, Frame.Height / 3);

  const TForm Fixed(Application->WidgetSet(), DialogForm("Fixed", "Окно", 40, 40, 200, 100));
  EXPECT_FALSE(Resizable(Fixed));
}

TEST_F(Win32PagesTest, AResizableWindowLargerThanTheScreenIsMadeToFitIt) {
  const TForm Huge(Application->WidgetSet(),
                   Resizable(DialogForm("Huge", "Окно", 0, 0, 8000, 6000)));
  const TRectangle Frame = ScreenBounds(Huge.Window());
  const TRectangle Work = WorkArea(Huge);
  EXPECT_EQ(Tie(Frame), Tie(Work));
}
}  // namespace
