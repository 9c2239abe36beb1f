# Runs the drawing program into a fresh folder and requires its output to be byte-for-byte
# the committed pictures, so the files and the code that made them cannot drift apart.
# Expects -DDRAW=<program> -DCOMMITTED=<assets folder> -DSCRATCH=<temporary folder>.
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${DRAW}" "${SCRATCH}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "drawing program failed: ${result}")
endif()
foreach(picture zopi.ico fist.bmp scissors.bmp paper.bmp zopi_standing.bmp zopi_gloating.bmp
                zopi_portrait.bmp explosion.bmp)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                            "${SCRATCH}/${picture}" "${COMMITTED}/${picture}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(SEND_ERROR "${picture} differs from the committed file")
    endif()
endforeach()
