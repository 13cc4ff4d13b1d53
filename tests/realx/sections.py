#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Prints what lies outside one Monitor section of a server configuration, byte for byte, so that
# two files can be compared everywhere but there. It reads the tokens as the X server does: a
# section runs from its "Section" keyword to its "EndSection", whatever lines they are on; a `#`
# outside a string comments to the next LF or CR; a string ends at its quote or a line break;
# names compare without case, blanks and "_". The first Monitor section with the Identifier is
# the one left out.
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
    sys.stdout.buffer.write(outside(f.read(), sys.argv[2].encode()))
