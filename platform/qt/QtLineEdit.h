#pragma once
// The line edit of edit boxes and combo boxes. Typed characters, and each character of an
// input method's commit, pass the box's OnKeyPress before they reach the text. Text that
// arrives in one piece (a paste by key, by the context menu or by a middle click, a drop
// from outside) goes to the box's core instead, which raises its change before the line
// edit lays the text out: the change handler may cut megabytes down to a few characters.
// Undo and redo are the core's.

#include <QClipboard>
#include <QLineEdit>

#include "platform/TextBoxCore.h"

class TQtLineEdit final : public QLineEdit {
 public:
  explicit TQtLineEdit(QWidget* Parent);

  // The core of the box this line edit serves, or none once the box is gone.
  void SetCore(TTextBoxCore* Core) { FCore = Core; }

 protected:
  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void inputMethodEvent(QInputMethodEvent* Event) override;
  void contextMenuEvent(QContextMenuEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

 private:
  bool Editable() const { return FCore && !isReadOnly(); }
  bool Filtered() const { return Editable() && FCore->Filters(); }
  void HandleKey(QKeyEvent* Event);
  void Paste(QClipboard::Mode Mode);
  bool Type(const QString& Units);

  TTextBoxCore* FCore = nullptr;
};
