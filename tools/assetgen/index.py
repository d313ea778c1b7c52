"""Reader of assets/index.txt, the one list of every asset name the game asks for.

Line forms (blank lines and lines starting with '#' are skipped):
    [atlas NAME]        the frames of atlas NAME.plist (texture NAME.png) follow
    [files]             image files loaded by file name
    [particles]         particle definition files
    [effects] [music]   sound files, each with its length in seconds
    [fonts]             font names the labels give, each with the font file it draws with
    "name" fields...    one asset; the name is the text between the first two double quotes

Fields: for frames and files "WxH kind key=value ..." (see draw.py); a file may instead say just
"frame" to be drawn like the atlas frame of the same name. For particles, key=value pairs. For
sounds, one number.
"""


class Entry:
    def __init__(self, name, fields, line):
        self.name = name
        self.fields = fields
        self.line = line

    def pairs(self, start):
        """The key=value fields from position `start` on."""
        result = []
        for field in self.fields[start:]:
            key, sep, value = field.partition("=")
            if not sep:
                raise ValueError("line %d: expected key=value, got %r" % (self.line, field))
            result.append((key, value))
        return result

    def size(self):
        w, sep, h = self.fields[0].partition("x")
        if not sep:
            raise ValueError("line %d: expected WxH, got %r" % (self.line, self.fields[0]))
        return int(w), int(h)


class Index:
    def __init__(self):
        self.atlases = []          # [(atlas name, [Entry])] in file order
        self.sections = {"files": [], "particles": [], "effects": [], "music": [], "fonts": []}


def read_index(path):
    index = Index()
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                header = line.strip("[]").split()
                if header[0] == "atlas" and len(header) == 2:
                    current = []
                    index.atlases.append((header[1], current))
                elif header[0] in index.sections and len(header) == 1:
                    current = index.sections[header[0]]
                else:
                    raise ValueError("line %d: unknown section %s" % (number, line))
                continue
            if current is None or not line.startswith('"'):
                raise ValueError("line %d: expected a quoted name in a section" % number)
            end = line.index('"', 1)
            current.append(Entry(line[1:end], line[end + 1:].split(), number))
    return index
