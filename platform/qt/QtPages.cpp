#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "QtAnchors.h"
#include "QtControl.h"
#include "QtControls.h"
#include "QtText.h"

namespace {
// A tab row that takes the focus on a click, as the tab controls of the other widget sets
// do, and goes to its first and last tab on Home and End besides the arrows.
class TQtTabBar final : public QTabBar {
 public:
  explicit TQtTabBar(QWidget* Parent) : QTabBar(Parent) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    if (Event->modifiers() == Qt::NoModifier && count() > 0) {
      if (Event->key() == Qt::Key_Home) return setCurrentIndex(0);
      if (Event->key() == Qt::Key_End) return setCurrentIndex(count() - 1);
    }
    QTabBar::keyPressEvent(Event);
  }
};

// The page keys: the chords that go to the next page and those that go to the one before.
// Qt names Shift+Tab Backtab; with Ctrl, some keyboards still bring Tab.
const QList<QKeySequence> NextPageKeys = {QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                          QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
const QList<QKeySequence> PreviousPageKeys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                              QKeySequence(Qt::CTRL | Qt::Key_PageUp)};

// A tab widget that tells the user's choice of a page from a page shown by code, added or
// taken away (ChosenByUser, while its page changes). The page keys act from anywhere in its
// window.
class TQtTabWidget final : public QTabWidget {
 public:
  explicit TQtTabWidget(QWidget* Parent) : QTabWidget(Parent) {
    setTabBar(new TQtTabBar(this));
    for (const auto& [Keys, Step] : {std::pair{NextPageKeys, 1}, std::pair{PreviousPageKeys, -1}}) {
      auto* Shortcut = new QShortcut(this);
      Shortcut->setKeys(Keys);
      Shortcut->setContext(Qt::WindowShortcut);
      connect(Shortcut, &QShortcut::activated, this, [this, Step = Step] { StepPage(Step); });
    }
  }

  // Shows page Index, quietly where FromCode; the focus on the page hidden goes to the tab
  // row.
  void ShowPage(int Index, bool FromCode) {
    const QScopedValueRollback<bool> Quiet(FQuiet, FQuiet || FromCode);
    const QWidget* Hidden = currentWidget();
    const QWidget* Focused = QApplication::focusWidget();
    const bool FocusHidden = Hidden && Focused && Hidden->isAncestorOf(Focused);
    setCurrentIndex(Index);
    if (FocusHidden && currentWidget() != Hidden) tabBar()->setFocus();
  }
  void AddPage(QWidget* Page, const QString& Caption) {
    const QScopedValueRollback<bool> Quiet(FQuiet, true);
    addTab(Page, Caption);
  }
  void RemovePage(QWidget* Page) {
    const QScopedValueRollback<bool> Quiet(FQuiet, true);
    removeTab(indexOf(Page));
  }
  // Whether the page shown now was chosen by the user.
  bool ChosenByUser() const { return !FQuiet; }

 private:
  // The next page (Step 1) or the one before (-1), round from the last to the first.
  void StepPage(int Step) {
    if (count() == 0) return;
    ShowPage((currentIndex() + Step + count()) % count(), false);
  }

  bool FQuiet = false;
};

class TQtPageControl final : public TQtControl<TPageControl, TQtTabWidget> {
 public:
  explicit TQtPageControl(TQtTabWidget* Tabs) : TQtControl(Tabs) {
    Connect(Tabs, &QTabWidget::currentChanged, [this] {
      if (Widget().ChosenByUser()) Change();
    });
  }
  int PageCount() const override { return Widget().count(); }
  int ActivePageIndex() const override { return Widget().currentIndex(); }
  void SetActivePageIndex(int Value) override {
    if (Value >= 0 && Value < Widget().count()) Widget().ShowPage(Value, true);
  }
};

// A page: its controls on a plain widget inside a frameless scroll area, which the tab
// widget shows. The controls' widget is the control's own; the scroll area goes with it.
class TQtTabSheet final : public TQtControl<TTabSheet, QWidget> {
 public:
  TQtTabSheet(QWidget* Controls, QScrollArea* Area, TQtTabWidget* Tabs)
      : TQtControl(Controls), FArea(Area), FTabs(Tabs) {}
  ~TQtTabSheet() override {
    if (FTabs && FArea) FTabs->RemovePage(FArea);
    delete FArea.data();
  }

 private:
  QPointer<QScrollArea> FArea;
  QPointer<TQtTabWidget> FTabs;
};
}  // namespace

std::unique_ptr<TPageControl> TQtWidgetSet::NewPageControl(TWinControl& Parent,
                                                           const TControlTemplate& Template) {
  return std::make_unique<TQtPageControl>(NewPlaced<TQtTabWidget>(Parent, Template));
}

std::unique_ptr<TTabSheet> TQtWidgetSet::NewTabSheet(TPageControl& Parent,
                                                     const TControlTemplate& Template) {
  auto* Tabs = dynamic_cast<TQtTabWidget*>(&WidgetOf(Parent));
  if (!Tabs) throw std::invalid_argument("the parent is not a page control of this widget set");
  auto* Area = new QScrollArea;
  Area->setObjectName(QStringFromCp1251(Template.Name));
  Area->setAccessibleName(QStringFromCp1251(Template.Caption));
  Area->setFrameShape(QFrame::NoFrame);
  Area->setFocusPolicy(Qt::NoFocus);
  // The pages come in the tab order after the tab row, in the order they were made; a page
  // hidden gives none of its controls.
  Area->setProperty(TabOrderProperty, Tabs->count());
  auto* Controls = new QWidget;
  Area->setWidget(Controls);
  Area->setWidgetResizable(true);
  // The page's controls keep their anchors to its sides; smaller than them, it scrolls.
  new TQtAnchorKeeper(*Controls, QSize());
  Tabs->AddPage(Area, QStringFromCp1251(Template.Caption));
  return std::make_unique<TQtTabSheet>(Controls, Area, Tabs);
}
