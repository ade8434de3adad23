# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The table of spoken sentences (speech.tsv): one line per sentence, its file name, a tab and
# the sentence; lines that start with # and empty lines are notes. The media build speaks it,
# and the program is built with the list of its sentences.

# pv_read_speech_table(NAMES SENTENCES): the file names and the sentences, in the table's order.
function(pv_read_speech_table names_var sentences_var)
  set(table ${PROJECT_SOURCE_DIR}/media/sound/speech.tsv)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines ENCODING UTF-8)
  set(names)
  set(sentences)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([a-z0-9_]+\\.wav)\t(.+)$")
      message(FATAL_ERROR "speech.tsv: expected 'file.wav<TAB>sentence': ${line}")
    endif()
    list(APPEND names ${CMAKE_MATCH_1})
    set(sentence "${CMAKE_MATCH_2}")
    # A sentence holds no semicolon, which would split it as a list.
    if(sentence MATCHES ";")
      message(FATAL_ERROR "speech.tsv: a sentence may not hold a semicolon: ${line}")
    endif()
    list(APPEND sentences "${sentence}")
  endforeach()
  set(${names_var} ${names} PARENT_SCOPE)
  set(${sentences_var} "${sentences}" PARENT_SCOPE)
endfunction()
