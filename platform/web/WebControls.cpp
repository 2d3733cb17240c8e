#include "WebControls.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "WebPage.h"
#include "platform/Border.h"
#include "platform/Cp1251.h"
#include "platform/TextBoxCore.h"

namespace {
// CSS pixels per inch.
constexpr int PagePixelsPerInch = 96;

int Scaled(int Pixels, double Scale) {
  return static_cast<int>(std::lround(Pixels * Scale));
}

int Count(const std::u16string& Units) {
  return static_cast<int>(Units.size());
}

// What a form's controls take from its template: the scale to CSS pixels, and whether
// hints show as tooltips.
struct TFormLook {
  double Scale;
  bool ShowHint;
};

// What every control and form window has: its element, which goes with it, and the look
// of its form.
class TWebElement {
 public:
  TWebElement(int Element, TFormLook Look) : FElement(Element), FLook(Look) {}
  TWebElement(const TWebElement&) = delete;
  TWebElement& operator=(const TWebElement&) = delete;
  virtual ~TWebElement() { kv_remove(FElement); }

  int Element() const { return FElement; }
  const TFormLook& Look() const { return FLook; }
  double Scale() const { return FLook.Scale; }

 private:
  int FElement;
  TFormLook FLook;
};

const TWebElement& ParentElement(TWinControl& Parent) {
  const auto* Element = dynamic_cast<const TWebElement*>(&Parent);
  if (!Element) throw std::invalid_argument("the parent was not made by the web widget set");
  return *Element;
}

void SetCaption(int Element, const std::string& Caption) {
  const std::u16string Units = Utf16Text(Caption);
  kv_set_caption(Element, Units.data(), Count(Units));
}

class TWebFormWindow final : public TFormWindow, public TWebElement {
 public:
  TWebFormWindow(const TFormTemplate& Template, double Scale, const std::u16string& Caption)
      : TWebElement(
            kv_new_window(this, Caption.data(), Count(Caption), Template.Left,
                          Scaled(Template.ClientWidth, Scale), Scaled(Template.ClientHeight, Scale),
                          Scaled(Template.FontHeight, Scale), Template.CloseOnEscape,
                          Template.Resizable),
            {Scale, Template.ShowHint}) {}

  bool Enabled() const override { return kv_enabled(Element()); }
  void SetEnabled(bool Value) override { kv_set_enabled(Element(), Value); }
  void Show() override { kv_show_window(Element()); }
  void Close() override { kv_close_window(Element()); }
  void ShowBeside(const TFormWindow& Anchor) override {
    if (const int Beside = WebElement(Anchor)) {
      kv_show_window_beside(Element(), Beside);
    } else {
      Show();
    }
  }
};

int Sides(const TAnchors& Anchors) {
  return (Anchors.Left ? kv_side_left : 0) | (Anchors.Top ? kv_side_top : 0) |
         (Anchors.Right ? kv_side_right : 0) | (Anchors.Bottom ? kv_side_bottom : 0);
}

// A control on Parent, its element of the kind the page's script names Kind, placed and
// labelled as Template says.
template <class TBase>
class TWebControl : public TBase, public TWebElement {
 public:
  TWebControl(TWinControl& Parent, const char* Kind, const TControlTemplate& Template)
      : TWebControl(ParentElement(Parent),
                    kv_new_control(ParentElement(Parent).Element(), Kind, Template.TabOrder),
                    Template) {
    kv_place(Element(), Scaled(Template.Left, Scale()), Scaled(Template.Top, Scale()),
             Scaled(Template.Width, Scale()), Scaled(Template.Height, Scale()),
             Sides(Template.Anchors));
  }

  bool Enabled() const override { return kv_enabled(Element()); }
  void SetEnabled(bool Value) override { kv_set_enabled(Element(), Value); }

