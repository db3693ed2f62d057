find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(oddmere-tests ${sources} tools/fuzz/Readers.cpp)
target_include_directories(oddmere-tests PRIVATE tests)
target_precompile_headers(oddmere-tests PRIVATE <engine/Prelude.h> <gtest/gtest.h>)
target_link_libraries(oddmere-tests PRIVATE game samples loopback GTest::gtest_main)
gtest_discover_tests(oddmere-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)

# These skip themselves where there is no display.
add_dependencies(oddmere-tests oddmere-browser)
# The check of the data is tried on a broken copy.
add_dependencies(oddmere-tests oddmere-assets)
add_test(NAME browser COMMAND xvfb-run -a $<TARGET_FILE:oddmere-tests> --gtest_filter=RealBrowser*)

add_test(NAME assets COMMAND oddmere-assets check)
file(GLOB desktop_entries ${PROJECT_SOURCE_DIR}/packaging/*.desktop)
add_test(NAME desktop-entries COMMAND desktop-file-validate ${desktop_entries})
# The window test plays the installed game, started away from the source and the build.
set(installed ${PROJECT_BINARY_DIR}/installed)
add_test(NAME install COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${installed})
add_test(NAME window COMMAND xvfb-run -a ${PROJECT_SOURCE_DIR}/tests/play/window.py ${PROJECT_BINARY_DIR} ${installed})
set_tests_properties(install PROPERTIES FIXTURES_SETUP installed)
set_tests_properties(window PROPERTIES FIXTURES_REQUIRED installed WORKING_DIRECTORY ${installed})
# The graphics driver and D-Bus keep a few blocks until the process ends.
set_tests_properties(window PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0 TIMEOUT 900)
# Two X servers that start together can pick the same display.
set_tests_properties(window browser PROPERTIES RESOURCE_LOCK display)
