# The game finds share/oddmere beside its own bin/, so the installed tree can be moved as a whole.
install(TARGETS oddmere oddmere-browser RUNTIME DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/generated DESTINATION share/oddmere
    PATTERN sources EXCLUDE PATTERN samples EXCLUDE)
# Each app of the family has its own menu entry and icon, as it has on a phone. The icon is drawn once, and the game's
# own drawing code sets it at every size that a desktop looks for.
set(areas street mall holiday pets)
list(TRANSFORM areas PREPEND ${PROJECT_SOURCE_DIR}/packaging/oddmere- OUTPUT_VARIABLE icons)
list(TRANSFORM icons APPEND .svg)
set(icons_stamp ${PROJECT_BINARY_DIR}/icons.stamp)
add_custom_command(
    OUTPUT ${icons_stamp}
    COMMAND oddmere-assets icons ${PROJECT_BINARY_DIR}/icons ${icons}
    COMMAND ${CMAKE_COMMAND} -E touch ${icons_stamp}
    DEPENDS oddmere-assets ${icons}
    COMMENT "Setting the icons at every size")
add_custom_target(icons ALL DEPENDS ${icons_stamp})
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${icons} DESTINATION share/icons/hicolor/scalable/apps)
foreach(area IN LISTS areas)
    install(FILES packaging/oddmere-${area}.desktop DESTINATION share/applications)
endforeach()
# The menu starts the game by its full path: a prefix of one's own is seldom on the PATH.
install(CODE "set(areas ${areas})")
install(CODE [[
    foreach(area IN LISTS areas)
        set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/oddmere-${area}.desktop")
        file(READ "${entry}" text)
        string(REPLACE "Exec=oddmere " "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/oddmere\" " text "${text}")
        file(WRITE "${entry}" "${text}")
    endforeach()
]])
