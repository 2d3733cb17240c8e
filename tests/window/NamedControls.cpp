#include "NamedControls.h"

#include <stdexcept>

std::unique_ptr<TFormWindow> TNamingWidgetSet::NewFormWindow(const TFormTemplate& Template) {
  std::unique_ptr<TFormWindow> Window = FMaker.NewFormWindow(Template);
  FNamed.push_back({Window.get(), Template.Name, Window.get()});
  return Window;
}

template <class T>
std::unique_ptr<T> TNamingWidgetSet::Noted(std::unique_ptr<T> Control, const TWinControl& Parent,
                                           const TControlTemplate& Template) {
  // The parent is a form window or a control on one, made here before it.
  const TFormWindow* Window = nullptr;
  for (const TNamed& Each : FNamed) {
    if (Each.Control == &Parent) Window = Each.Window;
  }
  if (!Window) throw std::invalid_argument(Template.Name + " is placed on an unknown parent");
  FNamed.push_back({Control.get(), Template.Name, Window});
  return Control;
}

std::unique_ptr<TGroupBox> TNamingWidgetSet::NewGroupBox(TWinControl& Parent,
                                                         const TControlTemplate& Template) {
  return Noted(FMaker.NewGroupBox(Parent, Template), Parent, Template);
}

std::unique_ptr<TLabel> TNamingWidgetSet::NewLabel(TWinControl& Parent,
                                                   const TControlTemplate& Template) {
  return Noted(FMaker.NewLabel(Parent, Template), Parent, Template);
}

std::unique_ptr<TEdit> TNamingWidgetSet::NewEdit(TWinControl& Parent,
                                                 const TControlTemplate& Template) {
  return Noted(FMaker.NewEdit(Parent, Template), Parent, Template);
}

std::unique_ptr<TComboBox> TNamingWidgetSet::NewComboBox(TWinControl& Parent,
                                                         const TControlTemplate& Template) {
  return Noted(FMaker.NewComboBox(Parent, Template), Parent, Template);
}

std::unique_ptr<TButton> TNamingWidgetSet::NewButton(TWinControl& Parent,
                                                     const TControlTemplate& Template) {
  return Noted(FMaker.NewButton(Parent, Template), Parent, Template);
}

std::unique_ptr<TDropDownList> TNamingWidgetSet::NewDropDownList(TWinControl& Parent,
                                                                 const TControlTemplate& Template) {
  return Noted(FMaker.NewDropDownList(Parent, Template), Parent, Template);
}

std::unique_ptr<TPageControl> TNamingWidgetSet::NewPageControl(TWinControl& Parent,
                                                               const TControlTemplate& Template) {
  return Noted(FMaker.NewPageControl(Parent, Template), Parent, Template);
}

std::unique_ptr<TTabSheet> TNamingWidgetSet::NewTabSheet(TPageControl& Parent,
                                                         const TControlTemplate& Template) {
  return Noted(FMaker.NewTabSheet(Parent, Template), Parent, Template);
}

TControl& TNamingWidgetSet::Named(const TFormWindow& Window, const std::string& Name) const {
  for (const TNamed& Each : FNamed) {
    if (Each.Window == &Window && Each.Name == Name && Each.Control != &Window) {
      return *Each.Control;
    }
  }
  throw std::out_of_range("no control named " + Name + " on the window");
}

std::string TNamingWidgetSet::Name(const TControl& Control) const {
  for (const TNamed& Each : FNamed) {
    if (Each.Control == &Control) return Each.Name;
  }
  throw std::out_of_range("a control not made here");
}

std::vector<std::string> TNamingWidgetSet::Names(const TFormWindow& Window) const {
  std::vector<std::string> Found;
  for (const TNamed& Each : FNamed) {
    if (Each.Window == &Window && Each.Control != &Window) Found.push_back(Each.Name);
  }
  return Found;
}
