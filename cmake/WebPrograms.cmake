# The browser that the game starts for a web page. Only this program links WebKit.
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.1>=2.40)
add_executable(oddmere-browser tools/browser/main.cpp tools/browser/OffscreenPage.cpp)
target_link_libraries(oddmere-browser PRIVATE PkgConfig::WEBKIT)
add_dependencies(oddmere oddmere-browser)

# A backend on this computer, for the tests and for trying things by hand.
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib openssl)
file(GLOB sources CONFIGURE_DEPENDS tools/server/*.cpp)
list(FILTER sources EXCLUDE REGEX "/main.cpp$")
add_library(loopback OBJECT ${sources})
target_include_directories(loopback PUBLIC tools)
target_link_libraries(loopback PUBLIC PkgConfig::SERVER pthread)
add_executable(oddmere-server tools/server/main.cpp)
target_link_libraries(oddmere-server PRIVATE loopback)
