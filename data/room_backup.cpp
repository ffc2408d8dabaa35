/*
 * Opens the backup under its fixed number and measures it before closing, because the length is
 * asked by that number.
 */
#include "data/room_backup.h"

#include "data/game_file_names.h"

namespace data {

void OpenBackup(platform::Files& files) { files.OpenForBytes(kBackupFileName, kBackupFileNumber); }

void MakeBackupWhenEmpty(platform::Files& files, const std::function<void()>& make) {
  bool empty = files.FileLength(kBackupFileNumber) == 0;
  files.CloseFile(kBackupFileNumber);
  if (empty) make();
}

}  // namespace data
