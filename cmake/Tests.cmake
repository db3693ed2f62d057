find_package(GTest REQUIRED)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib openssl)
include(GoogleTest)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(oddmere-tests ${sources})
target_include_directories(oddmere-tests PRIVATE tests)
target_precompile_headers(oddmere-tests PRIVATE <engine/Prelude.h> <gtest/gtest.h>)
target_link_libraries(oddmere-tests PRIVATE game samples GTest::gtest_main PkgConfig::SERVER)
gtest_discover_tests(oddmere-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)

add_test(NAME assets COMMAND oddmere-assets check)
add_test(NAME window COMMAND xvfb-run -a ${PROJECT_SOURCE_DIR}/tests/play/window.py ${PROJECT_BINARY_DIR})
