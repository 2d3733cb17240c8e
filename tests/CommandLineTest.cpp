#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using enum TMessagesLanguage;

struct TLanguageCase {
  const char* LcAll;
  const char* LcMessages;
  const char* Lang;
  TMessagesLanguage Language;
};

std::string Shown(const char* Value) {
  if (!Value) return "unset";
  // Appended piece by piece: mingw-w64's GCC 12 warns falsely about "..." + std::string.
  std::string Quoted(1, '"');
  Quoted.append(Value).push_back('"');
  return Quoted;
}

TEST(MessagesLanguage, FirstSetVariableDecides) {
  const TLanguageCase Cases[] = {
      // one variable
      {nullptr, nullptr, "ru_RU.UTF-8", Russian},
      {nullptr, nullptr, "ru", Russian},
      {nullptr, nullptr, "ru_UA.KOI8-U", Russian},
      {nullptr, nullptr, "ru.UTF-8", Russian},
      {nullptr, nullptr, "ru@petr1708", Russian},
      {nullptr, "ru_RU.UTF-8", nullptr, Russian},
      {"ru_RU.UTF-8", nullptr, nullptr, Russian},
      {nullptr, nullptr, "en_US.UTF-8", English},
      {nullptr, nullptr, "C", English},
      {nullptr, nullptr, "POSIX", English},
      {nullptr, nullptr, "C.UTF-8", English},
      {nullptr, nullptr, nullptr, English},
      // not a Russian locale, though it starts with "ru"
      {nullptr, nullptr, "rue_UA", English},
      {nullptr, nullptr, "r", English},
      // the order: LC_ALL, LC_MESSAGES, LANG
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", English},
      {"en_US.UTF-8", nullptr, "ru_RU.UTF-8", English},
      {nullptr, "C", "ru_RU.UTF-8", English},
      {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Russian},
      {nullptr, "ru_RU.UTF-8", "C", Russian},
      // an empty variable counts as unset
      {"", "", "ru_RU.UTF-8", Russian},
      {"", "ru_RU.UTF-8", "C", Russian},
      {"", "", "", English},
  };
  for (const TLanguageCase& Case : Cases) {
    EXPECT_EQ(MessagesLanguage(Case.LcAll, Case.LcMessages, Case.Lang), Case.Language)
        << "LC_ALL " << Shown(Case.LcAll) << ", LC_MESSAGES " << Shown(Case.LcMessages) << ", LANG "
        << Shown(Case.Lang);
  }
}

struct TAnswerCase {
  std::vector<std::string> Args;
  TMessagesLanguage Language;
  bool Start;
  std::string OutBegins;  // Out must begin with it, and be empty when it is
  std::string Err;
  int ExitCode;
};

std::string Joined(const std::vector<std::string>& Args) {
  std::string Text = "[";
  for (const std::string& Arg : Args) Text += " \"" + Arg + "\"";
  return Text + " ]";
}

