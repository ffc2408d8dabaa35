#include "app/start_up.h"

#include <string>

#include "app/program.h"
#include "data/font_file.h"
#include "data/game_file_names.h"
#include "data/room_file.h"
#include "platform/run_time_error.h"

namespace app {

namespace {

// The backup file is open as file 2; opening it made it when it was missing.
void MakeBackupWhenEmpty(platform::Pc& pc) {
  platform::Files& files = pc.Disk();
  bool empty = files.FileLength(kBackupFileNumber) == 0;
  files.CloseFile(kBackupFileNumber);
  // A backup with content is never touched again, however much the rooms change.
  if (empty) pc.RunShellCommand(std::string("COPY ") + data::kRoomFileName + " " + data::kBackupFileName);
}

}  // namespace

void StartUp(Program& program) {
  platform::Pc& pc = program.pc;
  platform::Files& files = pc.Disk();
  files.OpenForBytes(data::kRoomFileName, data::kRoomFileNumber);
  files.OpenForBytes(data::kBackupFileName, kBackupFileNumber);
  if (files.FileLength(data::kRoomFileNumber) == 0) platform::Raise(platform::ErrorCode::FileNotFound);
  MakeBackupWhenEmpty(pc);
  data::ReadFontFile(files, program.glyphs.Letters());
  program.editor = editor::EditorState{};
  pc.MouseCall(platform::mouse_function::kReset);
  if (pc.Registers().ax == 0) platform::Raise(platform::ErrorCode::NoMouseDriver);
}

}  // namespace app
