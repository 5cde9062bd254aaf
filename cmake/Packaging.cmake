# What `cmake --install` puts where, and the packages CPack builds from it: a .deb on Linux,
# an NSIS installer on Windows. GNUInstallDirs comes in before the programs' own rules.

# The documentation: the README, and the help page that the desktop program opens. On Windows
# the help page sits beside the program, where the program looks first.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(WIN32)
  set(TORVANE_HELP_DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
  set(TORVANE_HELP_DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/src/shell/help/torvane.html DESTINATION ${TORVANE_HELP_DESTINATION})

# torvane-cli's man page and bash completion, written from its help once it is built.
if(TORVANE_BUILD_CLI AND NOT WIN32 AND NOT CMAKE_CROSSCOMPILING)
  set(cli_pages ${PROJECT_BINARY_DIR}/cli-pages)
  add_custom_command(
    OUTPUT ${cli_pages}/torvane-cli.1.gz ${cli_pages}/torvane-cli
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:torvane-cli> -DVERSION=${PROJECT_VERSION}
            -DMAN_PAGE=${cli_pages}/torvane-cli.1 -DCOMPLETION=${cli_pages}/torvane-cli
            -P ${PROJECT_SOURCE_DIR}/cmake/CliHelpPages.cmake
    # Debian's man pages are compressed without a name or a time, so that builds compare equal.
    COMMAND gzip -9nf ${cli_pages}/torvane-cli.1
    DEPENDS torvane-cli ${PROJECT_SOURCE_DIR}/cmake/CliHelpPages.cmake
    COMMENT "Writing torvane-cli's man page and bash completion from its help")
  add_custom_target(torvane_cli_pages ALL DEPENDS ${cli_pages}/torvane-cli.1.gz ${cli_pages}/torvane-cli)
  install(FILES ${cli_pages}/torvane-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${cli_pages}/torvane-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()

set(CPACK_PACKAGE_NAME torvane)
set(CPACK_PACKAGE_VENDOR "Torvane")
set(CPACK_PACKAGE_CONTACT "Torvane developers <torvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compare, search and change Oracle Forms 6 module files")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Torvane)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The dependencies are those of the shared libraries the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

if(WIN32)
  set(CPACK_GENERATOR NSIS)
  # The Forms library is Oracle's and is never installed or replaced: the programs find it beside
  # themselves or on PATH, and the installer says so.
  set(CPACK_NSIS_PACKAGE_NAME Torvane)
  set(CPACK_NSIS_DISPLAY_NAME Torvane)
  set(CPACK_PACKAGE_EXECUTABLES torvane Torvane)
  set(CPACK_NSIS_MENU_LINKS "${CMAKE_INSTALL_DOCDIR}/README.md" "Torvane README")
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
      "DetailPrint 'Torvane looks for the Forms 6.0 library ifd2f60.dll in its own directory, then on PATH. This installer neither installs nor replaces it.'")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
