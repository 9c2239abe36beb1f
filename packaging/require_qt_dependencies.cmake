# Run by cpack after it made a package: a Debian package whose dependencies lack the Qt
# libraries the program links to is removed, and cpack fails saying why.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND dpkg-deb --field ${deb} Depends
                    OUTPUT_VARIABLE depends RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT depends MATCHES "(^|, )libqt6widgets6 ")
        file(REMOVE ${deb})
        get_filename_component(name ${deb} NAME)
        message(FATAL_ERROR
            "No package made: ${name} would not depend on the Qt libraries the game needs "
            "(Depends: ${depends}). dpkg-shlibdeps works them out: install dpkg-dev "
            "(scripts/package does) and build with the Qt 6 of Debian's packages.")
    endif()
endforeach()
