#pragma once
// The kinds of engine the planner offers for a rocket's exhaust speed: an ideal limit, two
// published interstellar designs and a chemical engine for contrast, each with the figure its
// publication gives and that publication named in one sentence for the hint.

#include <array>

#include "platform/Extended.h"

struct TEngineKind {
  const char* Name;       // Russian, UTF-8
  Extended ExhaustSpeed;  // in fractions of c, rounded once from the published figure
  const char* Source;     // one Russian sentence, UTF-8: the figure and where it is published
};

// From the fastest exhaust to the slowest.
extern const std::array<TEngineKind, 4> EngineKinds;
