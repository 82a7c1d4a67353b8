# Unit tests, the VST3 host test, benchmarks and fuzzers. Sources are globbed:
#   tests/unit/**/*.cpp  -> r958_unit_tests   (GoogleTest, one ctest entry per test)
#   tests/host/*.cpp     -> r958_host_test    (loads the built VST3 bundle through JUCE's host)
#   benchmarks/*.cpp     -> r958_benchmarks   (Google Benchmark, built, not run by ctest)
#   tests/fuzz/*.cpp     -> one libFuzzer executable per file (R958_FUZZ=ON only)
include_guard(GLOBAL)
include(GoogleTest)

set(_r958_test_root "${PROJECT_SOURCE_DIR}/tests")

# Test processes never see the real user's folders: the runner points HOME and XDG at a
# folder in the build tree, and the test main moves them again to a fresh folder per process.
set(R958_TEST_HOME "${CMAKE_BINARY_DIR}/test-home")
file(MAKE_DIRECTORY "${R958_TEST_HOME}")
set(R958_TEST_LAUNCHER
    "${CMAKE_COMMAND}" -E env
    "HOME=${R958_TEST_HOME}"
    "XDG_CONFIG_HOME=${R958_TEST_HOME}/.config"
    "XDG_DATA_HOME=${R958_TEST_HOME}/.local/share"
    "XDG_CACHE_HOME=${R958_TEST_HOME}/.cache"
    "XDG_STATE_HOME=${R958_TEST_HOME}/.local/state"
    "TMPDIR=${R958_TEST_HOME}")

# r958_add_vst3_host_program(<target> <source>...): a console program with its own JUCE build
# that hosts VST3 plug-ins (only VST3), and waits for the plug-in's bundle to be built.
function(r958_add_vst3_host_program target)
    juce_add_console_app(${target} PRODUCT_NAME "${target}")
    target_sources(${target} PRIVATE ${ARGN})
    r958_compile_juce_first(${target} juce_gui_basics juce_graphics juce_audio_processors juce_core)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_compile_definitions(${target} PRIVATE
        JUCE_PLUGINHOST_VST3=1
        JUCE_PLUGINHOST_LADSPA=0
        JUCE_PLUGINHOST_LV2=0
        JUCE_PLUGINHOST_AU=0
        JUCE_PLUGINHOST_VST=0)
    target_link_libraries(${target} PRIVATE
        juce::juce_audio_processors
        juce::juce_audio_utils
        r958_juce_settings)
    add_dependencies(${target} R958Zerafine_VST3)
endfunction()

