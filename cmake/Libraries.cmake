# What the engine and the platform layer wrap. No other layer sees these headers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(WRAPPED REQUIRED
    sdl2 librsvg-2.0 libxml-2.0 gdk-pixbuf-2.0 pangocairo openal sndfile box2d yaml-cpp libcrypto imgui stb fmt liblz4)
# Not linked but loaded at their first use: they would add 80 ms to every start.
pkg_check_modules(ON_DEMAND REQUIRED libcurl libavformat libavcodec libavutil libswscale libswresample)

add_library(libraries INTERFACE)
# Only the folders: a library's own flags would make the precompiled header useless.
target_include_directories(libraries SYSTEM INTERFACE ${WRAPPED_INCLUDE_DIRS} ${ON_DEMAND_INCLUDE_DIRS})
target_link_libraries(libraries INTERFACE ${WRAPPED_LINK_LIBRARIES} pthread ${CMAKE_DL_LIBS})
