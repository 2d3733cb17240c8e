#pragma once
// The one place where Qt's UTF-16 text meets the calculator's code page 1251 bytes.
// Each UTF-16 code unit becomes exactly one byte and back, so a cursor position in a
// Qt widget is the same number as a position in the byte string.

#include <QChar>
#include <QString>
#include <string>

// One byte per code unit; a unit with no byte in the code page (a lone surrogate, an
// emoji half, 'ä'...) gives NoCp1251Byte.
std::string Cp1251FromQString(const QString& Text);
char Cp1251FromQChar(QChar Unit);

// One code unit per byte; the code page's unassigned byte gives U+FFFD.
QString QStringFromCp1251(const std::string& Text);
QChar QCharFromCp1251(char Byte);