 protected:
  // A control on Element, which the page made in Parent and placed itself, labelled as
  // Template says.
  TWebControl(const TWebElement& Parent, int Made, const TControlTemplate& Template)
      : TWebElement(Made, Parent.Look()) {
    if (!Template.Caption.empty()) SetCaption(Element(), Template.Caption);
    const bool Hinted = !Template.Hint.empty();
    const std::u16string Told = Utf16Text(Hinted ? Template.Hint : Template.Description);
    if (!Told.empty()) kv_set_hint(Element(), Told.data(), Count(Told), Hinted && Look().ShowHint);
    if (Template.ReadOnly) kv_set_read_only(Element());
    if (Template.HandPointCursor) kv_set_hand_point(Element());
  }
};

class TWebGroupBox final : public TWebControl<TGroupBox> {
 public:
  using TWebControl::TWebControl;
};

class TWebLabel final : public TWebControl<TLabel> {
 public:
  using TWebControl::TWebControl;
  void SetFocusControl(TControl* Control) override {
    kv_set_label_for(Element(), Control ? WebElement(*Control) : 0);
  }
  void SetCaption(const std::string& Value) override { ::SetCaption(Element(), Value); }
};

class TWebButton final : public TWebControl<TButton> {
 public:
  TWebButton(TWinControl& Parent, const TControlTemplate& Template)
      : TWebControl(Parent, "Button", Template) {
    kv_listen_button(Element(), static_cast<TButton*>(this));
  }
};

// A drop-down list on a select element. The page raises its change event only for the
// user's choice, never for items or an index set from script.
class TWebDropDownList final : public TWebControl<TDropDownList> {
 public:
  TWebDropDownList(TWinControl& Parent, const TControlTemplate& Template)
      : TWebControl(Parent, "DropDownList", Template) {
    kv_listen_list(Element(), static_cast<TDropDownList*>(this));
  }
  void SetItems(const std::vector<std::string>& Items) override {
    kv_clear_items(Element());
    for (const std::string& Item : Items) {
      const std::u16string Units = Utf16Text(Item);
      kv_add_item(Element(), Units.data(), Count(Units));
    }
    FItems = Items;
  }
  std::vector<std::string> Items() const override { return FItems; }
  int ItemIndex() const override { return kv_item_index(Element()); }
  void SetItemIndex(int Value) override {
    const bool Inside = Value >= 0 && Value < static_cast<int>(FItems.size());
    kv_set_item_index(Element(), Inside ? Value : -1);
  }

 private:
  std::vector<std::string> FItems;
};

// A page control on the tab pattern; its pages are TWebTabSheet. The page raises the
// choice only for the user's, never for an index set from script.
class TWebPageControl final : public TWebControl<TPageControl> {
 public:
  TWebPageControl(TWinControl& Parent, const TControlTemplate& Template)
      : TWebControl(Parent, "PageControl", Template) {
    kv_listen_pages(Element(), static_cast<TPageControl*>(this));
  }
  int PageCount() const override { return kv_page_count(Element()); }
  int ActivePageIndex() const override { return kv_page_index(Element()); }
  void SetActivePageIndex(int Value) override { kv_set_page_index(Element(), Value); }
};

// A page: a tab panel, its caption on its tab, where the page control puts it.
class TWebTabSheet final : public TWebControl<TTabSheet> {
 public:
  TWebTabSheet(TPageControl& Parent, const TControlTemplate& Template)
      : TWebControl(ParentElement(Parent), kv_add_page(ParentElement(Parent).Element()), Template) {
  }
};

// The input element of a text box, as the text-box core reads and writes it. The browser
// raises no input event for a value set from script, so the core's writes are handed to
// it here; the user's own edits reach it from the page's input event.
class TWebLine final : public TNativeLine {
 public:
  explicit TWebLine(int Element) : FElement(Element) {}

