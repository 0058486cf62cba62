# Shared helpers for the subsystem libraries, tests and benchmarks.

# Every subsystem folder that has a CMakeLists.txt, in dependency order.
set(AERLO_SUBSYSTEMS
  Platform Formatting Numerics Sensing Helper Model Noise Health Workloads AdaptiveCooling
  Insights Widgets Updates Sharing Settings Onboarding Views App)

# aerlo_library(<name> SOURCES ... DEPS ...): one static library per subsystem, included as "<Subsystem>/File.h".
function(aerlo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A subsystem whose first sources have not landed yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/Aerlo)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  # Position-independent, so the app's shared library can take them in.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Aerlo)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# aerlo_view_module(<Feature> DEPS ... [IMPORTS ...]): the views of one feature in Aerlo/Views/<Feature>/, its QML
# components (qml/*.qml, one per file) and the C++ beside them (*.cpp, *.h), as the QML module "Aerlo.<Feature>"
# in the static library aerlo_views_<feature> (its plugin: aerlo_views_<feature>plugin, imported by whoever
# shows it with Q_IMPORT_QML_PLUGIN(Aerlo_<Feature>Plugin)).
function(aerlo_view_module feature)
  cmake_parse_arguments(ARG "" "" "DEPS;IMPORTS" ${ARGN})
  string(TOLOWER ${feature} lower)
  set(target aerlo_views_${lower})
  set(CMAKE_AUTOMOC ON)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB qml RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qml/*.qml)
  foreach(file ${qml})
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
  set(imports)
  if(ARG_IMPORTS)
    set(imports IMPORTS ${ARG_IMPORTS})
  endif()
  qt_add_library(${target} STATIC)
  qt_add_qml_module(${target}
    URI Aerlo.${feature}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Aerlo/${feature}
    SOURCES ${sources}
    QML_FILES ${qml}
    ${imports})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/Aerlo)
  # The generated type registrations include the headers by their bare names.
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} Qt6::Quick Qt6::Qml Qt6::QuickControls2)
endfunction()

# aerlo_clear_inherited_environment(<test>...): what the app and its fixtures read from the environment is never
# taken from the shell that runs ctest; a helper socket or home left set there would point the test at another
# helper or at real data. A test sets what it needs. What they leave in the account's own data home is checked
# after the last of them (tests/CMakeLists.txt).
# The tests run in the suite's room (tests/Support/test-room): a TMPDIR, HOME and cache folder of their own, one
# per build folder, in place of the account's, so what a test leaves behind there, or a process of it still
# running, is found after the last of them. It is in /tmp, as the sockets made in a test's TMPDIR must have short
# paths.
set(aerlo_inherited_variables
  AERLO_HOME AERLO_SMC_SOCKET AERLO_SIMMAC_CONTROL_SOCKET AERLO_HELPER_SOCKET AERLO_SERVICE_MODE AERLO_MACHINE
  AERLO_FAN_CHECK AERLO_UPDATE AERLO_UPDATE_FEED AERLO_UPDATE_PUBLIC_KEY AERLO_RELEASE_NOTES_URL AERLO_REPORT_URL
  AERLO_LANGUAGE_MODEL_URL AERLO_LANGUAGE_MODEL_NAME AERLO_LAUNCHER AERLO_SHOW_ONBOARDING
  XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME)
string(MD5 aerlo_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${aerlo_build_hash}" 0 12 aerlo_build_hash)
set(aerlo_test_room /tmp/aerlo-tests-${aerlo_build_hash})
# A Qt Test function's time limit: ten of the suite's bounds on a wait (tests/Support/EventWait.h), room for a
# long walk of met waits under load and then one that fails at its bound, which ends the function. Qt's own five
# minutes, once passed, abort the whole program and hide the verdicts of the functions after it.
file(STRINGS ${PROJECT_SOURCE_DIR}/tests/Support/EventWait.h aerlo_event_wait REGEX "eventWaitMs = [0-9']+;")
string(REGEX REPLACE ".*eventWaitMs = ([0-9']+);.*" "\\1" aerlo_event_wait_ms "${aerlo_event_wait}")
string(REPLACE "'" "" aerlo_event_wait_ms "${aerlo_event_wait_ms}")
math(EXPR aerlo_test_function_limit_ms "10 * ${aerlo_event_wait_ms}")

function(aerlo_clear_inherited_environment)
  set(cleared)
  foreach(variable ${aerlo_inherited_variables})
    list(APPEND cleared "${variable}=unset:")
  endforeach()
  # An audio client writes a cookie into its home unless one is named: the room's is in its cache folder.
  list(APPEND cleared "TMPDIR=set:${aerlo_test_room}/tmp" "HOME=set:${aerlo_test_room}/home"
       "XDG_CACHE_HOME=set:${aerlo_test_room}/cache" "PULSE_COOKIE=set:${aerlo_test_room}/cache/pulse-cookie"
       "QTEST_FUNCTION_TIMEOUT=set:${aerlo_test_function_limit_ms}")
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${cleared})
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED account_data_home test_room)
endfunction()

# aerlo_test(<name> SOURCES ... DEPS ...): one GoogleTest program, registered with ctest.
function(aerlo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  # TZ is set from the start, so a test's zone only ever replaces it, never adds it under another thread.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "TZ=UTC;AERLO_BIN_DIR=${CMAKE_BINARY_DIR}/bin;AERLO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  aerlo_clear_inherited_environment(${name})
endfunction()

# aerlo_qt_test(<name> SOURCES ... DEPS ... [LAUNCHER <script>]): one Qt Test program (for QObject models),
# registered with ctest. Runs on the offscreen platform so that tests needing a GUI work without a display, or
# under the launcher (such as tests/Support/with-window-manager, which chooses its own platform).
function(aerlo_qt_test name)
  cmake_parse_arguments(ARG "" "LAUNCHER" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;AERLO_BIN_DIR=${CMAKE_BINARY_DIR}/bin;AERLO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  aerlo_clear_inherited_environment(${name})
endfunction()

# aerlo_benchmark(<name> SOURCES ... DEPS ...): one Google Benchmark program under bench/.
function(aerlo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Adds every listed subfolder of the current folder that has a CMakeLists.txt.
macro(aerlo_add_present_subdirectories)
  foreach(sub ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endmacro()

# aerlo_daemon_executable(<target>): an executable that runs as the helper daemon, linked for a small resident set:
# the C++ runtime and libsodium from their archives (only what the daemon calls is mapped, not whole shared
# libraries), and no shared library it does not call.
# A sanitizer build keeps the shared runtime, which the sanitizer's interceptors expect.
function(aerlo_daemon_executable target)
  target_link_options(${target} PRIVATE LINKER:--as-needed)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
  endif()
  set_target_properties(${target} PROPERTIES AERLO_DAEMON_EXECUTABLE ON)
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
endfunction()
