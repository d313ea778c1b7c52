"""Reader of tools/translations.txt, the source of the translation dictionary.

    @languages en es fr ...   the language codes in dictionary order (index 0 first)
    "English text"            a key, letter for letter as the screens pass it; its index-0 text
    xx translated text        the text for language xx (rest of the line; "\\n" is a line break)
    @for n = 3 4 5            repeats the entries up to the matching @end once per value,
    @end                      writing the value wherever {n} stands (keys and texts alike)
"""
import re


def _expand(lines):
    """Unrolls @for blocks (they may nest) into plain (line number, text) pairs."""
    out, i = [], 0
    while i < len(lines):
        number, text = lines[i]
        m = re.match(r"@for (\w+) = (.+)$", text)
        if not m:
            if text == "@end":
                raise ValueError("line %d: @end without @for" % number)
            out.append((number, text))
            i += 1
            continue
        depth, j = 1, i + 1
        while j < len(lines) and depth:
            depth += lines[j][1].startswith("@for ") - (lines[j][1] == "@end")
            j += 1
        if depth:
            raise ValueError("line %d: @for without @end" % number)
        body = _expand(lines[i + 1:j - 1])
        for value in m.group(2).split():
            out.extend((n, t.replace("{%s}" % m.group(1), value)) for n, t in body)
        i = j
    return out


def read_translations(path):
    """(language codes, [(key, [text per language])]) in file order."""
    with open(path, encoding="utf-8") as f:
        lines = [(n, raw.rstrip("\n").strip()) for n, raw in enumerate(f, 1)]
    lines = [(n, t) for n, t in lines if t and not t.startswith("#")]
    languages, entries, current = None, [], None
    for number, text in _expand(lines):
        if text.startswith("@languages "):
            languages = text.split()[1:]
            continue
        if languages is None:
            raise ValueError("line %d: @languages must come first" % number)
        if text.startswith('"'):
            if not text.endswith('"') or len(text) < 3:
                raise ValueError("line %d: a key is one quoted text" % number)
            current = {"en": text[1:-1]}
            entries.append((text[1:-1], current, number))
            continue
        code, _, value = text.partition(" ")
        if current is None or code not in languages or code in current and code != "en":
            raise ValueError("line %d: unexpected %r" % (number, text))
        current[code] = value.strip().replace("\\n", "\n")
    result, seen = [], set()
    for key, texts, number in entries:
        missing = [c for c in languages if not texts.get(c)]
        if missing:
            raise ValueError("line %d: %r lacks %s" % (number, key, " ".join(missing)))
        if key in seen:
            raise ValueError("line %d: %r given twice" % (number, key))
        seen.add(key)
        result.append((key, [texts[c] for c in languages]))
    return languages, result
