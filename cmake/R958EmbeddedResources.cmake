# r958_add_embedded_resources(<target> <namespace> HEADER <name.h> FILES <files>...)
#
# Embeds each file into <target> with the assembler's .incbin (no byte arrays to compile) and
# gives it JUCE's BinaryData naming:
#
#   #include "<name.h>"
#   <namespace>::KB1_png       const char* const, the bytes (followed by one 0 byte)
#   <namespace>::KB1_pngSize   const int, the byte count
#
# The symbol is the file's name with every character that is not a letter or digit replaced
# by '_'. Files may be generated during the build: the sizes are read when the data source is
# written at build time, and the data is reassembled whenever a file changes.
include_guard(GLOBAL)

set(_R958_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/R958EmbedFile.cmake")

# Writes content only when it differs, so that nothing downstream rebuilds on a re-configure.
function(_r958_write_if_changed path content)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${content}")
endfunction()

function(_r958_resource_symbol out file)
    get_filename_component(name "${file}" NAME)
    string(MAKE_C_IDENTIFIER "${name}" symbol)
    set(${out} "${symbol}" PARENT_SCOPE)
endfunction()

function(r958_add_embedded_resources target namespace)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "HEADER" "FILES")
    if(NOT ARG_HEADER)
        message(FATAL_ERROR "r958_add_embedded_resources: HEADER is required")
    endif()
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/r958_resources/${target}_${namespace}")
    set(header "${out_dir}/${ARG_HEADER}")
    set(data_cpp "${out_dir}/${namespace}_data.cpp")
    set(list_file "${out_dir}/files.txt")

    set(symbols)
    set(decls "")
    set(lines "")
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(file "${file}" ABSOLUTE)
        if(file MATCHES "[\n\r]")
            message(FATAL_ERROR "r958_add_embedded_resources: a line break in the path '${file}'")
        endif()
        _r958_resource_symbol(symbol "${file}")
        if(symbol IN_LIST symbols)
            message(FATAL_ERROR "r958_add_embedded_resources: two files of ${namespace} give the symbol ${symbol} ('${file}')")
        endif()
        list(APPEND symbols "${symbol}")
        string(APPEND decls "    extern const char* const ${symbol};\n    extern const int ${symbol}Size;\n")
        # One "symbol|path" line each; '|' cannot be in a C identifier.
        string(APPEND lines "${symbol}|${file}\n")
    endforeach()

    file(MAKE_DIRECTORY "${out_dir}")
    _r958_write_if_changed("${header}"
"// Generated; do not edit.
#pragma once

namespace ${namespace}
{
${decls}}
")
    _r958_write_if_changed("${list_file}" "${lines}")

    # The data source holds each file's size, so it is written when the files exist.
    add_custom_command(OUTPUT "${data_cpp}"
        COMMAND "${CMAKE_COMMAND}" -D "LIST=${list_file}" -D "OUTPUT=${data_cpp}"
            -D "NAMESPACE=${namespace}" -D "HEADER=${ARG_HEADER}" -P "${_R958_EMBED_SCRIPT}"
        DEPENDS "${list_file}" "${_R958_EMBED_SCRIPT}" ${ARG_FILES}
        COMMENT "Embedding ${namespace}"
        VERBATIM)
    # .incbin reads the files while assembling: the object depends on them, not only on the source.
    set_source_files_properties("${data_cpp}" TARGET_DIRECTORY ${target} PROPERTIES
        OBJECT_DEPENDS "${ARG_FILES}"
        SKIP_PRECOMPILE_HEADERS ON)

    target_sources(${target} PRIVATE "${header}" "${data_cpp}")
    target_include_directories(${target} PUBLIC "${out_dir}")
endfunction()
