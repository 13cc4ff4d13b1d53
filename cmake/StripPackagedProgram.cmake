# SPDX-License-Identifier: MIT
# Run by CPack on its staging tree before it builds the package: the programs go without their
# debugging symbols and without the compiler's .comment and .note sections, which a binary
# package does not need.
find_program(STRIP strip REQUIRED)
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*"
     "${CPACK_TEMPORARY_DIRECTORY}/*/libexec/gammatune/*")
foreach(program ${programs})
    execute_process(
        COMMAND ${STRIP} --strip-unneeded --remove-section=.comment --remove-section=.note
                ${program}
        RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
        message(FATAL_ERROR "cannot strip ${program}")
    endif()
endforeach()
