#pragma once
// Edit boxes and combo boxes on Qt: adapters of the shared text-box core to a QLineEdit.

#include <QComboBox>
#include <memory>

#include "QtLineEdit.h"
#include "platform/Controls.h"

// The box around Line, an edit box's own widget.
std::unique_ptr<TEdit> NewQtEdit(TQtLineEdit* Line);
// The box around Combo, whose edit part is Line.
std::unique_ptr<TComboBox> NewQtComboBox(QComboBox* Combo, TQtLineEdit* Line);
