# Each area folder is one static library whose sources are found by glob,
# so that adding a screen or a service never means editing a shared list.

set(TARVELO_PCH_HEADERS
  <QString> <QStringList> <QVariant> <QVector> <QHash> <QMap> <QDebug>
  <memory> <functional> <optional> <vector> <string>)
set(TARVELO_WIDGET_PCH_HEADERS <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton>)

# tarvelo_library(<name> DIR <dir> [WIDGETS] DEPS <targets...> [EXCLUDE <subfolders...>])
# EXCLUDE leaves out subfolders that are libraries of their own.
function(tarvelo_library name)
  cmake_parse_arguments(A "WIDGETS" "DIR" "DEPS;EXCLUDE" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${A_DIR}/*.cpp ${A_DIR}/*.h ${A_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  list(FILTER srcs EXCLUDE REGEX "/schema/")
  list(FILTER srcs EXCLUDE REGEX "/resources/")
  foreach(sub ${A_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${A_DIR}/${sub}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  # A batched build parses the headers once a batch already; a precompiled
  # header per library would cost more to build than it saves there.
  if(NOT TARVELO_UNITY_BUILD)
    if(A_WIDGETS)
      target_precompile_headers(${name} PRIVATE ${TARVELO_PCH_HEADERS} ${TARVELO_WIDGET_PCH_HEADERS})
    else()
      target_precompile_headers(${name} PRIVATE ${TARVELO_PCH_HEADERS})
    endif()
  endif()
endfunction()

# tarvelo_tests(<name> DIR <dir> DEPS <targets...>)
# One GoogleTest executable per area, every TEST a ctest test. Tests run
# without a display; the database engine is chosen by TARVELO_TEST_PG.
function(tarvelo_tests name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_DEPS} tarvelo_testing tarvelo_testing_main
                        GTest::gtest GTest::gmock Qt6::Test)
  if(NOT TARVELO_UNITY_BUILD)
    target_precompile_headers(${name} PRIVATE ${TARVELO_PCH_HEADERS} <gtest/gtest.h>)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# tarvelo_area(<area> [DEPS ...])
# An area folder: everything but schema/ and tests/ is tarvelo_<area>; it may
# use every common library and every area's tables (the schema libraries,
# which depend only on the data layer, so no area needs another to read its
# tables). Its tests are tarvelo_<area>_tests.
function(tarvelo_area area)
  cmake_parse_arguments(A "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  tarvelo_library(tarvelo_${area} DIR ${A_DIR} WIDGETS EXCLUDE ${A_EXCLUDE}
                  DEPS ${A_DEPS} ${TARVELO_COMMON_LIBS} tarvelo_schema_all)
  if(TARGET tarvelo_${area})
    tarvelo_tests(tarvelo_${area}_tests DIR ${A_DIR}/tests DEPS tarvelo_${area})
  endif()
endfunction()
