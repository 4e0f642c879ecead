# The web page's program: build-web/vernolia.js and .wasm beside the page (index.html and page.js),
# and the resources in two packs the page fetches itself: vernolia-title.data with what the title
# looks up (the native build's web-title-files list), fetched before the game starts, and
# vernolia-rest.data with everything else, fetched while the title shows; vernolia-packs.json
# indexes both. The resources are those the native build generated, their pictures shrunk for the
# download (shrink-pictures, the native build's web-pictures) and their sounds as Ogg Vorbis
# (encode-sounds, its web-sounds); the game's own sans-serif is the page's fallback font.
set(VERNOLIA_WEB_SOURCE_RESOURCES "${PROJECT_SOURCE_DIR}/build/web-resources" CACHE PATH
    "The resources the native build generated and shrank for the page")
set(VERNOLIA_WEB_SOURCE_SOUNDS "${PROJECT_SOURCE_DIR}/build/web-sounds" CACHE PATH
    "The sounds the native build encoded for the page (encode-sounds, its web-sounds target)")
set(VERNOLIA_WEB_TITLE_FILES "${PROJECT_SOURCE_DIR}/build/web-title-files.txt" CACHE FILEPATH
    "The resource files the title looks up, listed by the native build")

# The generator's output, without the build files that share its folder, and the page's sounds
# (the list is read again when a folder changes).
file(GLOB VERNOLIA_WEB_RESOURCES CONFIGURE_DEPENDS
     ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.png ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.jpg ${VERNOLIA_WEB_SOURCE_SOUNDS}/*.mp3
     ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.plist ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.ttf)
if(NOT VERNOLIA_WEB_RESOURCES OR NOT EXISTS ${VERNOLIA_WEB_TITLE_FILES})
  message(FATAL_ERROR "no resources in ${VERNOLIA_WEB_SOURCE_RESOURCES} or no ${VERNOLIA_WEB_TITLE_FILES}: generate, "
                      "shrink and list them natively first (make web does)")
endif()
if(NOT VERNOLIA_WEB_RESOURCES MATCHES "\\.mp3")
  message(FATAL_ERROR "no sounds in ${VERNOLIA_WEB_SOURCE_SOUNDS}: encode them natively first (make web does)")
endif()
set(VERNOLIA_WEB_PACK ${CMAKE_BINARY_DIR}/pack)
set(VERNOLIA_WEB_DATA ${CMAKE_BINARY_DIR}/vernolia-title.data ${CMAKE_BINARY_DIR}/vernolia-rest.data)
add_custom_command(OUTPUT ${VERNOLIA_WEB_DATA} ${VERNOLIA_WEB_PACK}/title.js.metadata ${VERNOLIA_WEB_PACK}/rest.js.metadata
  COMMAND ${CMAKE_COMMAND} -DLIST=${VERNOLIA_WEB_TITLE_FILES} "-DFILES=${VERNOLIA_WEB_RESOURCES}"
          -DPACK=${VERNOLIA_WEB_PACK} -DOUT=${CMAKE_BINARY_DIR}
          -DPACKAGER=${EMSCRIPTEN_ROOT_PATH}/tools/file_packager -P ${CMAKE_CURRENT_SOURCE_DIR}/web/split-packs.cmake
  DEPENDS ${VERNOLIA_WEB_RESOURCES} ${VERNOLIA_WEB_TITLE_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/web/split-packs.cmake
  COMMENT "Packing the title's resources and the rest for the page"
  VERBATIM)
add_custom_target(web-resources DEPENDS ${VERNOLIA_WEB_DATA})

add_executable(vernolia-web ${CMAKE_CURRENT_SOURCE_DIR}/WebMain.cpp)
vernolia_flags(vernolia-web)
# SDL_ttf's FreeType and FreeType's zlib are static libraries that pkg-config names only for a
# shared link.
target_link_libraries(vernolia-web PRIVATE host game engine PkgConfig::SDL2
                      ${VERNOLIA_WEB_PREFIX}/lib/libfreetype.a ${VERNOLIA_WEB_PREFIX}/lib/libz.a)
set_target_properties(vernolia-web PROPERTIES OUTPUT_NAME vernolia SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# SDL's browser audio calls two helpers that only emscripten's own SDL port would bring in. In a
# response file, because CMake would take the '$' of the inline form for its own.
file(WRITE ${CMAKE_BINARY_DIR}/web-library.rsp
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
target_link_options(vernolia-web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_vernolia_run,_vernolia_resize,_vernolia_visible,_vernolia_online,_vernolia_save_trouble,_vernolia_report,_vernolia_resources
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency
  "@${CMAKE_BINARY_DIR}/web-library.rsp")
set_property(TARGET vernolia-web APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/web-library.rsp)
# EM_ASM's JavaScript names its arguments $0, $1.
target_compile_options(vernolia-web PRIVATE -Wno-dollar-in-identifier-extension)

# The page beside the program, with what makes it an installable web game: its manifest, its icons
# (drawn by the resource generator) and the service worker that keeps the game's files.
foreach(page index.html page.js manifest.webmanifest)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
set(VERNOLIA_WEB_ICONS ${VERNOLIA_WEB_SOURCE_RESOURCES}/WebIcon-192.png ${VERNOLIA_WEB_SOURCE_RESOURCES}/WebIcon-512.png)
set(VERNOLIA_WEB_FILES ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/page.js ${CMAKE_BINARY_DIR}/vernolia.js
    ${CMAKE_BINARY_DIR}/vernolia.wasm ${VERNOLIA_WEB_DATA} ${CMAKE_BINARY_DIR}/vernolia-packs.json)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js ${CMAKE_BINARY_DIR}/vernolia-packs.json
  COMMAND ${CMAKE_COMMAND} -E copy ${VERNOLIA_WEB_ICONS} ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -DWASM=${CMAKE_BINARY_DIR}/vernolia.wasm -DPACK=${VERNOLIA_WEB_PACK}
          -DOUT=${CMAKE_BINARY_DIR}/vernolia-packs.json -P ${CMAKE_CURRENT_SOURCE_DIR}/web/packs-json.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js.in -DOUT=${CMAKE_BINARY_DIR}/sw.js
          "-DFILES=${VERNOLIA_WEB_FILES}" -P ${CMAKE_CURRENT_SOURCE_DIR}/web/build-id.cmake
  DEPENDS vernolia-web ${VERNOLIA_WEB_DATA} ${CMAKE_CURRENT_SOURCE_DIR}/web/packs-json.cmake
          ${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js.in ${VERNOLIA_WEB_ICONS}
          ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_CURRENT_SOURCE_DIR}/web/page.js
  COMMENT "The service worker of this build"
  VERBATIM)
add_custom_target(web-page ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
