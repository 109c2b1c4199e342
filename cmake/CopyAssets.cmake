# cmake -DSRC=<assets> -DDST=<runtime dir> -DSKIP=<entries not copied> -P CopyAssets.cmake
# Files the program writes (the settings, the box-pushing records) are copied
# only while none is there, so what a run from the build folder saved
# survives the next build.
cmake_minimum_required(VERSION 3.25)
set(written ParamConfig.ini ParamConfig/BoxYingXiongBang.ini)
file(GLOB_RECURSE entries RELATIVE "${SRC}" "${SRC}/*")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "/.*" "" top "${entry}")
  get_filename_component(dir "${entry}" DIRECTORY)
  # SKIP: sources of build outputs (the book packs), not read by the program.
  if(NOT top IN_LIST SKIP AND NOT (entry IN_LIST written AND EXISTS "${DST}/${entry}"))
    file(COPY "${SRC}/${entry}" DESTINATION "${DST}/${dir}")
  endif()
endforeach()
