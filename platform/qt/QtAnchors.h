#pragma once
// Controls that keep their distance to the sides of a parent that is resized: a form the
// user resizes, a page that grows with its page control.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

#include "platform/Controls.h"

// Keeps the anchored controls on one parent widget where their anchors say: on each resize
// of the parent, a control anchored right moves with the right side (anchored left too, it
// stretches), by the difference between the parent's size and its designed one; likewise
// bottom. A parent designed with no size takes its controls' extent, with the margin they
// keep on the left and top repeated right and bottom, as its designed size and its
// minimum size: smaller, it is cut (a page's scroll area then scrolls it), never squeezed.
class TQtAnchorKeeper final : public QObject {
 public:
  // A keeper for Parent, owned by it; Designed is its designed size, in screen pixels, or
  // an empty size for the extent of its controls.
  TQtAnchorKeeper(QWidget& Parent, QSize Designed);

  // Notes Control, just placed on the parent at its designed geometry, with its Anchors.
  void Placed(QWidget& Control, const TAnchors& Anchors);

  // The keeper of Parent; nullptr where it has none.
  static TQtAnchorKeeper* Of(const QWidget& Parent);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  struct TKept {
    QPointer<QWidget> Control;
    QRect Designed;
    TAnchors Anchors;
  };
  QSize DesignedSize() const;
  void Arrange();

  QWidget& FParent;
  const QSize FDesigned;
  QRect FExtent;  // of every control placed, for a parent designed with no size
  std::vector<TKept> FKept;
};