  std::u16string Units() const override {
    std::u16string Units(static_cast<std::size_t>(kv_value_length(FElement)), u'\0');
    kv_copy_value(FElement, Units.data());
    return Units;
  }
  TTextState State() const override {
    return {Units(), kv_selection_anchor(FElement), kv_selection_caret(FElement)};
  }
  void Select(int Anchor, int Caret) override {
    kv_set_selection(FElement, Anchor, Caret);
    Core->SelectionMoved();
  }
  void Write(const std::u16string& Text) override { Show(Text, Count(Text)); }
  void ReplaceSelection(const std::u16string& Replacement) override {
    const TTextState Was = State();
    const auto [Start, End] = std::minmax(Was.Anchor, Was.Caret);
    std::u16string Text = Was.Text;
    Text.replace(static_cast<std::size_t>(Start), static_cast<std::size_t>(End - Start),
                 Replacement);
    Show(Text, Start + Count(Replacement));
  }

  TTextBoxCore* Core = nullptr;

 private:
  // Text with the caret at Caret; the core hears of it when the text differs.
  void Show(const std::u16string& Text, int Caret) {
    const bool Differs = Text != Units();
    kv_set_value(FElement, Text.data(), Count(Text));
    kv_set_selection(FElement, Caret, Caret);
    if (Differs) Core->NativeChanged();
  }

  int FElement;
};

// What the page's events reach on a text box, whatever kind it is.
class TWebTextInput {
 public:
  virtual ~TWebTextInput() = default;
  virtual TTextBoxCore& Core() = 0;
  virtual const TTextBoxCore& Core() const = 0;
};

template <class TBase>
class TWebTextBox final : public TWebControl<TCoreTextBox<TBase>>, public TWebTextInput {
 public:
  TWebTextBox(TWinControl& Parent, const char* Kind, const TControlTemplate& Template)
      : TWebControl<TCoreTextBox<TBase>>(Parent, Kind, Template),
        FLine(this->Element()),
        FCore(*this, FLine, TUndoKeeper::Core) {
    FLine.Core = &FCore;
    this->UseCore(FCore);
    kv_listen_text_box(this->Element(), static_cast<TWebTextInput*>(this));
  }

  TTextBoxCore& Core() override { return FCore; }
  const TTextBoxCore& Core() const override { return FCore; }

 private:
  TWebLine FLine;
  TTextBoxCore FCore;
};

// The core of the text box a page event names, its selection as the user left it.
TTextBoxCore& CoreOf(void* Box) {
  TTextBoxCore& Core = static_cast<TWebTextInput*>(Box)->Core();
  Core.SelectionMoved();
  return Core;
}

std::u16string TakeUnits(char16_t* Units, int Length) {
  std::u16string Taken(Units, static_cast<std::size_t>(Length));
  std::free(Units);
  return Taken;
}
}  // namespace

// The page's events, exported to its script (js/input.js): Box and Button are what the
// control gave the page when it made its element; Units are buffers the page allocated
// and hands over.
extern "C" {
// The unit to go on for Unit typed, after OnKeyPress; 0 for none.
EMSCRIPTEN_KEEPALIVE int kv_key_press(void* Box, int Unit) {
  return AtBorder(
      "a key press",
      [&] { return CoreOf(Box).KeyPressed(static_cast<char16_t>(Unit)).value_or(u'\0'); }, u'\0');
}
// Typed units over the selection.
EMSCRIPTEN_KEEPALIVE void kv_type(void* Box, char16_t* Units, int Length) {
  std::u16string Typed = TakeUnits(Units, Length);
  AtBorder("typing", [&] { CoreOf(Box).UserEdit(Typed, true); });
}
// Pasted or dropped units over the selection.
EMSCRIPTEN_KEEPALIVE void kv_paste(void* Box, char16_t* Units, int Length) {
  std::u16string Pasted = TakeUnits(Units, Length);
  AtBorder("a paste", [&] {
    TTextBoxCore& Core = CoreOf(Box);
    const int Start = Core.SelStart();
    Core.Arrive(Start, Core.SelLength(), std::move(Pasted));
  });
}
EMSCRIPTEN_KEEPALIVE void kv_undo(void* Box) {
  AtBorder("an undo", [&] { CoreOf(Box).Undo(); });
}
EMSCRIPTEN_KEEPALIVE void kv_redo(void* Box) {
  AtBorder("a redo", [&] { CoreOf(Box).Redo(); });
}
// The browser is about to edit the text by itself, and has edited it.
EMSCRIPTEN_KEEPALIVE void kv_before_edit(void* Box) {
  AtBorder("an edit", [&] { CoreOf(Box); });
}
EMSCRIPTEN_KEEPALIVE void kv_edited(void* Box) {
  AtBorder("an edit", [&] { static_cast<TWebTextInput*>(Box)->Core().NativeChanged(); });
}
EMSCRIPTEN_KEEPALIVE void kv_click(void* Button) {
  AtBorder("a click", [&] { static_cast<TButton*>(Button)->Click(); });
}
EMSCRIPTEN_KEEPALIVE void kv_list_changed(void* List) {
  AtBorder("a choice", [&] { static_cast<TDropDownList*>(List)->Change(); });
}
EMSCRIPTEN_KEEPALIVE void kv_page_chosen(void* PageControl) {
  AtBorder("a page's choice", [&] { static_cast<TPageControl*>(PageControl)->Change(); });
}
}

