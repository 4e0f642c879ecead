# The web page's program: build-web/vernolia.js, .wasm and .data beside the page (index.html and
# page.js). The resources the native build generated, their pictures shrunk for the download
# (shrink-pictures, the native build's web-pictures), are packed into the .data file (the game's
# own sans-serif is the page's fallback font).
set(VERNOLIA_WEB_SOURCE_RESOURCES "${PROJECT_SOURCE_DIR}/build/web-resources" CACHE PATH
    "The resources the native build generated and shrank for the page")

# The generator's output, without the build files that share its folder, copied to one place for
# packing (the list is read again when the folder changes).
file(GLOB VERNOLIA_WEB_RESOURCES CONFIGURE_DEPENDS
     ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.png ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.jpg ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.mp3
     ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.plist ${VERNOLIA_WEB_SOURCE_RESOURCES}/*.ttf)
if(NOT VERNOLIA_WEB_RESOURCES)
  message(FATAL_ERROR "no resources in ${VERNOLIA_WEB_SOURCE_RESOURCES}: generate and shrink them natively first (make web does)")
endif()
set(VERNOLIA_WEB_PACK ${CMAKE_BINARY_DIR}/pack)
add_custom_command(OUTPUT ${VERNOLIA_WEB_PACK}/.copied
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VERNOLIA_WEB_PACK}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VERNOLIA_WEB_PACK}/resources
  COMMAND ${CMAKE_COMMAND} -E copy ${VERNOLIA_WEB_RESOURCES} ${VERNOLIA_WEB_PACK}/resources
  COMMAND ${CMAKE_COMMAND} -E touch ${VERNOLIA_WEB_PACK}/.copied
  DEPENDS ${VERNOLIA_WEB_RESOURCES}
  COMMENT "Gathering the resources for the page"
  VERBATIM)
add_custom_target(web-resources DEPENDS ${VERNOLIA_WEB_PACK}/.copied)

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
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_vernolia_run,_vernolia_resize,_vernolia_visible,_vernolia_online,_vernolia_save_trouble,_vernolia_report
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency
  "SHELL:--preload-file ${VERNOLIA_WEB_PACK}/resources@/resources"
  "@${CMAKE_BINARY_DIR}/web-library.rsp")
set_property(TARGET vernolia-web APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/web-library.rsp
             ${VERNOLIA_WEB_PACK}/.copied)
add_dependencies(vernolia-web web-resources)
# EM_ASM's JavaScript names its arguments $0, $1.
target_compile_options(vernolia-web PRIVATE -Wno-dollar-in-identifier-extension)

# The page beside the program, with what makes it an installable web game: its manifest, its icons
# (drawn by the resource generator) and the service worker that keeps the game's files.
foreach(page index.html page.js manifest.webmanifest)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/${page} ${CMAKE_BINARY_DIR}/${page} COPYONLY)
endforeach()
set(VERNOLIA_WEB_ICONS ${VERNOLIA_WEB_SOURCE_RESOURCES}/WebIcon-192.png ${VERNOLIA_WEB_SOURCE_RESOURCES}/WebIcon-512.png)
set(VERNOLIA_WEB_FILES ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/page.js ${CMAKE_BINARY_DIR}/vernolia.js
    ${CMAKE_BINARY_DIR}/vernolia.wasm ${CMAKE_BINARY_DIR}/vernolia.data)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -E copy ${VERNOLIA_WEB_ICONS} ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js.in -DOUT=${CMAKE_BINARY_DIR}/sw.js
          "-DFILES=${VERNOLIA_WEB_FILES}" -P ${CMAKE_CURRENT_SOURCE_DIR}/web/build-id.cmake
  DEPENDS vernolia-web ${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js.in ${VERNOLIA_WEB_ICONS}
          ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_CURRENT_SOURCE_DIR}/web/page.js
  COMMENT "The service worker of this build"
  VERBATIM)
add_custom_target(web-page ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
