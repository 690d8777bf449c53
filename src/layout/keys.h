#pragma once

#include <QKeySequence>
#include <QString>

class QWidget;

namespace kobrix {

class Screen;

// What the keyboard does on every screen beyond Qt's own: Enter in a field
// presses the button of its group (ControlRow::group); the arrow keys move a
// horizontal scroll bar as its arrows on the screen do (Right and Up
// increase); Ctrl+Shift+C copies every result. The fields get their texts
// now, or later from fillFields.
enum class FieldTexts { Now, Later };
void addKeyboardHandling(Screen& screen, FieldTexts texts);

// Puts in the fields' texts as the table gives them. A shell showing a new
// screen does it once the focus is on the screen: a screen reader that hears
// a field's text and caret before its focus takes the field as focused
// already, and then says nothing of the focus.
void fillFields(Screen& screen);

QKeySequence copyAllResultsKey();
// Every result of the screen that shows a value, a line each, "CAPTION: value",
// in reading order.
QString resultsText(const Screen& screen);
// The same, of the screen that holds `widget`, onto the clipboard.
void copyAllResults(const QWidget* widget);

}  // namespace kobrix
