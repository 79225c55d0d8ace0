# The browser build's page in the build folder: index.html, kavosta.js, kavosta.wasm and the
# packaged resources (below).
set(KAVOSTA_WEB_DIR ${CMAKE_SOURCE_DIR}/tools/web)
set_target_properties(kavosta PROPERTIES SUFFIX ".js")
# In the executable itself: nothing calls it from C++, so a library would drop it.
target_sources(kavosta PRIVATE ${CMAKE_SOURCE_DIR}/app/web/PageInspection.cpp)
target_link_options(kavosta PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sEXIT_RUNTIME=1
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_umask,_kavostaFetchDone,_kavostaSceneContent,_kavostaFindText,_kavostaSendRequest,_kavostaResponses,_kavostaResourcesArrived,_kavostaAwaitingResources,_kavostaSetReelKinds
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,ccall,UTF8ToString
  # SDL's audio needs two of the runtime's library functions; their names hold a "$", which
  # the build tool would eat on a command line.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${KAVOSTA_WEB_DIR}/library-functions.json
  -lidbfs.js
  --js-library ${KAVOSTA_WEB_DIR}/library.js
  --pre-js ${KAVOSTA_WEB_DIR}/pre.js)
set_property(TARGET kavosta APPEND PROPERTY LINK_DEPENDS
  ${KAVOSTA_WEB_DIR}/pre.js ${KAVOSTA_WEB_DIR}/library.js ${KAVOSTA_WEB_DIR}/library-functions.json)

# Two resource packages: what the menu needs, preloaded before main() (kavosta.data), and the
# battle's own (kavosta-later.data and its index kavosta-later.json), which the page fetches
# after the first frame.
set(KAVOSTA_RESOURCE_DIR ${CMAKE_SOURCE_DIR}/Resources/HD)
file(GLOB KAVOSTA_RESOURCES CONFIGURE_DEPENDS RELATIVE ${KAVOSTA_RESOURCE_DIR} ${KAVOSTA_RESOURCE_DIR}/*)
file(STRINGS ${KAVOSTA_WEB_DIR}/battle-resources.txt KAVOSTA_BATTLE_PATTERNS REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KAVOSTA_WEB_DIR}/battle-resources.txt)
set(KAVOSTA_LATER_ARGUMENTS)
set(KAVOSTA_LATER_FILES)
foreach(name IN LISTS KAVOSTA_RESOURCES)
  set(later OFF)
  foreach(pattern IN LISTS KAVOSTA_BATTLE_PATTERNS)
    if(name MATCHES "^(${pattern})$")
      set(later ON)
    endif()
  endforeach()
  if(later)
    list(APPEND KAVOSTA_LATER_FILES ${KAVOSTA_RESOURCE_DIR}/${name})
    list(APPEND KAVOSTA_LATER_ARGUMENTS ${KAVOSTA_RESOURCE_DIR}/${name}@/resources/HD/${name})
  else()
    target_link_options(kavosta PRIVATE
      "SHELL:--preload-file ${KAVOSTA_RESOURCE_DIR}/${name}@/resources/HD/${name}")
    set_property(TARGET kavosta APPEND PROPERTY LINK_DEPENDS ${KAVOSTA_RESOURCE_DIR}/${name})
  endif()
endforeach()
# The packager's loader script waits for main(); the page has its own, so only the index is
# kept.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/kavosta-later.data ${CMAKE_BINARY_DIR}/kavosta-later.json
  COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager kavosta-later.data
          --preload ${KAVOSTA_LATER_ARGUMENTS} --js-output=kavosta-later-loader.js --separate-metadata
  COMMAND ${CMAKE_COMMAND} -E rename kavosta-later-loader.js.metadata kavosta-later.json
  COMMAND ${CMAKE_COMMAND} -E remove kavosta-later-loader.js
  DEPENDS ${KAVOSTA_LATER_FILES} ${KAVOSTA_WEB_DIR}/battle-resources.txt
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing the battle's resources into kavosta-later.data"
  VERBATIM)
add_custom_target(kavosta_later_resources
  DEPENDS ${CMAKE_BINARY_DIR}/kavosta-later.data ${CMAKE_BINARY_DIR}/kavosta-later.json)
add_dependencies(kavosta kavosta_later_resources)
configure_file(${KAVOSTA_WEB_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
