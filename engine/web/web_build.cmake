# The browser build of the program (the engine's own browser pieces are in its CMakeLists):
# the fonts cut to the game's characters and carried inside the program, the page's scripts
# linked in, and the few pieces that nothing calls by name.
set(WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# Debian's fonttools: the interpreter on PATH may be another one.
find_program(FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

function(prepare_for_browser target)
    # In the program itself, not the library: nothing calls them by name, so a library's
    # copy would be left out of the link.
    target_sources(${target} PRIVATE ${WEB_DIR}/page_inspector.cpp
                   ${WEB_DIR}/no_shared_libraries.cpp)

    set(font_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
    # The East Asian faces the languages name for themselves, as the font tool names their
    # files: the family without its spaces.
    set(language_table ${CMAKE_SOURCE_DIR}/services/languages.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${language_table})
    file(STRINGS ${language_table} rows_with_face REGEX "}, \"[^\"]+\"},$")
    set(faces NotoSans NotoSansDevanagari NotoSansBengali NotoSansThai)
    foreach(row IN LISTS rows_with_face)
        string(REGEX REPLACE ".*}, \"([^\"]+)\"},$" "\\1" family "${row}")
        string(REPLACE " " "" face "${family}")
        list(APPEND faces ${face})
    endforeach()
    list(REMOVE_DUPLICATES faces)
    set(font_files ${font_dir}/faces.tsv)
    foreach(face IN LISTS faces)
        foreach(weight Regular Bold)
            if(face MATCHES "CJK")
                list(APPEND font_files ${font_dir}/${face}-${weight}.otf)
            else()
                list(APPEND font_files ${font_dir}/${face}-${weight}.ttf)
            endif()
        endforeach()
    endforeach()
    file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.qml
         ${CMAKE_SOURCE_DIR}/content/*.tsv ${CMAKE_SOURCE_DIR}/content/*.txt
         ${CMAKE_SOURCE_DIR}/content/*.json ${CMAKE_SOURCE_DIR}/game/*.cpp
         ${CMAKE_SOURCE_DIR}/menus/*.cpp ${CMAKE_SOURCE_DIR}/services/*.cpp
         ${CMAKE_SOURCE_DIR}/services/*.h)
    add_custom_command(
        OUTPUT ${font_files}
        COMMAND ${FONT_PYTHON} ${CMAKE_SOURCE_DIR}/tools/subset_fonts.py
                --root ${CMAKE_SOURCE_DIR} --out ${font_dir}
        DEPENDS ${CMAKE_SOURCE_DIR}/tools/subset_fonts.py ${text_sources}
        COMMENT "Cutting the fonts to the game's characters"
        VERBATIM)
    set_source_files_properties(${font_files} PROPERTIES GENERATED TRUE)
    # Not "wasmfonts": Qt's own resource of that name would shadow it.
    qt_add_resources(${target} game_fonts PREFIX /fonts BASE ${font_dir} FILES ${font_files})

    target_link_options(${target} PRIVATE
        "SHELL:--pre-js ${WEB_DIR}/browser_storage.js"
        "SHELL:--pre-js ${WEB_DIR}/page_audio.js"
        "SHELL:--pre-js ${WEB_DIR}/page_environment.js"
        "SHELL:--pre-js ${WEB_DIR}/page_permissions.js"
        "SHELL:--pre-js ${WEB_DIR}/pointer_hand_on.js"
        "SHELL:--pre-js ${WEB_DIR}/page_mirror.js"
        "SHELL:--pre-js ${WEB_DIR}/page_line_breaks.js"
        # No code made from strings at run time, so the page's policy can forbid eval.
        -sDYNAMIC_EXECUTION=0)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
                 ${WEB_DIR}/browser_storage.js ${WEB_DIR}/page_audio.js
                 ${WEB_DIR}/page_environment.js ${WEB_DIR}/page_permissions.js
                 ${WEB_DIR}/pointer_hand_on.js ${WEB_DIR}/page_mirror.js
                 ${WEB_DIR}/page_line_breaks.js)
endfunction()
