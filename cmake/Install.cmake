# The game finds share/oddmere beside its own bin/, so the installed tree can be moved as a whole.
install(TARGETS oddmere oddmere-browser RUNTIME DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/generated DESTINATION share/oddmere
    PATTERN sources EXCLUDE PATTERN samples EXCLUDE)
install(FILES packaging/oddmere.desktop DESTINATION share/applications)
install(FILES packaging/oddmere.png DESTINATION share/icons/hicolor/256x256/apps)
