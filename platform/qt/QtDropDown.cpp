#include <QComboBox>
#include <QScopedValueRollback>

#include "QtControl.h"
#include "QtControls.h"
#include "QtText.h"

namespace {
// A drop-down list on a QComboBox that cannot be edited. Only the user's choice raises
// OnChange: the box's index signal is ignored while the items or the index are set from
// code.
class TQtDropDownList final : public TQtControl<TDropDownList, QComboBox> {
 public:
  explicit TQtDropDownList(QComboBox* Box) : TQtControl(Box) {
    Connect(Box, &QComboBox::currentIndexChanged, [this] {
      if (!FQuiet) Change();
    });
  }
  void SetItems(const std::vector<std::string>& Items) override {
    const QScopedValueRollback<bool> Quiet(FQuiet, true);
    Widget().clear();
    for (const std::string& Item : Items) Widget().addItem(QStringFromCp1251(Item));
    Widget().setCurrentIndex(-1);
  }
  std::vector<std::string> Items() const override {
    std::vector<std::string> Items;
    for (int I = 0; I < Widget().count(); ++I) {
      Items.push_back(Cp1251FromQString(Widget().itemText(I)));
    }
    return Items;
  }
  int ItemIndex() const override { return Widget().currentIndex(); }
  void SetItemIndex(int Value) override {
    const QScopedValueRollback<bool> Quiet(FQuiet, true);
    Widget().setCurrentIndex(Value >= 0 && Value < Widget().count() ? Value : -1);
  }

 private:
  bool FQuiet = false;
};
}  // namespace

std::unique_ptr<TDropDownList> TQtWidgetSet::NewDropDownList(TWinControl& Parent,
                                                             const TControlTemplate& Template) {
  auto* Box = NewPlaced<QComboBox>(Parent, Template);
  Box->setEditable(false);
  return std::make_unique<TQtDropDownList>(Box);
}
