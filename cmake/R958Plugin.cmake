# The plug-in: shared code (a static library that the VST3 wrapper and the
# tests link) plus the VST3 bundle.
include_guard(GLOBAL)

set(_r958_formats VST3)
if(R958_AAX_SDK_PATH)
    juce_set_aax_sdk_path("${R958_AAX_SDK_PATH}")
    list(APPEND _r958_formats AAX)
endif()

# The art program comes first so that its compilations start early: the pictures are needed
# before the shared code can be archived.
include(R958Art)

juce_add_plugin(R958Zerafine
    PRODUCT_NAME "R958 Zerafine"
    COMPANY_NAME "Kestrine Tavrel"
    BUNDLE_ID com.kestrinetavrel.r958zerafine
    VERSION 2.0.0
    PLUGIN_MANUFACTURER_CODE Kest
    PLUGIN_CODE Zfne
    FORMATS ${_r958_formats}
    VST3_CATEGORIES Fx EQ Filter
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    COPY_PLUGIN_AFTER_BUILD FALSE)

# Every source under these folders belongs to the plug-in; adding a file needs no CMake edit.
set(_r958_source_dirs engine editor presets)
set(R958_PLUGIN_SOURCES)
foreach(_r958_dir IN LISTS _r958_source_dirs)
    if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${_r958_dir}")
        file(GLOB_RECURSE _r958_found CONFIGURE_DEPENDS
            "${PROJECT_SOURCE_DIR}/${_r958_dir}/*.cpp"
            "${PROJECT_SOURCE_DIR}/${_r958_dir}/*.h")
        list(APPEND R958_PLUGIN_SOURCES ${_r958_found})
    endif()
endforeach()
target_sources(R958Zerafine PRIVATE ${R958_PLUGIN_SOURCES})
# Longest first: the modules with the biggest unity sources lead.
r958_compile_juce_first(R958Zerafine
    juce_gui_basics juce_graphics juce_audio_processors juce_core juce_audio_basics juce_dsp
    juce_gui_extra juce_audio_devices juce_audio_utils juce_audio_formats juce_data_structures juce_events)

# Addresses that the settings menu and the About overlay open; each may be empty.
set(R958_MAKER_LINK_TEXT "Kestrine Tavrel" CACHE STRING "Text of the About overlay's link to the maker's web site")
set(R958_MAKER_URL "" CACHE STRING "The maker's web address behind that link (empty: the link does nothing)")
set(R958_QUICK_GUIDE_URL "" CACHE STRING "Address the Quick Guides menu item opens (empty: the installed English dark user guide)")
configure_file("${PROJECT_SOURCE_DIR}/editor/menu/MenuAddresses.cpp.in" "${CMAKE_BINARY_DIR}/generated/MenuAddresses.cpp" @ONLY)
target_sources(R958Zerafine PRIVATE "${CMAKE_BINARY_DIR}/generated/MenuAddresses.cpp")

# Only the kernel files read it (engine/dsp/KernelTargets.h), so only they are built differently:
# the rest, JUCE included, compiles as in the default build.
if(NOT R958_X86_KERNELS)
    file(GLOB _r958_kernel_sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/engine/dsp/*.cpp" "${PROJECT_SOURCE_DIR}/engine/analysis/*.cpp")
    set_property(SOURCE ${_r958_kernel_sources} APPEND PROPERTY COMPILE_DEFINITIONS R958_SCALAR_KERNELS_ONLY=1)
endif()

# Project headers are included by their path from the repository root:
#   #include "engine/PluginProcessor.h"
target_include_directories(R958Zerafine PUBLIC "${PROJECT_SOURCE_DIR}")

# Embedded pictures and the font, reached as BinaryData::<file>_png through "R958BinaryData.h".
r958_add_embedded_resources(R958Zerafine BinaryData HEADER "R958BinaryData.h"
    FILES ${R958_ART_FILES} "${R958_FONT_FILE}")

target_link_libraries(R958Zerafine
    PRIVATE
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_gui_extra
        juce::juce_audio_basics
        juce::juce_audio_formats
        juce::juce_audio_processors
        juce::juce_audio_utils
        juce::juce_dsp
        r958_juce_settings
        juce::juce_recommended_warning_flags)

# Everything that links the shared code (tests, fuzzers, benchmarks) compiles against the same
# JUCE configuration; this target carries the headers and definitions without JUCE's sources.
add_library(r958_plugin INTERFACE)
target_link_libraries(r958_plugin INTERFACE R958Zerafine)
target_include_directories(r958_plugin INTERFACE $<TARGET_PROPERTY:R958Zerafine,INCLUDE_DIRECTORIES>)
target_compile_definitions(r958_plugin INTERFACE
    $<TARGET_PROPERTY:R958Zerafine,COMPILE_DEFINITIONS>)
# The bundle folder ("R958 Zerafine.vst3"); `cmake --install` copies it into <prefix>/.
get_target_property(R958_VST3_BUNDLE_PATH R958Zerafine_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
install(DIRECTORY "${R958_VST3_BUNDLE_PATH}" DESTINATION "." USE_SOURCE_PERMISSIONS)
