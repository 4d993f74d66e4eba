# Installing Korvane the way Debian lays out games: `make install` (prefix /usr/local unless
# told otherwise), and the Debian package of debian/, which installs under /usr through these
# same rules.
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
set(korvane_debian ${CMAKE_SOURCE_DIR}/debian)
set(korvane_stage ${CMAKE_BINARY_DIR}/dist)

# The folders an installation makes, so that make uninstall can take them away again, and only
# them: before anything is installed, each folder of the installation that is not there yet
# joins install_folders.txt of the build tree (which keeps those of earlier installations).
# As in install_manifest.txt, the paths are those of the installed system, without DESTDIR.
set(korvane_install_folders ${KORVANE_INSTALL_GAMESDIR} ${KORVANE_INSTALL_PROGRAMDIR} ${KORVANE_INSTALL_DATADIR}
    ${CMAKE_INSTALL_DATAROOTDIR}/applications ${CMAKE_INSTALL_DATAROOTDIR}/metainfo
    ${CMAKE_INSTALL_MANDIR}/man6 ${korvane_docdir})
foreach(size IN LISTS KORVANE_ICON_SIZES)
  list(APPEND korvane_install_folders ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(CODE "
  set(list_file \"${CMAKE_BINARY_DIR}/install_folders.txt\")
  set(made \"\")
  if(EXISTS \"\${list_file}\")
    file(STRINGS \"\${list_file}\" made)
  endif()
  foreach(folder IN ITEMS ${korvane_install_folders})
    set(path \"\${CMAKE_INSTALL_PREFIX}\")
    string(REPLACE \"/\" \";\" parts \"\${folder}\")
    foreach(part IN LISTS parts)
      set(path \"\${path}/\${part}\")
      if(NOT IS_DIRECTORY \"\$ENV{DESTDIR}\${path}\")
        list(APPEND made \"\${path}\")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES made)
  list(JOIN made \"\\n\" text)
  file(WRITE \"\${list_file}\" \"\${text}\\n\")
")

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

# The game's web page, for the software centres. It has none yet, and a made-up one would send
# players to a stranger's site; AppStream 1.0 warns while it is missing (lintian with it), and
# that one warning is all the install tests allow. The package takes debian/control's Homepage.
set(KORVANE_HOMEPAGE "" CACHE STRING "The game's web page, named in its AppStream metadata")
if(KORVANE_HOMEPAGE)
  set(KORVANE_METAINFO_HOMEPAGE "\n  <url type=\"homepage\">${KORVANE_HOMEPAGE}</url>")
else()
  set(KORVANE_METAINFO_HOMEPAGE "")
endif()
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
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${destination}/${file}\")
  ")
endfunction()

korvane_install_configured(${korvane_dist}/korvane.desktop.in ${KORVANE_APP_ID}.desktop ${CMAKE_INSTALL_DATAROOTDIR}/applications)
korvane_install_configured(${korvane_dist}/korvane.6.in korvane.6 ${CMAKE_INSTALL_MANDIR}/man6 GZIP)

# The package's copyright and changelog are the game's: make install puts them in place too,
# the changelog compressed as Debian asks.
add_custom_command(
  OUTPUT ${korvane_stage}/changelog.gz
  COMMAND gzip -9n -c ${korvane_debian}/changelog > ${korvane_stage}/changelog.gz
  DEPENDS ${korvane_debian}/changelog
  VERBATIM)
add_custom_target(korvane_changelog ALL DEPENDS ${korvane_stage}/changelog.gz)
install(FILES ${korvane_debian}/copyright ${korvane_stage}/changelog.gz DESTINATION ${korvane_docdir})

# make uninstall: takes away every file the last installation from this build tree put in
# place, as install_manifest.txt lists them, and then each folder it leaves empty.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/KorvaneUninstall.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  VERBATIM)
