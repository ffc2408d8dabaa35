# Header-only libraries of the build system's own Debian packages, for a cross build: their
# folders are linked into one include folder of the build, since the build system's
# /usr/include as a whole would hide the target's C library headers, and find_package
# finds each through a package file of the build's own.
set(ZZ_HEADER_ONLY ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${ZZ_HEADER_ONLY})
# Package, its target, its folder in /usr/include.
foreach(library "CLI11;CLI11::CLI11;CLI" "nlohmann_json;nlohmann_json::nlohmann_json;nlohmann")
  list(GET library 0 package)
  list(GET library 1 target)
  list(GET library 2 folder)
  if(NOT EXISTS /usr/include/${folder})
    continue()
  endif()
  if(NOT EXISTS ${ZZ_HEADER_ONLY}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${ZZ_HEADER_ONLY}/${folder} SYMBOLIC)
  endif()
  file(WRITE ${ZZ_HEADER_ONLY}/${package}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  target_include_directories(${target} SYSTEM INTERFACE ${ZZ_HEADER_ONLY})\n"
       "endif()\n")
  set(${package}_DIR ${ZZ_HEADER_ONLY}/${package} CACHE PATH "" FORCE)
endforeach()
