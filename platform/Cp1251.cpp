#include "Cp1251.h"

namespace {
// Bytes 0x80 to 0xBF. Bytes below hold ASCII, bytes above А to я in alphabet order.
constexpr std::array<char16_t, 0x40> Specials = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\uFFFD', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457'};

constexpr char16_t CapitalA = u'\u0410';

constexpr char16_t UnitOf(unsigned Byte) {
  if (Byte < 0x80) return static_cast<char16_t>(Byte);
  if (Byte < 0xC0) return Specials[Byte - 0x80];
  return static_cast<char16_t>(CapitalA + (Byte - 0xC0));
}
}  // namespace

// The header's extern declarations give these their one definition here.
constexpr std::array<char16_t, 0x100> Cp1251Units = [] {
  std::array<char16_t, 0x100> Table{};
  for (unsigned Byte = 0; Byte < Table.size(); ++Byte) Table[Byte] = UnitOf(Byte);
  return Table;
}();

constexpr std::array<unsigned char, 0x10000> Cp1251ByteMarks = [] {
  std::array<unsigned char, 0x10000> Table{};
  for (unsigned Byte = 0; Byte < Cp1251Units.size(); ++Byte) {
    // U+FFFD stands for the unassigned byte only on the way back.
    if (Byte != NoCp1251Byte)
      Table[Cp1251Units[Byte]] = static_cast<unsigned char>(Byte ^ NoCp1251Byte);
  }
  return Table;
}();
