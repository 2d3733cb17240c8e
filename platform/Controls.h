#pragma once
// The desktop controls the calculator is written against, free of any toolkit.
//
// A form and its controls are plain C++ objects; what they look like on screen is
// the business of a TWidgetSet, which makes the toolkit side of each control. The
// in-memory widget set (MemControls.h) serves tests and fuzzing, the Qt one
// (qt/QtControls.h) the real window.
//
// Texts are code page 1251 bytes, one byte per character the user sees. Caret and
// selection positions count characters from 0.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The class's own name. The number fields tell control kinds apart by comparing
  // it exactly, so a derived class that names itself differently is another kind.
  virtual std::string ClassName() const = 0;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed character; what the handler leaves in it is inserted, and code 0
// inserts nothing.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// The sides of its parent a control keeps its distance to (TControlTemplate::Anchors).
struct TAnchors {
  bool Left = true;
  bool Top = true;
  bool Right = false;
  bool Bottom = false;
};

// Where and how a control is made: one row of a form template. Geometry is in
// pixels at the template's design density.
struct TControlTemplate {
  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int TabOrder = -1;  // within the parent; -1 for a control that takes no focus
  std::string Caption;
  std::string Hint;  // shown as a tooltip; empty for none
  bool ReadOnly = false;
  bool HandPointCursor = false;
  // What the control does, told by assistive technology where it has no hint.
  std::string Description;
  // The sides of its parent whose distance the control keeps when the parent is resized:
  // anchored left and right it stretches with the parent, right only it moves with the
  // right side; likewise top and bottom.
  TAnchors Anchors;
};

struct TFormTemplate {
  std::string Name;
  std::string Caption;
  int Left = 0;  // designed position on the screen
  int Top = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
  std::string FontName;
  int FontHeight = 0;  // character height in pixels at the design density
  int PixelsPerInch = 120;
  bool ShowHint = false;
  // A tool window beside the main one: Escape closes it, when its focused control has no
  // use for the key, and the focus goes back to the window the user came from.
  bool CloseOnEscape = false;
  // The user may resize the window, down to a size of the toolkit's choosing; a page of a
  // page control that is then smaller than its controls scrolls.
  bool Resizable = false;
};

class TControl : public TObject {
 public:
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool Value) = 0;
};

// A control that other controls can be placed on: a form's client area or a group box.
class TWinControl : public TControl {};

class TGroupBox : public TWinControl {
 public:
  std::string ClassName() const override { return "TGroupBox"; }
};

class TLabel : public TControl {
 public:
  std::string ClassName() const override { return "TLabel"; }
  // The control that takes the focus through this label's accelerator key.
  virtual void SetFocusControl(TControl* Control) = 0;
};

class TButton : public TControl {
 public:
  std::string ClassName() const override { return "TButton"; }
  // Raises OnClick, as a click by the user does; a disabled button does nothing.
  void Click();

  TNotifyEvent OnClick;
};

// The operations the number fields need of a box that holds editable text. Setting
// the text from code raises OnChange at once, inside the call, only when the text
// differs; a typed character goes to OnKeyPress first and, if it survives, is
// inserted and raises OnChange.
class TCustomTextBox : public TControl {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& Value) = 0;
  virtual std::string SelText() const = 0;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  // Leaves an empty selection, the caret, at Value (kept within the text).
  virtual void SetSelStart(int Value) = 0;
  // Keeps the selection start and selects Value characters from it.
  virtual void SetSelLength(int Value) = 0;
  virtual void SelectAll() = 0;
  // Replaces the selection by Value as one step that the user's undo reverts.
  virtual void ReplaceSelUndoable(const std::string& Value) = 0;
  // Empties the undo buffer: the user's undo then reverts nothing that came before.
  virtual void ClearUndo() = 0;

  // Calls OnChange, if one is set, with this box as the sender.
  void Change();

  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;
};

class TEdit : public TCustomTextBox {
 public:
  std::string ClassName() const override { return "TEdit"; }
};

class TComboBox : public TCustomTextBox {
 public:
  std::string ClassName() const override { return "TComboBox"; }
};

// A list that shows its chosen item and opens to offer the others; the user chooses, and
// cannot type an item of his own. Items are code page 1251 texts, counted from 0.
// Choosing from code (SetItemIndex) raises nothing; the user's choice of another item
// raises OnChange once, after ItemIndex has taken it.
class TDropDownList : public TControl {
 public:
  std::string ClassName() const override { return "TDropDownList"; }
  // Replaces the items; none is then chosen.
  virtual void SetItems(const std::vector<std::string>& Items) = 0;
  virtual std::vector<std::string> Items() const = 0;
  // The chosen item; -1 for none.
  virtual int ItemIndex() const = 0;
  // Chooses item Value; a Value outside the items chooses none.
  virtual void SetItemIndex(int Value) = 0;

  // Calls OnChange, if one is set, with this list as the sender.
  void Change();

  TNotifyEvent OnChange;
};

// One page of a page control: a parent for the controls shown while its tab is chosen. Its
// template's Caption is the tab's text; the page fills the page control below its tabs,
// and scrolls where it is smaller than the controls on it.
class TTabSheet : public TWinControl {
 public:
  std::string ClassName() const override { return "TTabSheet"; }
};

