// zuzareve: the room editor in a window, working in the current directory.
#include <cstdlib>
#include <iostream>

#include "app/zuzareve.h"
#include "platform/file_system.h"
#include "platform/pc.h"
#include "platform/sdl/window_host.h"

int main() {
  platform::sdl::WindowHost host(std::cerr);
  auto currentDirectory = platform::MakeDirectoryFileSystem(".");
  const char* comspec = std::getenv("COMSPEC");
  platform::Pc pc(host, *currentDirectory, std::cout, {true, comspec ? comspec : ""});
  return app::RunZuzareve(pc);
}
