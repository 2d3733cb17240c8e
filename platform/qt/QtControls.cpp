#include "QtControls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFont>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "QtBorder.h"
#include "QtText.h"
#include "platform/Placement.h"

namespace {
// The name of the widget property that keeps a control's TabOrder.
constexpr const char* TabOrderProperty = "TabOrder";

int Scaled(int Pixels, double Scale) {
  return qRound(Pixels * Scale);
}

bool IsPrintable(char Key) {
  return static_cast<unsigned char>(Key) >= 32;
}

template <class T>
T& Alive(const QPointer<T>& Widget) {
  if (!Widget) throw std::logic_error("the control's widget has been deleted");
  return *Widget;
}

// The client area of a form: a top-level window with a dialog frame (a caption bar with
// a close button only, fixed size). A plain QWidget, not a QDialog, so Esc leaves it open.
class TQtFormWidget final : public QWidget {
 public:
  explicit TQtFormWidget(const TFormTemplate& Template)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint),
        Scale(TemplateScale(QGuiApplication::primaryScreen(), Template.PixelsPerInch)),
        ShowHint(Template.ShowHint) {
    setObjectName(QStringFromCp1251(Template.Name));
    setWindowTitle(QStringFromCp1251(Template.Caption));
    QFont Font(QStringFromCp1251(Template.FontName));
    // Where the designed font is missing, a sans-serif one with Cyrillic stands in.
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(Scaled(Template.FontHeight, Scale));
    setFont(Font);
    setFixedSize(Scaled(Template.ClientWidth, Scale), Scaled(Template.ClientHeight, Scale));
    move(Scaled(Template.Left, Scale), Scaled(Template.Top, Scale));
    // Qt ends the loop when the last window that quits on close closes: the application
    // makes its main window the only one (TQtApplication::Run).
    setAttribute(Qt::WA_QuitOnClose, false);
  }

  const double Scale;
  const bool ShowHint;
};

const TQtFormWidget& FormOf(const QWidget& Widget) {
  return dynamic_cast<const TQtFormWidget&>(*Widget.window());
}

// What every control takes from its template row.
void Place(QWidget& Widget, const TControlTemplate& Template) {
  const TQtFormWidget& Form = FormOf(Widget);
  Widget.setObjectName(QStringFromCp1251(Template.Name));
  Widget.setGeometry(Scaled(Template.Left, Form.Scale), Scaled(Template.Top, Form.Scale),
                     Scaled(Template.Width, Form.Scale), Scaled(Template.Height, Form.Scale));
  if (Form.ShowHint) Widget.setToolTip(QStringFromCp1251(Template.Hint));
  // Assistive technology names the control by its caption (an edit box by its label's,
  // see TQtLabel) and describes it by its hint, whether tooltips show or not.
  if (!Template.Caption.empty()) Widget.setAccessibleName(QStringFromCp1251(Template.Caption));
  Widget.setAccessibleDescription(
      QStringFromCp1251(Template.Hint.empty() ? Template.Description : Template.Hint));
  if (Template.HandPointCursor) Widget.setCursor(Qt::PointingHandCursor);
  if (Template.TabOrder < 0) Widget.setFocusPolicy(Qt::NoFocus);
  Widget.setProperty(TabOrderProperty, Template.TabOrder);
  Widget.show();
}

// Appends Parent's controls in tab order: its children by TabOrder, each container's
// own controls in the container's place.
void CollectTabChain(const QWidget& Parent, std::vector<QWidget*>& Chain) {
  std::vector<QWidget*> Controls;
  for (QWidget* Child : Parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (Child->property(TabOrderProperty).isValid()) Controls.push_back(Child);
  }
  std::stable_sort(Controls.begin(), Controls.end(), [](const QWidget* A, const QWidget* B) {
    return A->property(TabOrderProperty).toInt() < B->property(TabOrderProperty).toInt();
  });
  for (QWidget* Control : Controls) {
    if (Control->focusPolicy() & Qt::TabFocus) Chain.push_back(Control);
    CollectTabChain(*Control, Chain);
  }
}

