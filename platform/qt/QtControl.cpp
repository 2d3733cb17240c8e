#include "QtControl.h"

#include "QtAnchors.h"
#include "QtText.h"

namespace {

const TQtFormFacts& FormOf(const QWidget& Widget) {
  return dynamic_cast<const TQtFormFacts&>(*Widget.window());
}

}  // namespace

// What every control takes from its template row.
void Place(QWidget& Widget, const TControlTemplate& Template) {
  const TQtFormFacts& Form = FormOf(Widget);
  Widget.setObjectName(QStringFromCp1251(Template.Name));
  Widget.setGeometry(Form.Scaled(Template.Left), Form.Scaled(Template.Top),
                     Form.Scaled(Template.Width), Form.Scaled(Template.Height));
  if (Form.ShowHint) Widget.setToolTip(QStringFromCp1251(Template.Hint));
  // Assistive technology names the control by its caption (an edit box by its label's,
  // see TQtLabel) and describes it by its hint, whether tooltips show or not.
  if (!Template.Caption.empty()) Widget.setAccessibleName(QStringFromCp1251(Template.Caption));
  Widget.setAccessibleDescription(
      QStringFromCp1251(Template.Hint.empty() ? Template.Description : Template.Hint));
  if (Template.HandPointCursor) Widget.setCursor(Qt::PointingHandCursor);
  if (Template.TabOrder < 0) Widget.setFocusPolicy(Qt::NoFocus);
  Widget.setProperty(TabOrderProperty, Template.TabOrder);
  if (TQtAnchorKeeper* Keeper = TQtAnchorKeeper::Of(*Widget.parentWidget())) {
    Keeper->Placed(Widget, Template.Anchors);
  }
  Widget.show();
}

QWidget& WidgetOf(TWinControl& Parent) {
  const auto* Holder = dynamic_cast<const TQtWidgetHolder*>(&Parent);
  QWidget* Widget = Holder ? Holder->HeldWidget() : nullptr;
  if (!Widget) throw std::invalid_argument("the parent control has no Qt widget");
  return *Widget;
}
