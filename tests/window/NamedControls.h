#pragma once
// Controls found by the name their template gives them, on whichever widget set made them.

#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"

// Makes every form window and control with another widget set and notes the name and the
// form window of each, so that tests name a control as the template does. What it makes
// is the other set's own, unchanged.
class TNamingWidgetSet final : public TWidgetSet {
 public:
  explicit TNamingWidgetSet(TWidgetSet& Maker) : FMaker(Maker) {}

  std::unique_ptr<TFormWindow> NewFormWindow(const TFormTemplate& Template) override;
  std::unique_ptr<TGroupBox> NewGroupBox(TWinControl& Parent,
                                         const TControlTemplate& Template) override;
  std::unique_ptr<TLabel> NewLabel(TWinControl& Parent, const TControlTemplate& Template) override;
  std::unique_ptr<TEdit> NewEdit(TWinControl& Parent, const TControlTemplate& Template) override;
  std::unique_ptr<TComboBox> NewComboBox(TWinControl& Parent,
                                         const TControlTemplate& Template) override;
  std::unique_ptr<TButton> NewButton(TWinControl& Parent,
                                     const TControlTemplate& Template) override;
  std::unique_ptr<TDropDownList> NewDropDownList(TWinControl& Parent,
                                                 const TControlTemplate& Template) override;
  std::unique_ptr<TPageControl> NewPageControl(TWinControl& Parent,
                                               const TControlTemplate& Template) override;
  std::unique_ptr<TTabSheet> NewTabSheet(TPageControl& Parent,
                                         const TControlTemplate& Template) override;
  void ShowInformation(const std::string& Text) override { FMaker.ShowInformation(Text); }
  void SetClipboardText(const std::string& Text) override { FMaker.SetClipboardText(Text); }

  // The control named Name on Window, made since this set was; throws std::out_of_range
  // for none.
  TControl& Named(const TFormWindow& Window, const std::string& Name) const;
  // The name of Control, made since this set was; throws std::out_of_range for another.
  std::string Name(const TControl& Control) const;
  // The names of the controls on Window, in the order they were made.
  std::vector<std::string> Names(const TFormWindow& Window) const;

 private:
  struct TNamed {
    TControl* Control;
    std::string Name;
    const TFormWindow* Window;
  };
  // Notes Control, made on Parent from Template, and hands it on.
  template <class T>
  std::unique_ptr<T> Noted(std::unique_ptr<T> Control, const TWinControl& Parent,
                           const TControlTemplate& Template);

  TWidgetSet& FMaker;
  std::vector<TNamed> FNamed;
};