// The characters a key event types. Ctrl with @, A to Z, [, \, ], ^ or _ types that
// key's control character, as on the original platform (Ctrl+Z is 26, whatever text the
// platform plugin attached); any other Ctrl chord types nothing, as the line edit
// inserts nothing for it. Otherwise, Alt and Meta chords included, the event's text is
// typed, since the line edit would insert it. DEL, the Delete key's text on X11, is a
// key, not a typed character.
QString TypedUnits(const QKeyEvent& Event) {
  const Qt::KeyboardModifiers Chord =
      Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (Chord == Qt::ControlModifier) {
    const int Key = Event.key();
    if (Key >= Qt::Key_At && Key <= Qt::Key_Underscore) return QString(QChar(Key - Qt::Key_At));
    return {};
  }
  QString Units = Event.text();
  Units.remove(QChar(0x7F));
  return Units;
}

// Input that edits a line edit's text or acts on it as it stands.
bool IsEditingInput(QEvent::Type Type) {
  switch (Type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// The user's undo and redo of one box. QLineEdit keeps a history of its own, but where
// it ends one step and starts the next rests on when its caret last moved; the box keeps
// this one instead. Each edit is one step, except that characters typed one after
// another at the caret make one step together, as they do in the original edit box.
class TUndoHistory {
 public:
  // A box's text with its selection: Anchor is where the selection started, Caret where
  // it ends; both are equal when nothing is selected.
  struct TState {
    QString Text;
    int Anchor = 0;
    int Caret = 0;
  };

  // An edit changed the box from Before; Typed when it was one typed character.
  void Edited(const TState& Before, const TState& After, bool Typed) {
    const bool GoesOnTyping = Typed && Before.Anchor == Before.Caret && Before.Caret == FTypedUpTo;
    if (!GoesOnTyping) FUndo.push_back(Before);
    FRedo.clear();
    FTypedUpTo = Typed ? After.Caret : NoTyping;
  }
  void Clear() {
    FUndo.clear();
    FRedo.clear();
    FTypedUpTo = NoTyping;
  }
  bool CanUndo() const { return !FUndo.empty(); }
  bool CanRedo() const { return !FRedo.empty(); }
  // The state to go back to from Now, which redo then brings back; none when there is none.
  std::optional<TState> Undo(const TState& Now) { return Step(FUndo, FRedo, Now); }
  std::optional<TState> Redo(const TState& Now) { return Step(FRedo, FUndo, Now); }

 private:
  static constexpr int NoTyping = -1;

  std::optional<TState> Step(std::vector<TState>& From, std::vector<TState>& To,
                             const TState& Now) {
    if (From.empty()) return std::nullopt;
    To.push_back(Now);
    TState State = std::move(From.back());
    From.pop_back();
    FTypedUpTo = NoTyping;
    return State;
  }

  std::vector<TState> FUndo;
  std::vector<TState> FRedo;
  int FTypedUpTo = NoTyping;  // the caret after the last typed character of a run
};

// What a line edit hands over to the box around it.
class TQtTextHost {
 public:
  // The box whose OnKeyPress judges the typed characters.
  virtual TCustomTextBox& Box() = 0;
  // Inserts a typed character at the caret, over the selection.
  virtual void InsertTyped(const QString& Unit) = 0;
  // Replaces Count code units of the line edit's text from Start by Units, the caret
  // after them, as one change of the box and, if it stays, one step of the user's undo.
  virtual void ReplaceText(int Start, int Count, const QString& Units) = 0;
  // Puts a replacement that is still pending into the line edit.
  virtual void CommitPending() = 0;
  // The user's undo and redo.
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;

 protected:
  ~TQtTextHost() = default;
};

// A menu entry with Qt's own caption for it, translated as Qt's own menus are, and its
// key shown beside it.
QAction* AddMenuAction(QMenu& Menu, const char* Caption, QKeySequence::StandardKey Key,
                       bool Enabled) {
  QString Text = QLineEdit::tr(Caption);
  if (Key != QKeySequence::UnknownKey) {
    Text += QLatin1Char('\t') + QKeySequence(Key).toString(QKeySequence::NativeText);
  }
  QAction* Action = Menu.addAction(Text);
  Action->setEnabled(Enabled);
  return Action;
}

// The line edit of edit boxes and combo boxes. Typed characters, and each character of
// an input method's commit, pass the box's OnKeyPress before they reach the text. Text
// that arrives in one piece (a paste by key, by the context menu or by a middle click,
// a drop from outside) goes to the box instead, which raises its change before the line
// edit lays the text out: the change handler may cut megabytes down to a few characters.
// Undo and redo are the box's.
class TQtLineEdit final : public QLineEdit {
 public:
  explicit TQtLineEdit(QWidget* Parent) : QLineEdit(Parent) {
    // The box has no length limit of its own.
    setMaxLength(std::numeric_limits<int>::max());
  }

  // The box this line edit serves, or none once the box is gone.
  void SetHost(TQtTextHost* Host) { FHost = Host; }

 protected:
  bool event(QEvent* Event) override {
    // Input acts on the text that the box shows. While a change handler runs an event
    // loop of its own, a replacement may still be pending: it goes into the line edit first.
    if (FHost && IsEditingInput(Event->type())) {
      AtQtBorder("a pending text", [this] { FHost->CommitPending(); });
    }
    return QLineEdit::event(Event);
  }

  void keyPressEvent(QKeyEvent* Event) override {
    AtQtBorder("a key press", [this, Event] {
      const QString Units = TypedUnits(*Event);
      if (!Filtered() || Units.isEmpty()) {
        HandleKey(Event);
        return;
      }
      Event->accept();
      if (Type(Units)) HandleKey(Event);
    });
  }

  void inputMethodEvent(QInputMethodEvent* Event) override {
    AtQtBorder("an input method", [this, Event] {
      const QString Commit = Event->commitString();
      if (Commit.isEmpty() || !Filtered()) {
        QLineEdit::inputMethodEvent(Event);
        return;
      }
      // The line edit takes the replacement and the new preedit text; the committed
      // characters follow at the caret, each through OnKeyPress like a typed key.
      QInputMethodEvent Rest(Event->preeditString(), Event->attributes());
      Rest.setCommitString(QString(), Event->replacementStart(), Event->replacementLength());
      QLineEdit::inputMethodEvent(&Rest);
      Type(Commit);
      Event->accept();
    });
  }

  // The standard entries, made here so that each does what this box does for its key.
  void contextMenuEvent(QContextMenuEvent* Event) override {
    AtQtBorder("the context menu", [this, Event] {
      auto* Menu = new QMenu(this);
      Menu->setAttribute(Qt::WA_DeleteOnClose);
      const bool Writable = Editable();
      const bool Selected = hasSelectedText();
      const bool CanPaste = !QGuiApplication::clipboard()->text().isEmpty();
      Connect(AddMenuAction(*Menu, "&Undo", QKeySequence::Undo, Writable && FHost->CanUndo()),
              [this] { FHost->Undo(); });
      Connect(AddMenuAction(*Menu, "&Redo", QKeySequence::Redo, Writable && FHost->CanRedo()),
              [this] { FHost->Redo(); });
      Menu->addSeparator();
      Connect(AddMenuAction(*Menu, "Cu&t", QKeySequence::Cut, Writable && Selected),
              [this] { cut(); });
      Connect(AddMenuAction(*Menu, "&Copy", QKeySequence::Copy, Selected), [this] { copy(); });
      Connect(AddMenuAction(*Menu, "&Paste", QKeySequence::Paste, Writable && CanPaste),
              [this] { Paste(QClipboard::Clipboard); });
      Connect(AddMenuAction(*Menu, "Delete", QKeySequence::UnknownKey, Writable && Selected),
              [this] { del(); });
      Menu->addSeparator();
      Connect(AddMenuAction(*Menu, "Select All", QKeySequence::SelectAll,
                            !text().isEmpty() && selectedText().size() < text().size()),
              [this] { selectAll(); });
      Menu->popup(Event->globalPos());
    });
  }

  void mouseReleaseEvent(QMouseEvent* Event) override {
    // A middle click pastes the X11 selection at the caret, which the press has put
    // where the mouse is; it takes the road of Ctrl+V instead of QLineEdit::insert.
    if (Editable() && Event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
      AtQtBorder("a middle-click paste", [this, Event] {
        Event->accept();
        deselect();
        Paste(QClipboard::Selection);
      });
      return;
    }
    QLineEdit::mouseReleaseEvent(Event);
  }

  void dropEvent(QDropEvent* Event) override {
    AtQtBorder("a drop", [this, Event] {
      const QString Units = Event->mimeData()->text();
      // A drag out of this line edit itself stays on Qt's road, which also takes the
      // moved text away from where it was.
      if (!Editable() || Units.isEmpty() || Event->source() == this) {
        QLineEdit::dropEvent(Event);
        return;
      }
      Event->acceptProposedAction();
      // Ends the drag over the line edit as Qt's own drop does: its drop caret goes.
      QDragLeaveEvent Leave;
      QLineEdit::dragLeaveEvent(&Leave);
      FHost->ReplaceText(cursorPositionAt(Event->position().toPoint()), 0, Units);
    });
  }

 private:
  bool Editable() const { return FHost && !isReadOnly(); }
  bool Filtered() const { return Editable() && FHost->Box().OnKeyPress; }

  template <class TSlot>
  void Connect(QAction* Action, TSlot Slot) {
    connect(Action, &QAction::triggered, this, [Slot] { AtQtBorder("a menu entry", Slot); });
  }

  // The line edit's own handling of a key, but undo, redo and paste are the box's.
  void HandleKey(QKeyEvent* Event) {
    if (FHost && Event->matches(QKeySequence::Undo)) {
      Event->accept();
      if (!isReadOnly()) FHost->Undo();
    } else if (FHost && Event->matches(QKeySequence::Redo)) {
      Event->accept();
      if (!isReadOnly()) FHost->Redo();
    } else if (Editable() && Event->matches(QKeySequence::Paste)) {
      Event->accept();
      // As in Qt: where Ctrl+Shift+Insert is a paste key (KDE's scheme), it pastes the
      // selection.
      const bool FromSelection = Event->key() == Qt::Key_Insert &&
                                 Event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
      Paste(FromSelection ? QClipboard::Selection : QClipboard::Clipboard);
    } else {
      QLineEdit::keyPressEvent(Event);
    }
  }

  // Qt's paste: the clipboard's text over the selection; nothing when both are empty.
  void Paste(QClipboard::Mode Mode) {
    FHost->CommitPending();
    const QString Units = QGuiApplication::clipboard()->text(Mode);
    if (!Units.isEmpty() || hasSelectedText()) ReplaceSelection(Units);
  }

  void ReplaceSelection(const QString& Units) {
    const int Start = hasSelectedText() ? selectionStart() : cursorPosition();
    FHost->ReplaceText(Start, selectionLength(), Units);
  }

  // Each code unit to OnKeyPress, then what it left inserted: the typed unit itself
  // when the key came back unchanged, so characters outside the code page survive.
  // True when Units is one control character that OnKeyPress let through: the line
  // edit's own handling of the key is then due.
  bool Type(const QString& Units) {
    TCustomTextBox& Box = FHost->Box();
    bool ControlLetThrough = false;
    for (const QChar Unit : Units) {
      const char Typed = Cp1251FromQChar(Unit);
      char Key = Typed;
      // A handler may drop itself half-way through a string of characters.
      if (Box.OnKeyPress) Box.OnKeyPress(&Box, Key);
      if (IsPrintable(Key)) {
        FHost->InsertTyped(QString(Key == Typed ? Unit : QCharFromCp1251(Key)));
      } else {
        ControlLetThrough = Key != 0 && Units.size() == 1;
      }
    }
    return ControlLetThrough;
  }

  TQtTextHost* FHost = nullptr;
};

class TQtWidgetHolder {
 public:
  virtual ~TQtWidgetHolder() = default;
  virtual QWidget* HeldWidget() const = 0;
};

// A control of kind TBase that wraps a widget of type TWidget. Destroying the control
// deletes the widget, unless Qt has deleted it already.
template <class TBase, class TWidget>
class TQtControl : public TBase, public TQtWidgetHolder {
 public:
  explicit TQtControl(TWidget* Widget) : FWidget(Widget) {}
  ~TQtControl() override {
    // Nothing the widget emits while it dies may reach this half-destroyed control.
    for (const QMetaObject::Connection& Connection : FConnections) QObject::disconnect(Connection);
    delete FWidget.data();
  }

  // The control's own flag, not whether a disabled parent greys it out.
  bool Enabled() const override { return !Widget().testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool Value) override { Widget().setEnabled(Value); }
  QWidget* HeldWidget() const override { return FWidget; }

 protected:
  TWidget& Widget() const { return Alive(FWidget); }

  // Slot runs at Qt's border: no exception leaves it.
  template <class TSender, class TSignal, class TSlot>
  void Connect(TSender* Sender, TSignal Signal, TSlot Slot) {
    FConnections.push_back(
        QObject::connect(Sender, Signal, Sender, [Slot] { AtQtBorder("a signal", Slot); }));
  }

 private:
  QPointer<TWidget> FWidget;
  std::vector<QMetaObject::Connection> FConnections;
};

class TQtFormWindow final : public TQtControl<TFormWindow, TQtFormWidget> {
 public:
  using TQtControl::TQtControl;

  void Show() override {
    std::vector<QWidget*> Chain;
    CollectTabChain(Widget(), Chain);
    for (std::size_t I = 1; I < Chain.size(); ++I) QWidget::setTabOrder(Chain[I - 1], Chain[I]);
    // The first control in tab order has the focus when the window first activates.
    if (!Widget().focusWidget()) {
      const auto First = std::find_if(Chain.begin(), Chain.end(),
                                      [](const QWidget* Control) { return Control->isEnabled(); });
      if (First != Chain.end()) (*First)->setFocus();
    }
    // A window already open comes back to the front, also from the task bar.
    if (Widget().isVisible()) {
      Widget().setWindowState(Widget().windowState() & ~Qt::WindowMinimized);
      Widget().raise();
    }
    Widget().show();
    // The designed position, scaled, may leave part of the window off a small screen.
    const QRect Frame = Widget().frameGeometry();
    if (const QScreen* Screen = ScreenOf(Frame)) {
      MoveFrameTo(PlacedWhole(ScreenRect(Frame), ScreenRect(Screen->availableGeometry()),
                              Screen->devicePixelRatio()));
    }
    Widget().activateWindow();
  }

  void ShowBeside(const TFormWindow& Anchor) override {
    Show();
    const QWidget* Other = QtWidget(Anchor);
    if (!Other) return;
    const QRect Beside = Other->frameGeometry();
    if (const QScreen* Screen = ScreenOf(Beside)) {
      MoveFrameTo(PlacedBeside(ScreenRect(Beside), ScreenRect(Widget().frameGeometry()),
                               ScreenRect(Screen->availableGeometry()),
                               Screen->devicePixelRatio()));
    }
  }

  void Close() override { Widget().close(); }

 private:
  static TScreenRect ScreenRect(const QRect& Rect) {
    return {Rect.x(), Rect.y(), Rect.width(), Rect.height()};
  }
  // The screen that shows most of Frame: the one under its centre, else the first.
  static const QScreen* ScreenOf(const QRect& Frame) {
    const QScreen* Screen = QGuiApplication::screenAt(Frame.center());
    return Screen ? Screen : QGuiApplication::primaryScreen();
  }
  // Moves the window so that its frame's top left corner is at Corner.
  void MoveFrameTo(TScreenPoint Corner) {
    const QRect Frame = Widget().frameGeometry();
    Widget().move(Widget().pos() + QPoint(Corner.X, Corner.Y) - Frame.topLeft());
  }
};

using TQtGroupBox = TQtControl<TGroupBox, QGroupBox>;

class TQtLabel final : public TQtControl<TLabel, QLabel> {
 public:
  using TQtControl::TQtControl;
  // The control is also named after the label, as assistive technology reads it.
  void SetFocusControl(TControl* Control) override {
    QWidget* Buddy = Control ? QtWidget(*Control) : nullptr;
    Widget().setBuddy(Buddy);
    if (Buddy) Buddy->setAccessibleName(Widget().text());
  }
};

// A push button that Enter and keypad Enter click while it has the focus, as Space does,
// like the buttons of the platform the window was designed on.
class TQtPushButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (Enter && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      Event->accept();
      click();
      return;
    }
    QPushButton::keyPressEvent(Event);
  }
};

