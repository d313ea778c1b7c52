"""A deterministic writer of the XML property-list form (dict, array, string, integer, real, bool).

Keys are written in the order given; reals in their shortest round-trip form.
"""
from xml.sax.saxutils import escape


def _value(value, depth, out):
    pad = "\t" * depth
    if isinstance(value, bool):
        out.append(pad + ("<true/>" if value else "<false/>"))
    elif isinstance(value, int):
        out.append(pad + "<integer>%d</integer>" % value)
    elif isinstance(value, float):
        out.append(pad + "<real>%s</real>" % repr(value))
    elif isinstance(value, str):
        out.append(pad + "<string>%s</string>" % escape(value))
    elif isinstance(value, dict):
        out.append(pad + "<dict>")
        for key, item in value.items():
            out.append(pad + "\t<key>%s</key>" % escape(key))
            _value(item, depth + 1, out)
        out.append(pad + "</dict>")
    elif isinstance(value, (list, tuple)):
        out.append(pad + "<array>")
        for item in value:
            _value(item, depth + 1, out)
        out.append(pad + "</array>")
    else:
        raise TypeError("cannot write %r" % (value,))


def dumps(root):
    """The file text (UTF-8 bytes) of a property list whose root is `root`."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">']
    _value(root, 0, out)
    out.append("</plist>")
    return ("\n".join(out) + "\n").encode("utf-8")
