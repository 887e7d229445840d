# Install rules and the Debian package built from them.
#
#   <bin>/playdesk                      (scripts/package: /usr/games)
#   <data>/playdesk/pack/               the resource pack (with the font's licence)
#   <data>/playdesk/screenshots/        the software centre's screenshots, from the tour
#   <data>/applications/playdesk.desktop
#   <data>/metainfo/<id>.metainfo.xml   what software centres list
#   <data>/icons/hicolor/NxN/apps/playdesk.png
#   <man>/man6/playdesk.6.gz            from the source of --help
#   <data>/doc/playdesk/copyright, changelog.gz
#
# The game finds its pack relative to its own executable, so the prefix can
# move after installing. Version, summary and release date come from
# project() in the top CMakeLists.txt.
include(GNUInstallDirs)

set(PLAYDESK_APP_ID org.example.playdesk)
set(PLAYDESK_MAINTAINER_NAME "The Playdesk developers")
set(PLAYDESK_MAINTAINER_EMAIL playdesk@example.org)
# The project has no site of its own yet; the metadata's links point where
# it would be, and its screenshots are the files installed with the game.
set(PLAYDESK_HOMEPAGE https://playdesk.example.org/)
option(PLAYDESK_SYSTEM_FONT
       "Install the pack's font as a link to the file of the Debian package fonts-comfortaa" OFF)

set(PLAYDESK_INSTALL_PACK ${CMAKE_INSTALL_DATADIR}/playdesk/pack)
file(RELATIVE_PATH PLAYDESK_PACK_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/playdesk/pack)
target_compile_definitions(hostlib PRIVATE PLAYDESK_PACK_FROM_BIN="${PLAYDESK_PACK_FROM_BIN}")

install(TARGETS playdesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compilers' notes, as
# Debian's own packages do.
if(CMAKE_OBJCOPY)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/playdesk\")
endif()")
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/playdesk.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(PLAYDESK_ICON_DIR)
  install(DIRECTORY ${PLAYDESK_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          PATTERN ".*" EXCLUDE)
endif()

# The pack. In the Debian package the font is the one fonts-comfortaa
# installs (a link, and a dependency), never a second copy of it.
if(PLAYDESK_SYSTEM_FONT)
  file(STRINGS ${CMAKE_SOURCE_DIR}/tools/packgen/font.h font_line REGEX "kFontPath = ")
  string(REGEX REPLACE ".*\"(.*)\".*" "\\1" PLAYDESK_FONT_FILE "${font_line}")
  if(NOT EXISTS ${PLAYDESK_FONT_FILE})
    message(FATAL_ERROR "PLAYDESK_SYSTEM_FONT: ${PLAYDESK_FONT_FILE} is missing (install fonts-comfortaa)")
  endif()
  file(RELATIVE_PATH font_target ${CMAKE_INSTALL_FULL_DATADIR}/playdesk/pack ${PLAYDESK_FONT_FILE})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font-link)
  file(CREATE_LINK ${font_target} ${CMAKE_BINARY_DIR}/font-link/ARLRDBD.TTF SYMBOLIC)
  install(DIRECTORY ${PLAYDESK_PACK_DIR}/ DESTINATION ${PLAYDESK_INSTALL_PACK}
          PATTERN ".*" EXCLUDE PATTERN "ARLRDBD.TTF" EXCLUDE)
  install(FILES ${CMAKE_BINARY_DIR}/font-link/ARLRDBD.TTF DESTINATION ${PLAYDESK_INSTALL_PACK})
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-comfortaa)
  # The languages with a face of their own (tools/packgen/font.h), linked the
  # same way from their Debian packages.
  file(READ ${CMAKE_SOURCE_DIR}/tools/packgen/font.h font_header)
  foreach(language_font
      "ar|fonts-lemonada|/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf"
      "hi|fonts-sil-annapurna|/usr/share/fonts/truetype/annapurna/AnnapurnaSIL-Bold.ttf")
    string(REPLACE "|" ";" language_font "${language_font}")
    list(GET language_font 0 code)
    list(GET language_font 1 package)
    list(GET language_font 2 path)
    string(FIND "${font_header}" "\"${path}\"" at)
    if(at EQUAL -1 OR NOT EXISTS ${path})
      message(FATAL_ERROR "PLAYDESK_SYSTEM_FONT: ${path} (${code}) is not packgen's or is missing (install ${package})")
    endif()
    file(RELATIVE_PATH target ${CMAKE_INSTALL_FULL_DATADIR}/playdesk/pack/${code} ${path})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font-link/${code})
    file(CREATE_LINK ${target} ${CMAKE_BINARY_DIR}/font-link/${code}/ARLRDBD.TTF SYMBOLIC)
    install(FILES ${CMAKE_BINARY_DIR}/font-link/${code}/ARLRDBD.TTF DESTINATION ${PLAYDESK_INSTALL_PACK}/${code})
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${package}")
  endforeach()
