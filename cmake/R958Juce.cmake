# Loads JUCE's CMake helpers and module sources from the cache that
# scripts/setup.sh fills, and declares the JUCE modules the project uses.
include_guard(GLOBAL)

if(DEFINED ENV{R958_CACHE_DIR} AND NOT "$ENV{R958_CACHE_DIR}" STREQUAL "")
    set(_r958_cache_default "$ENV{R958_CACHE_DIR}")
else()
    set(_r958_cache_default "${PROJECT_SOURCE_DIR}/.cache")
endif()
set(R958_CACHE_DIR "${_r958_cache_default}" CACHE PATH "Folder where scripts/setup.sh unpacked JUCE")
set(R958_JUCE_VERSION "8.0.6+ds-2" CACHE INTERNAL "")

set(_r958_stamp "${R958_CACHE_DIR}/juce-${R958_JUCE_VERSION}/stamp")
if(NOT EXISTS "${_r958_stamp}")
    message(FATAL_ERROR "JUCE ${R958_JUCE_VERSION} is not unpacked in ${R958_CACHE_DIR}. Run scripts/setup.sh first "
                        "(with the same R958_CACHE_DIR).")
endif()
file(STRINGS "${_r958_stamp}" _r958_stamp_lines)
list(GET _r958_stamp_lines 1 R958_JUCE_CMAKE_DIR)
list(GET _r958_stamp_lines 2 JUCE_MODULES_DIR)
foreach(_r958_path IN ITEMS "${R958_JUCE_CMAKE_DIR}/JUCEUtils.cmake" "${JUCE_MODULES_DIR}/juce_core/juce_core.h")
    if(NOT EXISTS "${_r958_path}")
        message(FATAL_ERROR "${_r958_path} is missing: delete ${R958_CACHE_DIR}/juce-${R958_JUCE_VERSION} and run scripts/setup.sh again.")
    endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_r958_stamp}")

# Single-precision steps must round as written on every compiler and target: no fused
# multiply-adds behind the code's back. Everything built after this point gets it.
add_compile_options(-ffp-contract=off)

# The package's JUCEConfig.cmake is not used: it points at /usr and imports
# prebuilt helpers that need a newer glibc. The manifest helper is built from source.
include("${R958_JUCE_CMAKE_DIR}/JUCEModuleSupport.cmake")
include("${R958_JUCE_CMAKE_DIR}/JUCEUtils.cmake")

set(R958_JUCE_MODULES
    juce_core
    juce_events
    juce_data_structures
    juce_graphics
    juce_gui_basics
    juce_gui_extra
    juce_audio_basics
    juce_audio_formats
    juce_audio_processors
    juce_audio_devices
    juce_audio_utils
    juce_audio_plugin_client
    juce_dsp)

foreach(_r958_module IN LISTS R958_JUCE_MODULES)
    if(NOT TARGET ${_r958_module})
        juce_add_module("${JUCE_MODULES_DIR}/${_r958_module}" ALIAS_NAMESPACE juce)
    endif()
endforeach()

# Debian's module sources leave out the bundled codecs and image libraries:
# they include the system headers, so the system libraries are linked.
find_package(PkgConfig REQUIRED)
pkg_check_modules(R958_SYSTEM_LIBS REQUIRED IMPORTED_TARGET zlib libpng libjpeg flac vorbis vorbisenc vorbisfile ogg)

add_library(r958_juce_system_libs INTERFACE)
target_link_libraries(r958_juce_system_libs INTERFACE PkgConfig::R958_SYSTEM_LIBS)

# Settings shared by every target that compiles JUCE's sources.
add_library(r958_juce_settings INTERFACE)
target_compile_definitions(r958_juce_settings INTERFACE
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)
target_link_libraries(r958_juce_settings INTERFACE
    r958_juce_system_libs
    juce::juce_recommended_config_flags)

# r958_compile_juce_first(<target> <module>...): lists the modules' own sources at the front
# of <target>'s sources. Ninja starts ready jobs in the order they are listed, and JUCE's
# unity sources are the longest compilations of a build (juce_gui_basics alone is ~1 minute):
# left at the end, where CMake puts linked sources, they finish long after everything else.
# A source listed twice is compiled once.
function(r958_compile_juce_first target)
    set(sources)
    foreach(module IN LISTS ARGN)
        get_target_property(module_sources ${module} INTERFACE_SOURCES)
        if(module_sources)
            list(FILTER module_sources INCLUDE REGEX "\\.(c|cpp)$")
            list(APPEND sources ${module_sources})
        endif()
    endforeach()
    get_target_property(own ${target} SOURCES)
    if(NOT own)
        set(own)
    endif()
    set_property(TARGET ${target} PROPERTY SOURCES ${sources} ${own})
endfunction()
