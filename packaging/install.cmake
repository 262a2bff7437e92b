# Installs the game as a desktop program (cmake --install) and packs it as a Debian
# package (cpack -G DEB in the build folder): the program, its desktop entry, icons, AppStream
# metainfo, manual page and copyright note.
include(GNUInstallDirs)

# The studio has no domain of its own yet: example.org (reserved for examples) stands in
# until it does; the address and the maintainer can be set at configure time.
set(ELEMENT_QUIZ_APP_ID org.example.ElementQuiz)
set(ELEMENT_QUIZ_RELEASE_DATE 2026-12-24)
# The window names its desktop entry, so that docks and task bars show the game's icon.
target_compile_definitions(element-quiz PRIVATE ELEMENT_QUIZ_APP_ID="${ELEMENT_QUIZ_APP_ID}")
set(ELEMENT_QUIZ_WEB_ADDRESS "https://example.org/element-quiz" CACHE STRING
    "Home page of the game; the metainfo's screenshots are under docs/screenshots/ there")
set(ELEMENT_QUIZ_MAINTAINER "Element Quiz developers <developers@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PACKAGING_BUILD ${CMAKE_BINARY_DIR}/packaging)
set(GAME_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/element-quiz)

# Debian keeps games in games/ beside bin/ (/usr/games and /usr/local/games are on the PATH
# of Debian's users, not root's). A folder under the prefix: a string, so that "bin" given on
# the command line stays relative (a path would be made absolute in the folder cmake runs in).
set(ELEMENT_QUIZ_INSTALL_BINDIR games CACHE STRING "Folder of the program, under the prefix")
if(IS_ABSOLUTE "${ELEMENT_QUIZ_INSTALL_BINDIR}")
    message(FATAL_ERROR "ELEMENT_QUIZ_INSTALL_BINDIR is a folder under the install prefix, "
                        "such as games or bin, not ${ELEMENT_QUIZ_INSTALL_BINDIR}")
endif()
install(TARGETS element-quiz RUNTIME DESTINATION ${ELEMENT_QUIZ_INSTALL_BINDIR})
# The sound output's library (engine/sound_output.h), private to the game, where the program
# looks for it: from its own folder, so that any prefix works. In the multiarch folder, as
# Debian keeps private libraries: ldconfig has nothing to do with it.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(ELEMENT_QUIZ_INSTALL_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/element-quiz)
else()
    set(ELEMENT_QUIZ_INSTALL_PRIVATE_LIBDIR lib/element-quiz)
endif()
install(TARGETS enginesound LIBRARY DESTINATION ${ELEMENT_QUIZ_INSTALL_PRIVATE_LIBDIR})
file(RELATIVE_PATH private_libdir_from_program /${ELEMENT_QUIZ_INSTALL_BINDIR}
     /${ELEMENT_QUIZ_INSTALL_PRIVATE_LIBDIR})
target_compile_definitions(gamesession PRIVATE
    ELEMENT_QUIZ_SOUND_LIBRARY_INSTALLED="${private_libdir_from_program}/$<TARGET_FILE_NAME:enginesound>"
    ELEMENT_QUIZ_SOUND_LIBRARY_BUILT="${ENGINE_SOUND_LIBRARY}")
configure_file(${PACKAGING_DIR}/element-quiz.desktop.in
               ${PACKAGING_BUILD}/${ELEMENT_QUIZ_APP_ID}.desktop @ONLY)
install(FILES ${PACKAGING_BUILD}/${ELEMENT_QUIZ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PACKAGING_DIR}/element-quiz.metainfo.xml.in
               ${PACKAGING_BUILD}/${ELEMENT_QUIZ_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PACKAGING_BUILD}/${ELEMENT_QUIZ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn by tools/make_icon.py.
install(FILES ${PACKAGING_DIR}/icons/element-quiz.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ELEMENT_QUIZ_APP_ID}.svg)
file(GLOB ICON_SIZES RELATIVE ${PACKAGING_DIR}/icons ${PACKAGING_DIR}/icons/*/element-quiz.png)
foreach(icon ${ICON_SIZES})
    get_filename_component(size ${icon} DIRECTORY)
    install(FILES ${PACKAGING_DIR}/icons/${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ELEMENT_QUIZ_APP_ID}.png)
endforeach()

# Debian wants the manual page and the change log compressed with gzip -9, without a time
# stamp, so that the same sources give the same package.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(COMPRESSED_DOCS "")
foreach(pair "element-quiz.6|element-quiz.6.gz" "changelog|changelog.gz")
    string(REPLACE "|" ";" pair ${pair})
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${PACKAGING_BUILD}/${target}
                       COMMAND ${GZIP_PROGRAM} -9nc ${PACKAGING_DIR}/${source} >
                               ${PACKAGING_BUILD}/${target}
                       DEPENDS ${PACKAGING_DIR}/${source} VERBATIM)
    list(APPEND COMPRESSED_DOCS ${PACKAGING_BUILD}/${target})
endforeach()
add_custom_target(packaging_docs DEPENDS ${COMPRESSED_DOCS})
# Built with the game, so that the game alone is enough to install; installing builds
# nothing else (neither the tests nor the benchmarks).
add_dependencies(element-quiz packaging_docs)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
install(FILES ${PACKAGING_BUILD}/element-quiz.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PACKAGING_BUILD}/changelog.gz ${PACKAGING_DIR}/copyright
        DESTINATION ${GAME_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME element-quiz)
set(CPACK_PACKAGE_VENDOR "Element Quiz developers")
set(CPACK_PACKAGE_CONTACT "${ELEMENT_QUIZ_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game about the chemical elements")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Element Quiz names one element after another, and the player answers\n"
    "by tapping its cell on the periodic table. Quizzes of 10, 25, 50, 75\n"
    "or 100 questions, in 40 languages, with the best result for each\n"
    "length kept on the device.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ELEMENT_QUIZ_WEB_ADDRESS}")
# Libraries are found by dpkg-shlibdeps; what the program loads at run time is named here:
# the one QML module that its screens load from the disk (QtQuick and QtQml come with the
# libraries it links), the window system plugins and the fonts of its 40 languages. The
# package test fails on any file the program opens from a package not named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml-workerscript, qt6-qpa-plugins, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
include(CPack)
