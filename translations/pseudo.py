#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the pseudo-language from the translation template.

Every text becomes 40 % longer and is marked, so that a test sees at once a
text shown without translation (no marks) and a text that does not fit (its
end mark cut). Placeholders (%1, %n) and accelerators (&G) stay usable.

usage: pseudo.py TEMPLATE.ts OUT.ts
"""
import math
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("aeiouyncAEIOUYNC", "áéíóúýñçÁÉÍÓÚÝÑÇ")
BEGIN, END, PAD = "[", "]", "~"


def lengthened(line):
    out, i = [], 0
    while i < len(line):
        c = line[i]
        if c in "%&" and i + 1 < len(line):
            out.append(line[i:i + 2])  # a placeholder or an accelerator, as it stands
            i += 2
            continue
        out.append(c.translate(ACCENTED))
        i += 1
    text = "".join(out)
    return text + PAD * (math.ceil(len(line) * 1.4) - len(line))


def pseudo(source):
    lines = [lengthened(l) if l.strip() else l for l in source.split("\n")]
    return BEGIN + "\n".join(lines) + END


def main(template, out):
    tree = ET.parse(template)
    root = tree.getroot()
    root.set("language", "xx")
    for message in root.iter("message"):
        source = message.find("source")
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            # One form for every count: the pseudo-language has no plural rules.
            for form in list(translation):
                translation.remove(form)
            translation.text = None
            ET.SubElement(translation, "numerusform").text = pseudo(source.text or "")
        else:
            translation.text = pseudo(source.text or "")
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
