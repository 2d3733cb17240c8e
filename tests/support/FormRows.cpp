#include "FormRows.h"

#include <cstdio>
#include <stdexcept>
#include <tuple>

namespace {
std::string Escaped(const std::string& Text) {
  std::string Result = "\"";
  for (const char Ch : Text) {
    if (static_cast<unsigned char>(Ch) < 0x80) {
      Result += Ch;
      continue;
    }
    char Hex[5];
    std::snprintf(Hex, sizeof Hex, "\\x%02X", static_cast<unsigned char>(Ch));
    Result += Hex;
  }
  return Result + "\"";
}
}  // namespace

std::ostream& operator<<(std::ostream& Out, const TControlRow& R) {
  return Out << R.Name << " " << R.Class << " on " << R.Parent << " at " << R.Left << "," << R.Top
             << " " << R.Width << "x" << R.Height << " tab " << R.TabOrder << " caption "
             << Escaped(R.Caption) << " hint " << Escaped(R.Hint)
             << (R.ReadOnly ? " read-only" : "") << (R.HandPoint ? " hand-point" : "")
             << " focus control '" << R.FocusControl << "'";
}

bool operator==(const TFormTemplate& A, const TFormTemplate& B) {
  const auto Fields = [](const TFormTemplate& T) {
    return std::tie(T.Name, T.Caption, T.Left, T.Top, T.ClientWidth, T.ClientHeight, T.FontName,
                    T.FontHeight, T.PixelsPerInch, T.ShowHint, T.Resizable);
  };
  return Fields(A) == Fields(B);
}

std::ostream& operator<<(std::ostream& Out, const TFormTemplate& T) {
  return Out << T.Name << " " << Escaped(T.Caption) << " at " << T.Left << "," << T.Top
             << " client " << T.ClientWidth << "x" << T.ClientHeight << " font " << T.FontName
             << " " << T.FontHeight << " at " << T.PixelsPerInch << " dpi"
             << (T.ShowHint ? " hints" : " no hints") << (T.Resizable ? " resizable" : "");
}

const TControlTemplate& TemplateOf(const TControl* Control) {
  if (const auto* Edit = dynamic_cast<const TMemEdit*>(Control)) return Edit->Template;
  if (const auto* Combo = dynamic_cast<const TMemComboBox*>(Control)) return Combo->Template;
  if (const auto* Label = dynamic_cast<const TMemLabel*>(Control)) return Label->Template;
  if (const auto* Button = dynamic_cast<const TMemButton*>(Control)) return Button->Template;
  if (const auto* Group = dynamic_cast<const TMemGroupBox*>(Control)) return Group->Template;
  if (const auto* List = dynamic_cast<const TMemDropDownList*>(Control)) return List->Template;
  if (const auto* Pages = dynamic_cast<const TMemPageControl*>(Control)) return Pages->Template;
  if (const auto* Sheet = dynamic_cast<const TMemTabSheet*>(Control)) return Sheet->Template;
  throw std::logic_error("not a control of the in-memory widget set");
}

std::string NameOf(const TControl* Control, const TForm& Form) {
  if (Control == nullptr) return "";
  if (Control == &Form.Window()) return "window";
  return TemplateOf(Control).Name;
}

std::vector<TControlRow> MadeControls(const TMemWidgetSet& Widgets, const TForm& Form) {
  std::vector<TControlRow> Made;
  for (const auto& [Control, Parent] : Widgets.Placements) {
    const TControlTemplate& T = TemplateOf(Control);
    const auto* Label = dynamic_cast<const TMemLabel*>(Control);
    Made.push_back({T.Name, Control->ClassName(), NameOf(Parent, Form), T.Left, T.Top, T.Width,
                    T.Height, T.TabOrder, T.Caption, T.Hint, T.ReadOnly, T.HandPointCursor,
                    Label ? NameOf(Label->FocusControl, Form) : ""});
  }
  return Made;
}
