#include "QtText.h"

#include <algorithm>

std::string Cp1251FromQString(QStringView Text) {
  std::string Bytes;
  AppendCp1251(Bytes, Text);
  return Bytes;
}

void AppendCp1251(std::string& Bytes, QStringView Text) {
  const std::size_t Old = Bytes.size();
  Bytes.resize(Old + static_cast<std::size_t>(Text.size()));
  std::transform(Text.begin(), Text.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(Old),
                 Cp1251FromQChar);
}

QString QStringFromCp1251(const std::string& Text) {
  QString Units(static_cast<qsizetype>(Text.size()), Qt::Uninitialized);
  std::transform(Text.begin(), Text.end(), Units.begin(), QCharFromCp1251);
  return Units;
}
