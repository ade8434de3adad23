# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source folder> -P files_through_the_seam.cmake: fails naming every line of the
# headless floors that reaches a file other than through the platform's files service: the
# C++ file streams and std::filesystem, the C library's files, the system's calls, or the
# system's file operations (base/) that the service is built on.
set(floors state students timing_sound sprites runtime activities frontend/model)
set(patterns
  "std::filesystem" "<filesystem>" "fstream" "fopen" "posix::" "opendir"
  "(^|[^A-Za-z0-9_])(open|unlink|rename|remove|mkdir|chdir|pathconf|stat|lstat)\\(")
set(found "")
foreach(floor ${floors})
  file(GLOB sources ${ROOT}/src/${floor}/*.h ${ROOT}/src/${floor}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "No sources in src/${floor}: the list of headless floors is out of date")
  endif()
  foreach(source ${sources})
    file(STRINGS ${source} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(REGEX REPLACE "//.*" "" code "${line}")
      foreach(pattern ${patterns})
        if(code MATCHES "${pattern}")
          file(RELATIVE_PATH shown ${ROOT} ${source})
          string(STRIP "${code}" text)
          string(APPEND found "\n  ${shown}:${number}: ${text}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Files reached past the files service (cx.platform.files):${found}")
endif()
