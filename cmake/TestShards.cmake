# Run by ctest for each test program (its include file sets the
# TARVELO_SHARD_ variables; a program on a display of its own has a launcher): lists the program's tests and registers them in
# shards, a few tests to a process.
#
# Every test used to be a process of its own; starting one (loading Qt,
# making the offscreen screen) cost about as much as a short test itself, a
# third of the whole run. The tests of a program run in one process just as
# well (GoogleTest runs them one after another, each with its own fixture), so
# a shard runs several: the long ones, named in the kept costs, alone and
# under their own names, so that ctest starts them first; the others a few at
# a time, so that the last minutes still spread over every core.
#
# TARVELO_TEST_SKIP, when set, names a file of test names to leave out (the
# PostgreSQL pass leaves out the tests that never asked for the server).
# TARVELO_TESTS_PER_PROCESS sets how many tests a shard holds: 1 gives every
# test a ctest name of its own, for `ctest -R` by test name. Each shard is
# labelled with its program (`ctest -L tarvelo_cash_tests`).

set(_program "${TARVELO_SHARD_PROGRAM}")
set(_name "${TARVELO_SHARD_NAME}")
# Tests of a shard. Short tests take a tenth of a second or so: ten of them
# are a process of about a second.
set(_per_shard 10)
if("$ENV{TARVELO_TESTS_PER_PROCESS}" MATCHES "^[1-9][0-9]*$")
  set(_per_shard "$ENV{TARVELO_TESTS_PER_PROCESS}")
endif()
# A test this long (seconds, in the kept costs) runs alone.
set(_alone_from 2)
math(EXPR _per_shard_more "${_per_shard} - 1")

if(NOT EXISTS "${_program}")
  add_test("${_name}_NOT_BUILT" "${_program}")
  return()
endif()

# The list is read again only when the program changed.
set(_list "${_program}.tests.txt")
if(NOT EXISTS "${_list}" OR "${_program}" IS_NEWER_THAN "${_list}")
  execute_process(
    COMMAND "${TARVELO_SHARD_CMAKE}" -E env QT_QPA_PLATFORM=offscreen "${_program}" --gtest_list_tests
    OUTPUT_VARIABLE _out
    ERROR_VARIABLE _err
    RESULT_VARIABLE _rc
    TIMEOUT 60)
  if(NOT _rc EQUAL 0)
    message(WARNING "${_program} could not list its tests (${_rc}): ${_err}")
    add_test("${_name}_NOT_LISTED" "${_program}" --gtest_list_tests)
    return()
  endif()
  string(REPLACE ";" "\\;" _out "${_out}")
  string(REPLACE "\n" ";" _lines "${_out}")
  set(_tests "")
  set(_suite "")
  foreach(_line IN LISTS _lines)
    # "Suite." or "Prefix/Suite.  # TypeParam = ..." heads its tests;
    # "  Name" or "  Name/0  # GetParam() = ..." is one of them.
    string(REGEX REPLACE " *#.*$" "" _line "${_line}")
    if(_line MATCHES "^  ([^ ]+)$")
      set(_test "${CMAKE_MATCH_1}")
      if(NOT _suite MATCHES "^DISABLED_" AND NOT _test MATCHES "^DISABLED_")
        list(APPEND _tests "${_suite}${_test}")
      endif()
    elseif(_line MATCHES "^([^ ]+\\.)$")
      set(_suite "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  string(REPLACE ";" "\n" _text "${_tests}")
  file(WRITE "${_list}" "${_text}\n")
endif()

file(STRINGS "${_list}" _tests)
if(NOT _tests)
  return()
endif()

# A variable for each name: a look-up instead of a walk through a list of
# some thousand names for each test.
if(DEFINED ENV{TARVELO_TEST_SKIP} AND EXISTS "$ENV{TARVELO_TEST_SKIP}")
  file(STRINGS "$ENV{TARVELO_TEST_SKIP}" _skip)
  foreach(_test IN LISTS _skip)
    set("_skip_${_test}" 1)
  endforeach()
endif()
if(EXISTS "${TARVELO_SHARD_COSTS}")
  file(STRINGS "${TARVELO_SHARD_COSTS}" _costs)
  foreach(_line IN LISTS _costs)
    if(_line MATCHES "^([^ ]+) [0-9]+ ([0-9]+)")
      if(CMAKE_MATCH_2 GREATER_EQUAL _alone_from)
        set("_long_${CMAKE_MATCH_1}" 1)
      endif()
    endif()
  endforeach()
endif()

function(_tarvelo_shard shard filter)
  add_test("${shard}" ${TARVELO_SHARD_LAUNCHER} "${_program}" "--gtest_filter=${filter}")
  set_tests_properties("${shard}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${TARVELO_SHARD_PLATFORM}" TIMEOUT 300
                       LABELS "${_name}")
endfunction()

set(_batch "")
set(_count 0)
set(_first "")
foreach(_test IN LISTS _tests)
  if(DEFINED "_skip_${_test}")
    continue()
  endif()
  # The shards of the screen walk (src/main/tests/ScreenWalk.h) run each
  # alone, side by side; a ground's whole adds up what its shards counted,
  # so it runs after them.
  if(_test MATCHES "^EveryScreen/ScreenWalk\\.Walks/(.+)_(whole|[0-9]+of[0-9]+)$")
    _tarvelo_shard("${_test}" "${_test}")
    if(CMAKE_MATCH_2 STREQUAL "whole")
      set_tests_properties("${_test}" PROPERTIES DEPENDS "${_walk_shards_${CMAKE_MATCH_1}}")
    else()
      list(APPEND "_walk_shards_${CMAKE_MATCH_1}" "${_test}")
    endif()
    continue()
  endif()
  if(DEFINED "_long_${_test}")
    _tarvelo_shard("${_test}" "${_test}")
    continue()
  endif()
  if(_count EQUAL 0)
    set(_first "${_test}")
  endif()
  list(APPEND _batch "${_test}")
  math(EXPR _count "${_count} + 1")
  if(_count EQUAL _per_shard)
    string(REPLACE ";" ":" _filter "${_batch}")
    if(_per_shard_more EQUAL 0)
      _tarvelo_shard("${_first}" "${_filter}")
    else()
      _tarvelo_shard("${_first}_and_${_per_shard_more}_more" "${_filter}")
    endif()
    set(_batch "")
    set(_count 0)
  endif()
endforeach()
if(_count GREATER 0)
  string(REPLACE ";" ":" _filter "${_batch}")
  math(EXPR _more "${_count} - 1")
  if(_more EQUAL 0)
    _tarvelo_shard("${_first}" "${_filter}")
  else()
    _tarvelo_shard("${_first}_and_${_more}_more" "${_filter}")
  endif()
endif()
