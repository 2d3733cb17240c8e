#include "Win32Control.h"
#include "Win32Controls.h"
#include "Win32Text.h"

namespace {
// A drop-down list on a COMBOBOX with CBS_DROPDOWNLIST. The list tells of the user's choice
// alone (CBN_SELCHANGE), a choice made from code raises nothing; but it tells of an arrow
// key that leaves the choice as it was too, so the choice is compared with the last one.
class TWin32DropDownList final : public TWin32Control<TDropDownList> {
 public:
  using TWin32Control::TWin32Control;

  void SetItems(const std::vector<std::string>& Items) override {
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const std::string& Item : Items) {
      const std::wstring Text = WideFromCp1251(Item);
      SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text.c_str()));
    }
    FChosen = ItemIndex();
  }
  std::vector<std::string> Items() const override {
    std::vector<std::string> Items;
    const LRESULT Count = SendMessageW(Handle(), CB_GETCOUNT, 0, 0);
    for (LRESULT I = 0; I < Count; ++I) {
      std::wstring Text(static_cast<std::size_t>(SendMessageW(Handle(), CB_GETLBTEXTLEN, I, 0)),
                        L'\0');
      SendMessageW(Handle(), CB_GETLBTEXT, I, reinterpret_cast<LPARAM>(Text.data()));
      Items.push_back(Cp1251FromWide(Text));
    }
    return Items;
  }
  int ItemIndex() const override {
    return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
  }
  void SetItemIndex(int Value) override {
    const LRESULT Count = SendMessageW(Handle(), CB_GETCOUNT, 0, 0);
    SendMessageW(Handle(), CB_SETCURSEL, Value >= 0 && Value < Count ? Value : -1, 0);
    FChosen = ItemIndex();
  }
  void Notified(UINT Code) override {
    if (Code != CBN_SELCHANGE || ItemIndex() == FChosen) return;
    FChosen = ItemIndex();
    Change();
  }

 private:
  int FChosen = -1;  // the item chosen when the list last told of it
};
}  // namespace

std::unique_ptr<TDropDownList> TWin32WidgetSet::NewDropDownList(TWinControl& Parent,
                                                                const TControlTemplate& Template) {
  const int ListHeight = ComboListLines * Template.Height;
  HWND List = NewChild(Parent, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                       Template, ListHeight);
  return std::make_unique<TWin32DropDownList>(List, Template, true, ListHeight);
}
