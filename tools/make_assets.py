#!/usr/bin/env python3
"""Writes the game's asset set into assets/ from assets/index.txt and tools/translations.txt.

    tools/make_assets.py            (re)write every generated file
    tools/make_assets.py --check    write nothing; exit 1 when a committed file differs from what
                                    would be written, or when assets/ holds a file we do not make

Standard library only; the output is the same on every run (PNG pixels compared, not their zlib
bytes, so another zlib build does not count as a change).

Formats written (the engine's readers and the tests rely on them):
- Atlas NAME.plist: root dict with "frames" (frame name -> dict of integers "x", "y", "width",
  "height": the frame's rectangle in the texture, origin at the texture's top-left corner, y down)
  and "metadata" (dict: "textureFileName" the PNG beside it, "width", "height" its size).
- Particle NAME.plist: root dict with every key of PARTICLE_KEYS below.
- SoundLengths.plist: root dict, sound or music file name -> its length in seconds (real).
- Multilanguage.plist: root dict, English key -> array of one string per language, in the order of
  @languages in tools/translations.txt.
- Fonts.plist: root dict with "fonts" (font name -> font file path) and "systemFont" (the path
  that a name with no entry uses).
- Image files: 8-bit RGBA PNG.
"""
import argparse
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import plist  # noqa: E402
from assetgen.atlas import compose, pack  # noqa: E402
from assetgen.draw import colour, draw  # noqa: E402
from assetgen.index import read_index  # noqa: E402
from assetgen.png import decode_png_pixels, encode_png  # noqa: E402
from assetgen.translations import read_translations  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUND_MANIFEST = "SoundLengths.plist"
DICTIONARY = "Multilanguage.plist"
FONT_TABLE = "Fonts.plist"
INDEX = "index.txt"

# Particle definitions: index key -> (file key, type, default). Every file carries every key.
#   duration      seconds of emission; -1 emits until the system is stopped (exhaust, sparkles),
#                 a positive value makes a burst that ends, so auto-remove can take it away
#   emissionRate  particles per second while emitting; maxParticles caps those alive at once
#   particleLifespan (+Variance)  seconds each particle lives
#   angle (+Variance)  emission direction in degrees, 0 to the right, 90 up (counter-clockwise)
#   speed (+Variance)  units per second; gravityX/Y units per second squared
#   start/finishParticleSize  units; startParticleSizeVariance likewise
#   start/finishColor  [r, g, b, a], each 0 to 1
#   sourcePositionVarianceX/Y  half-extent of the emission area, units
#   positionType  "free" (emitted particles stay put in the world), "relative" or "grouped"
#                 (they move with the emitter); the game sets free on most systems itself
#   textureFileName  an image file of this set
PARTICLE_KEYS = [
    ("duration", "duration", float, None),
    ("max", "maxParticles", int, None),
    ("rate", "emissionRate", float, None),
    ("life", "particleLifespan", float, None),
    ("lifeVar", "particleLifespanVariance", float, 0.0),
    ("angle", "angle", float, 90.0),
    ("angleVar", "angleVariance", float, 0.0),
    ("speed", "speed", float, 0.0),
    ("speedVar", "speedVariance", float, 0.0),
    ("gravityX", "gravityX", float, 0.0),
    ("gravityY", "gravityY", float, 0.0),
    ("startSize", "startParticleSize", float, 16.0),
    ("startSizeVar", "startParticleSizeVariance", float, 0.0),
    ("endSize", "finishParticleSize", float, 8.0),
    ("startColor", "startColor", "colour", "#ffffffff"),
    ("endColor", "finishColor", "colour", "#ffffff00"),
    ("spreadX", "sourcePositionVarianceX", float, 0.0),
    ("spreadY", "sourcePositionVarianceY", float, 0.0),
    ("position", "positionType", str, "free"),
    ("texture", "textureFileName", str, None),
]


