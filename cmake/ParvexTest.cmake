# parvex_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [PRINTING] [DISPLAY] [WINDOW_MANAGER])
# One GoogleTest executable; each test case becomes its own ctest entry. Widgets run on the
# offscreen platform, and every test knows the host folder of the build. PRINTING tests print
# through the private CUPS scheduler of the build (scripts/print-test-server.sh): ctest starts it
# before the first of them and stops it after the last. DISPLAY tests open real windows: each
# runs on a virtual X server of its own (scripts/with-display.sh); WINDOW_MANAGER tests also have
# a window manager on it, for what an operator's desktop does to activation, focus and menus.
find_package(GTest REQUIRED)
include(GoogleTest)

# One scheduler folder per build tree, under /tmp so that the print filters (user lp) reach it.
string(SHA1 PARVEX_BUILD_HASH "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${PARVEX_BUILD_HASH}" 0 10 PARVEX_BUILD_HASH)
set(PARVEX_PRINT_TEST_DIR /tmp/parvex-print-${PARVEX_BUILD_HASH})

function(parvex_add_print_server_fixture)
  add_test(NAME print_server_start
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/print-test-server.sh start ${PARVEX_PRINT_TEST_DIR}
            ${CMAKE_SOURCE_DIR}/tests/support/cups)
  add_test(NAME print_server_stop
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/print-test-server.sh stop ${PARVEX_PRINT_TEST_DIR})
  set_tests_properties(print_server_start PROPERTIES FIXTURES_SETUP print_server TIMEOUT 60)
  set_tests_properties(print_server_stop PROPERTIES FIXTURES_CLEANUP print_server TIMEOUT 60)
endfunction()

function(parvex_add_test)
  cmake_parse_arguments(T "PRINTING;DISPLAY;WINDOW_MANAGER" "NAME" "SOURCES;LIBS" ${ARGN})
  if(T_WINDOW_MANAGER)
    set(T_DISPLAY ON)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} parvex_test_support GTest::gtest GTest::gmock)
  # One variable each: gtest_discover_tests cannot hand a list of them to the discovered tests.
  # The test main() chooses the offscreen platform and, for tests that do not print, a print
  # server that does not exist, so that no test sees the machine's own printers.
  if(T_PRINTING)
    set(env "CUPS_SERVER=${PARVEX_PRINT_TEST_DIR}/cups.sock")
    set(extra FIXTURES_REQUIRED print_server)
  else()
    set(env "QT_QPA_PLATFORM=offscreen")
    set(extra)
  endif()
  if(T_DISPLAY)
    # The wrapper sets DISPLAY and QT_QPA_PLATFORM=xcb; gtest_discover_tests runs the listing and
    # every test case through it.
    set(wrapper ${CMAKE_SOURCE_DIR}/scripts/with-display.sh)
    if(T_WINDOW_MANAGER)
      list(APPEND wrapper --window-manager)
    endif()
    set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "${wrapper}")
    if(NOT T_PRINTING)
      set(env "QT_QPA_PLATFORM=xcb")
    endif()
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300 ${extra})
endfunction()
