#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace app {

// One file of the demo game folder, under the name the game spells it.
struct GameFile {
  const char* name;
  std::string_view bytes;
};

// Where to find the places of a start from the desktop menu that names no folder: the
// state folder that remembers the game folder used last (none: nothing is remembered),
// and the program's data folder that holds the demo game folder (none: no place for it).
struct MenuStartPlaces {
  platform::FileSystem* stateFolder = nullptr;
  std::optional<std::string> dataFolder;
};

// The folder such a start works in: the game folder used last while it is still one;
// else the demo game folder "demo" of the data folder, made from demoFiles the first
// time, its missing files written again later and the rest (the rooms painted there)
// kept. Never the folder the desktop started the program in. Throws StartFolderError
// when the demo folder cannot be made.
std::string MenuStartFolder(const MenuStartPlaces& places, std::span<const GameFile> demoFiles);

}  // namespace app
