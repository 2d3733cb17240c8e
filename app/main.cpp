#include "app/Vexa.h"

// The program takes no command-line arguments: none reach the toolkit either.
int main(int /*argc*/, char** argv) {
  return Vexa(argv[0]);
}
