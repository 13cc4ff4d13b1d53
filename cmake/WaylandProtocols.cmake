# SPDX-License-Identifier: MIT
# The Wayland protocols the project describes under protocols/, turned into C by wayland-scanner
# at build time: gammatune_wayland_protocol(NAME KIND) adds the file of one kind
# (client-header, server-header or private-code) of protocols/NAME.xml to
# ${GAMMATUNE_PROTOCOL_DIR} and sets NAME_KIND to its path in the caller's scope.
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
set(GAMMATUNE_PROTOCOL_DIR ${PROJECT_BINARY_DIR}/protocols)
file(MAKE_DIRECTORY ${GAMMATUNE_PROTOCOL_DIR})

function(gammatune_wayland_protocol name kind)
    set(xml ${PROJECT_SOURCE_DIR}/protocols/${name}.xml)
    if(kind STREQUAL "private-code")
        set(output ${GAMMATUNE_PROTOCOL_DIR}/${name}-protocol.c)
    elseif(kind STREQUAL "client-header")
        set(output ${GAMMATUNE_PROTOCOL_DIR}/${name}-client.h)
    else()
        set(output ${GAMMATUNE_PROTOCOL_DIR}/${name}-server.h)
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND ${WAYLAND_SCANNER} ${kind} ${xml} ${output}
        DEPENDS ${xml} VERBATIM)
    string(REPLACE "-" "_" variable "${name}_${kind}")
    set(${variable} ${output} PARENT_SCOPE)
endfunction()
