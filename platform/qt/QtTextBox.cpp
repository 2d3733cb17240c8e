#include "QtTextBox.h"

#include "QtControl.h"
#include "QtText.h"

namespace {
// A box whose text lives in Line: the box's own widget for an edit box, the edit part of
// a combo box. The core keeps the protocol (TextBoxCore.h); this is its line edit.
template <class TBase, class TWidget>
class TQtTextBox final : public TQtControl<TCoreTextBox<TBase>, TWidget>, private TNativeLine {
 public:
  TQtTextBox(TWidget* Widget, TQtLineEdit* Line)
      : TQtControl<TCoreTextBox<TBase>, TWidget>(Widget),
        FLine(Line),
        FCore(*this, *this, TUndoKeeper::Core) {
    this->UseCore(FCore);
    Line->SetCore(&FCore);
    this->Connect(Line, &QLineEdit::textChanged, [this] { FCore.NativeChanged(); });
    this->Connect(Line, &QLineEdit::cursorPositionChanged, [this] { FCore.SelectionMoved(); });
    this->Connect(Line, &QLineEdit::selectionChanged, [this] { FCore.SelectionMoved(); });
  }
  ~TQtTextBox() override {
    // The widget dies after this box: nothing it does meanwhile may reach the box.
    if (FLine) FLine->SetCore(nullptr);
  }
  TQtTextBox(const TQtTextBox&) = delete;
  TQtTextBox& operator=(const TQtTextBox&) = delete;

 private:
  QLineEdit& Line() const { return Alive(FLine); }

  std::u16string Units() const override { return Utf16Of(Line().text()); }
  TTextState State() const override {
    const QLineEdit& Edit = Line();
    const int Caret = Edit.cursorPosition();
    if (!Edit.hasSelectedText()) return {Units(), Caret, Caret};
    const int Start = Edit.selectionStart();
    const int Anchor = Caret == Start ? Start + Edit.selectionLength() : Start;
    return {Units(), Anchor, Caret};
  }
  void Select(int Anchor, int Caret) override { Line().setSelection(Anchor, Caret - Anchor); }
  // Also empties QLineEdit's own history, which the box does not use.
  void Write(const std::u16string& Units) override { Line().setText(QStringOf(Units)); }
  void ReplaceSelection(const std::u16string& Units) override { Line().insert(QStringOf(Units)); }

  QPointer<TQtLineEdit> FLine;
  TTextBoxCore FCore;
};
}  // namespace

std::unique_ptr<TEdit> NewQtEdit(TQtLineEdit* Line) {
  return std::make_unique<TQtTextBox<TEdit, TQtLineEdit>>(Line, Line);
}

std::unique_ptr<TComboBox> NewQtComboBox(QComboBox* Combo, TQtLineEdit* Line) {
  return std::make_unique<TQtTextBox<TComboBox, QComboBox>>(Combo, Line);
}
