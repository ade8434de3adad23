# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source folder> -P unique_header_names.cmake: fails naming every header name
# that more than one header of src/, tests/, bench/, fuzz/ and media/ carries.
file(GLOB_RECURSE headers RELATIVE ${ROOT}
  ${ROOT}/src/*.h ${ROOT}/tests/*.h ${ROOT}/bench/*.h ${ROOT}/fuzz/*.h ${ROOT}/media/*.h)
set(clashes)
foreach(header ${headers})
  get_filename_component(name ${header} NAME)
  string(MAKE_C_IDENTIFIER "${name}" key)
  if(DEFINED first_${key})
    list(APPEND clashes "${name}: ${first_${key}} and ${header}")
  else()
    set(first_${key} ${header})
  endif()
endforeach()
if(clashes)
  list(JOIN clashes "\n  " text)
  message(FATAL_ERROR "Headers that share a name:\n  ${text}")
endif()
