#include "FormTemplates.h"

#include "platform/Utf8.h"

TFormTemplate DialogForm(const char* Name, const char* Utf8Caption, int Left, int Top,
                         int ClientWidth, int ClientHeight) {
  TFormTemplate T;
  T.Name = Name;
  T.Caption = Cp1251FromUtf8(Utf8Caption);
  T.Left = Left;
  T.Top = Top;
  T.ClientWidth = ClientWidth;
  T.ClientHeight = ClientHeight;
  T.FontName = "MS Sans Serif";
  T.FontHeight = 13;
  T.PixelsPerInch = 120;
  T.ShowHint = true;
  return T;
}

TFormTemplate ClosesOnEscape(TFormTemplate T) {
  T.CloseOnEscape = true;
  return T;
}

TFormTemplate Resizable(TFormTemplate T) {
  T.Resizable = true;
  return T;
}

TControlTemplate At(const char* Name, int Left, int Top, int Width, int Height, int TabOrder) {
  TControlTemplate T;
  T.Name = Name;
  T.Left = Left;
  T.Top = Top;
  T.Width = Width;
  T.Height = Height;
  T.TabOrder = TabOrder;
  return T;
}

TControlTemplate Captioned(TControlTemplate T, const char* Utf8Caption) {
  T.Caption = Cp1251FromUtf8(Utf8Caption);
  return T;
}

TControlTemplate Hinted(TControlTemplate T, const char* Utf8Hint) {
  T.Hint = Cp1251FromUtf8(Utf8Hint);
  return T;
}

TControlTemplate HandPoint(TControlTemplate T) {
  T.HandPointCursor = true;
  return T;
}

TControlTemplate Described(TControlTemplate T, const char* Utf8Description) {
  T.Description = Cp1251FromUtf8(Utf8Description);
  return T;
}

TControlTemplate ReadOnly(TControlTemplate T) {
  T.ReadOnly = true;
  return T;
}

TControlTemplate Anchored(TControlTemplate T, TAnchors Anchors) {
  T.Anchors = Anchors;
  return T;
}
