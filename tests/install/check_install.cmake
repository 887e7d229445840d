# Installs the build into a fresh prefix (not the configured one, so this also
# shows a moved prefix works) and starts the installed game from another
# folder: it has to find its own pack, without a single warning. Then checks
# what the desktop reads (menu entry, software-centre metadata, manual page)
# with the desktop's own validators, and that --version, the manual page, the
# metadata and the About box all name the project's version.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DVERSION=... -DAPP_ID=...
#         -DVALIDATE=desktop-file-validate -DAPPSTREAMCLI=appstreamcli -DMAN=man -P check_install.cmake
foreach(tool VALIDATE APPSTREAMCLI MAN)
  if(NOT ${tool} OR ${tool} MATCHES "NOTFOUND$")
    message(FATAL_ERROR "${tool} is not installed (scripts/bootstrap installs it)")
  endif()
endforeach()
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
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man6/playdesk.6.gz
    share/doc/playdesk/copyright
    share/doc/playdesk/changelog.gz)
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

execute_process(COMMAND ${VALIDATE} ${prefix}/share/applications/playdesk.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# Its one hint (two main categories) is meant: the game belongs in both the
# Games and the Education menus.
if(rc OR "${out}${err}" MATCHES "(error|warning):")
  message(FATAL_ERROR "the menu entry is not valid:\n${out}${err}")
endif()

# The metadata, alone (pedantic) and with the tree it describes: its
# launchable is the installed menu entry, its icon is installed.
set(metainfo ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
foreach(check "validate;--pedantic;${metainfo}" "validate-tree;${prefix}")
  execute_process(COMMAND ${APPSTREAMCLI} ${check} --no-net --no-color
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc OR out MATCHES "(^|\n)[EWIP]:")
    message(FATAL_ERROR "appstreamcli ${check}: the metadata is not clean (exit ${rc}):\n${out}${err}")
  endif()
endforeach()

# Every screenshot the metadata names is installed beside the game.
file(READ ${metainfo} meta)
string(REPLACE "." "\\." version_re "${VERSION}")
string(REGEX MATCHALL "/screenshots/${version_re}/[a-z]+\\.png</image>" shots "${meta}")
list(LENGTH shots count)
if(count LESS 1)
  message(FATAL_ERROR "the metadata names no screenshot of version ${VERSION}")
endif()
foreach(shot ${shots})
  string(REGEX REPLACE ".*/([a-z]+\\.png)</image>" "\\1" name "${shot}")
  if(NOT EXISTS ${prefix}/share/playdesk/screenshots/${name})
    message(FATAL_ERROR "the metadata's screenshot ${name} is not installed")
  endif()
endforeach()

# The manual page renders without a warning, as lintian reads it.
set(manpage ${prefix}/share/man/man6/playdesk.6.gz)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                        ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${manpage}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc OR err)
  message(FATAL_ERROR "the manual page has faults (exit ${rc}):\n${err}")
endif()

# One version everywhere: --version, the manual page, the metadata and the
# About box (the title's info button) of the installed game.
execute_process(COMMAND ${prefix}/bin/playdesk --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(rc OR NOT out STREQUAL "playdesk ${VERSION}\n")
  message(FATAL_ERROR "--version says \"${out}\", not playdesk ${VERSION}")
endif()
execute_process(COMMAND gzip -dc ${manpage} OUTPUT_VARIABLE man RESULT_VARIABLE rc)
if(rc OR NOT man MATCHES "\n\\.TH PLAYDESK 6 \"[-0-9]+\" \"Playdesk ${version_re}\"")
  message(FATAL_ERROR "the manual page is not of version ${VERSION}")
endif()
if(NOT meta MATCHES "<release version=\"${version_re}\"")
  message(FATAL_ERROR "the metadata's latest release is not ${VERSION}")
endif()
file(WRITE ${WORK_DIR}/about.script "wait 1\ntap 950 705\nwait 1\ndump ${WORK_DIR}/about.json\n")
execute_process(COMMAND ${prefix}/bin/playdesk --headless --script ${WORK_DIR}/about.script --data ${WORK_DIR}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(about "")
if(EXISTS ${WORK_DIR}/about.json)
  file(READ ${WORK_DIR}/about.json about)
endif()
if(rc OR NOT about MATCHES "\"text\": *\"[^\"]*${version_re}\"")
  message(FATAL_ERROR "the About box does not show version ${VERSION} (exit ${rc}):\n${out}${err}")
endif()
# Last, as it damages the pack: the pack the game used was the installed
# one, not the build's, so a picture taken out of it (both its copies: a 2x
# copy alone still serves) goes missing.
file(REMOVE ${prefix}/share/playdesk/pack/Main_Bg.png ${prefix}/share/playdesk/pack/@2x/Main_Bg.png)
execute_process(COMMAND ${prefix}/bin/playdesk --headless --frames 3 --data ${WORK_DIR}/data
                WORKING_DIRECTORY ${WORK_DIR}/elsewhere
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc OR NOT err MATCHES "Main_Bg.png")
  message(FATAL_ERROR "the installed game did not read the installed pack (exit ${rc}):\n${out}${err}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
