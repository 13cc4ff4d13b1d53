#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Writes generated server configurations that Xorg 21.1 with the dummy driver reads, for the
# server to judge what a save makes of them (generated.sh): several Monitor, Screen and
# ServerLayout sections in any order, ServerFlags naming a layout, MatchSeat entries, screen
# numbers, keywords and names in the spellings the server allows, entries that go on over
# lines or share one, comments (some ended by a CR), LF, CR LF or CR line ends (CR-only files of
# any length, cut every 1022 bytes by the server's line reader, with no token across a cut), a
# comma before "_" and a keyword, zero bytes that join a word over two lines, that end a comment
# (and with it the blank line after) or the file, a valueless DefaultServerLayout option before
# the one that names a layout, and Monitor names longer than 4096 bytes. Every
# Monitor section has a Gamma of its own, so the gamma the server reports tells which one it
# uses. Beside each file, FILE.sections lists each Monitor section's Identifier and gamma as
# xgamma reports it.
# With "split", each configuration is spread over the files the server reads when started
# without -config: DIR/caseNNNN/xorg.conf (left out at times) and the snippets of
# DIR/caseNNNN/xorg.conf.d, in name order, their sections in the order of the one file; their
# lines end in LF or CR LF.
#   generate.py SEED COUNT DIR [split]
import os
import random
import sys


