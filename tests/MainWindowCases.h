#pragma once
// The main window's table of cases, one for every widget set: each window test drives the
// fields by its own set's means and holds them to these rows. Texts are UTF-8.

#include <string>
#include <vector>

// Keys typed into the empty upper speed field that each give 0,9 and its factor without a
// beep: every separator key of the Latin and the Russian layout, shifted or not, and a
// shifted digit key.
inline const std::vector<std::string> NinetyPercentKeys = {"0,9", "0.9", "0/9", "0?9", "0<9", "0>9",
                                                           "0б9", "0ю9", "0Б9", "0Ю9", "0,("};
inline const std::string NinetyPercent = "0,9";
inline const std::string NinetyPercentFactor = "2,29415733870562";

// Keys the filter refuses, each with a beep and nothing inserted.
inline const std::string RefusedKeys = "a-Ж ";

// Two speeds typed into the lower fields, added or subtracted with the button: the result
// and its factor in the upper fields, and the beeps the button sounds.
struct TSumRow {
  const char* Name;
  std::string Speed1;
  std::string Speed2;
  bool Plus;
  std::string Result;
  std::string Factor;
  long Beeps;
};
inline const std::vector<TSumRow> SumRows = {
    {"0,5 + 0,5", "0,5", "0,5", true, "0,8", "1,66666666666667", 0},
    {"0,5 - 0,5", "0,5", "0,5", false, "0", "-", 0},
    {"0,9 + 0,9", "0,9", "0,9", true, "0,994475138121547", "9,52631578947372", 0},
    {"0,9999999 + 0,9999999", "0,9999999", "0,9999999", true, "0,999999999999995",
     "9999984,84118307", 0},
    {"0,3 - 0,5 loses its sign", "0,3", "0,5", false, "0,235294117647059", "1,02888680553696", 1},
    {"0,00001 + 0,00001 loses its exponent", "0,00001", "0,00001", true, "1,99999999985", "-", 1},
};
