# Runs the drawing program into a fresh folder and requires its output to be exactly the
# program's pictures, each byte-for-byte the committed file, so the files and the code that made
# them cannot drift apart.
# Expects -DDRAW=<program> -DCOMMITTED=<assets folder> -DSCRATCH=<temporary folder>
# -DPICTURES=<the pictures' file names, as the program's resources list them>.
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${DRAW}" "${SCRATCH}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "drawing program failed: ${result}")
endif()
file(GLOB drawn RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(SORT drawn)
set(expected ${PICTURES})
list(SORT expected)
if(NOT drawn STREQUAL expected)
    message(FATAL_ERROR "the drawing program wrote ${drawn}, not the pictures ${expected}")
endif()
foreach(picture IN LISTS PICTURES)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                            "${SCRATCH}/${picture}" "${COMMITTED}/${picture}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(SEND_ERROR "${picture} differs from the committed file")
    endif()
endforeach()
