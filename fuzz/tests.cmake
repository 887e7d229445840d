# Included by the main build when the tests are on: builds the fuzz targets
# with clang in <build>/fuzz and runs each for a few thousand inputs as a
# test, so that a loader that breaks on hostile input fails the suite.
find_program(PLAYDESK_CLANG clang)
find_program(PLAYDESK_CLANGXX clang++)
if(NOT PLAYDESK_CLANG OR NOT PLAYDESK_CLANGXX)
  message(WARNING "clang is missing: the fuzz tests are left out (scripts/bootstrap installs it)")
  return()
endif()

include(ExternalProject)
set(FUZZ_BUILD ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(fuzzers
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/fuzz
  BINARY_DIR ${FUZZ_BUILD}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS -DCMAKE_C_COMPILER=${PLAYDESK_CLANG} -DCMAKE_CXX_COMPILER=${PLAYDESK_CLANGXX}
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

# name, then the pack's files that seed it (none for script and store).
set(FUZZ_PACK_FILES "script=" "particles=*.plist" "picture=*.png" "sound=*.mp3" "store=")
foreach(entry ${FUZZ_PACK_FILES})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(LENGTH pair n)
  set(pattern "")
  if(n GREATER 1)
    list(GET pair 1 pattern)
  endif()
  add_test(NAME Fuzz.${name}
           COMMAND ${CMAKE_COMMAND} -DFUZZER=${FUZZ_BUILD}/${name}_fuzzer -DSEEDS=${CMAKE_SOURCE_DIR}/fuzz/seeds/${name}
                   -DWORK=${FUZZ_BUILD}/smoke/${name} -DRUNS=3000 -DPACK=${PLAYDESK_PACK_DIR} -DPATTERN=${pattern}
                   -DCOUNT=8 -P ${CMAKE_SOURCE_DIR}/fuzz/smoke.cmake)
endforeach()
