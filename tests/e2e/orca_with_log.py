#!/usr/bin/python3
"""Runs Orca with its preferences in PREFS_DIR and its log in LOG, written line by line so that
a test can wait for each line it speaks ("SPEECH OUTPUT: '...'"); Orca's own --debug-file is
block-buffered. Unlike the orca command it does not refuse to start beside another Orca of the
same user: each test has a session bus of its own, so its Orca hears only its own programs.
Usage: orca_with_log.py PREFS_DIR LOG"""
import sys

from orca import debug

prefs_dir, log = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log is set up, as the orca command does)

manager = orca.getSettingsManager()
manager.activate(prefs_dir, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
