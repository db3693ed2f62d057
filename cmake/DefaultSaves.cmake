# Each area's default save is made from the scenes' `start` lists by the game's own code.
file(GLOB_RECURSE scene_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.yaml)

# A fault in a start list fails the build, with its file and line: a game without it would start incomplete.
set(stamp ${PROJECT_BINARY_DIR}/default-saves.stamp)
add_custom_command(
    OUTPUT ${stamp}
    COMMAND oddmere-assets defaults ${PROJECT_BINARY_DIR}/generated
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS oddmere-assets ${scene_data}
    COMMENT "Making the default saves")
add_custom_target(default-saves ALL DEPENDS ${stamp})

foreach(program IN ITEMS oddmere oddmere-drive)
    if(TARGET ${program})
        add_dependencies(${program} default-saves)
    endif()
endforeach()