std::unique_ptr<TFormWindow> TWebWidgetSet::NewFormWindow(const TFormTemplate& Template) {
  const double Scale = Template.PixelsPerInch > 0
                           ? static_cast<double>(PagePixelsPerInch) / Template.PixelsPerInch
                           : 1.0;
  return std::make_unique<TWebFormWindow>(Template, Scale, Utf16Text(Template.Caption));
}

std::unique_ptr<TGroupBox> TWebWidgetSet::NewGroupBox(TWinControl& Parent,
                                                      const TControlTemplate& Template) {
  return std::make_unique<TWebGroupBox>(Parent, "GroupBox", Template);
}

std::unique_ptr<TLabel> TWebWidgetSet::NewLabel(TWinControl& Parent,
                                                const TControlTemplate& Template) {
  return std::make_unique<TWebLabel>(Parent, "Label", Template);
}

std::unique_ptr<TEdit> TWebWidgetSet::NewEdit(TWinControl& Parent,
                                              const TControlTemplate& Template) {
  return std::make_unique<TWebTextBox<TEdit>>(Parent, "Edit", Template);
}

std::unique_ptr<TComboBox> TWebWidgetSet::NewComboBox(TWinControl& Parent,
                                                      const TControlTemplate& Template) {
  return std::make_unique<TWebTextBox<TComboBox>>(Parent, "ComboBox", Template);
}

std::unique_ptr<TButton> TWebWidgetSet::NewButton(TWinControl& Parent,
                                                  const TControlTemplate& Template) {
  return std::make_unique<TWebButton>(Parent, Template);
}

std::unique_ptr<TDropDownList> TWebWidgetSet::NewDropDownList(TWinControl& Parent,
                                                              const TControlTemplate& Template) {
  return std::make_unique<TWebDropDownList>(Parent, Template);
}

std::unique_ptr<TPageControl> TWebWidgetSet::NewPageControl(TWinControl& Parent,
                                                            const TControlTemplate& Template) {
  return std::make_unique<TWebPageControl>(Parent, Template);
}

std::unique_ptr<TTabSheet> TWebWidgetSet::NewTabSheet(TPageControl& Parent,
                                                      const TControlTemplate& Template) {
  return std::make_unique<TWebTabSheet>(Parent, Template);
}

void TWebWidgetSet::ShowInformation(const std::string& Text) {
  const std::u16string Units = Utf16Text(WithLfBreaks(Text));
  kv_show_information(Units.data(), Count(Units));
}

void TWebWidgetSet::SetClipboardText(const std::string& Text) {
  const std::u16string Units = Utf16Text(Text);
  kv_copy_text(Units.data(), Count(Units));
}

bool WebCanUndo(const TCustomTextBox& Box) {
  const auto* Input = dynamic_cast<const TWebTextInput*>(&Box);
  if (!Input) throw std::invalid_argument("the box was not made by the web widget set");
  return Input->Core().CanUndo();
}

int WebElement(const TObject& Control) {
  const auto* Element = dynamic_cast<const TWebElement*>(&Control);
  return Element ? Element->Element() : 0;
}
