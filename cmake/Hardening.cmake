# SPDX-License-Identifier: MIT
# The program is built hardened in every build type, as a distribution would build it: stack
# protection, fortified C library calls where there is optimisation, position-independent
# code, and relocations read-only and bound at start. Flags that the builder passes in
# CFLAGS/CXXFLAGS/LDFLAGS (dpkg-buildflags, say) come first and are not overridden: a fortify
# level or stack protector given there is kept.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

string(TOUPPER "${CMAKE_BUILD_TYPE}" _gammatune_build_type)
set(_gammatune_given_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_gammatune_build_type}}")

if(NOT _gammatune_given_flags MATCHES "-fstack-protector")
    add_compile_options(-fstack-protector-strong)
endif()
if(NOT _gammatune_given_flags MATCHES "-fstack-clash-protection")
    add_compile_options(-fstack-clash-protection)
endif()
if(NOT _gammatune_given_flags MATCHES "-fcf-protection"
   AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    add_compile_options(-fcf-protection)
endif()
# _FORTIFY_SOURCE needs optimisation; a Debug build has none.
if(NOT _gammatune_given_flags MATCHES "_FORTIFY_SOURCE")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
