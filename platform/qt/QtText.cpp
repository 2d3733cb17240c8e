#include "QtText.h"

#include "platform/Cp1251.h"

std::string Cp1251FromQString(const QString& Text) {
  std::string Bytes(static_cast<std::size_t>(Text.size()), '\0');
  const QChar* Units = Text.constData();
  for (std::size_t I = 0; I < Bytes.size(); ++I) Bytes[I] = Cp1251FromQChar(Units[I]);
  return Bytes;
}

char Cp1251FromQChar(QChar Unit) {
  return static_cast<char>(Cp1251FromUtf16(Unit.unicode()));
}

QString QStringFromCp1251(const std::string& Text) {
  QString Units(static_cast<qsizetype>(Text.size()), Qt::Uninitialized);
  QChar* Out = Units.data();
  for (char Byte : Text) *Out++ = QCharFromCp1251(Byte);
  return Units;
}

QChar QCharFromCp1251(char Byte) {
  return QChar(Utf16FromCp1251(static_cast<unsigned char>(Byte)));
}
