include(GNUInstallDirs)

# The game looks for its package beside its own file, so the two stay together and the command is a link.
set(home "${CMAKE_INSTALL_LIBEXECDIR}/lexivo")
install(TARGETS lexivo DESTINATION "${home}")
install(DIRECTORY "${LEXIVO_PACKAGE_DIR}" DESTINATION "${home}")

file(RELATIVE_PATH link "/${CMAKE_INSTALL_BINDIR}" "/${home}/lexivo")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/desktop")
file(CREATE_LINK "${link}" "${CMAKE_BINARY_DIR}/desktop/lexivo" SYMBOLIC)
install(FILES "${CMAKE_BINARY_DIR}/desktop/lexivo" TYPE BIN)

set(drawing "${CMAKE_SOURCE_DIR}/assets/art/icon/app_icon.svg")
set(icon "${CMAKE_BINARY_DIR}/desktop/lexivo.png")
add_custom_command(OUTPUT "${icon}" COMMAND rsvg-convert -w 256 -h 256 -o "${icon}" "${drawing}" DEPENDS "${drawing}")
add_custom_target(desktop_icon DEPENDS "${icon}")
add_dependencies(lexivo desktop_icon)
install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES assets/desktop/lexivo.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES CREDITS.md DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lexivo")
