# r958_add_embedded_resources(<target> <namespace> [BASE_DIR <dir>] <files>...)
#
# Turns each file into a byte array in a generated .cpp and adds it to <target>.
# Code includes the generated header by its fixed name:
#
#   #include "R958Resources.h"   // for namespace R958Resources
#   R958Resources::get ("knob.png")  ->  const R958Resources::Resource* (nullptr if absent)
#   R958Resources::all / R958Resources::count
#
# Names are the file paths relative to BASE_DIR (default: resources/ of the repository;
# the bare file name for files outside it).
# Works with no files at all. Regenerated when a file changes.
include_guard(GLOBAL)

set(_R958_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/R958EmbedFile.cmake")

function(r958_add_embedded_resources target namespace)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "BASE_DIR" "")
    set(files ${ARG_UNPARSED_ARGUMENTS})
    if(NOT ARG_BASE_DIR)
        set(ARG_BASE_DIR "${PROJECT_SOURCE_DIR}/resources")
    endif()
    get_filename_component(ARG_BASE_DIR "${ARG_BASE_DIR}" ABSOLUTE)
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/r958_resources/${target}_${namespace}")
    set(header "${out_dir}/${namespace}.h")
    set(index_cpp "${out_dir}/${namespace}_index.cpp")
    set(list_file "${out_dir}/files.txt")

    set(names)
    set(data_sources)
    set(i 0)
    foreach(file IN LISTS files)
        get_filename_component(file "${file}" ABSOLUTE)
        file(RELATIVE_PATH rel "${ARG_BASE_DIR}" "${file}")
        if(rel MATCHES "^\\.\\./")
            get_filename_component(rel "${file}" NAME)
        endif()
        set(cpp "${out_dir}/${namespace}_${i}.cpp")
        add_custom_command(OUTPUT "${cpp}"
            COMMAND "${CMAKE_COMMAND}"
                -D "MODE=data" -D "INPUT=${file}" -D "OUTPUT=${cpp}"
                -D "NAMESPACE=${namespace}" -D "INDEX=${i}" -D "NAME=${rel}"
                -P "${_R958_EMBED_SCRIPT}"
            DEPENDS "${file}" "${_R958_EMBED_SCRIPT}"
            COMMENT "Embedding ${rel}"
            VERBATIM)
        list(APPEND data_sources "${cpp}")
        list(APPEND names "${rel}")
        math(EXPR i "${i} + 1")
    endforeach()

    # The header and the index depend only on the list of names: written at configure time.
    string(REPLACE ";" "\n" names_text "${names}")
    file(MAKE_DIRECTORY "${out_dir}")
    file(WRITE "${list_file}.new" "${names_text}")
    file(COPY_FILE "${list_file}.new" "${list_file}" ONLY_IF_DIFFERENT)
    execute_process(COMMAND "${CMAKE_COMMAND}"
            -D "MODE=index" -D "LIST=${list_file}" -D "HEADER=${header}" -D "OUTPUT=${index_cpp}"
            -D "NAMESPACE=${namespace}"
            -P "${_R958_EMBED_SCRIPT}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "r958_add_embedded_resources: writing the index for ${namespace} failed")
    endif()

    target_sources(${target} PRIVATE "${header}" "${index_cpp}" ${data_sources})
    target_include_directories(${target} PUBLIC "${out_dir}")
endfunction()
