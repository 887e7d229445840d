# One short fuzzing run for the test suite: a fresh working corpus from the
# committed seeds and the smallest matching files of the pack, then a fixed
# number of inputs from a fixed seed, so a run is repeatable.
#   cmake -DFUZZER=... -DSEEDS=dir -DWORK=dir -DRUNS=n [-DPACK=dir -DPATTERN=*.png -DCOUNT=n] -P smoke.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB seeds ${SEEDS}/*)
file(COPY ${seeds} DESTINATION ${WORK})
if(PACK AND PATTERN AND EXISTS ${PACK})
  file(GLOB found ${PACK}/${PATTERN})
  set(sized)
  foreach(f ${found})
    file(SIZE ${f} size)
    if(size LESS 4096)
      list(APPEND sized ${f})
    endif()
  endforeach()
  list(SUBLIST sized 0 ${COUNT} picked)
  if(picked)
    file(COPY ${picked} DESTINATION ${WORK})
  endif()
endif()
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=4096 -timeout=20 -rss_limit_mb=2048
                        -artifact_prefix=${WORK}-crash- -print_final_stats=1 ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  # Thousands of warnings about broken inputs are expected; the report is the rest.
  string(REGEX REPLACE "playdesk: warning:[^\n]*\n" "" err "${err}")
  message("${out}${err}")
  message(FATAL_ERROR "${FUZZER} failed (exit ${rc}); the input that broke it is ${WORK}-crash-*")
endif()
