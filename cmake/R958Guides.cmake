# The six user-guide PDFs (EN, DE, JA; dark "_D" and print), built with ReportLab
# (python3-reportlab) from resources/guides/ into <build>/guides/. English and German are set in
# DejaVu Sans, Japanese in IPAPGothic (fonts-ipafont-gothic, licence in resources/guides/licences/).
# The panel picture comes from the art program's preview of the control panel; its numbered
# callouts are placed from editor/panel/PanelArtwork.h, the table that places the controls.
include_guard(GLOBAL)

option(R958_BUILD_GUIDES "Build the user-guide PDFs" ON)

if(R958_BUILD_GUIDES)
    # Debian's own interpreter, which sees Debian's python3-reportlab.
    find_program(R958_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
    find_file(R958_GUIDE_CJK_FONT ipagp.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic NO_DEFAULT_PATH)
    find_file(R958_GUIDE_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
    find_file(R958_GUIDE_BOLD_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)

    set(_r958_reportlab_found FALSE)
    if(R958_SYSTEM_PYTHON)
        execute_process(COMMAND "${R958_SYSTEM_PYTHON}" -c "import reportlab"
            RESULT_VARIABLE _r958_reportlab_result OUTPUT_QUIET ERROR_QUIET)
        if(_r958_reportlab_result EQUAL 0)
            set(_r958_reportlab_found TRUE)
        endif()
    endif()

    if(NOT _r958_reportlab_found OR NOT R958_GUIDE_CJK_FONT OR NOT R958_GUIDE_FONT OR NOT R958_GUIDE_BOLD_FONT)
        message(FATAL_ERROR "The user guides need /usr/bin/python3 with python3-reportlab, fonts-ipafont-gothic and "
                            "fonts-dejavu-core: run scripts/setup.sh (or configure with -DR958_BUILD_GUIDES=OFF)")
    endif()

    set(R958_GUIDES_DIR "${CMAKE_BINARY_DIR}/guides")
    set(R958_GUIDE_FILES)
    foreach(_r958_lang EN DE JA)
        foreach(_r958_variant _D "")
            list(APPEND R958_GUIDE_FILES "${R958_GUIDES_DIR}/R958 Zerafine User Guide-${_r958_lang}${_r958_variant}.pdf")
        endforeach()
    endforeach()

    file(GLOB _r958_guide_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/guides/*.py")

    set(_r958_panel_args)
    set(_r958_panel_depends)
    if(TARGET r958_art)
        set(_r958_panel "${R958_GUIDES_DIR}/panel.png")
        add_custom_command(OUTPUT "${_r958_panel}"
            COMMAND r958_art "${R958_GUIDES_DIR}/art" "${R958_GUIDE_FONT}" "${R958_GUIDE_BOLD_FONT}" --preview "${_r958_panel}"
            DEPENDS r958_art
            COMMENT "Drawing the panel picture for the user guides"
            VERBATIM)
        set(_r958_panel_args --panel "${_r958_panel}")
        set(_r958_panel_depends "${_r958_panel}")
    endif()

    add_custom_command(OUTPUT ${R958_GUIDE_FILES}
        COMMAND "${R958_SYSTEM_PYTHON}" "${PROJECT_SOURCE_DIR}/resources/guides/build_guides.py"
            --out "${R958_GUIDES_DIR}" --font "${R958_GUIDE_FONT}" --bold-font "${R958_GUIDE_BOLD_FONT}"
            --cjk-font "${R958_GUIDE_CJK_FONT}" --version "${PROJECT_VERSION}" ${_r958_panel_args}
            --panel-table "${PROJECT_SOURCE_DIR}/editor/panel/PanelArtwork.h"
        DEPENDS ${_r958_guide_sources} ${_r958_panel_depends} "${PROJECT_SOURCE_DIR}/editor/panel/PanelArtwork.h"
        COMMENT "Building the user guides"
        VERBATIM)
    add_custom_target(r958_user_guides ALL DEPENDS ${R958_GUIDE_FILES})

    if(R958_BUILD_TESTS)
        add_test(NAME r958_user_guides
            COMMAND "${R958_SYSTEM_PYTHON}" "${PROJECT_SOURCE_DIR}/tests/guides/check_guides.py" "${R958_GUIDES_DIR}"
                    "${PROJECT_SOURCE_DIR}")
        set_tests_properties(r958_user_guides PROPERTIES LABELS guides TIMEOUT 120)
    endif()
endif()
