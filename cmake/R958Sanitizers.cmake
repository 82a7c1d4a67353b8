# R958_SANITIZE / R958_FUZZ: instrument every target of the build, JUCE included,
# so that a report from inside a JUCE call is not missed.
include_guard(GLOBAL)

if(R958_SANITIZE)
    string(REPLACE ";" "," _r958_sanitize "${R958_SANITIZE}")
    add_compile_options(-fsanitize=${_r958_sanitize} -fno-omit-frame-pointer -fno-sanitize-recover=all -g)
    add_link_options(-fsanitize=${_r958_sanitize})
    message(STATUS "R958: sanitizers ${_r958_sanitize}")
endif()

if(R958_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "R958_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14)")
    endif()
    # Coverage instrumentation everywhere; the fuzzer main is linked only into the fuzz targets.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-omit-frame-pointer -g)
    add_compile_definitions(R958_FUZZING=1)
endif()
