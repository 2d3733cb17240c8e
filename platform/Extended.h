#pragma once
// Extended: the 80-bit extended numbers every calculation of the program is made in, with
// the x87 format and the x87's rounding on every processor. The build chooses the
// implementation (KVARELON_EXTENDED); both give the same bits for every operation.

#include "platform/ExtendedFormat.h"
#include "platform/ExtendedX87.h"

using Extended = TExtendedX87;
using ExtendedLimits = TExtendedLimits<Extended>;
