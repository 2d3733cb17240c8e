#pragma once
// Edit boxes and combo boxes on Win32: adapters of the shared text-box core to the EDIT.

#include <memory>

#include "platform/Controls.h"

// An EDIT placed on Parent as Template says.
std::unique_ptr<TEdit> NewWin32Edit(TWinControl& Parent, const TControlTemplate& Template);
// A COMBOBOX with an edit part placed on Parent as Template says.
std::unique_ptr<TComboBox> NewWin32ComboBox(TWinControl& Parent, const TControlTemplate& Template);
