/*
 * Builds the text of a bash completion function by walking the CLI11 command tree. BashCompletion
 * gathers each command's options into two word lists, writes a shell case for each subcommand and
 * a "*" case for the top level, then the cases for options with known values, and last the choice
 * between file names and words. The shell function follows the same order: it finds the
 * subcommand, looks at the word before the cursor, and only then uses the lists.
 */
#include "tools/zoba/command_line/completion_script.h"

#include <sstream>

#include "data/room_tables.h"
#include "tools/zoba/command_line/mode_option.h"

namespace zoba {

namespace {

struct OptionWords {
  std::string all;
  // Those that take a value, so that the word after them is that value.
  std::string valued;
};

void Append(std::string& words, const std::string& word) {
  if (!words.empty()) words += ' ';
  words += word;
}

// CLI11 gives the names without their dashes, so they are put back here. An option that can stand
// without a value, such as a flag, goes into all but not into valued, since the word after it is
// not its value.
OptionWords OptionsOf(const CLI::App& command) {
  OptionWords words;
  for (const CLI::Option* option :
       command.get_options([](const CLI::Option* o) { return o->nonpositional(); })) {
    std::vector<std::string> names;
    for (const std::string& name : option->get_snames()) names.push_back("-" + name);
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    for (const std::string& name : names) {
      Append(words.all, name);
      if (option->get_expected_min() > 0) Append(words.valued, name);
    }
  }
  return words;
}

// The values of the options whose value is not a file, as compgen takes them.
struct OptionValues {
  const char* option;
  std::string compgen;
};

std::string RoomNumbers() {
  std::string numbers;
  for (int room = 1; room <= data::kRoomCount; ++room) Append(numbers, std::to_string(room));
  return numbers;
}

std::string ModeColours() {
  std::string colours;
  for (int mode : kModeColours) Append(colours, std::to_string(mode));
  return colours;
}

std::vector<OptionValues> ValuesOfOptions() {
  return {{"--dir", "-d"},
          {"--room", "-W \"" + RoomNumbers() + "\""},
          {"--mode", "-W \"" + ModeColours() + "\""}};
}

// Each case returns from the shell function, so these options never reach the file name completion
// further down. The cases go by the option's name alone and hold for every subcommand.
void WriteValueCases(std::ostream& out) {
  out << "  case $prev in\n";
  for (const OptionValues& values : ValuesOfOptions()) {
    out << "    " << values.option << ") COMPREPLY=($(compgen " << values.compgen
        << " -- \"$cur\")); return ;;\n";
  }
  out << "  esac\n";
}

void WriteCase(std::ostream& out, const std::string& label, const OptionWords& words) {
  out << "    " << label << ") words=\"" << words.all << "\" valued=\"" << words.valued << "\" ;;\n";
}

}  // namespace

std::string BashCompletion(const CLI::App& command) {
  const std::string& name = command.get_name();
  std::ostringstream out;
  out << "# bash completion for " << name << ", made from its command line by \"" << name
      << " completion\".\n"
      << "_" << name << "() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} subcommand= word words "
         "valued\n"
      << "  for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n"
      << "    case $word in -*) ;; *) subcommand=$word; break ;; esac\n"
      << "  done\n"
      << "  case $subcommand in\n";
  OptionWords top = OptionsOf(command);
  // With a filter CLI11 goes through the subcommands that are defined; without one it would give
  // those found while parsing.
  for (const CLI::App* subcommand : command.get_subcommands([](const CLI::App*) { return true; })) {
    Append(top.all, subcommand->get_name());
    WriteCase(out, subcommand->get_name(), OptionsOf(*subcommand));
  }
  // Must come last: the shell takes the first pattern that fits, and "*" fits everything. By now
  // top.all also holds the names of the subcommands.
  WriteCase(out, "*", top);
  out << "  esac\n";
  WriteValueCases(out);
  // The blanks on both sides make only whole words match: " --dir --room " holds " --dir " but not
  // " --di ".
  out << "  if [[ \" $valued \" == *\" $prev \"* || ( -n $subcommand && $cur != -* ) ]]; then\n"
      << "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
      << "  else\n"
      << "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
      << "  fi\n"
      << "}\n"
      << "complete -o filenames -F _" << name << " " << name << "\n";
  return out.str();
}

}  // namespace zoba
