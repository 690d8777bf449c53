#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

class QWidget;

namespace kobrix {

class Screen;

// What the keyboard does on every screen beyond Qt's own: Enter in a field
// presses the button of its group (ControlRow::group); the arrow keys move a
// horizontal scroll bar as its arrows on the screen do (Right and Up
// increase); Ctrl+Shift+C copies every result. It puts in the fields'
// texts as the table gives them, unheard by assistive technology (QuietText).
void addKeyboardHandling(Screen& screen);

// Every result the screen shows, a line each: its result labels and the
// fields a press wrote as "CAPTION: value", in reading order, then the lines
// of its lists as they are.
QStringList resultLines(const Screen& screen);
// The same, of the screen that holds `widget`, onto the clipboard, one a
// line; a screen reader hears how many.
void copyAllResults(const QWidget* widget);

}  // namespace kobrix
