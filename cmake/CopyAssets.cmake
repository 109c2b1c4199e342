# cmake -DSRC=<assets> -DDST=<runtime dir> -DSKIP=<entries not copied> -P CopyAssets.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB entries RELATIVE "${SRC}" "${SRC}/*")
foreach(entry IN LISTS entries)
  if(entry IN_LIST SKIP)
    # Sources of build outputs (the book packs), not read by the program.
  elseif(entry STREQUAL "ParamConfig.ini")
    if(NOT EXISTS "${DST}/ParamConfig.ini")
      file(COPY "${SRC}/${entry}" DESTINATION "${DST}")
    endif()
  else()
    file(COPY "${SRC}/${entry}" DESTINATION "${DST}")
  endif()
endforeach()
