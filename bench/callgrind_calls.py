#!/usr/bin/env python3
"""What a start-up spends on fonts, from a callgrind output file.

  callgrind_calls.py FILE

Prints one line of name=value pairs: the total instruction count, and for
each kind of font work how often it ran and its inclusive instructions:
engines (a face set up at one size: QFontDatabasePrivate::loadEngine),
fallback queries (fontconfig's list of faces for the letters a face lacks:
QFontconfigDatabase::fallbacksForFamily) and shaping (HarfBuzz's
hb_shape_full), each call's inclusive count as callgrind gives it at the
call site.
"""
import re
import sys

KINDS = {
    "engines": re.compile(r"^QFontDatabasePrivate::loadEngine\("),
    "fallback": re.compile(r"^QFontconfigDatabase::fallbacksForFamily\("),
    "shaping": re.compile(r"^hb_shape_full$"),
}


def main(path):
    names = {}

    def name(field):
        # Callgrind names a function once in full, "(id) name", then by "(id)".
        m = re.match(r"\((\d+)\)(?: (.*))?", field)
        if not m:
            return field
        if m.group(2):
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), field)

    calls = dict.fromkeys(KINDS, 0)
    cost = dict.fromkeys(KINDS, 0)
    total = 0
    callee = None
    pending = None
    for line in open(path):
        if line.startswith("summary:") or line.startswith("totals:"):
            total = max(total, int(line.split()[1]))
        elif line.startswith("fn="):
            name(line[3:].rstrip("\n"))
        elif line.startswith("cfn="):
            callee = name(line[4:].rstrip("\n"))
        elif line.startswith("calls="):
            pending = next((k for k, p in KINDS.items() if p.search(callee)), None)
            if pending:
                calls[pending] += int(line[6:].split()[0])
        elif pending:
            # The line after calls= holds the call's inclusive cost.
            parts = line.split()
            if len(parts) > 1:
                cost[pending] += int(parts[1])
            pending = None
    fields = [f"total={total}"]
    for kind in KINDS:
        fields += [f"{kind}_calls={calls[kind]}", f"{kind}_ir={cost[kind]}"]
    print(" ".join(fields))


if __name__ == "__main__":
    main(sys.argv[1])
