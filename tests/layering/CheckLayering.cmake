# Each folder may include only itself and the folders below it:
#   ui, cli → print, period, text → almanac, places → calc → core
# print/ and ui/ set their text and geometry through typesetting/, which sits below both.
# The computing folders stay free of Qt, so they build and test without a display.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)
set(below_core "")
set(below_calc core)
set(below_almanac calc core)
set(below_places calc core)
set(below_typesetting "")
set(below_text almanac places calc core)
set(below_period text almanac places calc core)
set(below_print typesetting text almanac places calc core)
set(below_ui print period text typesetting almanac places calc core)
set(below_cli print period text almanac places calc core)
set(below_app cli ui print period text typesetting almanac places calc core)
set(qt_free core calc almanac places)
# Folders of the tree that are not layers of the program.
set(outside tests bench fuzz tools build debian desktop docs scripts man completion)

# Inside a folder with rooms, each room may include only itself and the rooms of the levels
# below its own. A room is a subfolder, or a group of the folder's own files named by their
# stems; a file or subfolder in no room is a fault, so that a new one is placed on purpose.
#   ui: the main window, which opens every other window
#       → the day window, the 年間表, the explanation windows
#       → the chart kit, the place search and elevations, where windows open
#       → what every window uses: message boxes, the printer's choice, scroll panes, settings
set(roomed_folders ui)
set(ui_levels 4)
set(ui_level_0 common)
set(ui_level_1 chart places placement)
set(ui_level_2 day yeartable explain)
set(ui_level_3 main)
set(ui_room_common MessageService PrinterChooser ScrollPane UserSettings)
set(ui_room_placement WindowPlacement)
set(ui_room_main MainWindow MainWindowControls MainMenuBar PrintDialog AboutBox UsageDialog ExplanationWindows
  QtWordsJapanese)

# The room and its level of `path` (relative to the folder); "" for both when it has none.
function(room_of folder path out_room out_level)
  set(${out_room} "" PARENT_SCOPE)
  set(${out_level} "" PARENT_SCOPE)
  math(EXPR top "${${folder}_levels} - 1")
  foreach(level RANGE ${top})
    foreach(room IN LISTS ${folder}_level_${level})
      if(path MATCHES "^${room}/" OR (path MATCHES "^([A-Za-z0-9_]+)\\.[a-z]+$"
          AND CMAKE_MATCH_1 IN_LIST ${folder}_room_${room}))
        set(${out_room} "${room}" PARENT_SCOPE)
        set(${out_level} "${level}" PARENT_SCOPE)
      endif()
    endforeach()
  endforeach()
endfunction()

set(faults "")
foreach(folder core calc almanac places typesetting text period print ui cli app)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    continue()
  endif()
  set(allowed ${folder} ${below_${folder}})
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    if(folder IN_LIST roomed_folders)
      file(RELATIVE_PATH inside "${SOURCE_DIR}/${folder}" "${source}")
      room_of(${folder} "${inside}" room level)
      if(level STREQUAL "")
        list(APPEND faults "${name} is in no room of ${folder}/ (tests/layering/CheckLayering.cmake)")
      endif()
    endif()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "include[ \t]*\"([A-Za-z0-9_]+)/")
        set(target "${CMAKE_MATCH_1}")
        if(NOT target IN_LIST allowed AND NOT target IN_LIST outside)
          list(APPEND faults "${name} includes ${target}/ (${line})")
        endif()
      endif()
      if(folder IN_LIST roomed_folders AND NOT level STREQUAL ""
          AND line MATCHES "include[ \t]*\"${folder}/([^\"]+)\"")
        set(included "${CMAKE_MATCH_1}")
        room_of(${folder} "${included}" target_room target_level)
        if(NOT target_room STREQUAL room AND (target_level STREQUAL "" OR NOT target_level LESS level))
          list(APPEND faults "${name} (room ${room}) includes ${folder}/${included} (room ${target_room}), not below it")
        endif()
      endif()
      if(folder IN_LIST qt_free AND line MATCHES "include[ \t]*<Q")
        list(APPEND faults "${name} includes Qt (${line})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
message(STATUS "Every include points down the layering")
