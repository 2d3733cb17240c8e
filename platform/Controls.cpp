#include "Controls.h"

void TButton::Click() {
  if (Enabled() && OnClick) OnClick(this);
}

void TCustomTextBox::Change() {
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

void TForm::Close() {
  FWindow->Close();
}
