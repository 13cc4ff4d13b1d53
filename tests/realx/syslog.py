#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A system log of the test's own: receives what syslog(3) sends to the socket and writes each
# message to the file, one a line.
#   syslog.py SOCKET FILE
import socket
import sys

log = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
log.bind(sys.argv[1])
with open(sys.argv[2], "a", buffering=1) as out:
    print("listening", flush=True)
    while True:
        out.write(log.recv(65536).decode(errors="replace").rstrip("\n") + "\n")
