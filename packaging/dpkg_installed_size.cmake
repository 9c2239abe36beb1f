# Run by cpack after it made a package: gives the package the Installed-Size dpkg-gencontrol
# would, whole KiB for each file and one for each folder. cpack adds up the sizes the build's
# filesystem gives its folders (4 KiB each on ext4, a few dozen bytes on tmpfs), so the same
# package made on two filesystems would differ in that field alone. The package is made again
# from its own contents with dpkg-deb, time stamps clamped to SOURCE_DATE_EPOCH.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/installed-size)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)

    set(kib 1) # the top folder
    file(GLOB_RECURSE entries LIST_DIRECTORIES true ${tree}/*)
    list(FILTER entries EXCLUDE REGEX "^${tree}/DEBIAN(/|$)")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${entry} OR IS_SYMLINK ${entry})
            math(EXPR kib "${kib} + 1")
        else()
            file(SIZE ${entry} bytes)
            math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()

    file(READ ${tree}/DEBIAN/control control)
    if(NOT control MATCHES "\nInstalled-Size: [0-9]+\n")
        message(FATAL_ERROR "No Installed-Size field in the control file of ${deb}")
    endif()
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build ${tree} ${deb}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
