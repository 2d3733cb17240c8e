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

#include "QtText.h"

namespace {
// The name of the widget property that keeps a control's TabOrder.
constexpr const char* TabOrderProperty = "TabOrder";

int Scaled(int Pixels, double Scale) {
  return qRound(Pixels * Scale);
}

double ScreenScale(int PixelsPerInch) {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  if (!Screen || PixelsPerInch <= 0) return 1.0;
  return Screen->logicalDotsPerInch() / PixelsPerInch;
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
        Scale(ScreenScale(Template.PixelsPerInch)),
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

// What a line edit hands over to the box around it.
class TQtTextHost {
 public:
  // The box whose OnKeyPress judges the typed characters.
  virtual TCustomTextBox& Box() = 0;
  // Replaces Count code units of the line edit's text from Start by Units, the caret
  // after them, as one change of the box and, if it stays, one step of the user's undo.
  virtual void ReplaceText(int Start, int Count, const QString& Units) = 0;
  // Puts a replacement that is still pending into the line edit.
  virtual void CommitPending() = 0;

 protected:
  ~TQtTextHost() = default;
};

// The line edit of edit boxes and combo boxes. Typed characters, and each character of
// an input method's commit, pass the box's OnKeyPress before they reach the text. Text
// that arrives in one piece (a paste by key or by the context menu, a drop from outside)
// goes to the box instead, which raises its change before the line edit
// lays the text out: the change handler may cut megabytes down to a few characters.
class TQtLineEdit final : public QLineEdit {
 public:
  explicit TQtLineEdit(QWidget* Parent) : QLineEdit(Parent) {
    // The box has no length limit of its own.
    setMaxLength(std::numeric_limits<int>::max());
  }

  void SetHost(TQtTextHost* Host) { FHost = Host; }

 protected:
  bool event(QEvent* Event) override {
    // Input acts on the text that the box shows. While a change handler runs an event
    // loop of its own, a replacement may still be pending: it goes into the line edit first.
    if (FHost && IsEditingInput(Event->type())) FHost->CommitPending();
    return QLineEdit::event(Event);
  }

  void keyPressEvent(QKeyEvent* Event) override {
    const QString Units = TypedUnits(*Event);
    if (!Filtered() || Units.isEmpty()) {
      HandleKey(Event);
      return;
    }
    Event->accept();
    if (Type(Units)) HandleKey(Event);
  }

  void inputMethodEvent(QInputMethodEvent* Event) override {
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
  }

  void contextMenuEvent(QContextMenuEvent* Event) override {
    QMenu* Menu = createStandardContextMenu();
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    if (Editable()) RoutePasteAction(*Menu);
    Menu->popup(Event->globalPos());
  }

  void dropEvent(QDropEvent* Event) override {
    const QString Units = Event->mimeData()->text();
    // A drag out of this line edit itself stays on Qt's road, which also takes the moved
    // text away from where it was.
    if (!Editable() || Units.isEmpty() || Event->source() == this) {
      QLineEdit::dropEvent(Event);
      return;
    }
    Event->acceptProposedAction();
    // Ends the drag over the line edit as Qt's own drop does: its drop caret goes.
    QDragLeaveEvent Leave;
    QLineEdit::dragLeaveEvent(&Leave);
    FHost->ReplaceText(cursorPositionAt(Event->position().toPoint()), 0, Units);
  }

 private:
  bool Editable() const { return FHost && !isReadOnly(); }
  bool Filtered() const { return Editable() && FHost->Box().OnKeyPress; }

  // The line edit's own handling of a key, but a paste key pastes through the box.
  void HandleKey(QKeyEvent* Event) {
    if (!Editable() || !Event->matches(QKeySequence::Paste)) {
      QLineEdit::keyPressEvent(Event);
      return;
    }
    Event->accept();
    // As in Qt: where Ctrl+Shift+Insert is a paste key (KDE's scheme), it pastes the
    // selection.
    const bool FromSelection = Event->key() == Qt::Key_Insert &&
                               Event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    Paste(FromSelection ? QClipboard::Selection : QClipboard::Clipboard);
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

  // The standard menu's Paste, known by QLineEdit's own caption for it, pastes through
  // the box instead of through QLineEdit::paste.
  void RoutePasteAction(const QMenu& Menu) {
    const QString Caption = QLineEdit::tr("&Paste");
    for (QAction* Action : Menu.actions()) {
      if (!Action->text().startsWith(Caption)) continue;
      QObject::disconnect(Action, &QAction::triggered, this, nullptr);
      connect(Action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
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
        insert(QString(Key == Typed ? Unit : QCharFromCp1251(Key)));
      } else {
        ControlLetThrough = Key != 0 && Units.size() == 1;
      }
    }
    return ControlLetThrough;
  }

  TQtTextHost* FHost = nullptr;
};

// Puts Line's caret at Position so that its next edit starts a step of the user's undo
// of its own, as Qt's paste does: QLineEdit starts one when its caret moves, and when
// clear() runs on an empty text.
void StartUndoStepAt(QLineEdit& Line, int Position) {
  if (Line.text().isEmpty()) {
    Line.clear();
    return;
  }
  Line.setCursorPosition(Position == 0 ? 1 : Position - 1);
  Line.setCursorPosition(Position);
}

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

  template <class TSender, class TSignal, class TSlot>
  void Connect(TSender* Sender, TSignal Signal, TSlot Slot) {
    FConnections.push_back(QObject::connect(Sender, Signal, Sender, Slot));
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
    Widget().show();
  }

  void Close() override { Widget().close(); }
};

using TQtGroupBox = TQtControl<TGroupBox, QGroupBox>;

class TQtLabel final : public TQtControl<TLabel, QLabel> {
 public:
  using TQtControl::TQtControl;
  void SetFocusControl(TControl* Control) override {
    Widget().setBuddy(Control ? QtWidget(*Control) : nullptr);
  }
};

class TQtButton final : public TQtControl<TButton, QPushButton> {
 public:
  explicit TQtButton(QPushButton* Button) : TQtControl(Button) {
    Connect(Button, &QPushButton::clicked, [this] { Click(); });
  }
};

// A box whose text lives in Line: the box's own widget for an edit box, the edit part
// of a combo box. Changed is the widget's signal that the text changed.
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
  template <class TSignal>
  TQtTextBox(TWidget* Widget, TQtLineEdit* Line, TSignal Changed)
      : TQtControl<TBase, TWidget>(Widget), FLine(Line) {
    Line->SetHost(this);
    this->Connect(Widget, Changed, [this] {
      if (!FQuiet) this->Change();
    });
  }

  std::string Text() const override {
    return FPending ? FPending->Text : Cp1251FromQString(Line().text());
  }
  // QLineEdit::setText signals a change only when the text differs from its own; over
  // a pending text the box compares with that one.
  void SetText(const std::string& Value) override {
    if (!FPending) {
      Line().setText(QStringFromCp1251(Value));
      return;
    }
    const bool Differs = Value != FPending->Text;
    // The pending text itself keeps its characters outside the code page.
    const QString Units = Differs ? QStringFromCp1251(Value) : PendingWholeText();
    FPending.reset();
    Quietly([&] { Line().setText(Units); });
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
  // One undo() reverts insert(), also over a selection and with an empty Value.
  void ReplaceSelUndoable(const std::string& Value) override {
    CommitPending();
    Line().insert(QStringFromCp1251(Value));
  }
  void ClearUndo() override {
    CommitPending();
    // setText of the same text empties the undo history and signals no change, but it
    // drops the selection and moves the caret to the end: put them back, caret side too.
    const int Caret = Line().cursorPosition();
    const int Start = SelStart();
    const int Count = SelLength();
    Line().setText(Line().text());
    if (Count == 0) {
      Line().setCursorPosition(Caret);
    } else if (Caret == Start) {
      Line().setSelection(Start + Count, -Count);
    } else {
      Line().setSelection(Start, Count);
    }
  }

  TCustomTextBox& Box() override { return *this; }

  void ReplaceText(int Start, int Count, const QString& Units) override {
    CommitPending();
    const QString Before = Line().text();
    std::string Text;
    Text.reserve(static_cast<std::size_t>(Before.size() - Count + Units.size()));
    AppendCp1251(Text, QStringView(Before).first(Start));
    AppendCp1251(Text, Units);
    AppendCp1251(Text, QStringView(Before).sliced(Start + Count));
    FPending = TPendingText{Start, Count, Units, std::move(Text)};
    this->Change();
    CommitPending();
  }

  // As one undoable step, like Qt's own paste; the box has raised its change already.
  void CommitPending() override {
    if (!FPending) return;
    const TPendingText Pending = std::move(*FPending);
    FPending.reset();
    Quietly([&] {
      QLineEdit& Edit = Line();
      StartUndoStepAt(Edit, Pending.Start);
      if (Pending.Count > 0) Edit.setSelection(Pending.Start, Pending.Count);
      Edit.insert(Pending.Units);
      StartUndoStepAt(Edit, Edit.cursorPosition());
    });
  }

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

  TQtLineEdit& Line() const { return Alive(FLine); }
  int Length() const { return static_cast<int>(Line().text().size()); }
  // The whole text as the pending replacement leaves it, in code units.
  QString PendingWholeText() const {
    return Line().text().replace(FPending->Start, FPending->Count, FPending->Units);
  }
  // Writes into the line edit without raising OnChange for it.
  template <class TWrite>
  void Quietly(TWrite Write) {
    const QScopedValueRollback<bool> Quiet(FQuiet, true);
    Write();
  }

  QPointer<TQtLineEdit> FLine;
  std::optional<TPendingText> FPending;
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
  return std::make_unique<TQtTextBox<TEdit, TQtLineEdit>>(Line, Line, &QLineEdit::textChanged);
}

std::unique_ptr<TComboBox> TQtWidgetSet::NewComboBox(TWinControl& Parent,
                                                     const TControlTemplate& Template) {
  auto* Combo = NewPlaced<QComboBox>(Parent, Template);
  auto* Line = new TQtLineEdit(Combo);
  Combo->setLineEdit(Line);
  Line->setReadOnly(Template.ReadOnly);
  // Enter leaves the list alone, as the original combo box does.
  Combo->setInsertPolicy(QComboBox::NoInsert);
  return std::make_unique<TQtTextBox<TComboBox, QComboBox>>(Combo, Line,
                                                            &QComboBox::editTextChanged);
}

std::unique_ptr<TButton> TQtWidgetSet::NewButton(TWinControl& Parent,
                                                 const TControlTemplate& Template) {
  auto* Button = NewPlaced<QPushButton>(Parent, Template);
  Button->setText(QStringFromCp1251(Template.Caption));
  // Enter in an edit box must not click a button.
  Button->setAutoDefault(false);
  Button->setDefault(false);
  return std::make_unique<TQtButton>(Button);
}

void TQtWidgetSet::ShowInformation(const std::string& Text) {
  QMessageBox Box(QMessageBox::Information, QStringLiteral("Информация"),
                  QStringFromCp1251(WithLfBreaks(Text)), QMessageBox::Ok,
                  QApplication::activeWindow());
  Box.setTextFormat(Qt::PlainText);
  Box.exec();
}
