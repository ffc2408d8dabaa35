#pragma once

#include <filesystem>
#include <functional>

namespace zoba {

// Makes a folder whole or not at all: fill writes into a fresh folder beside it, which
// takes the folder's name only when everything is written. An existing folder is
// refused without replace; with it, only a folder that holds marker (or nothing) is
// replaced, so that a mistyped name never deletes someone's own files.
void WriteFolderWhole(const std::filesystem::path& folder, bool replace, const std::filesystem::path& marker,
                      const std::function<void(const std::filesystem::path& staging)>& fill);

}  // namespace zoba
