// A game folder whose files are named in another case: the program finds them, and the
// only name it adds is the backup's, in capitals, when no backup is there in any case.
#include <gtest/gtest.h>

#include <cctype>

#include "tests/proof/game_files.h"
#include "tests/proof/session_texts.h"
#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {
namespace {

std::string Lower(std::string name) {
  // The cast matters because std::tolower is undefined for a negative char.
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

// "ZOBA.ROO" as "Zoba.Roo".
std::string Capitalised(std::string name) {
  name = Lower(name);
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Testing i == 0 first keeps name[i - 1] from reading before the start of the string.
    if (i == 0 || name[i - 1] == '.')
      name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return name;
}

struct Spelling {
  const char* what;
  // Turns a name in capitals into the spelling that this case's folder uses.
  std::string (*spell)(std::string);
  bool withBackup;
};

// Paints, saves, shows the help through its pages and quits.
std::string PaintSaveHelpQuit() {
  std::string script = ToEditor('1') + PaintCell(3, 1) + "key s\nwait 5\nkey space\nwait 5\nkey h\nwait 5\n";
  for (int page = 0; page < 6; ++page) script += "key space\nwait 3\n";
  return script + "wait 5\nkey q\nwait 5\n";
}

TEST(FileNames, AGameFolderInAnotherCaseWorksAndGetsNoNewNames) {
  for (const Spelling& spelling :
       {Spelling{"lower case", Lower, false}, Spelling{"capitalised", Capitalised, true}}) {
    SCOPED_TRACE(spelling.what);
    testing_support::TempDirectory folder;
    // Written file by file, since WriteGame would keep the names in capitals.
    for (const GameFile& file : DemoGame()) folder.Write(spelling.spell(file.name), file.bytes);
    const Bytes& rooms = DemoFile("ZOBA.ROO");
    if (spelling.withBackup) folder.Write(spelling.spell("ZOBAROO.BAK"), rooms);
    std::vector<std::string> namesBefore = NamesIn(folder);

    testing_support::PlayResult result = testing_support::Play(folder.Path(), PaintSaveHelpQuit());
    EXPECT_EQ(result.exitStatus, 0) << result.console;
    const Bytes& help = DemoFile("ZUZAREVE.TXT");
    // Stops before the first carriage return, so the search does not depend on how the console
    // ends its lines.
    std::string firstHelpLine(help.begin(), std::find(help.begin(), help.end(), '\r'));
    EXPECT_NE(result.console.find(firstHelpLine), std::string::npos) << "the help text is shown";

    std::vector<std::string> namesAfter = namesBefore;
    if (!spelling.withBackup) namesAfter.push_back("ZOBAROO.BAK");
    // NamesIn returns sorted names, so the appended one must be moved into place: capitals sort
    // before small letters, which puts it ahead of the lower-case names.
    std::sort(namesAfter.begin(), namesAfter.end());
    EXPECT_EQ(NamesIn(folder), namesAfter);
    data::RoomGrid painted = CellsOf(rooms, 1);
    painted.At(3, 1) = 1;
    // Reading under the folder's own spelling shows that the save went into the existing file.
    // Only the cell at column 3, row 1 may differ from the demo's rooms.
    EXPECT_EQ(ReadBytes(folder, spelling.spell("ZOBA.ROO")), WithRoom(rooms, 1, painted));
    std::string backup = spelling.withBackup ? spelling.spell("ZOBAROO.BAK") : "ZOBAROO.BAK";
    // The backup must hold the rooms from before the save, whether the run made it or it was there
    // already.
    EXPECT_EQ(ReadBytes(folder, backup), rooms);
  }
}

}  // namespace
}  // namespace proof_testing
