#include "CommandLine.h"

#include <string_view>

namespace {
bool IsRussianLocale(std::string_view Locale) {
  return Locale.substr(0, 2) == "ru" &&
         (Locale.size() == 2 || Locale[2] == '_' || Locale[2] == '.' || Locale[2] == '@');
}

std::string BaseName(const std::string& Path) {
  const std::string::size_type Slash = Path.find_last_of('/');
  return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// The argument as it may stand inside one line: control characters would break the line.
std::string Quotable(const std::string& Argument) {
  std::string Text = Argument;
  for (char& C : Text) {
    if (static_cast<unsigned char>(C) < 0x20 || C == 0x7f) C = '?';
  }
  return Text;
}

std::string Usage(const std::string& Name, TMessagesLanguage Language) {
  if (Language == TMessagesLanguage::Russian) {
    return "Использование: " + Name +
           " [--help | --version]\n"
           "Кварелон считает релятивистский коэффициент 1/√(1 − v²) субсветовой скорости v,\n"
           "заданной в долях скорости света, а также релятивистскую сумму и разность двух\n"
           "таких скоростей. Кнопка «Полёт…» открывает окно полёта: скорость по\n"
           "коэффициенту; время полёта с постоянной скоростью и с ускорением и торможением\n"
           "(с разворотом посередине или с полётом по инерции на предельной скорости),\n"
           "1 − v у самой скорости света, топливо, обратный путь с годами и возрастом\n"
           "экипажа, дальность за время на борту, ускорение, нужное, чтобы успеть к сроку;\n"
           "расстояния в световых годах, парсеках, а. е. или километрах, время в годах или\n"
           "сутках; «Копировать» кладёт всё окно в буфер обмена текстом.\n"
           "\n"
           "  -h, --help     показать эту справку и выйти\n"
           "  -V, --version  показать название и версию программы и выйти\n"
           "\n"
           "Без параметров открывает окно калькулятора.\n";
  }
  return "Usage: " + Name +
         " [--help | --version]\n"
         "Kvarelon (Кварелон) computes the relativistic factor 1/√(1 − v²) of a speed v\n"
         "below the speed of light, given as a fraction of it, and the relativistic sum\n"
         "and difference of two such speeds. Its flight button opens a flight planner: the\n"
         "speed of a factor; the times of a flight at a steady speed, and of one that\n"
         "accelerates and brakes (turning at the midpoint, or coasting at a speed cap),\n"
         "with 1 - v near the speed of light, its fuel, and the way back in years and\n"
         "ages; how far a ship gets in a time aboard; the acceleration that meets a\n"
         "deadline.\n"
         "Distances in light years, parsecs, astronomical units or kilometres, times in\n"
         "years or days; a copy button puts the whole window on the clipboard as text.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -V, --version  show the program's name and version and exit\n"
         "\n"
         "Without options it opens the calculator's window.\n";
}

std::string Refusal(const std::string& Name, const std::string& Argument,
                    TMessagesLanguage Language) {
  const bool IsOption = Argument.size() > 1 && Argument[0] == '-';
  const std::string Shown = Quotable(Argument);
  if (Language == TMessagesLanguage::Russian) {
    return Name + (IsOption ? ": неизвестный параметр «" : ": лишний аргумент «") + Shown +
           "»; см. «" + Name + " --help».\n";
  }
  return Name + (IsOption ? ": unknown option '" : ": unexpected argument '") + Shown + "'; see '" +
         Name + " --help'.\n";
}
}  // namespace

TMessagesLanguage MessagesLanguage(const char* LcAll, const char* LcMessages, const char* Lang) {
  for (const char* Value : {LcAll, LcMessages, Lang}) {
    if (Value && *Value) {
      return IsRussianLocale(Value) ? TMessagesLanguage::Russian : TMessagesLanguage::English;
    }
  }
  return TMessagesLanguage::English;
}

TCommandLineAnswer AnswerCommandLine(const std::vector<std::string>& Args,
                                     const std::string& ProgramPath, const std::string& Version,
                                     TMessagesLanguage Language) {
  TCommandLineAnswer Answer;
  if (Args.empty()) {
    Answer.Start = true;
    return Answer;
  }
  const std::string Name = BaseName(ProgramPath);
  const std::string& First = Args.front();
  if (First == "--help" || First == "-h") {
    Answer.Out = Usage(Name, Language);
  } else if (First == "--version" || First == "-V") {
    Answer.Out =
        (Language == TMessagesLanguage::Russian ? "Кварелон " : "Kvarelon ") + Version + "\n";
  } else {
    Answer.Err = Refusal(Name, First, Language);
    Answer.ExitCode = 2;
  }
  return Answer;
}