class TQtButton final : public TQtControl<TButton, QPushButton> {
 public:
  explicit TQtButton(QPushButton* Button) : TQtControl(Button) {
    Connect(Button, &QPushButton::clicked, [this] { Click(); });
  }
};

// A box whose text lives in Line: the box's own widget for an edit box, the edit part
// of a combo box.
//
// Text that the line edit hands over in one piece is pending at first: the box reports
// it (Text, SelText, SelStart, SelLength) and raises OnChange while the line edit still
// holds what it held. A handler that writes the text (SetText) replaces the pending text,
// so the line edit only ever takes what was written. Any other operation on the box,
// and any input that reaches the line edit, commits the pending text first; so does the
// return of a handler that left it alone.
template <class TBase, class TWidget>
class TQtTextBox final : public TQtControl<TBase, TWidget>, public TQtTextHost {
 public:
  TQtTextBox(TWidget* Widget, TQtLineEdit* Line)
      : TQtControl<TBase, TWidget>(Widget), FLine(Line), FShown(State()) {
    Line->SetHost(this);
    this->Connect(Line, &QLineEdit::textChanged, [this] { TextChanged(); });
    this->Connect(Line, &QLineEdit::cursorPositionChanged, [this] { SelectionMoved(); });
    this->Connect(Line, &QLineEdit::selectionChanged, [this] { SelectionMoved(); });
  }
  ~TQtTextBox() override {
    // The widget dies after this box: nothing it does meanwhile may reach the box.
    if (FLine) FLine->SetHost(nullptr);
  }
  TQtTextBox(const TQtTextBox&) = delete;
  TQtTextBox& operator=(const TQtTextBox&) = delete;

