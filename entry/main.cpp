#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "entry/Vexa.h"

// The toolkit sees no command line: --help and --version are answered before it starts.
int main(int argc, char** argv) {
  const TCommandLineAnswer Answer = AnswerCommandLine(
      {argv + 1, argv + argc}, argv[0], KVARELON_VERSION,
      MessagesLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
  if (Answer.Start) return Vexa(argv[0]);
  std::fputs(Answer.Out.c_str(), stdout);
  std::fputs(Answer.Err.c_str(), stderr);
  return Answer.ExitCode;
}
