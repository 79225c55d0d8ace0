# The browser build's page in the build folder: index.html, kavosta.js, kavosta.wasm and the
# packaged resources (kavosta.data), loaded into the page's file system before main().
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
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_umask,_kavostaFetchDone,_kavostaSceneContent,_kavostaFindText,_kavostaSendRequest,_kavostaResponses
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,ccall,UTF8ToString
  # SDL's audio needs two of the runtime's library functions; their names hold a "$", which
  # the build tool would eat on a command line.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${KAVOSTA_WEB_DIR}/library-functions.json
  -lidbfs.js
  --js-library ${KAVOSTA_WEB_DIR}/library.js
  --pre-js ${KAVOSTA_WEB_DIR}/pre.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/Resources/HD@/resources/HD")
set_property(TARGET kavosta APPEND PROPERTY LINK_DEPENDS
  ${KAVOSTA_WEB_DIR}/pre.js ${KAVOSTA_WEB_DIR}/library.js ${KAVOSTA_WEB_DIR}/library-functions.json)
configure_file(${KAVOSTA_WEB_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