def build(root):
    """Every generated file: {file name: bytes}."""
    index = read_index(os.path.join(root, "assets", INDEX))
    languages, entries = read_translations(os.path.join(root, "tools", "translations.txt"))
    out = {}

    frames = {}
    for atlas, items in index.atlases:
        pictures, sizes = {}, []
        for entry in items:
            if entry.name in frames:
                raise ValueError("line %d: frame %s is in two atlases" % (entry.line, entry.name))
            w, h = entry.size()
            frames[entry.name] = entry
            pictures[entry.name] = draw(entry.fields[1], w, h, entry.pairs(2), languages)
            sizes.append((entry.name, w, h))
        places, tw, th = pack(sizes)
        out[atlas + ".png"] = encode_png(compose(pictures, places, tw, th))
        out[atlas + ".plist"] = plist.dumps({
            "frames": {name: {"x": places[name][0], "y": places[name][1], "width": w, "height": h}
                       for name, w, h in sizes},
            "metadata": {"textureFileName": atlas + ".png", "width": tw, "height": th},
        })

    for entry in index.sections["files"]:
        source = entry
        if entry.fields == ["frame"]:
            if entry.name not in frames:
                raise ValueError("line %d: no frame %s to copy" % (entry.line, entry.name))
            source = frames[entry.name]
        w, h = source.size()
        out[entry.name] = encode_png(draw(source.fields[1], w, h, source.pairs(2), languages))

    # The boards fade in "FootPrint_" + road picture only where such a frame exists, and the
    # design has them for theme 2's straights and curves (Theme_2_Path_1 to _6) alone.
    footprints = {n for n in frames if n.startswith("FootPrint_")}
    wanted = {"FootPrint_Theme_2_Path_%d.png" % k for k in range(1, 7)}
    if footprints != wanted:
        raise ValueError("footprint frames must be exactly " + ", ".join(sorted(wanted)))

    files = {e.name for e in index.sections["files"]}
    for entry in index.sections["particles"]:
        given = dict(entry.pairs(0))
        unknown = set(given) - {k for k, _, _, _ in PARTICLE_KEYS}
        if unknown:
            raise ValueError("line %d: unknown particle keys %s" % (entry.line, sorted(unknown)))
        definition = {}
        for key, file_key, kind, default in PARTICLE_KEYS:
            if key not in given and default is None:
                raise ValueError("line %d: %s needs %s" % (entry.line, entry.name, key))
            text = given.get(key, default)
            if kind == "colour":
                definition[file_key] = [round(c / 255, 4) for c in colour(text)]
            else:
                definition[file_key] = kind(text)
        if definition["textureFileName"] not in files:
            raise ValueError("line %d: texture %s is not an image file" % (entry.line, given["texture"]))
        out[entry.name] = plist.dumps(definition)

    lengths = {}
    for section in ("effects", "music"):
        for entry in index.sections[section]:
            lengths[entry.name] = float(entry.fields[0])
    out[SOUND_MANIFEST] = plist.dumps(lengths)
    out[DICTIONARY] = plist.dumps({key: texts for key, texts in entries})
    out[FONT_TABLE] = font_table(index.sections["fonts"])
    return out


def font_table(entries):
    """The font table: every font name's file, and the system font's file."""
    files, system = {}, []
    for entry in entries:
        if not entry.fields or entry.fields[1:] not in ([], ["system"]):
            raise ValueError('line %d: expected a font file and maybe "system" after %s' % (entry.line, entry.name))
        if entry.name in files:
            raise ValueError("line %d: font %s given twice" % (entry.line, entry.name))
        files[entry.name] = entry.fields[0]
        if entry.fields[1:]:
            system.append(entry.fields[0])
    if len(system) != 1:
        raise ValueError("exactly one font line must be marked system")
    return plist.dumps({"fonts": files, "systemFont": system[0]})


def same(name, old, new):
    if name.endswith(".png"):
        try:
            return decode_png_pixels(old) == decode_png_pixels(new)
        except (ValueError, IndexError, zlib.error):
            return False
    return old == new


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with assets/, write nothing")
    args = parser.parse_args()
    out = build(ROOT)
    target = os.path.join(ROOT, "assets")
    if args.check:
        problems = []
        for name, data in sorted(out.items()):
            path = os.path.join(target, name)
            if not os.path.exists(path):
                problems.append("missing: " + name)
            else:
                with open(path, "rb") as f:
                    if not same(name, f.read(), data):
                        problems.append("differs: " + name)
        for name in sorted(set(os.listdir(target)) - set(out) - {INDEX}):
            problems.append("not generated: " + name)
        for line in problems:
            print(line)
        if problems:
            print("assets/ is out of date: run tools/make_assets.py")
            return 1
        print("assets/ matches the generator (%d files)" % len(out))
        return 0
    for name in sorted(set(os.listdir(target)) - set(out) - {INDEX}):
        print("not generated, remove it or add it to the index: " + name)
    for name, data in out.items():
        with open(os.path.join(target, name), "wb") as f:
            f.write(data)
    print("wrote %d files to assets/" % len(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
