# The game finds share/oddmere beside its own bin/, so the installed tree can be moved as a whole.
install(TARGETS oddmere oddmere-browser RUNTIME DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/generated DESTINATION share/oddmere
    PATTERN sources EXCLUDE PATTERN samples EXCLUDE)
install(FILES packaging/oddmere.png DESTINATION share/icons/hicolor/256x256/apps)
# The menu starts the game by its full path: a prefix of one's own is seldom on the PATH.
install(FILES packaging/oddmere.desktop DESTINATION share/applications)
install(CODE [[
    set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/oddmere.desktop")
    file(READ "${entry}" text)
    string(REPLACE "Exec=oddmere" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/oddmere\"" text "${text}")
    file(WRITE "${entry}" "${text}")
]])
