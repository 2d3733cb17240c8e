#include "NumberFields.h"

#include "platform/SysUtils.h"

std::string FixSep(const std::string& S) {
  std::string Result = S;
  const char Sep = DecSep();
  for (size_t I = Result.size(); I-- > 0;) {
    if (Result[I] == '.' || Result[I] == ',') Result[I] = Sep;
  }
  return Result;
}
