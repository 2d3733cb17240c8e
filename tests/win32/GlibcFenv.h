#pragma once
// glibc's feenableexcept and fedisableexcept, which mingw-w64 lacks, for the core's tests
// built for Windows: they unmask (or mask) the given floating-point exceptions in both the
// x87 control word and the SSE control register, as glibc does on x86-64.

#include <cfenv>

inline int SetExceptionMasks(int Excepts, bool Unmask) {
  unsigned short Control;
  unsigned Sse;
  __asm__ volatile("fnstcw %0" : "=m"(Control));
  __asm__ volatile("stmxcsr %0" : "=m"(Sse));
  const int WereUnmasked = ~Control & FE_ALL_EXCEPT;
  // The mask bits of the x87 control word are the flags' own bits; SSE's sit 7 higher.
  const unsigned Bits = static_cast<unsigned>(Excepts & FE_ALL_EXCEPT);
  if (Unmask) {
    Control = static_cast<unsigned short>(Control & ~Bits);
    Sse &= ~(Bits << 7);
  } else {
    Control = static_cast<unsigned short>(Control | Bits);
    Sse |= Bits << 7;
  }
  __asm__ volatile("fldcw %0" : : "m"(Control));
  __asm__ volatile("ldmxcsr %0" : : "m"(Sse));
  return WereUnmasked;
}

inline int feenableexcept(int Excepts) {
  return SetExceptionMasks(Excepts, true);
}

inline int fedisableexcept(int Excepts) {
  return SetExceptionMasks(Excepts, false);
}
