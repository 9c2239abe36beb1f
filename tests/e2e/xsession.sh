# shellcheck shell=bash
# Private X session for driving the game from outside, as a player would.
#
# Source this file from a test script. It gives the test a temporary directory
# ($XS_TMP), a private Xvfb display with openbox as window manager (fluxbox with
# XS_WM=fluxbox; a screen of 1024x768x24 unless XS_SCREEN says otherwise; openbox with no
# bindings for presses inside a window with XS_WM_CLIENT_CLICKS=off), and a private
# XDG_RUNTIME_DIR. Everything it starts (Xvfb, the window manager, the game) is
# stopped when the test script exits, whether it passes or fails.
#
# $XS_TMP (screenshots, program output, a screenshot taken at the moment of
# failure) is kept when the test fails, or always with XS_KEEP=1.
#
# xs_settle, which waits for the game to have handled its input, runs the x_settle that
# ZOPI_X_SETTLE names: the X tests get it from CTest (tests/x_tests.cmake).
#
# Its three parts, by job:
xs__here=$(dirname "${BASH_SOURCE[0]}")
# the X server and the window manager, the game's process, clean-up however the test ends
# shellcheck source=xsession_server.sh
source "$xs__here/xsession_server.sh"
# the game's windows: found by title, waited for, measured, their state followed
# shellcheck source=xsession_windows.sh
source "$xs__here/xsession_windows.sh"
# input as a player gives it, waiting for the game to handle it, screenshots and their pixels
# shellcheck source=xsession_input.sh
source "$xs__here/xsession_input.sh"
unset xs__here
