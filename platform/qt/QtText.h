#pragma once
// Qt's UTF-16 text as the platform's texts: the code page 1251 conversion of
// platform/Cp1251.h, and the UTF-16 strings of the text-box core, for QString.

#include <QChar>
#include <QString>
#include <QStringView>
#include <string>

#include "platform/Cp1251.h"

inline std::string Cp1251FromQString(QStringView Text) {
  return Cp1251Text(std::u16string_view(Text.utf16(), static_cast<std::size_t>(Text.size())));
}
inline char Cp1251FromQChar(QChar Unit) {
  return static_cast<char>(Cp1251FromUtf16(Unit.unicode()));
}
inline QString QStringFromCp1251(const std::string& Text) {
  const std::u16string Units = Utf16Text(Text);
  return QString::fromUtf16(Units.data(), static_cast<qsizetype>(Units.size()));
}
inline QChar QCharFromCp1251(char Byte) {
  return QChar(Utf16FromCp1251(static_cast<unsigned char>(Byte)));
}

inline std::u16string Utf16Of(QStringView Text) {
  return {Text.utf16(), static_cast<std::size_t>(Text.size())};
}
inline QString QStringOf(std::u16string_view Units) {
  return QString::fromUtf16(Units.data(), static_cast<qsizetype>(Units.size()));
}