class Config:
    def __init__(self, rng):
        self.r = rng
        self.eol = rng.choice(['\n'] * 6 + ['\r\n'] * 2 + ['\r'])
        self.gammas = iter(rng.sample([x / 10 for x in range(5, 25) if x != 10], 12))

    def chance(self, n):
        return self.r.randrange(n) == 0

    def kw(self, word):
        w = word
        if self.chance(4):
            w = w.upper() if self.chance(2) else w.lower()
        if self.chance(5):
            at = self.r.randrange(1, len(w))
            w = w[:at] + '_' + w[at:]
        return w

    def spelt(self, name):
        """The name as the server still matches it: another case, "_" or blanks inside."""
        out = ''.join(c.upper() if c.isalpha() and self.chance(3) else c for c in name)
        if self.chance(4):
            at = self.r.randrange(1, len(out) + 1)
            out = out[:at] + self.r.choice(['_', ' ']) + out[at:]
        return out

    def gap(self):
        """What may stand between two tokens of an entry."""
        return self.r.choice([' '] * 8 + ['\t', self.eol + '\t\t', ' # note' + self.eol + ' '])

    def entry(self, *tokens):
        text = '\t' + ''.join((self.gap() if i else '') + t for i, t in enumerate(tokens))
        # A long name on a line of its own: after a CR in its line, the server would cut it.
        return self.eol + text if max(map(len, tokens)) > 1000 else text

    def between(self):
        """What stands between two entries."""
        if self.zero_joins() and self.chance(3):
            # The zero byte drops the comment's line end: the blank line after joins it.
            return ' # a note\0' + self.eol + self.eol
        return self.r.choice([self.eol] * 6 + ['  ', self.eol + '# a comment' + self.eol,
                                               ' # at the end' + self.eol,
                                               self.eol + '\t# an old note\r',
                                               self.eol + self.eol])

    def section(self, kind, entries):
        text = self.kw('Section') + (self.eol + '\t' if self.chance(8) else ' ') + '"' + kind + '"'
        for e in entries:
            text += self.between() + e
        return text + self.eol + self.kw('EndSection') + self.eol

    def zero_joins(self):
        """Zero bytes make the server join lines; in a CR-only file they would drop the rest of a
        1022-byte piece."""
        return self.eol != '\r' and self.chance(15)

    def joined(self, word):
        """The word over two lines: a zero byte drops the rest of the first, LF included."""
        at = self.r.randrange(1, len(word))
        return word[:at] + '\0' + self.r.choice(['', 'junk ', '"x']) + self.eol + word[at:]

    def gamma(self):
        g = next(self.gammas)
        if self.chance(2):
            values = ['%.1f' % g] * 3
            reported = '%.3f %.3f %.3f' % (g, g, g)
        else:
            values = ['%.1f' % g]
            reported = '%.3f %.3f %.3f' % (g, g, g)
        keyword = self.kw('Gamma')
        if self.zero_joins():
            # On a line of its own: a zero byte after a CR in the same read would hide the rest.
            return self.eol + self.entry(self.joined(keyword), *values), reported
        return self.entry(keyword, *values), reported

    def vertrefresh(self):
        forms = [['50', '-', '90'], ['50', '-', '60,', '61', '-', '90'], ['60'],
                 ['56', '-', '76']]
        return self.entry(self.kw('VertRefresh'), *self.r.choice(forms))

    def long_name(self, name):
        """Now and then a name longer than 4096 bytes, which the server takes whole; no cut of a
        CR-only file may fall inside it."""
        return name + 'x' * 4200 if self.eol != '\r' and self.chance(12) else name

    def monitor(self, ident):
        gamma, reported = self.gamma()
        entries = [self.entry(self.kw('Identifier'), '"' + self.spelt(ident) + '"')]
        if self.chance(6):
            # A comma ends the number and stands alone; "_Gamma" after it is Gamma.
            entries.append(gamma.replace('\t', '\t' + self.kw('HorizSync') + ' 31.5 - 64.3,_', 1))
            gamma = None
        else:
            entries.append(self.entry(self.kw('HorizSync'), '31.5', '-', '64.3'))
        if not self.chance(5):
            entries.append(self.vertrefresh())
        if self.chance(3):
            entries.append(self.entry(self.kw('Option'), '"DPMS"', '"true"'))
        if self.chance(4):
            entries.append(self.entry('ModelName', '"panel"'))
        if self.chance(5):
            entries.append(self.entry('ModeLine', '"1024x768"', '65.0', '1024', '1048', '1184',
                                      '1344', '768', '771', '777', '806', '-HSync', '-VSync'))
        self.r.shuffle(entries)
        if gamma:
            entries.insert(self.r.randrange(len(entries) + 1), gamma)
        return self.section(self.r.choice(['Monitor', 'monitor', 'MONITOR', 'moni_tor']),
                           entries), reported

    def screen(self, ident, monitors, seat):
        entries = [self.entry(self.kw('Identifier'), '"' + ident + '"'),
                   self.entry('Device', '"d0"'), self.entry('DefaultDepth', '24')]
        for m in monitors:
            entries.append(self.entry(self.kw('Monitor'), '"' + self.spelt(m) + '"'))
        if seat:
            entries.append(self.entry('MatchSeat', '"' + seat + '"'))
        self.r.shuffle(entries)
        display = ('\t' + self.kw('SubSection') + ' "Display"' + self.eol + '\t\tDepth 24' +
                   self.eol + '\t\tModes "1024x768"' + self.eol + '\t' + self.kw('EndSubSection'))
        return self.section('Screen', entries + [display])

    def layout(self, ident, screens, seat):
        entries = [self.entry(self.kw('Identifier'), '"' + self.spelt(ident) + '"')]
        numbers = self.r.sample(range(len(screens)), len(screens))
        for place, s in enumerate(screens):
            tokens = [self.kw('Screen')]
            if self.chance(2):
                tokens.append(str(numbers[place]) if self.chance(3) else str(place))
            tokens.append('"' + self.spelt(s) + '"')
            if place > 0 and self.chance(2):
                tokens += ['RightOf', '"' + screens[0] + '"']
            entries.append(self.entry(*tokens))
        if seat:
            entries.append(self.entry('MatchSeat', '"' + seat + '"'))
        return self.section(self.r.choice(['ServerLayout', 'server_layout']), entries)