  std::string Text() const override {
    return FPending ? FPending->Text : Cp1251FromQString(Line().text());
  }
  // The text the box already holds changes nothing: QLineEdit::setText would signal no
  // change but still move the caret. Over a pending text the box compares with that one.
  void SetText(const std::string& Value) override {
    if (!FPending) {
      if (Value != Text())
        Writing(TWrite::Assigned, [&] { Line().setText(QStringFromCp1251(Value)); });
      return;
    }
    const bool Differs = Value != FPending->Text;
    // The pending text itself keeps its characters outside the code page.
    const QString Units = Differs ? QStringFromCp1251(Value) : PendingWholeText();
    FPending.reset();
    Quietly([&] { Writing(TWrite::Assigned, [&] { Line().setText(Units); }); });
    if (Differs) this->Change();
  }
  std::string SelText() const override {
    return FPending ? std::string() : Cp1251FromQString(Line().selectedText());
  }
  int SelStart() const override {
    if (FPending) return FPending->Caret();
    return Line().hasSelectedText() ? Line().selectionStart() : Line().cursorPosition();
  }
  int SelLength() const override { return FPending ? 0 : Line().selectionLength(); }
  void SetSelStart(int Value) override {
    CommitPending();
    Line().setCursorPosition(std::clamp(Value, 0, Length()));
  }
  void SetSelLength(int Value) override {
    CommitPending();
    const int Start = SelStart();
    Line().setSelection(Start, std::clamp(Value, 0, Length() - Start));
  }
  void SelectAll() override {
    CommitPending();
    Line().selectAll();
  }
  void ReplaceSelUndoable(const std::string& Value) override {
    CommitPending();
    Line().insert(QStringFromCp1251(Value));
  }
  void ClearUndo() override {
    CommitPending();
    FHistory.Clear();
  }

