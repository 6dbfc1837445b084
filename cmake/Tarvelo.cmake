# Each area folder is one static library whose sources are found by glob,
# so that adding a screen or a service never means editing a shared list.

# Precompiled headers: the Qt, standard and GoogleTest headers nearly every
# source includes, parsed once for the whole tree instead of once per batch and
# per source compiled on its own. Three kinds, each built once by a small host
# target and reused by every target of its kind (tarvelo_use_pch).
option(TARVELO_PCH "Precompile the common headers once for every target" ON)
set(TARVELO_PCH_core_HEADERS
  <QString> <QStringList> <QVariant> <QVariantMap> <QVector> <QList> <QHash> <QMap> <QSet>
  <QPair> <QByteArray> <QDate> <QDateTime> <QDebug> <QMetaType> <QObject> <QPointer> <QTimer>
  <QSqlDatabase> <QSqlQuery> <QSqlRecord> <QSqlError>
  <QVariantList> <QThread> <QFile> <QDir> <QFileInfo> <QRandomGenerator>
  <algorithm> <array> <cmath> <deque> <functional> <initializer_list> <map> <memory>
  <optional> <stdexcept> <string> <utility> <vector>)
set(TARVELO_PCH_widgets_HEADERS ${TARVELO_PCH_core_HEADERS}
  <QApplication> <QWidget> <QDialog> <QFrame> <QLabel> <QLineEdit> <QPushButton> <QComboBox>
  <QCheckBox> <QRadioButton> <QGroupBox> <QTabWidget> <QTableWidget> <QHeaderView> <QToolBar>
  <QAction> <QBoxLayout> <QGridLayout> <QFormLayout> <QKeyEvent> <QValidator>
  <QFont> <QColor> <QImage> <QTransform> <QRectF> <QLineF> <QPageLayout> <QPageSize> <QTextOption>)
set(TARVELO_PCH_tests_HEADERS ${TARVELO_PCH_widgets_HEADERS} <QTemporaryDir> <QTest> <QSignalSpy> <gtest/gtest.h>)
# The compiler refuses a precompiled header when a macro it was built with is
# missing from a compile (QT_SQL_LIB, say, in a library without Qt SQL), so
# the hosts take only the Qt headers' folders, never the modules' macros (the
# Qt headers above do not test them). The tests' host takes GoogleTest whole:
# every test program has its GTEST_HAS_PTHREAD. Qt Test's headers do test the
# Gui and Widgets macros (for their key and mouse clicks), and every test
# compile has both, so the tests' host has them too.
set(TARVELO_PCH_core_QT Core Sql)
set(TARVELO_PCH_widgets_QT Core Sql Gui Widgets)
set(TARVELO_PCH_tests_QT Core Sql Gui Widgets Test)

# The include folders of the Qt modules named, without their macros or libraries.
function(tarvelo_qt_headers target)
  foreach(module Platform ${ARGN})
    if(TARGET Qt6::${module})
      target_include_directories(${target} SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endif()
  endforeach()
endfunction()

if(TARVELO_PCH)
  file(WRITE ${PROJECT_BINARY_DIR}/tarvelo_pch_host.cpp "// The precompiled headers' host: no code of its own.\n")
  foreach(kind core widgets tests)
    add_library(tarvelo_pch_${kind} OBJECT ${PROJECT_BINARY_DIR}/tarvelo_pch_host.cpp)
    tarvelo_qt_headers(tarvelo_pch_${kind} ${TARVELO_PCH_${kind}_QT})
    # The one Qt macro the headers do test, and that Qt gives every compile
    # but a Debug one: without it here, no target outside Debug could use
    # the precompiled form.
    target_compile_definitions(tarvelo_pch_${kind} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
    target_precompile_headers(tarvelo_pch_${kind} PRIVATE ${TARVELO_PCH_${kind}_HEADERS})
    # Qt's code is position independent, so every compile of the tree is.
    set_target_properties(tarvelo_pch_${kind} PROPERTIES POSITION_INDEPENDENT_CODE ON UNITY_BUILD OFF AUTOMOC OFF)
    # Clang stamps a precompiled header with the time it was made, which no
    # cached compile on it could match: made without, it is cacheable.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(tarvelo_pch_${kind} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endforeach()
  target_link_libraries(tarvelo_pch_tests PRIVATE GTest::gtest)
  target_compile_definitions(tarvelo_pch_tests PRIVATE QT_GUI_LIB QT_WIDGETS_LIB)
endif()

# tarvelo_use_pch(<target> core|widgets|tests)
function(tarvelo_use_pch target kind)
  if(NOT TARVELO_PCH)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM tarvelo_pch_${kind})
  # Lets ccache fall back on the preprocessed text of a compile on a
  # precompiled header where its command line differs from the cached one.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  endif()
  # The headers' folders, so that the header text still compiles should the
  # compiler ever refuse the precompiled form (it warns: -Winvalid-pch).
  tarvelo_qt_headers(${target} ${TARVELO_PCH_${kind}_QT})
endfunction()

# moc for the tree's own targets, one step a file instead of CMake's one step a
# target: AUTOMOC hands moc every include folder of the target, Qt's and the
# standard library's among them, and moc reads every header it can find behind
# each #include, about a third of a second a file and 40 processor-seconds of a
# fresh build. Given only the tree's own folder, moc skips the system headers
# (it needs nothing of them: the Qt macros it acts on are its own words) and
# writes the same file in a hundredth of the time. Each file's step is its own
# build step, so it runs beside the compiles, and a header edited runs only its
# own. The target's moc files are compiled together, as AUTOMOC does.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dM -E -c ${CMAKE_ROOT}/Modules/CMakeCXXCompilerABI.cpp
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/tarvelo_moc_predefs.h RESULT_VARIABLE predefs_rc)
if(NOT predefs_rc EQUAL 0)
  message(FATAL_ERROR "The compiler's predefined macros could not be listed for moc")