def generate(rng, split=False):
    c = Config(rng)
    if split:
        c.eol = rng.choice(['\n'] * 3 + ['\r\n'])
    monitor_names = [c.long_name(n) for n in
                     rng.sample(['mon', 'm2', 'desk#1', 'left', 'right', 'tv'], rng.randint(1, 4))]
    sections, listing = [], []
    for name in monitor_names:
        text, reported = c.monitor(name)
        sections.append(text)
        listing.append((name, reported))
    screen_names = rng.sample(['scr', 's2', 'Screen_A', 'big'], rng.randint(1, 3))
    for name in screen_names:
        wanted = [n for n in monitor_names if rng.randrange(3)][:2]
        if rng.randrange(8) == 0:
            wanted.append('missing')
        seat = rng.choice([None] * 6 + ['seat1', 'seat0'])
        sections.append(c.screen(name, wanted[:rng.randint(0, 2)], seat))
    layouts = []
    for name in rng.sample(['L1', 'L2', 'L3'], rng.choice([0, 0, 1, 1, 2])):
        used = rng.sample(screen_names, rng.randint(1, min(2, len(screen_names))))
        seat = rng.choice([None] * 4 + ['seat1', 'seat0'])
        layouts.append(name)
        sections.append(c.layout(name, used, seat))
    if layouts and rng.randrange(3) == 0:
        named = rng.choice(layouts + ['nowhere'])
        options = [c.entry('Option', '"' + c.kw('DefaultServerLayout') + '"',
                           '"' + c.spelt(named) + '"')]
        if rng.randrange(4) == 0:
            # The server keeps the first option of a name: one without a value names no layout.
            options.insert(0, c.entry('Option', '"' + c.kw('DefaultServerLayout') + '"'))
        sections.append(c.section('ServerFlags', options))
    rng.shuffle(sections)
    device = c.section('Device', [c.entry('Identifier', '"d0"'), c.entry('Driver', '"dummy"'),
                                  c.entry('VideoRam', '64000')])
    if split:
        return [device] + sections, listing
    text = device + ''.join(sections)
    if c.eol == '\r':
        text = whole_across_cuts(text)
    elif rng.randrange(10) == 0:
        text += '# end\0'
    return text, listing


def whole_across_cuts(text):
    """A file whose lines end in a CR alone is one line to the server's reader, which cuts it
    every 1022 bytes and reads no token, string or comment on past a cut: blanks put in before
    what a cut would split move it past. The file's first line, ending in an LF, starts the
    reads afresh where the text begins."""
    at = 1022
    while at < len(text):
        line = text.rfind('\r', 0, at) + 1
        quotes, comment = 0, None
        for i in range(line, at):
            if text[i] == '"':
                quotes += 1
            elif text[i] == '#' and quotes % 2 == 0:
                comment = i
                break
        if comment is not None:
            start = comment
        elif quotes % 2:
            start = text.rfind('"', line, at)
        else:
            start = at
            while start > line and text[start - 1] not in ' \t':
                start -= 1
            if text[at] in ' \t\r':
                start = at
        text = text[:start] + ' ' * (at - start) + text[start:]
        at += 1022
    return text


def write_split(rng, sections, folder):
    """The sections over a main file (or none) and two to four snippets, in their order."""
    files = rng.randint(2, 4) + (0 if rng.randrange(3) == 0 else 1)
    cuts = sorted(rng.sample(range(1, len(sections)), min(files - 1, len(sections) - 1)))
    parts = [sections[a:b] for a, b in zip([0] + cuts, cuts + [len(sections)])]
    names = ['xorg.conf'] if files > len(parts) or rng.randrange(3) else []
    snippet_names = sorted(rng.sample(['10-base.conf', '20-Screens.conf', '50-monitors.conf',
                                       '50-Z.conf', '70-layout.conf', '90-late.conf'],
                                      len(parts) - len(names)))
    os.makedirs(os.path.join(folder, 'xorg.conf.d'))
    for name, part in zip(names + ['xorg.conf.d/' + n for n in snippet_names], parts):
        with open(os.path.join(folder, name), 'w', newline='') as f:
            f.write(''.join(part))


def main():
    seed, count, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    split = len(sys.argv) > 4 and sys.argv[4] == 'split'
    os.makedirs(folder, exist_ok=True)
    for n in range(count):
        if split:
            rng = random.Random(seed * 100003 + n)
            sections, listing = generate(rng, True)
            name = os.path.join(folder, 'case%04d' % n)
            write_split(rng, sections, name)
            with open(name + '.sections', 'w') as f:
                for ident, reported in listing:
                    f.write(ident + '\t' + reported + '\n')
            continue
        header = '# generated ' + str(seed) + ' ' + str(n) + '\n'
        text, listing = generate(random.Random(seed * 100003 + n))
        name = os.path.join(folder, 'case%04d.conf' % n)
        with open(name, 'w', newline='') as f:
            f.write(header + text)
        with open(name + '.sections', 'w') as f:
            for ident, reported in listing:
                f.write(ident + '\t' + reported + '\n')


main()