  TCustomTextBox& Box() override { return *this; }

  void InsertTyped(const QString& Unit) override {
    Writing(TWrite::Typed, [&] { Line().insert(Unit); });
  }

  void ReplaceText(int Start, int Count, const QString& Units) override {
    CommitPending();
    const QString Before = Line().text();
    std::string Text;
    Text.reserve(static_cast<std::size_t>(Before.size() - Count + Units.size()));
    AppendCp1251(Text, QStringView(Before).first(Start));
    AppendCp1251(Text, Units);
    AppendCp1251(Text, QStringView(Before).sliced(Start + Count));
    FPending = TPendingText{Start, Count, Units, std::move(Text)};
    try {
      this->Change();
    } catch (...) {
      // What a failed handler did not see through stays out of the box.
      FPending.reset();
      throw;
    }
    CommitPending();
  }

  // As one undoable step, like Qt's own paste; the box has raised its change already.
  void CommitPending() override {
    if (!FPending) return;
    const TPendingText Pending = std::move(*FPending);
    FPending.reset();
    const TUndoHistory::TState Before = FShown;
    Quietly([&] {
      QLineEdit& Edit = Line();
      Edit.setSelection(Pending.Start, Pending.Count);
      // Undone, the step puts the caret back where it was before the text arrived.
      FShown = Before;
      Edit.insert(Pending.Units);
    });
  }

