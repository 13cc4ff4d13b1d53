#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Holds every lock a user without write access to /etc/X11 can take on what a save touches:
# the folder, the configuration and its backup, and a lock file of its own in /run/lock.
#   locker.py CONFIGURATION
import fcntl
import os
import sys
import time

config = sys.argv[1]
held = []
folder = os.open(os.path.dirname(config), os.O_RDONLY | os.O_DIRECTORY)
fcntl.flock(folder, fcntl.LOCK_EX)
for path in (config, config + ".Backup"):
    fd = os.open(path, os.O_RDONLY)
    fcntl.flock(fd, fcntl.LOCK_SH)
    fcntl.lockf(fd, fcntl.LOCK_SH)
    held.append(fd)
own = os.open("/run/lock/gammatune-save.lock", os.O_RDWR | os.O_CREAT, 0o644)
fcntl.flock(own, fcntl.LOCK_EX)
try:
    os.open("/run/gammatune-save.lock", os.O_RDONLY | os.O_CREAT)
    print("the save's own lock could be opened", flush=True)
except OSError:
    pass
print("held", flush=True)
time.sleep(120)
