# SPDX-License-Identifier: MIT
# The folder of the system's configuration files for an installation prefix: /etc for the
# system's own /usr (as GNUInstallDirs has it, and as a package installs), else the prefix's own
# etc, so that an installation into a prefix writes nothing outside it. Included at
# configuration time for the package's list of configuration files, and by the installation
# itself, whose prefix `cmake --install --prefix` may change.
function(gammatune_config_folder prefix out)
    string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
    if(prefix STREQUAL "/usr" OR prefix STREQUAL "/")
        set(${out} /etc PARENT_SCOPE)
    else()
        set(${out} ${prefix}/etc PARENT_SCOPE)
    endif()
endfunction()
