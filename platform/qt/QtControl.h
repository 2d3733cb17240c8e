#pragma once
// What every control of the Qt widget set shares: the widget it holds, placed on its form
// as the template says, and the signals it connects at the exception border.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <stdexcept>
#include <vector>

#include "platform/Border.h"
#include "platform/Controls.h"

// The name of the widget property that keeps a control's TabOrder.
inline constexpr const char* TabOrderProperty = "TabOrder";

// What a form tells the controls placed on it: how many pixels of the screen a pixel of
// its template is, and whether it shows hints. A form's top-level widget is one.
class TQtFormFacts {
 public:
  TQtFormFacts(double PixelScale, bool WithHints) : Scale(PixelScale), ShowHint(WithHints) {}
  virtual ~TQtFormFacts() = default;

  // Pixels of the template in pixels of the screen.
  int Scaled(int Pixels) const { return qRound(Pixels * Scale); }

  const double Scale;
  const bool ShowHint;
};

template <class T>
T& Alive(const QPointer<T>& Widget) {
  if (!Widget) throw std::logic_error("the control's widget has been deleted");
  return *Widget;
}

class TQtWidgetHolder {
 public:
  virtual ~TQtWidgetHolder() = default;
  virtual QWidget* HeldWidget() const = 0;
};

// A control of kind TBase that wraps a widget of type TWidget. Destroying the control
// deletes the widget, unless Qt has deleted it already.
template <class TBase, class TWidget>
class TQtControl : public TBase, public TQtWidgetHolder {
 public:
  explicit TQtControl(TWidget* Widget) : FWidget(Widget) {}
  ~TQtControl() override {
    // Nothing the widget emits while it dies may reach this half-destroyed control.
    for (const QMetaObject::Connection& Connection : FConnections) QObject::disconnect(Connection);
    delete FWidget.data();
  }

  // The control's own flag, not whether a disabled parent greys it out.
  bool Enabled() const override { return !Widget().testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool Value) override { Widget().setEnabled(Value); }
  QWidget* HeldWidget() const override { return FWidget; }

 protected:
  TWidget& Widget() const { return Alive(FWidget); }

  // Slot runs at the exception border: no exception leaves it.
  template <class TSender, class TSignal, class TSlot>
  void Connect(TSender* Sender, TSignal Signal, TSlot Slot) {
    FConnections.push_back(
        QObject::connect(Sender, Signal, Sender, [Slot] { AtBorder("a signal", Slot); }));
  }

 private:
  QPointer<TWidget> FWidget;
  std::vector<QMetaObject::Connection> FConnections;
};

// Places Widget on its form (its top-level widget, a TQtFormFacts) as Template says and
// shows it.
void Place(QWidget& Widget, const TControlTemplate& Template);

// The widget of a control made by the Qt widget set; throws std::invalid_argument for
// any other.
QWidget& WidgetOf(TWinControl& Parent);

// A new widget of type TWidget placed on Parent as Template says.
template <class TWidget>
TWidget* NewPlaced(TWinControl& Parent, const TControlTemplate& Template) {
  auto* Widget = new TWidget(&WidgetOf(Parent));
  Place(*Widget, Template);
  return Widget;
}
