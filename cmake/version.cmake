# The release's version, from one place: the VERSION file at the root, unless the commit being
# built carries a tag vX.Y.Z, which then names it. -DVORLINT_VERSION=X.Y.Z sets it outright (for a
# copy of the source without its history). Sets VORLINT_VERSION and its three numbers.
set(VORLINT_VERSION "" CACHE STRING "The release's version X.Y.Z; empty: the commit's tag vX.Y.Z, else the VERSION file")

function(vorlint_tagged_version out)
  set(${out} "" PARENT_SCOPE)
  find_program(VORLINT_GIT git)
  if(NOT VORLINT_GIT OR NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/../.git)
    return()
  endif()
  # The highest version tag on the commit, should it carry more than one.
  execute_process(COMMAND ${VORLINT_GIT} tag --points-at HEAD --list "v*" --sort=-v:refname
                  WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/.. OUTPUT_VARIABLE tags RESULT_VARIABLE failed
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR tags STREQUAL "")
    return()
  endif()
  string(REPLACE "\n" ";" tags "${tags}")
  foreach(tag IN LISTS tags)
    if(tag MATCHES "^v([0-9]+\\.[0-9]+\\.[0-9]+)$")
      set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

if(VORLINT_VERSION STREQUAL "")
  vorlint_tagged_version(VORLINT_VERSION)
  if(VORLINT_VERSION STREQUAL "")
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../VERSION VORLINT_VERSION LIMIT_COUNT 1)
  endif()
endif()
if(NOT VORLINT_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "The version \"${VORLINT_VERSION}\" is not of the form X.Y.Z")
endif()
set(VORLINT_VERSION_MAJOR ${CMAKE_MATCH_1})
set(VORLINT_VERSION_MINOR ${CMAKE_MATCH_2})
set(VORLINT_VERSION_PATCH ${CMAKE_MATCH_3})
# The version as the program shows it in About: without the trailing ".0" parts (22.0.0 is "22",
# 22.1.0 "22.1", 22.0.1 itself).
string(REGEX REPLACE "(\\.0)+$" "" VORLINT_VERSION_SHOWN "${VORLINT_VERSION}")