else()
  install(DIRECTORY ${PLAYDESK_PACK_DIR}/ DESTINATION ${PLAYDESK_INSTALL_PACK}
          PATTERN ".*" EXCLUDE)
endif()

# The summary as a title, for the software centre.
string(SUBSTRING "${PROJECT_DESCRIPTION}" 0 1 first)
string(SUBSTRING "${PROJECT_DESCRIPTION}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(PLAYDESK_SUMMARY_TITLE "${first}${rest}")

# Generated files that need the game built (the manual page, the tour's
# screenshots) are made only where the build can run what it builds.
if(NOT CMAKE_CROSSCOMPILING)
  # The manual page, from the same source as --help.
  add_executable(manpage ${CMAKE_CURRENT_LIST_DIR}/manpage.cpp)
  target_link_libraries(manpage PRIVATE hostlib)
  playdesk_target_options(manpage)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/playdesk.6.gz
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:manpage> ${CMAKE_BINARY_DIR}/playdesk.6
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/playdesk.6
    DEPENDS manpage
    COMMENT "Writing the manual page"
    VERBATIM)
  add_custom_target(playdesk_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/playdesk.6.gz)
  install(FILES ${CMAKE_BINARY_DIR}/playdesk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

  # The screenshots: name, the screen the tour shows, and the caption.
  set(shots
      "hub|Main_Level|The hub: every activity behind a big picture, on two pages"
      "letters|Abc|The alphabet on the toy computer: a letter, a picture and its name"
      "piano|Piano|The piano, with tunes to play along"
      "colouring|Drawing_View|The colouring book, with twenty pencils"
      "jigsaw|Puzzle|A twelve-piece jigsaw"
      "counting|Addition_Puzzel|Counting cars to solve a sum")
  set(PLAYDESK_SCREENSHOT_XML "")
  set(shot_args "")
  set(shot_files "")
  set(type default)
  foreach(shot ${shots})
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 name)
    list(GET shot 1 screen)
    list(GET shot 2 caption)
    list(APPEND shot_args "${name}=${screen}")
    list(APPEND shot_files ${CMAKE_BINARY_DIR}/screenshots/${name}.png)
    string(APPEND PLAYDESK_SCREENSHOT_XML
           "    <screenshot type=\"${type}\">\n"
           "      <caption>${caption}</caption>\n"
           "      <image type=\"source\" width=\"1024\" height=\"768\">"
           "${PLAYDESK_HOMEPAGE}screenshots/${PROJECT_VERSION}/${name}.png</image>\n"
           "    </screenshot>\n")
    set(type extra)
  endforeach()
  string(REPLACE ";" "," shot_args "${shot_args}")
  add_custom_command(
    OUTPUT ${shot_files}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:playdesk> -DWORK_DIR=${CMAKE_BINARY_DIR}/screenshots-tour
            -DOUT_DIR=${CMAKE_BINARY_DIR}/screenshots "-DSHOTS=${shot_args}"
            -P ${CMAKE_CURRENT_LIST_DIR}/screenshots.cmake
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/screenshots.cmake ${PLAYDESK_PACK_DIR}/.stamp
    COMMENT "Taking the screenshots from the tour"
    VERBATIM)
  # Taken again when the pack changes, not at every build of the game (the
  # tour takes a while); scripts/package always takes them afresh.
  add_custom_target(playdesk_screenshots ALL DEPENDS ${shot_files})
  add_dependencies(playdesk_screenshots playdesk pack)
  install(FILES ${shot_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/playdesk/screenshots)
endif()

set(PLAYDESK_METAINFO ${CMAKE_BINARY_DIR}/${PLAYDESK_APP_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/playdesk.metainfo.xml.in ${PLAYDESK_METAINFO} @ONLY)
install(FILES ${PLAYDESK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The changelog Debian asks of a package: one entry, for this version.
execute_process(COMMAND date -u -R -d ${PLAYDESK_RELEASE_DATE}
                OUTPUT_VARIABLE PLAYDESK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "cannot read the release date ${PLAYDESK_RELEASE_DATE} (GNU date is needed)")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND gzip -9nfk ${CMAKE_BINARY_DIR}/doc/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
  VERBATIM)
add_custom_target(playdesk_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/playdesk)

# The copyright file: the game's own licence, then the font's and those of
# the voice's parts, as their Debian packages state them.
set(PLAYDESK_COPYRIGHT ${CMAKE_BINARY_DIR}/copyright)
file(READ ${CMAKE_CURRENT_LIST_DIR}/copyright.head copyright_text)
foreach(part
    "The font (pack/ARLRDBD.TTF), from the Debian package fonts-comfortaa|/usr/share/doc/fonts-comfortaa/copyright"
    "The spoken names among the sounds in pack/, said by the Debian package festival|/usr/share/doc/festival/copyright"
    "with its voice, from the Debian package festvox-us-slt-hts|/usr/share/doc/festvox-us-slt-hts/copyright"
    "its lexicon, from the Debian package festlex-cmu|/usr/share/doc/festlex-cmu/copyright"
    "and its part-of-speech model, from the Debian package festlex-poslex|/usr/share/doc/festlex-poslex/copyright"
    "The Italian words in pack/it/ are said by festival with its Italian voice, from the Debian package festvox-italp16k|/usr/share/doc/festvox-italp16k/copyright"
    "The Arabic font (pack/ar/ARLRDBD.TTF), Lemonada Bold, from the Debian package fonts-lemonada|/usr/share/doc/fonts-lemonada/copyright"
    "The Hindi font (pack/hi/ARLRDBD.TTF), Annapurna SIL Bold, from the Debian package fonts-sil-annapurna|/usr/share/doc/fonts-sil-annapurna/copyright"
    "Any word the voices above cannot say, and the French, Spanish, German, Portuguese, Arabic and Hindi words, are said by the Debian package espeak-ng|/usr/share/doc/espeak-ng-data/copyright")
  string(REPLACE "|" ";" part "${part}")
  list(GET part 0 title)
  list(GET part 1 source)
  string(APPEND copyright_text "\n\n${title}\n\n")
  if(EXISTS ${source})
    file(READ ${source} body)
    string(APPEND copyright_text "${body}")
  else()
    message(WARNING "${source} is missing; the package's copyright file names only its source")
    string(APPEND copyright_text "See ${source}.\n")
  endif()
endforeach()
file(WRITE ${PLAYDESK_COPYRIGHT}.new "${copyright_text}")
file(COPY_FILE ${PLAYDESK_COPYRIGHT}.new ${PLAYDESK_COPYRIGHT} ONLY_IF_DIFFERENT)
file(REMOVE ${PLAYDESK_COPYRIGHT}.new)
install(FILES ${PLAYDESK_COPYRIGHT} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/playdesk)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME playdesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${PLAYDESK_MAINTAINER_NAME}")
set(CPACK_PACKAGE_CONTACT "${PLAYDESK_MAINTAINER_NAME} <${PLAYDESK_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Playdesk is a toy computer for young children to learn and play with.
A colourful hub leads to nineteen short activities: picture-and-name
lessons (letters, numbers, shapes, colours, vehicles, fruits, animals,
body parts), matching games and memory cards, a colouring book, a piano,
a xylophone and a drum kit, a jigsaw, a road puzzle, counting games and
three endless games without scores.
.
It is played with the mouse or a touch screen, or with the keyboard, a
game controller or switches; it needs no reading to find the way, and has
no ads, no purchases and no network access.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The runtime libraries by their Debian names, read from the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The system font that stands in for a damaged pack's own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
