#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Prints what lies outside one Monitor section of a server configuration, byte for byte, so that
# two files can be compared everywhere but there. It reads the tokens as the X server does: a
# section runs from its "Section" keyword to its "EndSection", whatever lines they are on; a `#`
# outside a string comments to the next LF or CR; a string ends at its quote or a line break;
# names compare without case, blanks and "_". The first Monitor section with the Identifier is
# the one left out. Where the server's line reader cuts a line buffer by its size (1022 bytes
# read into a fresh buffer, holding a CR), the cut is printed as an LF, which ends the line
# there as the cut does: a save may put an LF at such a cut.
#   sections.py FILE IDENTIFIER
import sys

BLANKS, BREAKS = b' \t', b'\r\n'


def key(name):
    return bytes(c for c in name.lower() if c not in b' \t_')


def tokens(data):
    """(kind, begin, end, text) for each token: kind 'w' (word), 's' (string) or 'o' (other)."""
    i, n = 0, len(data)
    while i < n:
        c = data[i:i + 1]
        if c in BLANKS or c in BREAKS:
            i += 1
        elif c == b'\0':
            while i < n and data[i:i + 1] != b'\n':
                i += 1
        elif c == b'#':
            while i < n and data[i:i + 1] not in BREAKS and data[i:i + 1] != b'\0':
                i += 1
        elif c == b'"':
            j = i + 1
            while j < n and data[j:j + 1] not in b'"\r\n\0':
                j += 1
            yield 's', i, j + (1 if data[j:j + 1] == b'"' else 0), data[i + 1:j]
            i = j + (1 if data[j:j + 1] == b'"' else 0)
        else:
            j = i
            while j < n and data[j:j + 1] not in b' \t\r\n\0#':
                j += 1
            yield ('o' if c.isdigit() else 'w'), i, j, data[i:j]
            i = j


def cuts(data):
    """The offsets where the server's reader cuts a line buffer by its size, as fgets fills it."""
    found, at, n = [], 0, len(data)
    while at < n:
        length, pos = 1024, 0
        while True:
            room = length - pos - 2
            lf = data.find(b'\n', at, at + room)
            chunk = data[at:lf + 1] if lf >= 0 else data[at:at + room]
            at += len(chunk)
            if not chunk:
                break  # the end of the file: the server adds an LF
            zero = chunk.find(b'\0')
            seen = chunk if zero < 0 else chunk[:zero]
            if b'\n' in seen or b'\r' in seen:
                full = len(chunk) == room and not chunk.endswith(b'\n')
                if full and zero < 0 and at < n:
                    found.append(at)
                break
            pos += zero if zero >= 0 else len(chunk)
            length += 1024
    return found


def as_read(data):
    for at in reversed(cuts(data)):
        data = data[:at] + b'\n' + data[at:]
    return data


def outside(data, identifier):
    toks = list(tokens(data))
    want = key(identifier)
    i = 0
    while i < len(toks):
        kind, begin, _, text = toks[i]
        if kind == 'w' and key(text) == b'section' and i + 1 < len(toks) and \
                toks[i + 1][0] == 's' and key(toks[i + 1][3]) == b'monitor':
            j, name = i + 2, None
            while j < len(toks) and not (toks[j][0] == 'w' and key(toks[j][3]) == b'endsection'):
                if name is None and toks[j][0] == 'w' and key(toks[j][3]) == b'identifier' and \
                        j + 1 < len(toks) and toks[j + 1][0] == 's':
                    name = key(toks[j + 1][3])
                j += 1
            end = toks[j][2] if j < len(toks) else len(data)
            if name == want:
                return data[:begin] + data[end:]
            i = j
        i += 1
    return data


with open(sys.argv[1], 'rb') as f:
    sys.stdout.buffer.write(outside(as_read(f.read()), sys.argv[2].encode()))
