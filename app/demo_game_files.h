#pragma once

#include <span>

#include "app/menu_start_folder.h"

namespace app {

// The demo game folder that zoba demo writes, compiled into the editor so that a first
// start from the desktop menu has a game to open.
std::span<const GameFile> DemoGameFiles();

}  // namespace app
