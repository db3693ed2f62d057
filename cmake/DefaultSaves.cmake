# Each area's default save is made from the scenes' `start` lists by the game's own code.
file(GLOB_RECURSE scene_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.yaml)

# While developing, a faulty location is reported and left out, and the programs still build.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    set(tolerate_faults || ${CMAKE_COMMAND} -E echo "error: the default saves are incomplete")
endif()

set(stamp ${PROJECT_BINARY_DIR}/default-saves.stamp)
add_custom_command(
    OUTPUT ${stamp}
    COMMAND oddmere-assets defaults ${PROJECT_BINARY_DIR}/generated ${tolerate_faults}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS oddmere-assets ${scene_data}
    COMMENT "Making the default saves")
add_custom_target(default-saves ALL DEPENDS ${stamp})

foreach(program IN ITEMS oddmere oddmere-drive)
    if(TARGET ${program})
        add_dependencies(${program} default-saves)
    endif()
endforeach()
