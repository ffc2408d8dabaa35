/*
 * Readies files, glyphs, editor state and mouse before Run recovers painting or shows the title; a
 * step that raises keeps the later ones from running.
 */
#include "app/start_up.h"

#include <string>

#include "app/program.h"
#include "data/font_file.h"
#include "data/game_file_names.h"
#include "data/room_backup.h"
#include "data/room_file.h"
#include "platform/run_time_error.h"

namespace app {

void StartUp(Program& program) {
  platform::Pc& pc = program.pc;
  platform::Files& files = pc.UseDisk();
  files.OpenForBytes(data::kRoomFileName, data::kRoomFileNumber);
  data::OpenBackup(files);
  // Checked before the backup is made, so an empty room file is never copied over it.
  if (files.FileLength(data::kRoomFileNumber) == 0) platform::Raise(platform::ErrorCode::FileNotFound);
  data::MakeBackupWhenEmpty(files, [&pc] {
    pc.RunShellCommand(std::string("COPY ") + data::kRoomFileName + " " + data::kBackupFileName);
  });
  data::ReadFontFile(files, program.glyphs.Letters());
  program.editor = editor::EditorState{};
  pc.MouseCall(platform::mouse_function::kReset);
  // The reset call answers in ax, where 0 means no driver.
  if (pc.Registers().ax == 0) platform::Raise(platform::ErrorCode::NoMouseDriver);
}

}  // namespace app
