# Splits the page's files into two packs (cmake -P): the title's, fetched before the game starts,
# and the rest, fetched while the title shows. Each is packed into one data file with its index.
#   LIST: the title's resource names (web-title-files.txt)   FILES: the resource files (a ;-list)
#   PACK: the folder for both packs
#   PACKAGER: emscripten's file_packager   OUT: the folder of the data files
cmake_minimum_required(VERSION 3.20)
file(STRINGS "${LIST}" title)
file(REMOVE_RECURSE "${PACK}/title" "${PACK}/rest")
file(MAKE_DIRECTORY "${PACK}/title/resources" "${PACK}/rest/resources")
# Each file goes to the title's pack when the title looks it up, else to the rest.
foreach(f ${FILES})
  get_filename_component(name "${f}" NAME)
  set(pack rest)
  if(name IN_LIST title)
    set(pack title)
  endif()
  file(COPY "${f}" DESTINATION "${PACK}/${pack}/resources")
endforeach()
foreach(pack title rest)
  execute_process(COMMAND "${PACKAGER}" "${OUT}/vernolia-${pack}.data" --preload "${PACK}/${pack}@/"
                          --separate-metadata "--js-output=${PACK}/${pack}.js"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot pack the ${pack} files (${status})")
  endif()
endforeach()