  void Undo() override {
    CommitPending();
    Restore(FHistory.Undo(State()));
  }
  void Redo() override {
    CommitPending();
    Restore(FHistory.Redo(State()));
  }
  bool CanUndo() const override { return FHistory.CanUndo(); }
  bool CanRedo() const override { return FHistory.CanRedo(); }

 private:
  // Count code units of the line edit's text from Start to be replaced by Units; Text
  // is the whole text as it will be, in code page 1251.
  struct TPendingText {
    int Start;
    int Count;
    QString Units;
    std::string Text;
    int Caret() const { return Start + static_cast<int>(Units.size()); }
  };

  // What wrote the line edit's text, as its history counts it.
  enum class TWrite {
    Edit,      // the user or the box's undoable replace: a step of the user's undo
    Typed,     // one typed character: a step, or part of the typing before it
    Assigned,  // the text set from code: the history is emptied
    Restored,  // the user's undo or redo
  };

  TQtLineEdit& Line() const { return Alive(FLine); }
  int Length() const { return static_cast<int>(Line().text().size()); }
  // The whole text as the pending replacement leaves it, in code units.
  QString PendingWholeText() const {
    return Line().text().replace(FPending->Start, FPending->Count, FPending->Units);
  }
  TUndoHistory::TState State() const {
    const QLineEdit& Edit = Line();
    const int Caret = Edit.cursorPosition();
    if (!Edit.hasSelectedText()) return {Edit.text(), Caret, Caret};
    const int Start = Edit.selectionStart();
    const int Anchor = Caret == Start ? Start + Edit.selectionLength() : Start;
    return {Edit.text(), Anchor, Caret};
  }

