# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The linker options that make the program hold every function and object of its own libraries
# that a module it opens calls: `-u` for each symbol the module leaves undefined and one of
# ARCHIVES defines, so that the linker takes it in even where the program itself never calls it.
#   cmake -DNM=nm -DMODULE=module.so "-DARCHIVES=a.a|b.a" -DOUTPUT=needs.rsp -P module_needs.cmake
execute_process(COMMAND ${NM} --dynamic --undefined-only --format=posix ${MODULE}
  OUTPUT_VARIABLE undefined COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "|" ";" archives "${ARCHIVES}")
execute_process(COMMAND ${NM} --defined-only --extern-only --format=posix ${archives}
  OUTPUT_VARIABLE defined ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
# One symbol a line, with its type: "name T ..."; a line of its own between the symbols to find
# each whole.
string(REGEX REPLACE " [A-Za-z] [^\n]*" "" defined "${defined}")
set(defined "\n${defined}\n")
string(REPLACE "\n" ";" lines "${undefined}")
set(options "")
foreach(line ${lines})
  if(NOT line MATCHES "^([^ @]+)(@[^ ]*)? U")
    continue()
  endif()
  set(symbol ${CMAKE_MATCH_1})
  string(FIND "${defined}" "\n${symbol}\n" at)
  if(NOT at EQUAL -1)
    string(APPEND options "-Wl,-u,${symbol}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT}.new "${options}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
