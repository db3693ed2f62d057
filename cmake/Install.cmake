# The game finds share/oddmere beside its own bin/, so the installed tree can be moved as a whole.
install(TARGETS oddmere oddmere-browser RUNTIME DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/generated DESTINATION share/oddmere
    PATTERN sources EXCLUDE PATTERN samples EXCLUDE)
# Each app of the family has its own menu entry and icon, as it has on a phone.
set(areas street mall holiday pets)
foreach(area IN LISTS areas)
    install(FILES packaging/oddmere-${area}.png DESTINATION share/icons/hicolor/256x256/apps)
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