  void TextChanged() {
    // Writes that the change handler makes name their own kind.
    const TWrite Write = std::exchange(FWrite, TWrite::Edit);
    const TUndoHistory::TState Now = State();
    if (Write == TWrite::Assigned) {
      FHistory.Clear();
    } else if (Write != TWrite::Restored) {
      FHistory.Edited(FShown, Now, Write == TWrite::Typed);
    }
    FShown = Now;
    if (!FQuiet) this->Change();
  }
  // A caret or selection moved without a change of the text.
  void SelectionMoved() {
    if (Line().text() == FShown.Text) FShown = State();
  }

  // Puts back a state of the history; raises the change after the selection is back,
  // as the change handler should see it.
  void Restore(const std::optional<TUndoHistory::TState>& Past) {
    if (!Past) return;
    const bool Differs = Past->Text != Line().text();
    Quietly([&] {
      Writing(TWrite::Restored, [&] {
        QLineEdit& Edit = Line();
        Edit.setText(Past->Text);
        Edit.setSelection(Past->Anchor, Past->Caret - Past->Anchor);
      });
    });
    FShown = State();
    if (Differs) this->Change();
  }

  template <class TDo>
  void Writing(TWrite Write, TDo Do) {
    const QScopedValueRollback<TWrite> Scope(FWrite, Write);
    Do();
  }
  // Writes into the line edit without raising OnChange for it.
  template <class TDo>
  void Quietly(TDo Do) {
    const QScopedValueRollback<bool> Quiet(FQuiet, true);
    Do();
  }

  QPointer<TQtLineEdit> FLine;
  std::optional<TPendingText> FPending;
  bool FQuiet = false;
  TWrite FWrite = TWrite::Edit;
  TUndoHistory FHistory;
  // The text and selection as the box last saw them: the state an edit starts from.
  TUndoHistory::TState FShown;
};

// A drop-down list on a QComboBox that cannot be edited. Only the user's choice raises
// OnChange: the box's index signal is ignored while the items or the index are set from
// code.
class TQtDropDownList final : public TQtControl<TDropDownList, QComboBox> {
 public:
  explicit TQtDropDownList(QComboBox* Box) : TQtControl(Box) {
    Connect(Box, &QComboBox::currentIndexChanged, [this] {
      if (!FQuiet) Change();
    });
  }
  void SetItems(const std::vector<std::string>& Items) override {
    const QScopedValueRollback<bool> Quiet(FQuiet, true);
    Widget().clear();
    for (const std::string& Item : Items) Widget().addItem(QStringFromCp1251(Item));
    Widget().setCurrentIndex(-1);
  }
  std::vector<std::string> Items() const override {
    std::vector<std::string> Items;
    for (int I = 0; I < Widget().count(); ++I) {
      Items.push_back(Cp1251FromQString(Widget().itemText(I)));
    }
    return Items;
  }
  int ItemIndex() const override { return Widget().currentIndex(); }
  void SetItemIndex(int Value) override {
    const QScopedValueRollback<bool> Quiet(FQuiet, true);
    Widget().setCurrentIndex(Value >= 0 && Value < Widget().count() ? Value : -1);
  }

 private:
  bool FQuiet = false;
};

QWidget& WidgetOf(TWinControl& Parent) {
  QWidget* Widget = QtWidget(Parent);
  if (!Widget) throw std::invalid_argument("the parent control has no Qt widget");
  return *Widget;
}

