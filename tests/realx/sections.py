#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Prints what lies outside one Monitor section of a server configuration, byte for byte, so
# that two files can be compared everywhere but there.
#   sections.py FILE IDENTIFIER
import re
import sys

TOKEN = re.compile(rb'"[^"\r\n]*"?|[^\s"#]+|#.*')


def name(text):
    return re.sub(rb'[\s_]', b'', text.strip(b'"')).lower()


def outside(data, identifier):
    lines = re.split(rb'(?<=\n)', data)
    kept, section, is_target = [], None, False
    for line in lines:
        tokens = [t for t in TOKEN.findall(line) if not t.startswith(b'#')]
        keyword = name(tokens[0]) if tokens and not tokens[0].startswith(b'"') else b''
        if section is None and keyword == b'section':
            section, is_target = [line], False
            is_monitor = len(tokens) > 1 and name(tokens[1]) == b'monitor'
            continue
        if section is not None:
            section.append(line)
            if keyword == b'identifier' and is_monitor and len(tokens) > 1 and \
                    name(tokens[1]) == name(identifier):
                is_target = True
            if keyword == b'endsection':
                if not is_target:
                    kept.extend(section)
                section = None
            continue
        kept.append(line)
    if section is not None and not is_target:
        kept.extend(section)
    return b''.join(kept)


with open(sys.argv[1], 'rb') as f:
    sys.stdout.buffer.write(outside(f.read(), sys.argv[2].encode()))
