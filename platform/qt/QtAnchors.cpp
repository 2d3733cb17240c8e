#include "QtAnchors.h"

#include <QEvent>

namespace {
// A control's start and length along one side of a parent that has Grown since it was
// designed: anchored Near and Far, it stretches from its designed start and length;
// Far alone, it moves; else it stays. One that does not stretch keeps the Current length
// it has taken since (a label sizes itself by its text).
std::pair<int, int> Anchored(int Start, int Length, int Current, int Grown, bool Near, bool Far) {
  if (Far && Near) return {Start, Length + Grown};
  if (Far) return {Start + Grown, Current};
  return {Start, Current};
}
}  // namespace

TQtAnchorKeeper::TQtAnchorKeeper(QWidget& Parent, QSize Designed)
    : QObject(&Parent), FParent(Parent), FDesigned(Designed) {
  Parent.installEventFilter(this);
}

TQtAnchorKeeper* TQtAnchorKeeper::Of(const QWidget& Parent) {
  return Parent.findChild<TQtAnchorKeeper*>(QString(), Qt::FindDirectChildrenOnly);
}

void TQtAnchorKeeper::Placed(QWidget& Control, const TAnchors& Anchors) {
  const QRect Designed = Control.geometry();
  FExtent = FExtent.isNull() ? Designed : FExtent.united(Designed);
  if (!FDesigned.isValid()) FParent.setMinimumSize(DesignedSize());
  if (Anchors.Right || Anchors.Bottom) FKept.push_back({&Control, Designed, Anchors});
  Arrange();
}

QSize TQtAnchorKeeper::DesignedSize() const {
  if (FDesigned.isValid()) return FDesigned;
  return {FExtent.right() + 1 + FExtent.left(), FExtent.bottom() + 1 + FExtent.top()};
}

bool TQtAnchorKeeper::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &FParent && Event->type() == QEvent::Resize) Arrange();
  return false;
}

void TQtAnchorKeeper::Arrange() {
  const QSize Grown = FParent.size() - DesignedSize();
  for (const TKept& Each : FKept) {
    if (!Each.Control) continue;
    const QSize Current = Each.Control->size();
    const auto [Left, Width] =
        Anchored(Each.Designed.left(), Each.Designed.width(), Current.width(), Grown.width(),
                 Each.Anchors.Left, Each.Anchors.Right);
    const auto [Top, Height] =
        Anchored(Each.Designed.top(), Each.Designed.height(), Current.height(), Grown.height(),
                 Each.Anchors.Top, Each.Anchors.Bottom);
    Each.Control->setGeometry(Left, Top, Width, Height);
  }
}
