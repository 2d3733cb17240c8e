#pragma once
// The calculator's controls on the Win32 API's own controls.
//
// A form window is a top-level window of the class "KvarelonForm" with a dialog frame;
// a group box is a BUTTON with BS_GROUPBOX, a label a STATIC, an edit box an EDIT, a
// combo box a COMBOBOX with an edit part, a drop-down list a COMBOBOX with
// CBS_DROPDOWNLIST, a button a BUTTON, a page control a tab control with a window of the
// class "KvarelonPage" for each page. Every geometry of a template, and the font's height,
// is scaled by the monitor's density over the template's, and the window is brought whole
// onto the monitor's work area (a resizable one is shrunk to it where it is larger). A
// control keeps its designed distance to the sides of its parent that its template anchors
// it to, as the parent is resized, without shrinking below its designed size.
//
// How an edit flows on a text box: a typed character (WM_CHAR, one UTF-16 unit) goes
// as its code page 1251 byte to OnKeyPress before the EDIT sees it; what the handler
// leaves goes on to the EDIT. A paste (Ctrl+V, Shift+Insert, the context menu: all
// arrive as WM_PASTE) is read from the clipboard here and raises OnChange while the
// EDIT still holds the old text: the box reports the text as it will be, and unless the
// handler writes the box's text, the EDIT then takes the pasted text as one undoable
// step. So a handler that cuts a pasted megabyte down to a few characters never has
// the EDIT take the megabyte. Every change raises OnChange once, synchronously.
//
// The message loop (RunMessageLoop, ProcessMessages) moves the focus along the form's
// tab order on Tab and Shift+Tab (into the shown page of a page control after its tabs,
// scrolling the focused control into view), turns the pages of the page control that holds
// the focus, or else of the form's first one, on Ctrl+Tab, Ctrl+PageDown (the next page)
// and Ctrl+Shift+Tab, Ctrl+PageUp (the one before), and gives the focused control Enter,
// Space and Ctrl+A: Enter or Space clicks a button, Ctrl+A selects a text box's whole text.

#include <functional>
#include <memory>
#include <string>

#include "platform/Controls.h"

struct HWND__;
// What the form windows of one widget set share: the end-session handler, the main window.
struct TWin32Session;

class TWin32WidgetSet : public TWidgetSet {
 public:
  TWin32WidgetSet();
  ~TWin32WidgetSet() override;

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
  // A COMBOBOX with CBS_DROPDOWNLIST.
  std::unique_ptr<TDropDownList> NewDropDownList(TWinControl& Parent,
                                                 const TControlTemplate& Template) override;
  // A tab control (WC_TABCONTROL); its pages are windows on it that fill the part below the
  // tabs, shown while their tab is chosen and scrolled where they are smaller than their
  // controls.
  std::unique_ptr<TPageControl> NewPageControl(TWinControl& Parent,
                                               const TControlTemplate& Template) override;
  // Parent must be a page control made by this widget set; any other throws
  // std::invalid_argument.
  std::unique_ptr<TTabSheet> NewTabSheet(TPageControl& Parent,
                                         const TControlTemplate& Template) override;
  // CF_UNICODETEXT with CR LF line breaks, owned by the active window.
  void SetClipboardText(const std::string& Text) override;
  // MessageBoxW over the active window, titled "Информация", with the information icon
  // and one OK button; each of LF, CR, CR LF and LF CR is one line break.
  void ShowInformation(const std::string& Text) override;

  // Handler runs when a form window of this set receives WM_ENDSESSION, which is then
  // answered 0.
  void OnEndSession(std::function<void()> Handler);
  // Closing Form's window ends the message loop, with the exit code 0.
  void SetMainForm(TForm* Form);

 private:
  std::shared_ptr<TWin32Session> FSession;
};

// Runs the message loop until the main form closes; gives its exit code.
int RunMessageLoop();
// Handles every message waiting for this thread, as the loop does, and returns.
void ProcessMessages();

// The window behind a control or form window made by TWin32WidgetSet: the EDIT of an
// edit box, the COMBOBOX of a combo box. nullptr for any other object, and once the
// window is destroyed. Operations on such a control throw std::logic_error;
// destroying it is safe.
HWND__* Win32Handle(const TObject& Control);
