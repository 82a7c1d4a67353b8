# The editor's pictures, drawn by the art program in resources/art/ (built here, run once per
# build tree and again only when its sources change), and the embedded font.
#   R958_ART_FILES   the PNG files it writes into <build>/art/
#   R958_FONT_FILE   DejaVu Sans from Debian's fonts-dejavu-core, embedded as DejaVuSans.ttf
include_guard(GLOBAL)

find_file(R958_FONT_FILE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(R958_FONT_BOLD_FILE DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT R958_FONT_FILE OR NOT R958_FONT_BOLD_FILE)
    message(FATAL_ERROR "DejaVu Sans is missing (/usr/share/fonts/truetype/dejavu): run scripts/setup.sh, "
                        "which installs fonts-dejavu-core")
endif()

set(R958_ART_NAMES
    # knob strips
    KB1.png KB2.png KB3.png KB4.png KM1.png KM2.png KS1.png KS2.png KNB_SCRW.png
    # arc-slider strips, dark and bright
    SL1D.png SL1L.png SL2D.png SL2L.png SL3D.png SL3L.png SL4D.png SL4L.png SL5D.png SL5L.png
    SL6D.png SL6L.png SL7D.png SL7L.png SL8D.png SL8L.png SL9D.png SL9L.png
    # switches and icons
    ICON_bypass.png PCT_phase.png ICON_os.png ICON_dual_mono.png PCT_flt_hicut.png PCT_flt_locut.png
    PCT_shelf_low.png PCT_shelf_high.png PCT_step.png ICON_Punch.png ICON_state_switch.png
    ICON_state_copy.png ICON_menu.png ICON_07_arrow_LEFT.png ICON_09_arrow_RIGHT.png
    BTN_meter_mode_IN.png BTN_meter_mode_OUT.png PCT_hpf_hammer_mode.png PCT_hpf_hammer_mode_hold.png
    ICON_graph.png ICONF_IN.png ICONF_OUT.png ICONF_ZIN.png ICONF_ZOUT.png PCT_mode.png
    LED_green.png LED_blue.png
    # plate, band-off overlays, logo
    _R958_background.png xOVER1.png xOVER2.png xOVER3.png xOVER4.png R958_logo.png)

file(GLOB R958_ART_SOURCES CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/resources/art/*.cpp" "${PROJECT_SOURCE_DIR}/resources/art/*.h")

juce_add_console_app(r958_art PRODUCT_NAME "r958_art")
target_sources(r958_art PRIVATE ${R958_ART_SOURCES})
r958_compile_juce_first(r958_art juce_graphics juce_core juce_events)
target_include_directories(r958_art PRIVATE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(r958_art PRIVATE JUCE_USE_CURL=0 JUCE_WEB_BROWSER=0)
target_link_libraries(r958_art PRIVATE
    juce::juce_core juce::juce_events juce::juce_graphics
    r958_juce_system_libs
    juce::juce_recommended_config_flags juce::juce_recommended_warning_flags)
# A build tool: no sanitizer or fuzzer instrumentation, and always optimised.
set_property(TARGET r958_art PROPERTY COMPILE_OPTIONS "")
set_property(TARGET r958_art PROPERTY LINK_OPTIONS "")
target_compile_options(r958_art PRIVATE -O2)

set(R958_ART_DIR "${CMAKE_BINARY_DIR}/art")
set(R958_ART_FILES)
foreach(_r958_name IN LISTS R958_ART_NAMES)
    list(APPEND R958_ART_FILES "${R958_ART_DIR}/${_r958_name}")
endforeach()

# The art program rewrites only the pictures whose bytes change; the stamp marks the run.
set(_r958_art_stamp "${R958_ART_DIR}/.rendered")
add_custom_command(OUTPUT "${_r958_art_stamp}"
    BYPRODUCTS ${R958_ART_FILES}
    COMMAND r958_art "${R958_ART_DIR}" "${R958_FONT_FILE}" "${R958_FONT_BOLD_FILE}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${_r958_art_stamp}"
    DEPENDS r958_art "${R958_FONT_FILE}" "${R958_FONT_BOLD_FILE}"
    COMMENT "Drawing the editor's pictures"
    VERBATIM)
add_custom_target(r958_art_pictures DEPENDS "${_r958_art_stamp}")
