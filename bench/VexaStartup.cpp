// The calculator's own program entry, with one addition: the first painted frame of its
// window is reported (see FirstFrame.h), and that ends the run. The start-up benchmark
// times it against BareStartup.

#include <QCoreApplication>

#include "FirstFrame.h"
#include "entry/Vexa.h"

namespace {
bool Describe = false;

// The program entry hands the toolkit no arguments, so the probe is installed the
// moment the application object is made.
void InstallProbe() {
  ReportFirstFrame(Describe);
}
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char** argv) {
  Describe = DescribeAsked(argc, argv);
  return Vexa(argv[0]);
}
