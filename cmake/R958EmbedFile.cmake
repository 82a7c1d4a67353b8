# Script half of r958_add_embedded_resources (run with cmake -P at build time).
#   LIST: lines "symbol|path"; OUTPUT: the data .cpp; NAMESPACE, HEADER: as given to the function.
# The bytes come in through .incbin; only the sizes are read here.
cmake_minimum_required(VERSION 3.22)

# A path as a string inside an assembler string inside a C++ string literal.
function(_r958_quote out path)
    string(REPLACE "\\" "\\\\" asm "${path}")
    string(REPLACE "\"" "\\\"" asm "${asm}")
    string(REPLACE "\\" "\\\\" cxx "${asm}")
    string(REPLACE "\"" "\\\"" cxx "${cxx}")
    set(${out} "${cxx}" PARENT_SCOPE)
endfunction()

file(STRINGS "${LIST}" entries)
set(asm "")
set(defs "")
set(i 0)
foreach(entry IN LISTS entries)
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} symbol)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${entry}" ${after} -1 path)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "embedding ${NAMESPACE}: ${path} does not exist")
    endif()
    file(SIZE "${path}" size)
    _r958_quote(quoted "${path}")
    set(label "r958_${NAMESPACE}_${i}")
    # The trailing 0 lets text resources be read as C strings, as JUCE's BinaryData does.
    string(APPEND asm
"    \"    .balign 16\\n\"
    \"${label}:\\n\"
    \"    .incbin \\\"${quoted}\\\"\\n\"
    \"    .byte 0\\n\"
")
    string(APPEND defs
"    extern \"C\" __attribute__ ((visibility (\"hidden\"))) const char ${label}[];
    const char* const ${symbol} = ${label};
    const int ${symbol}Size = ${size};

")
    math(EXPR i "${i} + 1")
endforeach()

set(content "// Generated; do not edit.
#include \"${HEADER}\"
")
if(i GREATER 0)
    string(APPEND content "
__asm__ (
    \"    .pushsection .rodata.r958_${NAMESPACE},\\\"a\\\",@progbits\\n\"
${asm}    \"    .popsection\\n\");
")
endif()
string(APPEND content "
namespace ${NAMESPACE}
{
${defs}}
")

# Rewritten only when it changes, so that an unchanged set recompiles nothing.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
    if(old STREQUAL content)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
