# The tests that drive the built program under a private X server (tests/e2e/xsession.sh): what
# they need, checked when the project is configured, and the one way to add one.

# Each tool the X session and the end-to-end tests run, with the Debian package it comes in. A
# missing one stops the configuration here, rather than failing every X test on its own.
set(zopi_x_test_tools
    "Xvfb|xvfb" "openbox|openbox" "fluxbox|fluxbox" "weston|weston"
    "xdotool|xdotool" "wmctrl|wmctrl" "xdpyinfo|x11-utils" "xprop|x11-utils"
    "xwininfo|x11-utils" "xmessage|x11-utils" "import|imagemagick" "convert|imagemagick"
    "dbus-launch|dbus-x11" "dbus-daemon|dbus-daemon" "at-spi-bus-launcher|at-spi2-core"
    "speech-dispatcher|speech-dispatcher" "orca|orca"
)
set(zopi_missing_x_test_packages)
foreach(entry IN LISTS zopi_x_test_tools)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 tool)
    list(GET parts 1 package)
    find_program(ZOPI_X_TEST_TOOL_${tool} ${tool} PATHS /usr/libexec)
    if(NOT ZOPI_X_TEST_TOOL_${tool})
        list(APPEND zopi_missing_x_test_packages "${package} (for ${tool})")
    endif()
endforeach()
# x_settle (tests/e2e), the X tests' way to wait for the program, speaks the DAMAGE extension.
find_path(XCB_DAMAGE_INCLUDE_DIR xcb/damage.h)
find_library(XCB_DAMAGE_LIBRARY xcb-damage)
if(NOT XCB_DAMAGE_INCLUDE_DIR OR NOT XCB_DAMAGE_LIBRARY)
    list(APPEND zopi_missing_x_test_packages "libxcb-damage0-dev (for x_settle)")
endif()
if(zopi_missing_x_test_packages)
    list(JOIN zopi_missing_x_test_packages ", " missing)
    message(FATAL_ERROR "The X server tests need these Debian packages: ${missing}. "
                        "scripts/setup test installs them; -DBUILD_TESTING=OFF builds without tests.")
endif()

# zopi_add_x_test(NAME name COMMAND command... [TIMEOUT seconds] [LABELS label...]
#                 [ENVIRONMENT VAR=value...] [PROPERTIES property value...])
# Adds an X test with everything its session needs from the build (ZOPI_X_SETTLE: the path of
# x_settle; ZOPI_CONTROL_RECTS: that of zopi_control_rects, which says where the game's buttons
# are) besides its own ENVIRONMENT, whatever folder it is in and wherever in that folder.
# Labelled e2e unless LABELS says otherwise; 300 s unless TIMEOUT says otherwise.
function(zopi_add_x_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND;LABELS;ENVIRONMENT;PROPERTIES")
    if(NOT arg_NAME OR NOT arg_COMMAND OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "zopi_add_x_test: NAME and COMMAND are needed; not understood: "
                            "${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    if(NOT arg_LABELS)
        set(arg_LABELS e2e)
    endif()
    set(environment "ZOPI_X_SETTLE=$<TARGET_FILE:x_settle>"
                    "ZOPI_CONTROL_RECTS=$<TARGET_FILE:zopi_control_rects>" ${arg_ENVIRONMENT})
    add_test(NAME "${arg_NAME}" COMMAND ${arg_COMMAND})
    set_tests_properties("${arg_NAME}" PROPERTIES
        LABELS "${arg_LABELS}" TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${environment}"
        ${arg_PROPERTIES})
endfunction()
