# Installs the desktop entry and the link on PATH for the installed program.
# Runs at install time, so the entry names the prefix actually installed to.
# Set by the build: VEXARO_DESKTOP_TEMPLATE, VEXARO_DESKTOP_DIR, VEXARO_LINK_DIR.
set(executable "${CMAKE_INSTALL_PREFIX}/bin/vexaro")
set(VEXARO_INSTALLED_EXECUTABLE "${executable}")
set(VEXARO_INSTALLED_ICON "${CMAKE_INSTALL_PREFIX}/Resources/vxr-small.png")

set(entry "$ENV{DESTDIR}${VEXARO_DESKTOP_DIR}/vexaro.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${VEXARO_DESKTOP_TEMPLATE}" "${entry}" @ONLY)

set(link "$ENV{DESTDIR}${VEXARO_LINK_DIR}/vexaro")
message(STATUS "Installing: ${link} -> ${executable}")
if(NOT link STREQUAL executable)
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${VEXARO_LINK_DIR}")
  file(CREATE_LINK "${executable}" "${link}" SYMBOLIC)
endif()

# The desktop's "Open with" finds the program through the MIME cache.
find_program(update_desktop_database update-desktop-database)
if(update_desktop_database AND "$ENV{DESTDIR}" STREQUAL "")
  execute_process(COMMAND "${update_desktop_database}" "${VEXARO_DESKTOP_DIR}")
endif()
