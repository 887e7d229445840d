# Takes the software centre's screenshots from the tour: runs it once and
# keeps the screens named, under the names the metadata gives them.
#   cmake -DGAME=... -DWORK_DIR=... -DOUT_DIR=... -DSHOTS=name=Screen,... -P screenshots.cmake
file(REMOVE_RECURSE ${WORK_DIR} ${OUT_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data ${OUT_DIR})
# Its own data folder: a build never touches the builder's settings.
execute_process(COMMAND ${GAME} --headless --tour ${WORK_DIR}/tour --seed 1 --data ${WORK_DIR}/data
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "the tour for the screenshots failed (exit ${rc}):\n${err}")
endif()
string(REPLACE "," ";" SHOTS "${SHOTS}")
foreach(shot ${SHOTS})
  string(REPLACE "=" ";" shot "${shot}")
  list(GET shot 0 name)
  list(GET shot 1 screen)
  file(GLOB found ${WORK_DIR}/tour/*-${screen}.png)
  if(NOT found)
    message(FATAL_ERROR "the tour has no screenshot of ${screen}")
  endif()
  list(SORT found)
  list(GET found 0 first)  # a screen the tour visits twice: its first visit
  file(COPY_FILE ${first} ${OUT_DIR}/${name}.png)
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