if(R958_BUILD_TESTS)
    find_package(GTest REQUIRED)

    # ---- VST3 host test: its own JUCE build with VST3 hosting, loading the real bundle.
    # Defined before the unit tests so that its JUCE compilations start early.
    file(GLOB R958_HOST_TEST_SOURCES CONFIGURE_DEPENDS "${_r958_test_root}/host/*.cpp" "${_r958_test_root}/host/*.h")
    r958_add_vst3_host_program(r958_host_test "${_r958_test_root}/common/TestMain.cpp" ${R958_HOST_TEST_SOURCES})
    target_link_libraries(r958_host_test PRIVATE GTest::gtest GTest::gmock)
    add_test(NAME r958_host_test
        COMMAND ${R958_TEST_LAUNCHER} $<TARGET_FILE:r958_host_test> --plugin "${R958_VST3_BUNDLE_PATH}"
            --gtest_brief=1)
    set_tests_properties(r958_host_test PROPERTIES TIMEOUT 600 LABELS host)

    # ---- unit tests: link the plug-in's shared code
    if(R958_X86_KERNELS)
        file(GLOB_RECURSE R958_UNIT_TEST_SOURCES CONFIGURE_DEPENDS "${_r958_test_root}/unit/*.cpp" "${_r958_test_root}/unit/*.h")
    else()
        # The portable build checks what it changes: the processing stages, the whole chain and
        # the response measurement.
        file(GLOB_RECURSE R958_UNIT_TEST_SOURCES CONFIGURE_DEPENDS
            "${_r958_test_root}/unit/dsp/*.cpp" "${_r958_test_root}/unit/dsp/*.h"
            "${_r958_test_root}/unit/chain/*.cpp" "${_r958_test_root}/unit/chain/*.h"
            "${_r958_test_root}/unit/analysis/*.cpp" "${_r958_test_root}/unit/analysis/*.h"
            "${_r958_test_root}/unit/support/*.cpp" "${_r958_test_root}/unit/support/*.h")
        # The kernel-target test sees the same switch as the kernel files.
        set_property(SOURCE "${_r958_test_root}/unit/dsp/KernelTargetsTest.cpp"
            APPEND PROPERTY COMPILE_DEFINITIONS R958_SCALAR_KERNELS_ONLY=1)
    endif()
    add_executable(r958_unit_tests
        "${_r958_test_root}/common/TestMain.cpp"
        "${_r958_test_root}/common/UnitTestMain.cpp"
        ${R958_UNIT_TEST_SOURCES})
    target_link_libraries(r958_unit_tests PRIVATE r958_plugin GTest::gtest GTest::gmock)
    target_compile_definitions(r958_unit_tests PRIVATE "R958_TEST_DATA_DIR=\"${_r958_test_root}/unit/data\"")
    set_target_properties(r958_unit_tests PROPERTIES CROSSCOMPILING_EMULATOR "${R958_TEST_LAUNCHER}")
    gtest_discover_tests(r958_unit_tests
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600 LABELS unit)

    # Fixture for the embedding test: a few files with awkward contents and names.
    set(_r958_embed_fixtures
        "${_r958_test_root}/unit/data/embed/empty.bin"
        "${_r958_test_root}/unit/data/embed/all-bytes.bin"
        "${_r958_test_root}/unit/data/embed/name with space.txt"
        "${_r958_test_root}/unit/data/embed/sub dir/text.txt")
    add_library(r958_embed_fixture STATIC)
    r958_add_embedded_resources(r958_embed_fixture R958EmbedFixture
        HEADER "R958EmbedFixture.h" FILES ${_r958_embed_fixtures})
    target_link_libraries(r958_unit_tests PRIVATE r958_embed_fixture)

    # ---- benchmarks
    file(GLOB R958_BENCHMARK_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/benchmarks/*.cpp")
    if(R958_BENCHMARK_SOURCES)
        find_package(benchmark REQUIRED)
        add_executable(r958_benchmarks ${R958_BENCHMARK_SOURCES})
        target_link_libraries(r958_benchmarks PRIVATE r958_plugin benchmark::benchmark_main)
        # The size benchmark reads the built bundle and the art program's output.
        add_dependencies(r958_benchmarks R958Zerafine_VST3)
        target_compile_definitions(r958_benchmarks PRIVATE
            "R958_PLUGIN_BINARY=\"${R958_VST3_BUNDLE_PATH}/Contents/x86_64-linux/R958 Zerafine.so\""
            "R958_ART_FOLDER=\"${R958_ART_DIR}\"")
    endif()
endif()

# ---- fuzzers
if(R958_FUZZ)
    file(GLOB R958_FUZZ_SOURCES CONFIGURE_DEPENDS "${_r958_test_root}/fuzz/*.cpp")
    set(R958_FUZZ_TARGETS)
    foreach(_r958_src IN LISTS R958_FUZZ_SOURCES)
        get_filename_component(_r958_name "${_r958_src}" NAME_WE)
        set(_r958_target "r958_fuzz_${_r958_name}")
        add_executable(${_r958_target} "${_r958_src}")
        target_link_libraries(${_r958_target} PRIVATE r958_plugin)
        target_link_options(${_r958_target} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${_r958_target} PROPERTIES OUTPUT_NAME "${_r958_name}"
            RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
        list(APPEND R958_FUZZ_TARGETS ${_r958_target})
    endforeach()
    add_custom_target(r958_fuzzers)
    if(R958_FUZZ_TARGETS)
        add_dependencies(r958_fuzzers ${R958_FUZZ_TARGETS})
    endif()
endif()

# ---- whole-process idle cost in a real VST3 host against a peer plug-in (a program of its own,
# built with the tests, run by hand: see benchmarks/host/IdleCostBenchmark.cpp)
if(R958_BUILD_TESTS)
    r958_add_vst3_host_program(r958_idle_benchmark
        "${PROJECT_SOURCE_DIR}/benchmarks/host/IdleCostBenchmark.cpp"
        "${_r958_test_root}/host/HostWindowSupport.cpp")
    target_compile_definitions(r958_idle_benchmark PRIVATE "R958_VST3_BUNDLE=\"${R958_VST3_BUNDLE_PATH}\"")
endif()
