#pragma once
// The calculator's controls on the page's own elements.
//
// A form window is a window drawn on the page (a title bar over a client area), a group
// box a fieldset with its legend, a label a label, an edit box an input, a combo box an
// input with a list, a button a button, a drop-down list a select, a page control the
// tab pattern of assistive technology (a tab list of buttons over tab panels). Geometry is
// the template's times 96 over the template's density: CSS pixels are 96 to the inch. The
// page fits the windows to its width by itself; a resizable window fits its height too,
// and its pages scroll.
//
// How an edit flows on a text box: the box is an adapter of the shared text-box core
// (platform/TextBoxCore.h) on the input element. The page's script (js/input.js) cancels
// every input event the core must judge or that would reach the browser's own undo, and
// hands it here:
// - a typed character (beforeinput insertText, each code unit in turn) goes through the
//   core's key press, and what the handler left is inserted by the core as one typed edit;
//   a control key (Backspace, Enter, Ctrl+letter) goes to OnKeyPress on keydown, and code 0
//   stops the browser from acting on it;
// - a paste or a drop arrives in one piece: pending while OnChange runs, so a handler that
//   cuts a pasted megabyte to a few characters never has the page show the megabyte;
// - undo and redo (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, the browser's menu) walk the core's history;
// - what the browser edits by itself (deleting, cutting, an input method's composition) is
//   reported once it has happened, as a change of the element's text.
// The browser raises no input event for a value set from script, so the element hands the
// core's own writes to the core itself.

#include <memory>
#include <string>

#include "platform/Controls.h"

class TWebWidgetSet final : public TWidgetSet {
 public:
  std::unique_ptr<TFormWindow> NewFormWindow(const TFormTemplate& Template) override;
  // Controls need a Parent made by this widget set; any other throws std::invalid_argument.
  std::unique_ptr<TGroupBox> NewGroupBox(TWinControl& Parent,
                                         const TControlTemplate& Template) override;
  std::unique_ptr<TLabel> NewLabel(TWinControl& Parent, const TControlTemplate& Template) override;
  std::unique_ptr<TEdit> NewEdit(TWinControl& Parent, const TControlTemplate& Template) override;
  std::unique_ptr<TComboBox> NewComboBox(TWinControl& Parent,
                                         const TControlTemplate& Template) override;
  std::unique_ptr<TButton> NewButton(TWinControl& Parent,
                                     const TControlTemplate& Template) override;
  std::unique_ptr<TDropDownList> NewDropDownList(TWinControl& Parent,
                                                 const TControlTemplate& Template) override;
  std::unique_ptr<TPageControl> NewPageControl(TWinControl& Parent,
                                               const TControlTemplate& Template) override;
  std::unique_ptr<TTabSheet> NewTabSheet(TPageControl& Parent,
                                         const TControlTemplate& Template) override;
  // A modal dialog titled "Информация" with one OK button, over the whole page; each of
  // LF, CR, CR LF and LF CR is one line break. Returns while the dialog is open.
  void ShowInformation(const std::string& Text) override;
  // Through the browser's asynchronous clipboard, else its copy command; the page must
  // have had the user's gesture, as a click on a button is.
  void SetClipboardText(const std::string& Text) override;
};

// Whether the user's undo would revert anything in Box, a text box made by TWebWidgetSet:
// the page keeps no undo history of its own, the text-box core keeps it.
bool WebCanUndo(const TCustomTextBox& Box);

// The number of the page element behind a control or form window made by TWebWidgetSet;
// 0 for any other object.
int WebElement(const TObject& Control);