TEST(AnswerCommandLine, AnswersEachArgument) {
  const TAnswerCase Cases[] = {
      // no arguments: the window
      {{}, English, true, "", "", 0},
      {{}, Russian, true, "", "", 0},
      // help and version, long and short
      {{"--help"}, English, false, "Usage: kvarelon [--help | --version]\n", "", 0},
      {{"-h"}, English, false, "Usage: kvarelon [--help | --version]\n", "", 0},
      {{"--help"}, Russian, false, "Использование: kvarelon [--help | --version]\n", "", 0},
      {{"--version"}, English, false, "Kvarelon 1.2.3\n", "", 0},
      {{"-V"}, English, false, "Kvarelon 1.2.3\n", "", 0},
      {{"--version"}, Russian, false, "Кварелон 1.2.3\n", "", 0},
      // the first argument decides
      {{"--help", "--bogus"}, English, false, "Usage: kvarelon", "", 0},
      {{"--version", "--help"}, English, false, "Kvarelon 1.2.3\n", "", 0},
      {{"--bogus", "--help"},
       English,
       false,
       "",
       "kvarelon: unknown option '--bogus'; see 'kvarelon --help'.\n",
       2},
      // anything else is refused in one line
      {{"--helpme"},
       English,
       false,
       "",
       "kvarelon: unknown option '--helpme'; see 'kvarelon --help'.\n",
       2},
      {{"-v"}, English, false, "", "kvarelon: unknown option '-v'; see 'kvarelon --help'.\n", 2},
      {{"--"}, English, false, "", "kvarelon: unknown option '--'; see 'kvarelon --help'.\n", 2},
      {{"-platform"},
       English,
       false,
       "",
       "kvarelon: unknown option '-platform'; see 'kvarelon --help'.\n",
       2},
      {{"0.9"},
       English,
       false,
       "",
       "kvarelon: unexpected argument '0.9'; see 'kvarelon --help'.\n",
       2},
      {{"-"}, English, false, "", "kvarelon: unexpected argument '-'; see 'kvarelon --help'.\n", 2},
      {{""}, English, false, "", "kvarelon: unexpected argument ''; see 'kvarelon --help'.\n", 2},
      {{"--bogus"},
       Russian,
       false,
       "",
       "kvarelon: неизвестный параметр «--bogus»; см. «kvarelon --help».\n",
       2},
      {{"файл"},
       Russian,
       false,
       "",
       "kvarelon: лишний аргумент «файл»; см. «kvarelon --help».\n",
       2},
      // control characters would break the line
      {{"a\nb\tc\x7f"},
       English,
       false,
       "",
       "kvarelon: unexpected argument 'a?b?c?'; see 'kvarelon --help'.\n",
       2},
  };
  for (const TAnswerCase& Case : Cases) {
    const TCommandLineAnswer Answer =
        AnswerCommandLine(Case.Args, "/usr/bin/kvarelon", "1.2.3", Case.Language);
    const std::string Where =
        Joined(Case.Args) + (Case.Language == Russian ? " in Russian" : " in English");
    EXPECT_EQ(Answer.Start, Case.Start) << Where;
    EXPECT_EQ(Answer.Out.substr(0, Case.OutBegins.size()), Case.OutBegins) << Where;
    EXPECT_EQ(Answer.Out.empty(), Case.OutBegins.empty()) << Where;
    EXPECT_EQ(Answer.Err, Case.Err) << Where;
    EXPECT_EQ(Answer.ExitCode, Case.ExitCode) << Where;
  }
}

TEST(AnswerCommandLine, NamesTheProgramAsItWasCalled) {
  const struct {
    std::string ProgramPath;
    std::string Err;
  } Cases[] = {
      {"kvarelon", "kvarelon: unknown option '-x'; see 'kvarelon --help'.\n"},
      {"build/Vexa", "Vexa: unknown option '-x'; see 'Vexa --help'.\n"},
      {"/usr/bin/kvarelon", "kvarelon: unknown option '-x'; see 'kvarelon --help'.\n"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(AnswerCommandLine({"-x"}, Case.ProgramPath, "1.0.0", English).Err, Case.Err)
        << Case.ProgramPath;
  }
}

// Every line of the usage, in both languages, fits a terminal of 80 columns.
TEST(AnswerCommandLine, UsageFitsEightyColumns) {
  for (const TMessagesLanguage Language : {English, Russian}) {
    const std::string Out = AnswerCommandLine({"--help"}, "kvarelon", "1.0.0", Language).Out;
    std::string::size_type Start = 0;
    while (Start < Out.size()) {
      const std::string::size_type End = Out.find('\n', Start);
      const std::string Line = Out.substr(Start, End - Start);
      std::size_t Columns = 0;
      for (const char C : Line) Columns += (static_cast<unsigned char>(C) & 0xC0) != 0x80;
      EXPECT_LE(Columns, 80u) << Line;
      Start = End == std::string::npos ? Out.size() : End + 1;
    }
  }
}

}  // namespace
