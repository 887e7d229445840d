# The browser build (scripts/web): the game for the page, and the same game
# for node, which runs headless tours on the machine's own files.
target_link_libraries(engine PUBLIC PkgConfig::WEBDEPS)

# SDL's browser code calls two of emscripten's JS helpers by name (listed
# in a file: a "$" on the command line would meet the shell).
set(PLAYDESK_WEB_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=4194304
  -sFORCE_FILESYSTEM=1 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/js-helpers.json)

# The page: the loader fetches the pack and starts the game (web/page).
set_target_properties(playdesk PROPERTIES SUFFIX ".js")
target_link_options(playdesk PRIVATE ${PLAYDESK_WEB_LINK}
  -sENVIRONMENT=web -lidbfs.js -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=FS,callMain
  --pre-js ${CMAKE_SOURCE_DIR}/web/page/pre.js)
set_property(TARGET playdesk APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/pre.js)

# node: the real folders of the machine, the exit code of the run.
add_executable(playdesk-node host/main.cpp)
target_link_libraries(playdesk-node PRIVATE hostlib)
playdesk_target_options(playdesk-node)
set_target_properties(playdesk-node PROPERTIES SUFFIX ".js")
target_link_options(playdesk-node PRIVATE ${PLAYDESK_WEB_LINK}
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_SOURCE_DIR}/web/node-pre.js)
set_property(TARGET playdesk-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node-pre.js)