// A row of tabs over pages, one page shown at a time; the pages are made on it in tab
// order (TWidgetSet::NewTabSheet), the first one shown. The user chooses a page by a click
// on its tab, which gives the tab row the focus; while the tab row has it, by Left and
// Right (stopping at the first and the last page) and by Home and End (the first and the
// last); and from anywhere in the window by Ctrl+Tab and Ctrl+PageDown (the next page,
// round from the last to the first) and by Ctrl+Shift+Tab and Ctrl+PageUp (the one
// before). A page hidden while a control on it has the focus hands the focus to the tab
// row. Tab moves the focus from the tab row into the shown page, through its controls in
// their tab order, and out of the page control after them. A window holds one page control.
class TPageControl : public TWinControl {
 public:
  std::string ClassName() const override { return "TPageControl"; }
  virtual int PageCount() const = 0;
  // The page shown, counted from 0 in the order the pages were made; -1 before any is.
  virtual int ActivePageIndex() const = 0;
  // Shows page Value, leaving the focus where it is unless it was on the page hidden (then
  // it goes to the tab row); a Value outside the pages changes nothing. Raises nothing.
  virtual void SetActivePageIndex(int Value) = 0;

  // Calls OnChange, if one is set, with this page control as the sender.
  void Change();

  // Raised once when the user has chosen another page, after ActivePageIndex has taken it.
  TNotifyEvent OnChange;
};

// The toolkit side of a form: its top-level window.
class TFormWindow : public TWinControl {
 public:
  std::string ClassName() const override { return "TFormWindow"; }
  // Shows the window and brings it to the front as the active one; a window shown for
  // the first time has the focus in its first control in tab order.
  virtual void Show() = 0;
  // Closes the window; closing the main window ends the application's message loop,
  // whatever other windows are open.
  virtual void Close() = 0;
  // Shows the window as Show does, placed beside Anchor: to its right where it fits whole
  // on Anchor's screen, else to its left, else wherever it fits whole.
  virtual void ShowBeside(const TFormWindow& Anchor) = 0;
};

// Makes the toolkit side of forms and controls. A control is placed on its parent
// as the template says and shown with it.
class TWidgetSet {
 public:
  TWidgetSet() = default;
  TWidgetSet(const TWidgetSet&) = delete;
  TWidgetSet& operator=(const TWidgetSet&) = delete;
  virtual ~TWidgetSet() = default;

  virtual std::unique_ptr<TFormWindow> NewFormWindow(const TFormTemplate& Template) = 0;
  virtual std::unique_ptr<TGroupBox> NewGroupBox(TWinControl& Parent,
                                                 const TControlTemplate& Template) = 0;
  virtual std::unique_ptr<TLabel> NewLabel(TWinControl& Parent,
                                           const TControlTemplate& Template) = 0;
  virtual std::unique_ptr<TEdit> NewEdit(TWinControl& Parent, const TControlTemplate& Template) = 0;
  virtual std::unique_ptr<TComboBox> NewComboBox(TWinControl& Parent,
                                                 const TControlTemplate& Template) = 0;
  virtual std::unique_ptr<TButton> NewButton(TWinControl& Parent,
                                             const TControlTemplate& Template) = 0;
  virtual std::unique_ptr<TDropDownList> NewDropDownList(TWinControl& Parent,
                                                         const TControlTemplate& Template) = 0;
  virtual std::unique_ptr<TPageControl> NewPageControl(TWinControl& Parent,
                                                       const TControlTemplate& Template) = 0;
  // A page added after the others of Parent; the template's place and size are not used.
  virtual std::unique_ptr<TTabSheet> NewTabSheet(TPageControl& Parent,
                                                 const TControlTemplate& Template) = 0;
  // The standard modal message dialog of the information kind with one OK button.
  virtual void ShowInformation(const std::string& Text) = 0;
  // Puts Text on the system clipboard as plain text, its lines broken by LF, which the
  // platform turns into its own line breaks.
  virtual void SetClipboardText(const std::string& Text) = 0;
};

// Text with each of LF, CR, CR LF and LF CR made one LF: the line breaks of an
// information dialog.
std::string WithLfBreaks(const std::string& Text);

// A window made from a template. The form owns its controls; they are destroyed
// before its window, the last made first, so no child outlives its parent.
class TForm : public TObject {
 public:
  TForm(TWidgetSet& WidgetSet, const TFormTemplate& Template);
  ~TForm() override;

  std::string ClassName() const override { return "TForm"; }
  void Show();
  // Shows the window beside Anchor's (see TFormWindow::ShowBeside).
  void ShowBeside(const TForm& Anchor);
  void Close();
  TFormWindow& Window() const { return *FWindow; }

 protected:
  TWidgetSet& Widgets() const { return FWidgetSet; }
  // Takes a control made by the widget set into the form's ownership.
  template <class T>
  T* Own(std::unique_ptr<T> Control) {
    T* Raw = Control.get();
    FControls.push_back(std::move(Control));
    return Raw;
  }

 private:
  TWidgetSet& FWidgetSet;
  std::unique_ptr<TFormWindow> FWindow;
  std::vector<std::unique_ptr<TControl>> FControls;
};
