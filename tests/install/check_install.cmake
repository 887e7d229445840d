# Installs the build into a fresh prefix (not the configured one, so this also
# shows a moved prefix works) and starts the installed game from another
# folder: it has to find its own pack, without a single warning.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... [-DVALIDATE=desktop-file-validate] -P check_install.cmake
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere ${WORK_DIR}/data)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(expected
    bin/playdesk
    share/playdesk/pack/ARLRDBD.TTF
    share/playdesk/pack/ARLRDBD-LICENSE.txt
    share/applications/playdesk.desktop
    share/doc/playdesk/copyright)
foreach(size 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/playdesk.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB leftovers ${prefix}/share/playdesk/pack/.*)
if(leftovers)
  message(FATAL_ERROR "build leftovers installed: ${leftovers}")
endif()

execute_process(COMMAND ${prefix}/bin/playdesk --headless --frames 3 --data ${WORK_DIR}/data
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc OR err MATCHES "warning")
  message(FATAL_ERROR "the installed game did not start cleanly (exit ${rc}):\n${out}${err}")
endif()

# The pack it used was the installed one, not the build's: a picture taken
# out of the installed pack goes missing.
file(REMOVE ${prefix}/share/playdesk/pack/Main_Bg.png)
execute_process(COMMAND ${prefix}/bin/playdesk --headless --frames 3 --data ${WORK_DIR}/data
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc OR NOT err MATCHES "Main_Bg.png")
  message(FATAL_ERROR "the installed game did not read the installed pack (exit ${rc}):\n${out}${err}")
endif()

if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${prefix}/share/applications/playdesk.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc)
    message(FATAL_ERROR "the menu entry is not valid:\n${out}${err}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
