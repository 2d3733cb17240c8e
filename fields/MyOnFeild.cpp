#include "MyOnFeild.h"

#include <utility>

namespace {

// The control as an edit box when its class name is exactly TEdit, else none. The
// name decides, so a derived class under a name of its own is another kind.
TEdit* AsEdit(TObject* Control) {
  return Control->ClassName() == "TEdit" ? dynamic_cast<TEdit*>(Control) : nullptr;
}

TComboBox* AsCombo(TObject* Control) {
  return Control->ClassName() == "TComboBox" ? dynamic_cast<TComboBox*>(Control) : nullptr;
}

// The control as an edit box or a combo box, else none.
TCustomTextBox* AsFeild(TObject* Control) {
  if (TEdit* Edit = AsEdit(Control)) return Edit;
  return AsCombo(Control);
}

// Takes an edit box's change handler away for the guard's lifetime. The handler comes
// back even when a control operation throws, so a failed write cannot leave the
// field deaf to every later change.
class TChangeHandlerOff {
 public:
  explicit TChangeHandlerOff(TCustomTextBox& Box) : FBox(Box), FSaved(std::move(Box.OnChange)) {
    FBox.OnChange = nullptr;
  }
  ~TChangeHandlerOff() { FBox.OnChange = std::move(FSaved); }
  TChangeHandlerOff(const TChangeHandlerOff&) = delete;
  TChangeHandlerOff& operator=(const TChangeHandlerOff&) = delete;

 private:
  TCustomTextBox& FBox;
  TNotifyEvent FSaved;
};

void ReadBox(const TCustomTextBox& Box, TFeildRec& Rec) {
  Rec.Text = Box.Text();
  Rec.SelText = Box.SelText();
  Rec.SelStart = Box.SelStart();
  Rec.SelLength = Box.SelLength();
}

void SelectBox(TCustomTextBox& Box, const TFeildRec& Rec) {
  Box.SetSelStart(Rec.SelStart);
  Box.SetSelLength(Rec.SelLength);
}

void WriteBox(TCustomTextBox& Box, const TFeildRec& Rec, bool CanUndo) {
  if (CanUndo) {
    Box.SelectAll();
    Box.ReplaceSelUndoable(Rec.Text);
  } else {
    Box.SetText(Rec.Text);
  }
  SelectBox(Box, Rec);
}

}  // namespace

void ClearFeildRec(TFeildRec& Rec, bool ClearControls) {
  Rec.Text.clear();
  Rec.SelText.clear();
  Rec.SelStart = 0;
  Rec.SelLength = 0;
  if (ClearControls) {
    Rec.Edit = nullptr;
    Rec.Combo = nullptr;
  }
}

bool ReadFeild(TObject* Control, TFeildRec& Rec) {
  if (Control == nullptr) return false;
  Rec.Edit = AsEdit(Control);
  Rec.Combo = Rec.Edit ? nullptr : AsCombo(Control);
  if (Rec.Edit) {
    ReadBox(*Rec.Edit, Rec);
  } else if (Rec.Combo) {
    ReadBox(*Rec.Combo, Rec);
  } else {
    return false;
  }
  return true;
}

void WriteFeild(const TFeildRec& Rec, bool CanUndo) {
  if (Rec.Edit) {
    TChangeHandlerOff Off(*Rec.Edit);
    WriteBox(*Rec.Edit, Rec, CanUndo);
  } else if (Rec.Combo) {
    WriteBox(*Rec.Combo, Rec, CanUndo);
  }
}

void SelectFeild(TFeildRec& Rec) {
  if (Rec.SelStart > 0 && static_cast<size_t>(Rec.SelStart) > Rec.Text.size()) {
    Rec.SelStart = static_cast<int32_t>(Rec.Text.size());
  } else if (Rec.SelStart < 0) {
    Rec.SelStart = 0;
  }
  if (Rec.Edit) {
    TChangeHandlerOff Off(*Rec.Edit);
    SelectBox(*Rec.Edit, Rec);
  } else if (Rec.Combo) {
    SelectBox(*Rec.Combo, Rec);
  }
}

void ClearFeildUndo(TObject* Control) {
  if (Control == nullptr) return;
  if (TCustomTextBox* Box = AsFeild(Control)) Box->ClearUndo();
}

char CharAt(const std::string& S, int32_t Pos) {
  if (Pos < 1 || static_cast<size_t>(Pos) > S.size()) return '\0';
  return S[static_cast<size_t>(Pos) - 1];
}
