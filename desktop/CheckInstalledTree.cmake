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
    ${prefix}/${WINDOW_PROGRAM}
    ${entry}
    ${prefix}/share/metainfo/${APP_ID}.metainfo.xml
    ${prefix}/share/man/man1/horizontab.1
    ${prefix}/share/man/ja/man1/horizontab.1
    ${prefix}/share/bash-completion/completions/horizontab
    ${prefix}/share/zsh/vendor-completions/_horizontab
    ${prefix}/share/doc/horizontab/LICENSE)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The command finds the window program relative to its own file, so the two are installed as
# a pair: the installed command must be the one that runs.
execute_process(COMMAND ${prefix}/bin/horizontab --version RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed horizontab --version fails (${result})")
endif()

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
# Each PNG in the folder of its size, and of that size: a PNG's width and height are the
# big-endian words at bytes 16 and 20 of its header.
foreach(size ${ICON_SIZES})
  set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "Icon=${icon} has no installed ${size}x${size} PNG")
  endif()
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (${width}x${height})")
  endif()
endforeach()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "desktop-file-validate rejects the installed entry")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${SCRATCH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree rejects the installed tree")
endif()
