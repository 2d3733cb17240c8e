#include "QtText.h"

std::string Cp1251FromQString(QStringView Text) {
  std::string Bytes(static_cast<std::size_t>(Text.size()), '\0');
  const QChar* Units = Text.data();
  for (std::size_t I = 0; I < Bytes.size(); ++I) Bytes[I] = Cp1251FromQChar(Units[I]);
  return Bytes;
}

QString QStringFromCp1251(const std::string& Text) {
  QString Units(static_cast<qsizetype>(Text.size()), Qt::Uninitialized);
  QChar* Out = Units.data();
  for (char Byte : Text) *Out++ = QCharFromCp1251(Byte);
  return Units;
}
