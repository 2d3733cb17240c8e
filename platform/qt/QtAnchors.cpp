#include "QtAnchors.h"

#include <QEvent>

namespace {
// The place of a side that keeps its distance to the parent's far side: moved by Grown.
// Near and Far anchored both, the control stretches; Far alone, it moves; else it stays.
std::pair<int, int> Anchored(int Start, int Length, int Grown, bool Near, bool Far) {
  if (!Far) return {Start, Length};
  if (Near) return {Start, Length + Grown};
  return {Start + Grown, Length};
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
    const auto [Left, Width] = Anchored(Each.Designed.left(), Each.Designed.width(), Grown.width(),
                                        Each.Anchors.Left, Each.Anchors.Right);
    const auto [Top, Height] = Anchored(Each.Designed.top(), Each.Designed.height(), Grown.height(),
                                        Each.Anchors.Top, Each.Anchors.Bottom);
    Each.Control->setGeometry(Left, Top, Width, Height);
  }
}
