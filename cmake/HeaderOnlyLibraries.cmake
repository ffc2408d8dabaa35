# Header-only libraries of the build system's own Debian packages, for a cross build: their
# folders are linked into one include folder of the build, since the build system's
# /usr/include as a whole would hide the target's C library headers.
set(ZZ_HEADER_ONLY ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${ZZ_HEADER_ONLY})
foreach(folder CLI nlohmann)
  if(EXISTS /usr/include/${folder} AND NOT EXISTS ${ZZ_HEADER_ONLY}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${ZZ_HEADER_ONLY}/${folder} SYMBOLIC)
  endif()
endforeach()
if(EXISTS ${ZZ_HEADER_ONLY}/CLI AND NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${ZZ_HEADER_ONLY})
endif()
if(EXISTS ${ZZ_HEADER_ONLY}/nlohmann AND NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${ZZ_HEADER_ONLY})
endif()
