#pragma once
// The calculator's controls on Qt 6 Widgets.
//
// A form window is a top-level QWidget with a dialog frame; an edit box is a QLineEdit,
// a combo box an editable QComboBox with the same line edit inside, a drop-down list a
// QComboBox that is not editable, a page control a QTabWidget whose pages scroll. A
// read-only edit box has the window's colour behind its text. Every geometry of a template
// is scaled by the screen's logical density over the template's; a control anchored to its
// parent's right or bottom side keeps its distance to it as the parent is resized.
//
// How an edit flows on a text box: a key event's characters go one by one, as code
// page 1251 bytes, to OnKeyPress before the line edit sees them; what the handler
// leaves is inserted as one undoable step. Text that arrives in one piece (a paste by
// Ctrl+V, Shift+Insert or the context menu, a drop from another program, an input
// method's commit of several characters) raises OnChange while the line edit still holds
// the old text: the box reports the text as it will be, and unless the handler writes
// the box's text, the line edit then takes it as one undoable step. So a handler that
// cuts a pasted megabyte down to a few characters never has Qt lay out the megabyte.
// Every change raises OnChange once, synchronously; any other (typing, undo, a drag
// within the box, SetText) comes from the line edit's one change signal.

#include <QScreen>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/Controls.h"

class TQtWidgetSet : public TWidgetSet {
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
  // A QComboBox that cannot be edited.
  std::unique_ptr<TDropDownList> NewDropDownList(TWinControl& Parent,
                                                 const TControlTemplate& Template) override;
  // A QTabWidget; the page keys are shortcuts of its window, so a window holds one.
  std::unique_ptr<TPageControl> NewPageControl(TWinControl& Parent,
                                               const TControlTemplate& Template) override;
  // A frameless QScrollArea holding the page's controls, added to the QTabWidget of Parent.
  std::unique_ptr<TTabSheet> NewTabSheet(TPageControl& Parent,
                                         const TControlTemplate& Template) override;
  void SetClipboardText(const std::string& Text) override;
  // A modal message box over the active window, titled "Информация", with the
  // information icon and one OK button. Text is shown as plain text; each of LF, CR,
  // CR LF and LF CR is one line break.
  void ShowInformation(const std::string& Text) override;
};

// What a template's pixels are multiplied by on Screen: the screen's logical density over
// the template's. 1 where either is unknown: no screen, a density of 0 or less.
double TemplateScale(const QScreen* Screen, int PixelsPerInch);

// The widget behind a control or form window made by TQtWidgetSet: the QLineEdit of an
// edit box, the QComboBox of a combo box. nullptr for any other object, and once Qt has
// deleted the widget. Operations on such a control throw std::logic_error; destroying
// it is safe.
QWidget* QtWidget(const TObject& Control);

// The widget on Form's window whose template Name is Name, or nullptr.
template <class T = QWidget>
T* QtChild(const TForm& Form, const std::string& Name) {
  QWidget* Window = QtWidget(Form.Window());
  return Window ? Window->findChild<T*>(QString::fromStdString(Name)) : nullptr;
}
