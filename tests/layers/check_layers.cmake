# Dependencies point down: each folder may include only the folders listed
# for it (and itself). The window half in app/ sits on top and may include
# anything. Also, the commands never name the editor: they work on the
# context they are handed.
#
# Run as: cmake -DSRC=<source dir>/src -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

set(allowed_picture   picture)
set(allowed_canvas    picture canvas)
set(allowed_palette   picture canvas palette)
set(allowed_edit      picture canvas palette edit)
set(allowed_output    picture canvas palette edit output)
set(allowed_iconmaker picture canvas palette iconmaker)
set(folders picture canvas palette edit output iconmaker app)

set(failures "")
foreach(folder picture canvas palette edit output iconmaker)
  file(GLOB_RECURSE files ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX MATCH "\"([a-z]+)/" _ "${line}")
      set(target "${CMAKE_MATCH_1}")
      if(target AND target IN_LIST folders AND NOT target IN_LIST allowed_${folder})
        file(RELATIVE_PATH rel ${SRC} ${f})
        list(APPEND failures "${rel}: ${line}")
      endif()
    endforeach()
    if(folder STREQUAL "edit" OR folder STREQUAL "output")
      file(STRINGS ${f} named REGEX "(^|[^A-Za-z_])Editor([^A-Za-z_]|$)")
      if(named)
        file(RELATIVE_PATH rel ${SRC} ${f})
        list(APPEND failures "${rel} names the editor: ${named}")
      endif()
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes against the direction of the folders:\n  ${text}")
endif()
