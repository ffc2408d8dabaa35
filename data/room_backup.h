#pragma once

#include <functional>

#include "platform/files.h"

namespace data {

// The backup of the room file is made once, from the room file, while it is missing or
// empty; a backup with content is never touched again, however much the rooms change.

// Opens the backup as its file number; opening makes it, empty, when it is missing.
void OpenBackup(platform::Files& files);
// Closes the backup that OpenBackup opened, then, when it is empty, has make write it.
void MakeBackupWhenEmpty(platform::Files& files, const std::function<void()>& make);

}  // namespace data
