# lumadi_check_folder_list(<folders>)
# Folders are added from explicit lists, so a misspelt name fails the build
# (add_subdirectory refuses a folder that is not there). This check covers
# the other direction: a folder beside a listed one that holds a
# CMakeLists.txt but is not listed would otherwise never be built.
# Folder names are relative to the calling CMakeLists.txt.
function(lumadi_check_folder_list folders)
  set(parents)
  foreach(dir IN LISTS folders)
    get_filename_component(parent "${dir}" DIRECTORY)
    list(APPEND parents "${parent}")
  endforeach()
  list(REMOVE_DUPLICATES parents)
  foreach(parent IN LISTS parents)
    if(parent STREQUAL "")
      set(pattern "*/CMakeLists.txt")
    else()
      set(pattern "${parent}/*/CMakeLists.txt")
    endif()
    file(GLOB found RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS "${pattern}")
    foreach(list_file IN LISTS found)
      get_filename_component(dir "${list_file}" DIRECTORY)
      if(NOT dir IN_LIST folders)
        message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} has a CMakeLists.txt but is not in "
                            "the folder list of ${CMAKE_CURRENT_LIST_FILE}; add it there.")
      endif()
    endforeach()
  endforeach()
endfunction()
