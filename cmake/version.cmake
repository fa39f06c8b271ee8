# The release's version, from one place: the VERSION file at the root (X.Y.Z). A release commit sets
# it, and RELEASE_DATE beside it, which dates the release's files (scripts/dist.sh); a copy of the
# source without its history builds the same. Sets VORLINT_VERSION and its three numbers.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../VERSION VORLINT_VERSION LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../VERSION)
if(NOT VORLINT_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "The version \"${VORLINT_VERSION}\" is not of the form X.Y.Z")
endif()
set(VORLINT_VERSION_MAJOR ${CMAKE_MATCH_1})
set(VORLINT_VERSION_MINOR ${CMAKE_MATCH_2})
set(VORLINT_VERSION_PATCH ${CMAKE_MATCH_3})
# The version as the program shows it in About: without the trailing ".0" parts (22.0.0 is "22",
# 22.1.0 "22.1", 22.0.1 itself).
string(REGEX REPLACE "(\\.0)+$" "" VORLINT_VERSION_SHOWN "${VORLINT_VERSION}")
