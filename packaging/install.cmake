# Install rules and the Debian package built from them.
#
#   <bin>/playdesk
#   <data>/playdesk/pack/               the resource pack (with the font's licence)
#   <data>/applications/playdesk.desktop
#   <data>/icons/hicolor/NxN/apps/playdesk.png
#   <data>/doc/playdesk/copyright
#
# The game finds its pack relative to its own executable, so the prefix can
# move after installing.
include(GNUInstallDirs)

set(PLAYDESK_INSTALL_PACK ${CMAKE_INSTALL_DATADIR}/playdesk/pack)
file(RELATIVE_PATH PLAYDESK_PACK_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/playdesk/pack)
target_compile_definitions(hostlib PRIVATE PLAYDESK_PACK_FROM_BIN="${PLAYDESK_PACK_FROM_BIN}")

install(TARGETS playdesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PLAYDESK_PACK_DIR}/ DESTINATION ${PLAYDESK_INSTALL_PACK}
        PATTERN ".*" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/playdesk.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(PLAYDESK_ICON_DIR)
  install(DIRECTORY ${PLAYDESK_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          PATTERN ".*" EXCLUDE)
endif()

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
    "Any word the voices above cannot say, and the French, Spanish, German and Portuguese words, are said by the Debian package espeak-ng|/usr/share/doc/espeak-ng-data/copyright")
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
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "The Playdesk developers")
set(CPACK_PACKAGE_CONTACT "The Playdesk developers <playdesk@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning game for young children, dressed as a toy computer")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A title screen, a hub of twenty thumbnails and the activities behind them:
picture-and-name lessons (letters, numbers, shapes, colours, vehicles,
fruits, animals, body parts), a colouring book, a piano, a xylophone, a
drum kit, memory cards, jigsaws, a road puzzle, counting games and three
arcade games. Everything is played with the mouse or a touch screen.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The runtime libraries by their Debian names, read from the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The system font that stands in for a damaged pack's own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
