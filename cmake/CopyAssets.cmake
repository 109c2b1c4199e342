# cmake -DSRC=<assets> -DDST=<runtime dir> -P CopyAssets.cmake
file(GLOB entries RELATIVE "${SRC}" "${SRC}/*")
foreach(entry IN LISTS entries)
  if(entry STREQUAL "books")
    # Book sources: the build turns them into packs beside the executable.
  elseif(entry STREQUAL "ParamConfig.ini")
    if(NOT EXISTS "${DST}/ParamConfig.ini")
      file(COPY "${SRC}/${entry}" DESTINATION "${DST}")
    endif()
  else()
    file(COPY "${SRC}/${entry}" DESTINATION "${DST}")
  endif()
endforeach()