endif()
function(tarvelo_moc target)
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(bin ${target} BINARY_DIR)
  set(out_dir ${bin}/${target}_moc)
  set(files "")
  foreach(src ${srcs})
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${dir})
    list(APPEND files ${abs})
    # AUTOMOC also reads the header beside each source.
    if(abs MATCHES "\\.(cpp|cc|cxx)$")
      get_filename_component(stem ${abs} NAME_WLE)
      get_filename_component(folder ${abs} DIRECTORY)
      if(EXISTS ${folder}/${stem}.h)
        list(APPEND files ${folder}/${stem}.h)
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(defs "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  set(mocs "")
  set(includes_moc OFF)
  foreach(f ${files})
    if(NOT f MATCHES "\\.(cpp|cc|cxx|h|hpp)$" OR NOT EXISTS ${f})
      continue()
    endif()
    file(STRINGS ${f} hits REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)([^A-Za-z0-9_]|$)")
    if(NOT hits)
      continue()
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
    get_filename_component(rel_dir ${rel} DIRECTORY)
    get_filename_component(stem ${f} NAME_WLE)
    if(f MATCHES "\\.(h|hpp)$")
      # Beside the header's own path, so two headers of one name never meet.
      set(out ${out_dir}/${rel_dir}/moc_${stem}.cpp)
      list(APPEND mocs ${out})
    else()
      # A source that declares its own class includes <stem>.moc.
      set(out ${out_dir}/include/${stem}.moc)
      set(includes_moc ON)
    endif()
    get_filename_component(out_folder ${out} DIRECTORY)
    get_filename_component(f_folder ${f} DIRECTORY)
    # The include moc writes is relative, as AUTOMOC's is, so that a cached
    # compile matches in another clone.
    file(RELATIVE_PATH prefix ${out_folder} ${f_folder})
    add_custom_command(OUTPUT ${out}
      COMMAND Qt6::moc "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>"
              -I${PROJECT_SOURCE_DIR}/src --include ${PROJECT_BINARY_DIR}/tarvelo_moc_predefs.h
              -p ${prefix} -o ${out} --output-dep-file --dep-file-path ${out}.d ${f}
      DEPENDS ${f} Qt6::moc
      DEPFILE ${out}.d
      COMMENT "moc ${rel}"
      COMMAND_EXPAND_LISTS VERBATIM)
    set_source_files_properties(${out} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${out})
  endforeach()
  if(includes_moc)
    target_include_directories(${target} PRIVATE ${out_dir}/include)
  endif()
  if(mocs)
    set(text "// The moc files of ${target}, compiled together.\n")
    foreach(m ${mocs})
      file(RELATIVE_PATH m_rel ${out_dir} ${m})
      string(APPEND text "#include \"${m_rel}\"\n")
    endforeach()
    set(all ${out_dir}/mocs.cpp)
    # Written only when it changes, so a configure compiles nothing again.
    if(EXISTS ${all})
      file(READ ${all} old)
    else()
      set(old "")
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${all} "${text}")
    endif()
    target_sources(${target} PRIVATE ${all})
    set_source_files_properties(${all} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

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
  tarvelo_moc(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  if(A_WIDGETS)
    tarvelo_use_pch(${name} widgets)
  else()
    tarvelo_use_pch(${name} core)
  endif()
endfunction()

# tarvelo_tests(<name> DIR <dir> DEPS <targets...> [ON_SCREEN])
# One GoogleTest executable per area; ctest runs its tests a few to a process
# (cmake/TestShards.cmake). Tests run without a display; the database engine
# is chosen by TARVELO_TEST_PG.
# ON_SCREEN tests run on a virtual 1024x768 X display of their own with the
# real platform plugin and fonts (scripts/on-screen.sh): what a box shows
# whole offscreen may be cut there.
function(tarvelo_tests name)
  cmake_parse_arguments(A "ON_SCREEN" "DIR" "DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  tarvelo_moc(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPS} tarvelo_testing tarvelo_testing_main
                        GTest::gtest GTest::gmock Qt6::Test)
  tarvelo_use_pch(${name} tests)
  set(platform offscreen)
  set(launcher "")
  if(A_ON_SCREEN)
    set(platform xcb)
    set(launcher "bash;${PROJECT_SOURCE_DIR}/scripts/on-screen.sh")
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(TARVELO_SHARD_PROGRAM \"$<TARGET_FILE:${name}>\")
set(TARVELO_SHARD_NAME \"${name}\")
set(TARVELO_SHARD_COSTS \"${PROJECT_SOURCE_DIR}/cmake/test-costs.txt\")
set(TARVELO_SHARD_CMAKE \"${CMAKE_COMMAND}\")
set(TARVELO_SHARD_PLATFORM \"${platform}\")
set(TARVELO_SHARD_LAUNCHER \"${launcher}\")
include(\"${PROJECT_SOURCE_DIR}/cmake/TestShards.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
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
