#pragma once
// A form as the in-memory widget set made it, one row per control, for comparing with the
// designed template. Free of any test framework.

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/MemControls.h"

// One control as the window made it: texts in code page 1251, the parent and a label's
// focus control by name ("window" for the form's client area, "" for none).
struct TControlRow {
  std::string Name;
  std::string Class;
  std::string Parent;
  int Left, Top, Width, Height;
  int TabOrder;  // -1: takes no focus
  std::string Caption{};
  std::string Hint{};
  bool ReadOnly = false;
  bool HandPoint = false;
  std::string FocusControl{};
  bool operator==(const TControlRow&) const = default;
};

// The row on one line; bytes outside ASCII as \xNN.
std::ostream& operator<<(std::ostream& Out, const TControlRow& Row);

// Form templates compare field by field and print on one line, as control rows do.
bool operator==(const TFormTemplate& A, const TFormTemplate& B);
std::ostream& operator<<(std::ostream& Out, const TFormTemplate& T);

// The template an in-memory control was made from; throws std::logic_error for another.
const TControlTemplate& TemplateOf(const TControl* Control);

// Every control Widgets made for Form, in the order it made them.
std::vector<TControlRow> MadeControls(const TMemWidgetSet& Widgets, const TForm& Form);

// Control's template name, "window" for Form's client area, "" for none.
std::string NameOf(const TControl* Control, const TForm& Form);
