# Installing Korvane the way Debian lays out games: `make install` (prefix /usr/local unless
# told otherwise) and `make package`, a .deb that installs under /usr.
#
#   games/korvane                          the launcher, on the PATH
#   lib/games/korvane/korvane              the program
#   share/games/korvane/                   its pictures and sounds, its working directory
#   share/applications/ID.desktop          the menu entry
#   share/icons/hicolor/NxN/apps/ID.png    the icon at each size
#   share/metainfo/ID.metainfo.xml         the software centres' description
#   share/man/man6/korvane.6.gz            the manual page
#   share/doc/korvane/                     copyright and changelog
include(GNUInstallDirs)

set(KORVANE_INSTALL_GAMESDIR games CACHE STRING "Folder of the korvane command, under the prefix")
set(KORVANE_INSTALL_PROGRAMDIR lib/games/korvane CACHE STRING "Folder of the program itself, under the prefix")
set(KORVANE_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/games/korvane CACHE STRING
    "Folder of the pictures and sounds, under the prefix")
set(korvane_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvane)
set(korvane_dist ${CMAKE_SOURCE_DIR}/dist)
set(korvane_stage ${CMAKE_BINARY_DIR}/dist)

target_compile_definitions(korvane PRIVATE KORVANE_APP_ID="${KORVANE_APP_ID}")
install(TARGETS korvane RUNTIME DESTINATION ${KORVANE_INSTALL_PROGRAMDIR})
install(FILES ${KORVANE_GAME_FILES} DESTINATION ${KORVANE_INSTALL_DATADIR})

# The launcher finds the program and the data from its own place, by relative paths.
file(RELATIVE_PATH KORVANE_LAUNCHER_TO_DATA /prefix/${KORVANE_INSTALL_GAMESDIR} /prefix/${KORVANE_INSTALL_DATADIR})
file(RELATIVE_PATH KORVANE_LAUNCHER_TO_PROGRAM /prefix/${KORVANE_INSTALL_GAMESDIR} /prefix/${KORVANE_INSTALL_PROGRAMDIR}/korvane)
configure_file(${korvane_dist}/korvane.in ${korvane_stage}/korvane @ONLY)
install(PROGRAMS ${korvane_stage}/korvane DESTINATION ${KORVANE_INSTALL_GAMESDIR})

foreach(size IN LISTS KORVANE_ICON_SIZES)
  install(FILES ${KORVANE_ICON_THEME_DIR}/${size}x${size}/apps/${KORVANE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

configure_file(${korvane_dist}/korvane.metainfo.xml.in ${korvane_stage}/${KORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${korvane_stage}/${KORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The menu entry and the manual page name installed paths, so they are written when they are
# installed, for the prefix of that installation (make install's differs from the package's),
# straight into place: nothing of an installation is left in the build tree.
# korvane_install_configured(TEMPLATE NAME DESTINATION [GZIP])
function(korvane_install_configured template name destination)
  cmake_parse_arguments(arg GZIP "" "" ${ARGN})
  set(file ${name})
  set(compress "")
  if(arg_GZIP)
    set(file ${name}.gz)
    set(compress "execute_process(COMMAND gzip -9nf \"\${korvane_dir}/${name}\" COMMAND_ERROR_IS_FATAL ANY)")
  endif()
  install(CODE "
    set(KORVANE_APP_ID \"${KORVANE_APP_ID}\")
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    set(KORVANE_INSTALLED_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${KORVANE_INSTALL_GAMESDIR}/korvane\")
    set(KORVANE_INSTALLED_DATA \"\${CMAKE_INSTALL_PREFIX}/${KORVANE_INSTALL_DATADIR}\")
    set(korvane_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}\")
    message(STATUS \"Installing: \${korvane_dir}/${file}\")
    configure_file(\"${template}\" \"\${korvane_dir}/${name}\" @ONLY)
    ${compress}
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${korvane_dir}/${file}\")
  ")
endfunction()

korvane_install_configured(${korvane_dist}/korvane.desktop.in ${KORVANE_APP_ID}.desktop ${CMAKE_INSTALL_DATAROOTDIR}/applications)
korvane_install_configured(${korvane_dist}/korvane.6.in korvane.6 ${CMAKE_INSTALL_MANDIR}/man6 GZIP)

# Debian wants the changelog compressed the same way.
add_custom_command(
  OUTPUT ${korvane_stage}/changelog.gz
  COMMAND gzip -9n -c ${korvane_dist}/changelog > ${korvane_stage}/changelog.gz
  DEPENDS ${korvane_dist}/changelog
  VERBATIM)
add_custom_target(korvane_changelog ALL DEPENDS ${korvane_stage}/changelog.gz)
install(FILES ${korvane_dist}/copyright ${korvane_stage}/changelog.gz DESTINATION ${korvane_docdir})

# `make package`: a Debian package whose dependencies dpkg-shlibdeps works out from the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "The Korvane developers")
set(CPACK_PACKAGE_CONTACT "Korvane developers <korvane@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player arcade space combat on one keyboard")
set(CPACK_PACKAGE_DESCRIPTION "Two ships duel across a star field. Player 1 flies the ship at the bottom of
the screen and fires upwards, player 2 the ship at the top and fires
downwards. Shields take the hits first and regenerate, lasers heat up and
can be overloaded, and homing missiles chase their target. A ship whose
hull is gone is lost for the rest of the game. Player 2 may be handed to
the computer.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://korvane.example.com/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Installed as into DESTDIR, so that CMAKE_INSTALL_PREFIX is /usr while the package is made
# and the menu entry and the manual page name the paths the player will have.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
