#pragma once
// The command line of the installed program: --help and --version answer on standard
// output without opening the window; any other argument is refused. No toolkit here, so
// the answers need no display.

#include <string>
#include <vector>

// The language of the program's messages on the terminal.
enum class TMessagesLanguage { English, Russian };

// What the program does with its command line: start the window (Start), or print Out on
// standard output and Err on standard error and end with ExitCode.
struct TCommandLineAnswer {
  bool Start = false;
  std::string Out;
  std::string Err;
  int ExitCode = 0;
};

// The messages' language from the locale variables as gettext reads them: the first set
// and non-empty of LcAll, LcMessages and Lang decides; a "ru" locale ("ru", "ru_RU.UTF-8",
// "ru@…") gives Russian, any other value, or none, English. Null means unset.
TMessagesLanguage MessagesLanguage(const char* LcAll, const char* LcMessages, const char* Lang);

// The answer to Args (the program's arguments, without its name). No arguments: Start.
// The first argument decides: --help or -h prints the usage, --version or -V the name and
// version, both with exit code 0; anything else gives one line on Err naming it and
// pointing to --help, with exit code 2. ProgramPath (argv[0]) names the program in texts
// by its last path component; Version is the version printed. Texts are UTF-8.
TCommandLineAnswer AnswerCommandLine(const std::vector<std::string>& Args,
                                     const std::string& ProgramPath, const std::string& Version,
                                     TMessagesLanguage Language);
