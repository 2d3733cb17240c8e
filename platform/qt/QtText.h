#pragma once
// The one place where Qt's UTF-16 text meets the calculator's code page 1251 bytes.
// Each UTF-16 code unit becomes exactly one byte and back, so a cursor position in a
// Qt widget is the same number as a position in the byte string.

#include <QChar>
#include <QString>
#include <QStringView>
#include <string>

#include "platform/Cp1251.h"

// One byte per code unit; a unit with no byte in the code page (a lone surrogate, an
// emoji half, 'ä'...) gives NoCp1251Byte. Linear, a table load per unit.
std::string Cp1251FromQString(QStringView Text);
// The same bytes appended to Bytes, so pieces of a long text convert into one string.
void AppendCp1251(std::string& Bytes, QStringView Text);
inline char Cp1251FromQChar(QChar Unit) {
  return static_cast<char>(Cp1251FromUtf16(Unit.unicode()));
}

// One code unit per byte; the code page's unassigned byte gives U+FFFD.
QString QStringFromCp1251(const std::string& Text);
inline QChar QCharFromCp1251(char Byte) {
  return QChar(Utf16FromCp1251(static_cast<unsigned char>(Byte)));
}
