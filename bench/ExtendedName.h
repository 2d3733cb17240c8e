#pragma once
// The implementation of Extended this build computes on, as KVARELON_EXTENDED names it, for
// the rows that depend on it.

#include "platform/Extended.h"

inline constexpr const char* ExtendedImplementation =
    KVARELON_EXTENDED_PORTABLE ? "portable" : "x87";
