# Script half of r958_add_embedded_resources (run with cmake -P).
#   MODE=data : INPUT file -> OUTPUT .cpp defining <NAMESPACE>::detail::data<INDEX>
#   MODE=index: LIST of names -> HEADER + OUTPUT .cpp with the lookup table
cmake_minimum_required(VERSION 3.22)

function(write_if_changed path content)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${content}")
endfunction()

if(MODE STREQUAL "data")
    file(READ "${INPUT}" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    # 0xNN, per byte; 16 bytes per line.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
    if(size EQUAL 0)
        set(bytes "0")
    endif()
    write_if_changed("${OUTPUT}"
"// Generated from ${NAME}; do not edit.
#include <cstddef>

namespace ${NAMESPACE}::detail
{
    extern const unsigned char data${INDEX}[];
    extern const std::size_t size${INDEX};

    alignas (8) const unsigned char data${INDEX}[] = {
    ${bytes}
    };
    const std::size_t size${INDEX} = ${size};
}
")
elseif(MODE STREQUAL "index")
    file(STRINGS "${LIST}" names)
    set(decls "")
    set(entries "")
    set(i 0)
    foreach(name IN LISTS names)
        string(APPEND decls "    extern const unsigned char data${i}[];\n    extern const std::size_t size${i};\n")
        string(REPLACE "\\" "\\\\" escaped "${name}")
        string(REPLACE "\"" "\\\"" escaped "${escaped}")
        string(APPEND entries "    { \"${escaped}\", detail::data${i}, detail::size${i} },\n")
        math(EXPR i "${i} + 1")
    endforeach()
    if(i EQUAL 0)
        set(entries "    { nullptr, nullptr, 0 },\n")
    endif()

    write_if_changed("${HEADER}"
"// Generated; do not edit.
#pragma once

#include <cstddef>

namespace ${NAMESPACE}
{
    struct Resource
    {
        const char* name;
        const unsigned char* data;
        std::size_t size;
    };

    /** All embedded files, in a fixed order. */
    extern const Resource all[];
    extern const std::size_t count;

    /** The file called name (its path below resources/), or nullptr. */
    const Resource* get (const char* name) noexcept;
}
")
    write_if_changed("${OUTPUT}"
"// Generated; do not edit.
#include \"${NAMESPACE}.h\"

#include <cstring>

namespace ${NAMESPACE}
{
namespace detail
{
${decls}}

    const Resource all[] = {
${entries}    };
    const std::size_t count = ${i};

    const Resource* get (const char* name) noexcept
    {
        if (name == nullptr)
            return nullptr;

        for (std::size_t k = 0; k < count; ++k)
            if (std::strcmp (all[k].name, name) == 0)
                return all + k;

        return nullptr;
    }
}
")
else()
    message(FATAL_ERROR "R958EmbedFile.cmake: unknown MODE '${MODE}'")
endif()
