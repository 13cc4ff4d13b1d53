# SPDX-License-Identifier: MIT
# test_compositor, the tests' own Wayland compositor with the gamma control, for the tests and
# the benchmarks alike: made once, by whichever folder comes first.
if(NOT TARGET test_compositor)
    include(${PROJECT_SOURCE_DIR}/cmake/WaylandProtocols.cmake)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(WAYLAND_SERVER REQUIRED IMPORTED_TARGET wayland-server)
    gammatune_wayland_protocol(gamma-control server-header)
    gammatune_wayland_protocol(xdg-output server-header)
    add_executable(test_compositor ${CMAKE_CURRENT_LIST_DIR}/Compositor.cpp
                   ${gamma_control_server_header} ${xdg_output_server_header})
    target_link_libraries(test_compositor PRIVATE gammatune_wayland_protocols
                          PkgConfig::WAYLAND_SERVER)
endif()
