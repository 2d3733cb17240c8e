#include "Controls.h"

void TButton::Click() {
  if (Enabled() && OnClick) OnClick(this);
}

void TCustomTextBox::Change() {
  if (OnChange) OnChange(this);
}

void TDropDownList::Change() {
  if (OnChange) OnChange(this);
}

void TPageControl::Change() {
  if (OnChange) OnChange(this);
}

TForm::TForm(TWidgetSet& WidgetSet, const TFormTemplate& Template)
    : FWidgetSet(WidgetSet), FWindow(WidgetSet.NewFormWindow(Template)) {}

TForm::~TForm() {
  // Children are made after their parents, so the reverse order frees every child
  // while its parent still stands.
  while (!FControls.empty()) FControls.pop_back();
}

void TForm::Show() {
  FWindow->Show();
}

void TForm::ShowBeside(const TForm& Anchor) {
  FWindow->ShowBeside(Anchor.Window());
}

void TForm::Close() {
  FWindow->Close();
}

std::string WithLfBreaks(const std::string& Text) {
  std::string Result;
  Result.reserve(Text.size());
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const char Ch = Text[I];
    if (Ch != '\n' && Ch != '\r') {
      Result += Ch;
      continue;
    }
    Result += '\n';
    const char Next = I + 1 < Text.size() ? Text[I + 1] : '\0';
    if ((Next == '\n' || Next == '\r') && Next != Ch) ++I;
  }
  return Result;
}
