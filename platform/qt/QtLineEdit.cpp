#include "QtLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <limits>
#include <optional>

#include "QtText.h"
#include "platform/Border.h"

namespace {
constexpr char16_t FirstPrintable = 32;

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

// Slot runs at the exception border when the user picks Action.
template <class TSlot>
void ConnectAtBorder(QAction* Action, TSlot Slot) {
  QObject::connect(Action, &QAction::triggered, Action, [Slot] { AtBorder("a menu entry", Slot); });
}
}  // namespace

TQtLineEdit::TQtLineEdit(QWidget* Parent) : QLineEdit(Parent) {
  // The box has no length limit of its own.
  setMaxLength(std::numeric_limits<int>::max());
}

bool TQtLineEdit::event(QEvent* Event) {
  // Input acts on the text that the box shows. While a change handler runs an event
  // loop of its own, a replacement may still be pending: it goes into the line edit first.
  if (FCore && IsEditingInput(Event->type())) {
    AtBorder("a pending text", [this] { FCore->CommitPending(); });
  }
  return QLineEdit::event(Event);
}

void TQtLineEdit::keyPressEvent(QKeyEvent* Event) {
  AtBorder("a key press", [this, Event] {
    const QString Units = TypedUnits(*Event);
    if (!Filtered() || Units.isEmpty()) {
      HandleKey(Event);
      return;
    }
    Event->accept();
    if (Type(Units)) HandleKey(Event);
  });
}

void TQtLineEdit::inputMethodEvent(QInputMethodEvent* Event) {
  AtBorder("an input method", [this, Event] {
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
void TQtLineEdit::contextMenuEvent(QContextMenuEvent* Event) {
  AtBorder("the context menu", [this, Event] {
    auto* Menu = new QMenu(this);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool Writable = Editable();
    const bool Selected = hasSelectedText();
    const bool CanPaste = !QGuiApplication::clipboard()->text().isEmpty();
    ConnectAtBorder(AddMenuAction(*Menu, "&Undo", QKeySequence::Undo, Writable && FCore->CanUndo()),
                    [this] { FCore->Undo(); });
    ConnectAtBorder(AddMenuAction(*Menu, "&Redo", QKeySequence::Redo, Writable && FCore->CanRedo()),
                    [this] { FCore->Redo(); });
    Menu->addSeparator();
    ConnectAtBorder(AddMenuAction(*Menu, "Cu&t", QKeySequence::Cut, Writable && Selected),
                    [this] { cut(); });
    ConnectAtBorder(AddMenuAction(*Menu, "&Copy", QKeySequence::Copy, Selected),
                    [this] { copy(); });
    ConnectAtBorder(AddMenuAction(*Menu, "&Paste", QKeySequence::Paste, Writable && CanPaste),
                    [this] { Paste(QClipboard::Clipboard); });
    ConnectAtBorder(AddMenuAction(*Menu, "Delete", QKeySequence::UnknownKey, Writable && Selected),
                    [this] { del(); });
    Menu->addSeparator();
    ConnectAtBorder(AddMenuAction(*Menu, "Select All", QKeySequence::SelectAll,
                                  !text().isEmpty() && selectedText().size() < text().size()),
                    [this] { selectAll(); });
    Menu->popup(Event->globalPos());
  });
}

void TQtLineEdit::mouseReleaseEvent(QMouseEvent* Event) {
  // A middle click pastes the X11 selection at the caret, which the press has put
  // where the mouse is; it takes the road of Ctrl+V instead of QLineEdit::insert.
  if (Editable() && Event->button() == Qt::MiddleButton &&
      QGuiApplication::clipboard()->supportsSelection()) {
    AtBorder("a middle-click paste", [this, Event] {
      Event->accept();
      deselect();
      Paste(QClipboard::Selection);
    });
    return;
  }
  QLineEdit::mouseReleaseEvent(Event);
}

void TQtLineEdit::dropEvent(QDropEvent* Event) {
  AtBorder("a drop", [this, Event] {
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
    FCore->Arrive(cursorPositionAt(Event->position().toPoint()), 0, Utf16Of(Units));
  });
}

// The line edit's own handling of a key, but undo, redo and paste are the box's.
void TQtLineEdit::HandleKey(QKeyEvent* Event) {
  if (FCore && Event->matches(QKeySequence::Undo)) {
    Event->accept();
    if (!isReadOnly()) FCore->Undo();
  } else if (FCore && Event->matches(QKeySequence::Redo)) {
    Event->accept();
    if (!isReadOnly()) FCore->Redo();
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
void TQtLineEdit::Paste(QClipboard::Mode Mode) {
  FCore->CommitPending();
  const QString Units = QGuiApplication::clipboard()->text(Mode);
  if (Units.isEmpty() && !hasSelectedText()) return;
  const int Start = hasSelectedText() ? selectionStart() : cursorPosition();
  FCore->Arrive(Start, selectionLength(), Utf16Of(Units));
}

// Each code unit to OnKeyPress, then what it left inserted: the typed unit itself
// when the key came back unchanged, so characters outside the code page survive.
// True when Units is one control character that OnKeyPress let through: the line
// edit's own handling of the key is then due.
bool TQtLineEdit::Type(const QString& Units) {
  bool ControlLetThrough = false;
  for (const QChar Unit : Units) {
    const std::optional<char16_t> Left = FCore->KeyPressed(Unit.unicode());
    if (Left && *Left >= FirstPrintable) {
      FCore->UserEdit(std::u16string(1, *Left), true);
    } else {
      ControlLetThrough = Left && Units.size() == 1;
    }
  }
  return ControlLetThrough;
}
