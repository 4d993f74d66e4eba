# make uninstall, run in the build tree: removes every file of install_manifest.txt, then each
# folder of install_folders.txt (those the installations made) that is left empty, the deepest
# first, all of them under DESTDIR when one is given, as for the installation. Files and
# folders already gone are passed over.
if(NOT EXISTS install_manifest.txt)
  message(STATUS "Nothing to uninstall: no installation from this build tree is recorded")
  return()
endif()
file(STRINGS install_manifest.txt files)
list(TRANSFORM files PREPEND "$ENV{DESTDIR}")
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

if(EXISTS install_folders.txt)
  file(STRINGS install_folders.txt folders)
  list(TRANSFORM folders PREPEND "$ENV{DESTDIR}")
  # The longest path first, so a folder's subfolders go before it.
  list(SORT folders COMPARE STRING ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}")
      file(GLOB left "${folder}/*" "${folder}/.*")
      if(NOT left)
        message(STATUS "Removing folder: ${folder}")
        file(REMOVE_RECURSE "${folder}")
      endif()
    endif()
  endforeach()
  file(REMOVE install_folders.txt)
endif()
file(REMOVE install_manifest.txt)