template <class TWidget>
TWidget* NewPlaced(TWinControl& Parent, const TControlTemplate& Template) {
  auto* Widget = new TWidget(&WidgetOf(Parent));
  Place(*Widget, Template);
  return Widget;
}
}  // namespace

double TemplateScale(const QScreen* Screen, int PixelsPerInch) {
  if (!Screen || PixelsPerInch <= 0 || Screen->logicalDotsPerInch() <= 0) return 1.0;
  return Screen->logicalDotsPerInch() / PixelsPerInch;
}

QWidget* QtWidget(const TObject& Control) {
  const auto* Holder = dynamic_cast<const TQtWidgetHolder*>(&Control);
  return Holder ? Holder->HeldWidget() : nullptr;
}

std::unique_ptr<TFormWindow> TQtWidgetSet::NewFormWindow(const TFormTemplate& Template) {
  return std::make_unique<TQtFormWindow>(new TQtFormWidget(Template));
}

std::unique_ptr<TGroupBox> TQtWidgetSet::NewGroupBox(TWinControl& Parent,
                                                     const TControlTemplate& Template) {
  auto* Box = NewPlaced<QGroupBox>(Parent, Template);
  Box->setTitle(QStringFromCp1251(Template.Caption));
  return std::make_unique<TQtGroupBox>(Box);
}

std::unique_ptr<TLabel> TQtWidgetSet::NewLabel(TWinControl& Parent,
                                               const TControlTemplate& Template) {
  auto* Label = NewPlaced<QLabel>(Parent, Template);
  Label->setText(QStringFromCp1251(Template.Caption));
  // Sized by its text, as the template's sizes were measured at design.
  Label->adjustSize();
  return std::make_unique<TQtLabel>(Label);
}

std::unique_ptr<TEdit> TQtWidgetSet::NewEdit(TWinControl& Parent,
                                             const TControlTemplate& Template) {
  auto* Line = NewPlaced<TQtLineEdit>(Parent, Template);
  Line->setReadOnly(Template.ReadOnly);
  // A read-only box looks read-only, as on the platform the window was designed on: the
  // window's own colour behind the text instead of an input field's.
  if (Template.ReadOnly) {
    QPalette Palette = Line->palette();
    Palette.setColor(QPalette::Base, Palette.color(QPalette::Window));
    Line->setPalette(Palette);
  }
  return std::make_unique<TQtTextBox<TEdit, TQtLineEdit>>(Line, Line);
}

std::unique_ptr<TComboBox> TQtWidgetSet::NewComboBox(TWinControl& Parent,
                                                     const TControlTemplate& Template) {
  auto* Combo = NewPlaced<QComboBox>(Parent, Template);
  auto* Line = new TQtLineEdit(Combo);
  Combo->setLineEdit(Line);
  Line->setReadOnly(Template.ReadOnly);
  // Enter leaves the list alone, as the original combo box does.
  Combo->setInsertPolicy(QComboBox::NoInsert);
  return std::make_unique<TQtTextBox<TComboBox, QComboBox>>(Combo, Line);
}

std::unique_ptr<TButton> TQtWidgetSet::NewButton(TWinControl& Parent,
                                                 const TControlTemplate& Template) {
  auto* Button = NewPlaced<TQtPushButton>(Parent, Template);
  Button->setText(QStringFromCp1251(Template.Caption));
  // Enter in an edit box must not click a button.
  Button->setAutoDefault(false);
  Button->setDefault(false);
  return std::make_unique<TQtButton>(Button);
}

std::unique_ptr<TDropDownList> TQtWidgetSet::NewDropDownList(TWinControl& Parent,
                                                             const TControlTemplate& Template) {
  auto* Box = NewPlaced<QComboBox>(Parent, Template);
  Box->setEditable(false);
  return std::make_unique<TQtDropDownList>(Box);
}

void TQtWidgetSet::SetClipboardText(const std::string& Text) {
  QGuiApplication::clipboard()->setText(QStringFromCp1251(WithLfBreaks(Text)));
}

void TQtWidgetSet::ShowInformation(const std::string& Text) {
  QMessageBox Box(QMessageBox::Information, QStringLiteral("Информация"),
                  QStringFromCp1251(WithLfBreaks(Text)), QMessageBox::Ok,
                  QApplication::activeWindow());
  Box.setTextFormat(Qt::PlainText);
  Box.exec();
}
