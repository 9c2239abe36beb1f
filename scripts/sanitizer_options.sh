# shellcheck shell=bash
# The options under which the sanitizer build runs, for scripts/test and the long runs in bench/.
# Source it. Any sanitizer report ends the program with a failure status, which fails its test.
# Leaks are suppressed only where the whole stack lies in system libraries.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/robustness/lsan.supp"
export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
