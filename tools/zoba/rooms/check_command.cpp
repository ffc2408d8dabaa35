// zoba check: the rooms against the game's rules, for level makers before they ship.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "data/game_file_names.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/rooms/room_rules.h"

namespace zoba {

namespace {

constexpr int kClean = 0;
constexpr int kFindingsCount = 1;

struct CheckOptions {
  std::string directory = ".";
  bool json = false;
  // Changes the exit status only; the findings printed are the same.
  bool strict = false;
};

const char* SeverityName(Severity severity) { return severity == Severity::Error ? "error" : "warning"; }

// The ordered JSON type keeps the keys in the order they are added here. Without findings the
// output is an empty list, so a script can always parse it.
void PrintJson(const std::vector<Finding>& findings) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Finding& finding : findings) {
    nlohmann::ordered_json entry{{"room", finding.room}, {"severity", SeverityName(finding.severity)}};
    // A finding without a column or a row leaves the key out, rather than writing null.
    if (finding.column) entry["column"] = *finding.column;
    if (finding.row) entry["row"] = *finding.row;
    entry["finding"] = finding.text;
    list.push_back(entry);
  }
  std::cout << list.dump(2) << "\n";
}

int Check(const CheckOptions& options) {
  AllRooms rooms = ReadAllRooms(GameFolder(options.directory).Read(data::kRoomFileName), data::kRoomFileName);
  std::vector<Finding> findings;
  for (int room = 1; room <= data::kRoomCount; ++room) {
    // Rooms are numbered from 1 and the array from 0: room 1 is at index 0. Going through the
    // rooms in order also keeps the findings in room order.
    std::vector<Finding> found = CheckRoom(room, rooms[static_cast<std::size_t>(room - 1)]);
    findings.insert(findings.end(), found.begin(), found.end());
  }
  auto errors = std::count_if(findings.begin(), findings.end(),
                              [](const Finding& finding) { return finding.severity == Severity::Error; });
  // Whatever is not an error counts as a warning, as in SeverityName: 5 findings with 2 errors
  // leave 3 warnings.
  auto warnings = static_cast<std::ptrdiff_t>(findings.size()) - errors;
  if (options.json) {
    PrintJson(findings);
  } else {
    for (const Finding& finding : findings)
      std::cout << "room " << finding.room << ": " << SeverityName(finding.severity) << ": " << finding.text
                << "\n";
    // The totals go to the error stream, so standard output holds nothing but findings, one a
    // line. A check that finds nothing prints nothing here.
    if (!findings.empty())
      std::cerr << errors << (errors == 1 ? " error, " : " errors, ") << warnings
                << (warnings == 1 ? " warning\n" : " warnings\n");
  }
  // Two warnings and no error give 0, or 1 with --strict; a single error gives 1 either way.
  return errors > 0 || (options.strict && warnings > 0) ? kFindingsCount : kClean;
}

Run AddCheckOptions(CLI::App& check) {
  // The parser fills these fields after this function has returned, so the options live on the
  // heap and the returned function shares their ownership.
  auto options = std::make_shared<CheckOptions>();
  check.add_flag("--json", options->json, "JSON for scripts");
  check.add_flag("--strict", options->strict, "Warnings count too: exit 1 with any finding");
  AddDirOption(check, options->directory);
  return [options] { return Check(*options); };
}

}  // namespace

Subcommand CheckSubcommand() {
  return {"check",
          "Check the rooms against the game's rules: errors for codes without an image, warnings for a gem "
          "count other than the sidebar's, code 12, a marker over a cell that is not floor; exit 0 without "
          "errors, 1 with them, 2 when the game folder cannot be read",
          AddCheckOptions};
}

}  // namespace zoba
