# Installs the build into a scratch tree laid out as a system (SCRATCH/usr/...) and checks it
# as a software centre and a menu would see it.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/usr
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

set(prefix ${SCRATCH}/usr)
set(entry ${prefix}/share/applications/${APP_ID}.desktop)
foreach(path
    ${prefix}/bin/horizontab
    ${entry}
    ${prefix}/share/metainfo/${APP_ID}.metainfo.xml
    ${prefix}/share/man/man1/horizontab.1)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The entry must start the installed program and show the installed icon.
file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${prefix}/bin/${program} OR IS_DIRECTORY ${prefix}/bin/${program})
  message(FATAL_ERROR "Exec=${program} is not an installed program")
endif()
if(NOT EXISTS ${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg)
  message(FATAL_ERROR "Icon=${icon} has no installed icon")
endif()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "desktop-file-validate rejects the installed entry")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${SCRATCH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree rejects the installed tree")
endif()
