/*
 * Rewrites what CLI11's formatter prints after an option's name and renames one heading, leaving
 * the rest of the layout to the library.
 */
#include "app/plain_help.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>

namespace app {

namespace {

class PlainHelpFormatter final : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    // A flag has no type to name, and a positional argument is its own name.
    if (option->get_type_name().empty() || option->get_positional()) return "";
    // Returned as given, so the text must bring its own leading blank.
    if (!option->get_option_text().empty()) return option->get_option_text();
    return " " + ArgumentName(*option) + (option->get_expected_max() > 1 ? " ..." : "");
  }

 private:
  static std::string ArgumentName(const CLI::Option& option) {
    const std::vector<std::string>& longNames = option.get_lnames();
    // The first long name wins over a short one: --dry-run gives DRY_RUN, a lone -o gives O.
    std::string name = longNames.empty() ? option.get_single_name() : longNames.front();
    std::transform(name.begin(), name.end(), name.begin(), [](char ch) {
      return ch == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    });
    return name;
  }
};

}  // namespace

std::shared_ptr<CLI::Formatter> PlainHelp() {
  auto formatter = std::make_shared<PlainHelpFormatter>();
  formatter->label("Positionals", "Arguments");
  return formatter;
}

}  // namespace app
