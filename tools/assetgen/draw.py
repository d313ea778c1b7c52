"""The placeholder pictures: one drawing function per picture kind named in the asset index.

An index entry gives a kind and key=value options; draw() turns them into an Image. Colours are
"#rrggbb" or "#rrggbbaa". Road tiles follow the block geometry of the boards: a 190-unit square
whose road band (42 % of the side) runs across the open sides, so a board reads by eye.
"""
import math

from .font import draw_text, fit_dot
from .png import CLEAR, Image


def colour(text):
    text = text.lstrip("#")
    if len(text) not in (6, 8):
        raise ValueError("bad colour #" + text)
    parts = [int(text[i:i + 2], 16) for i in range(0, len(text), 2)]
    return tuple(parts + [255] * (4 - len(parts)))


def shade(rgba, factor):
    """Darker (factor < 1) or lighter (factor > 1) with the same alpha."""
    if factor <= 1:
        return tuple(int(c * factor) for c in rgba[:3]) + (rgba[3],)
    return tuple(int(c + (255 - c) * (factor - 1)) for c in rgba[:3]) + (rgba[3],)


def ink_for(fill):
    return (40, 30, 20, 255) if sum(fill[:3]) > 500 else (255, 255, 255, 255)


class Options:
    """The key=value options of one entry, with typed reads and defaults."""

    def __init__(self, pairs, languages):
        self.pairs = dict(pairs)
        self.languages = languages

    def col(self, key, default):
        return colour(self.pairs[key]) if key in self.pairs else colour(default)

    def num(self, key, default):
        return float(self.pairs.get(key, default))

    def text(self, key, default=""):
        return self.pairs.get(key, default)

    def box(self, key, default=None):
        """An X,Y,W,H option: pixels from the picture's top-left corner."""
        return tuple(float(v) for v in self.pairs[key].split(",")) if key in self.pairs else default


# ---------------------------------------------------------------------------------------------
# Icons, drawn into a box on a button face.

def _arrow(img, cx, cy, size, direction, rgba):
    s = size / 2
    tips = {
        "right": [(cx - s * 0.8, cy - s), (cx + s, cy), (cx - s * 0.8, cy + s)],
        "left": [(cx + s * 0.8, cy - s), (cx - s, cy), (cx + s * 0.8, cy + s)],
        "up": [(cx - s, cy + s * 0.8), (cx, cy - s), (cx + s, cy + s * 0.8)],
        "down": [(cx - s, cy - s * 0.8), (cx, cy + s), (cx + s, cy - s * 0.8)],
    }
    img.polygon(tips[direction], rgba)


def _star_points(cx, cy, outer, inner, count=5):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / count - math.pi / 2
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def icon(img, name, x, y, w, h, ink, bg):
    s = min(w, h)
    cx, cy = x + w / 2, y + h / 2
    t = max(2, s * 0.12)
    if name in ("play", "next"):
        _arrow(img, cx + s * 0.05, cy, s * 0.6, "right", ink)
    elif name == "back":
        _arrow(img, cx - s * 0.12, cy, s * 0.5, "left", ink)
        img.rect(cx - s * 0.05, cy - t / 2, s * 0.35, t, ink)
    elif name in ("restart", "undo"):
        img.ring(cx, cy, s * 0.32, s * 0.32 - t, ink)
        if name == "restart":
            # The gap in the ring, kept to the ring's own box so that it cuts nothing round it.
            img.clip = tuple(round(v) for v in (cx - s * 0.36, cy - s * 0.36, cx + s * 0.36, cy + s * 0.36))
            img.polygon([(cx, cy), (cx + s, cy - s * 0.2), (cx + s, cy - s)], bg)
            img.clip = None
            _arrow(img, cx + s * 0.2, cy - s * 0.3, s * 0.28, "right", ink)
        else:
            img.rect(cx - s * 0.4, cy, s * 0.8, s * 0.4, bg)
            _arrow(img, cx - s * 0.32 + t / 2, cy + s * 0.08, s * 0.3, "down", ink)
    elif name == "gear":
        for i in range(8):
            a = math.pi * i / 4
            img.thick_line(cx, cy, cx + s * 0.4 * math.cos(a), cy + s * 0.4 * math.sin(a), s * 0.14, ink)
        img.disc(cx, cy, s * 0.3, ink)
        img.disc(cx, cy, s * 0.12, bg)
    elif name == "pause":
        img.rect(cx - s * 0.25, cy - s * 0.3, s * 0.18, s * 0.6, ink)
        img.rect(cx + s * 0.07, cy - s * 0.3, s * 0.18, s * 0.6, ink)
    elif name == "plus":
        img.rect(cx - s * 0.32, cy - t / 2, s * 0.64, t, ink)
        img.rect(cx - t / 2, cy - s * 0.32, t, s * 0.64, ink)
    elif name == "close":
        d = s * 0.25
        img.thick_line(cx - d, cy - d, cx + d, cy + d, t * 1.2, ink)
        img.thick_line(cx - d, cy + d, cx + d, cy - d, t * 1.2, ink)
    elif name == "check":
        img.thick_line(cx - s * 0.28, cy, cx - s * 0.06, cy + s * 0.22, t * 1.2, ink)
        img.thick_line(cx - s * 0.1, cy + s * 0.22, cx + s * 0.3, cy - s * 0.24, t * 1.2, ink)
    elif name == "trophy":
        img.polygon([(cx - s * 0.3, cy - s * 0.32), (cx + s * 0.3, cy - s * 0.32),
                     (cx + s * 0.18, cy + s * 0.05), (cx - s * 0.18, cy + s * 0.05)], ink)
        img.ring(cx - s * 0.3, cy - s * 0.15, s * 0.14, s * 0.07, ink)
        img.ring(cx + s * 0.3, cy - s * 0.15, s * 0.14, s * 0.07, ink)
        img.rect(cx - s * 0.05, cy + s * 0.05, s * 0.1, s * 0.15, ink)
        img.rect(cx - s * 0.2, cy + s * 0.2, s * 0.4, s * 0.1, ink)
    elif name == "bars":
        for i, hh in enumerate((0.3, 0.5, 0.7)):
            img.rect(cx - s * 0.33 + i * s * 0.24, cy + s * 0.35 - s * hh, s * 0.18, s * hh, ink)
    elif name == "globe":
        img.ring(cx, cy, s * 0.36, s * 0.36 - t * 0.7, ink)
        img.rect(cx - s * 0.36, cy - t * 0.35, s * 0.72, t * 0.7, ink)
        img.rect(cx - t * 0.35, cy - s * 0.36, t * 0.7, s * 0.72, ink)
        img.ellipse(cx, cy, s * 0.16, s * 0.36, ink)
        img.ellipse(cx, cy, s * 0.16 - t * 0.7, s * 0.36 - t * 0.7, bg)
        img.rect(cx - t * 0.35, cy - s * 0.3, t * 0.7, s * 0.6, ink)
    elif name == "bolt":
        img.polygon([(cx + s * 0.08, cy - s * 0.4), (cx - s * 0.22, cy + s * 0.05), (cx, cy + s * 0.05),
                     (cx - s * 0.08, cy + s * 0.4), (cx + s * 0.22, cy - s * 0.05), (cx, cy - s * 0.05)], ink)
    elif name == "music":
        img.ellipse(cx - s * 0.12, cy + s * 0.22, s * 0.14, s * 0.1, ink)
        img.rect(cx - t / 2 + s * 0.0, cy - s * 0.35, t * 0.8, s * 0.57, ink)
        img.polygon([(cx, cy - s * 0.35), (cx + s * 0.28, cy - s * 0.2), (cx, cy - s * 0.12)], ink)
    elif name == "sound":
        img.polygon([(cx - s * 0.35, cy - s * 0.12), (cx - s * 0.2, cy - s * 0.12), (cx, cy - s * 0.32),
                     (cx, cy + s * 0.32), (cx - s * 0.2, cy + s * 0.12), (cx - s * 0.35, cy + s * 0.12)], ink)
        img.ring(cx, cy, s * 0.36, s * 0.36 - t * 0.7, ink, clip=(cx + s * 0.08, -1e9, 1e9, 1e9))
    elif name == "bell":
        img.polygon([(cx - s * 0.3, cy + s * 0.2), (cx - s * 0.2, cy - s * 0.2), (cx, cy - s * 0.32),
                     (cx + s * 0.2, cy - s * 0.2), (cx + s * 0.3, cy + s * 0.2)], ink)
        img.disc(cx, cy + s * 0.28, s * 0.08, ink)
    elif name == "lock":
        img.ring(cx, cy - s * 0.1, s * 0.2, s * 0.2 - t, ink, clip=(-1e9, -1e9, 1e9, cy - s * 0.1))
        img.rect(cx - s * 0.2, cy - s * 0.1, t, s * 0.1, ink)
        img.rect(cx + s * 0.2 - t, cy - s * 0.1, t, s * 0.1, ink)
        img.rounded_rect(cx - s * 0.3, cy, s * 0.6, s * 0.36, s * 0.06, ink)
    elif name == "video":
        img.rounded_rect(cx - s * 0.38, cy - s * 0.25, s * 0.76, s * 0.5, s * 0.1, ink)
        _arrow(img, cx + s * 0.03, cy, s * 0.3, "right", bg)
    elif name == "star":
        img.polygon(_star_points(cx, cy, s * 0.4, s * 0.17), ink)
    elif name == "calendar":
        img.rounded_rect(cx - s * 0.35, cy - s * 0.3, s * 0.7, s * 0.64, s * 0.08, ink)
        img.rect(cx - s * 0.29, cy - s * 0.12, s * 0.58, s * 0.4, bg)
        for row in range(2):
            for col in range(3):
                img.rect(cx - s * 0.24 + col * s * 0.18, cy - s * 0.06 + row * s * 0.17, s * 0.12, s * 0.11, ink)
    elif name == "grid":
        for row in range(2):
            for col in range(2):
                img.rect(cx - s * 0.3 + col * s * 0.33, cy - s * 0.3 + row * s * 0.33, s * 0.27, s * 0.27, ink)
    else:
        raise ValueError("unknown icon " + name)


def _face_extras(img, opt, x, y, w, h, fill):
    """The optional icon or text on a panel or disc face, in the face's box or in mark=X,Y,W,H,
    the part of the face clear of a caption or badge the screen lays on it."""
    x, y, w, h = opt.box("mark", (x, y, w, h))
    ink = opt.col("ink", "#%02x%02x%02x" % ink_for(fill)[:3])
    if "icon" in opt.pairs:
        icon(img, opt.text("icon"), x, y, w, h, ink, fill)
    if "text" in opt.pairs or "lang" in opt.pairs:
        text = opt.text("text").replace("_", " ") or opt.languages[int(opt.text("lang"))].upper()
        draw_text(img, text, x + w / 2, y + h / 2, fit_dot(text, w, h), ink)


# ---------------------------------------------------------------------------------------------
# Kinds.

def k_backdrop(img, w, h, opt):
    top, bottom = opt.col("top", "#88ccee"), opt.col("bottom", "#336699")
    bands = 16
    for i in range(bands):
        t = i / (bands - 1)
        c = tuple(int(top[j] + (bottom[j] - top[j]) * t) for j in range(4))
        img.rect(0, round(i * h / bands), w, round((i + 1) * h / bands) - round(i * h / bands), c)


def k_fill(img, w, h, opt):
    img.rect(0, 0, w, h, opt.col("fill", "#000000"))


def k_panel(img, w, h, opt):
    fill = opt.col("fill", "#ffcc80")
    edge = opt.col("edge", "#%02x%02x%02x%02x" % shade(fill, 0.6))
    radius = opt.num("radius", min(w, h) * 0.18)
    border = opt.num("border", max(2, min(w, h) // 16))
    img.rounded_rect(0, 0, w, h, radius, edge)
    img.rounded_rect(border, border, w - 2 * border, h - 2 * border, max(0, radius - border), fill)
    if opt.num("gloss", 1) and h > 3 * border:
        img.rounded_rect(border * 2, border * 1.5, w - 4 * border, (h - 2 * border) * 0.35,
                         max(0, radius - 2 * border), shade(fill, 1.18))
    _face_extras(img, opt, border, border, w - 2 * border, h - 2 * border, fill)


def k_disc(img, w, h, opt):
    fill = opt.col("fill", "#ffb300")
    edge = opt.col("edge", "#%02x%02x%02x%02x" % shade(fill, 0.6))
    border = opt.num("border", max(2, min(w, h) // 14))
    img.ellipse(w / 2, h / 2, w / 2, h / 2, edge)
    img.ellipse(w / 2, h / 2, w / 2 - border, h / 2 - border, fill)
    _face_extras(img, opt, w * 0.15, h * 0.15, w * 0.7, h * 0.7, fill)


def k_ring(img, w, h, opt):
    width = opt.num("width", min(w, h) * 0.15)
    img.ring(w / 2, h / 2, min(w, h) / 2, min(w, h) / 2 - width, opt.col("fill", "#1c4a7d"))


def k_outline(img, w, h, opt):
    width = opt.num("width", 8)
    radius = opt.num("radius", min(w, h) * 0.1)
    img.rounded_rect(0, 0, w, h, radius, opt.col("fill", "#ffffff"))
    img.rounded_rect(width, width, w - 2 * width, h - 2 * width, max(0, radius - width), CLEAR)


def k_glow(img, w, h, opt):
    fill = opt.col("fill", "#ffffffa0")
    steps = 6
    for i in range(steps):
        inset = i * min(w, h) * 0.03
        alpha = int(fill[3] * (i + 1) / steps)
        img.rounded_rect(inset, inset, w - 2 * inset, h - 2 * inset, min(w, h) * 0.12, fill[:3] + (alpha,))
    inset = steps * min(w, h) * 0.03
    img.rounded_rect(inset, inset, w - 2 * inset, h - 2 * inset, min(w, h) * 0.1, fill[:3] + (fill[3] // 5,))


def k_iris(img, w, h, opt):
    """Black around a round hole at the centre, its rim softened by two half-clear rings."""
    fill = opt.col("fill", "#000000")
    hole = opt.num("hole", min(w, h) * 0.1)
    img.rect(0, 0, w, h, fill)
    img.disc(w / 2, h / 2, hole + 2, fill[:3] + (fill[3] * 2 // 3,))
    img.disc(w / 2, h / 2, hole + 1, fill[:3] + (fill[3] // 3,))
    img.disc(w / 2, h / 2, hole, CLEAR)


def k_border(img, w, h, opt):
    """A square-cornered border round a clear rounded window, its inner rim lit."""
    fill = opt.col("fill", "#7a5a3a")
    width = opt.num("width", 16)
    radius = opt.num("radius", 32)
    img.rect(0, 0, w, h, fill)
    img.rounded_rect(width - 4, width - 4, w - 2 * width + 8, h - 2 * width + 8, radius + 4, shade(fill, 1.3))
    img.rounded_rect(width, width, w - 2 * width, h - 2 * width, radius, CLEAR)


def k_gem(img, w, h, opt):
    fill = opt.col("fill", "#37c6f4")
    outline = [(0.25 * w, 0.08 * h), (0.75 * w, 0.08 * h), (0.97 * w, 0.38 * h), (0.5 * w, 0.96 * h),
               (0.03 * w, 0.38 * h)]
    img.polygon(outline, shade(fill, 0.55))
    inner = [(0.28 * w, 0.14 * h), (0.72 * w, 0.14 * h), (0.9 * w, 0.38 * h), (0.5 * w, 0.88 * h),
             (0.1 * w, 0.38 * h)]
    img.polygon(inner, fill)
    img.polygon([(0.28 * w, 0.14 * h), (0.72 * w, 0.14 * h), (0.84 * w, 0.36 * h), (0.16 * w, 0.36 * h)],
                shade(fill, 1.35))
    img.polygon([(0.5 * w, 0.36 * h), (0.66 * w, 0.36 * h), (0.5 * w, 0.82 * h)], shade(fill, 0.8))


def k_star(img, w, h, opt):
    fill = opt.col("fill", "#ffd740")
    img.polygon(_star_points(w / 2, h / 2, min(w, h) * 0.48, min(w, h) * 0.2), shade(fill, 0.7))
    img.polygon(_star_points(w / 2, h / 2, min(w, h) * 0.4, min(w, h) * 0.16), fill)


def k_dot(img, w, h, opt):
    """A soft round particle: alpha falls off towards the rim."""
    fill = opt.col("fill", "#ffffff")
    steps = 8
    for i in range(steps):
        r = min(w, h) / 2 * (1 - i / steps)
        img.ellipse(w / 2, h / 2, r * w / min(w, h), r * h / min(w, h), fill[:3] + (int(fill[3] * (i + 1) / steps),))


def k_rays(img, w, h, opt):
    fill = opt.col("fill", "#fff59d80")
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    for i in range(12):
        a0 = 2 * math.pi * i / 12
        a1 = a0 + math.pi / 14
        img.polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                     (cx + r * math.cos(a1), cy + r * math.sin(a1))], fill)


def k_text(img, w, h, opt):
    text = opt.text("text").replace("_", " ")
    ink = opt.col("ink", "#ffffff")
    dot = fit_dot(text, w, h, 0.9)
    draw_text(img, text, w / 2 + 2, h / 2 + 2, dot, shade(ink, 0.3)[:3] + (255,))
    draw_text(img, text, w / 2, h / 2, dot, ink)


def k_letter(img, w, h, opt):
    """One splash letter: a fat glyph with a dark outline."""
    text = opt.text("text")
    fill = opt.col("fill", "#ffd23f")
    dot = fit_dot(text, w - 4, h - 4, 1.0)
    for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2), (2, 2)):
        draw_text(img, text, w / 2 + dx, h / 2 + dy, dot, (60, 30, 10, 255))
    draw_text(img, text, w / 2, h / 2, dot, fill)


def k_title(img, w, h, opt):
    """The home screen's title picture: the game's name and the language code below it."""
    code = opt.languages[int(opt.text("lang"))].upper()
    fill = opt.col("fill", "#ff9800")
    img.rounded_rect(0, 0, w, h, h * 0.3, shade(fill, 0.5))
    img.rounded_rect(8, 8, w - 16, h - 16, h * 0.3 - 8, fill)
    name = "MARBELQUIST"
    draw_text(img, name, w / 2 + 3, h * 0.4 + 3, fit_dot(name, w, h * 0.6, 0.9), (90, 40, 0, 255))
    draw_text(img, name, w / 2, h * 0.4, fit_dot(name, w, h * 0.6, 0.9), (255, 255, 255, 255))
    draw_text(img, code, w / 2, h * 0.8, fit_dot(code, w, h * 0.3, 0.9), (90, 40, 0, 255))


def k_piece(img, w, h, opt):
    """A puzzle piece of the splash: a square with two knobs."""
    fill = opt.col("fill", "#e8503a")
    edge = shade(fill, 0.6)
    body = (w * 0.08, h * 0.18, w * 0.74, h * 0.74)
    img.rounded_rect(*body, w * 0.08, edge)
    img.disc(w * 0.45, h * 0.16, h * 0.14, edge)
    img.disc(w * 0.84, h * 0.55, h * 0.14, edge)
    img.rounded_rect(body[0] + 3, body[1] + 3, body[2] - 6, body[3] - 6, w * 0.06, fill)
    img.disc(w * 0.45, h * 0.16, h * 0.14 - 3, fill)
    img.disc(w * 0.84, h * 0.55, h * 0.14 - 3, fill)


def k_grid(img, w, h, opt):
    n = int(opt.num("n", 3))
    fill = opt.col("fill", "#8d6e63")
    img.rounded_rect(0, 0, w, h, w * 0.1, shade(fill, 0.6))
    cell = (w - 8) / n
    for row in range(n):
        for col in range(n):
            img.rect(4 + col * cell + 1, 4 + row * cell + 1, cell - 2, cell - 2,
                     shade(fill, 1.3 if (row + col) % 2 else 1.0))


def k_wheel(img, w, h, opt):
    img.ellipse(w / 2, h / 2, w / 2, h / 2, (40, 40, 40, 255))
    img.ellipse(w / 2, h / 2, w * 0.3, h * 0.3, (180, 180, 180, 255))
    img.rect(w * 0.45, h * 0.1, w * 0.1, h * 0.8, (90, 90, 90, 255))
    img.rect(w * 0.1, h * 0.45, w * 0.8, h * 0.1, (90, 90, 90, 255))


def k_car(img, w, h, opt):
    fill = opt.col("fill", "#e53935")
    dark = (35, 35, 40, 255)
    glass = (120, 190, 230, 255)
    if opt.text("view", "top") == "top":
        # Seen from above, nose up.
        for wx in (0, w * 0.8):
            for wy in (h * 0.16, h * 0.64):
                img.rounded_rect(wx, wy, w * 0.2, h * 0.2, w * 0.05, dark)
        img.rounded_rect(w * 0.1, h * 0.03, w * 0.8, h * 0.94, w * 0.3, shade(fill, 0.6))
        img.rounded_rect(w * 0.14, h * 0.05, w * 0.72, h * 0.9, w * 0.27, fill)
        img.rounded_rect(w * 0.22, h * 0.27, w * 0.56, h * 0.15, w * 0.08, glass)
        img.rounded_rect(w * 0.24, h * 0.44, w * 0.52, h * 0.24, w * 0.08, shade(fill, 1.25))
        img.rounded_rect(w * 0.26, h * 0.7, w * 0.48, h * 0.09, w * 0.06, glass)
        img.disc(w * 0.3, h * 0.08, w * 0.07, (255, 235, 120, 255))
        img.disc(w * 0.7, h * 0.08, w * 0.07, (255, 235, 120, 255))
        return
    # Seen from the side, nose to the left.
    img.polygon([(w * 0.22, h * 0.42), (w * 0.32, h * 0.06), (w * 0.72, h * 0.06), (w * 0.84, h * 0.42)],
                shade(fill, 0.75))
    img.polygon([(w * 0.28, h * 0.4), (w * 0.36, h * 0.13), (w * 0.52, h * 0.13), (w * 0.52, h * 0.4)], glass)
    img.polygon([(w * 0.56, h * 0.4), (w * 0.56, h * 0.13), (w * 0.69, h * 0.13), (w * 0.78, h * 0.4)], glass)
    img.rounded_rect(0, h * 0.38, w, h * 0.42, h * 0.16, fill)
    img.rect(w * 0.02, h * 0.48, w * 0.06, h * 0.08, (255, 235, 120, 255))
    if opt.num("wheels", 1):
        for wx in (0.22, 0.78):
            img.disc(w * wx, h * 0.78, h * 0.2, dark)
            img.disc(w * wx, h * 0.78, h * 0.08, (180, 180, 180, 255))
    else:
        for wx in (0.22, 0.78):
            img.ring(w * wx, h * 0.8, h * 0.22, h * 0.16, shade(fill, 0.5), clip=(-1e9, -1e9, 1e9, h * 0.8))


def k_flame(img, w, h, opt):
    """Exhaust flame hanging down from its top edge; the step makes the five frames flicker."""
    step = int(opt.num("step", 1))
    length = h * (0.7 + 0.075 * ((step * 3) % 5))
    sway = w * 0.08 * ((step % 3) - 1)
    img.polygon([(w * 0.05, 0), (w * 0.95, 0), (w * 0.75, length * 0.45), (w / 2 + sway, length),
                 (w * 0.25, length * 0.45)], (255, 112, 30, 230))
    img.polygon([(w * 0.25, 0), (w * 0.75, 0), (w * 0.6, length * 0.4), (w / 2 + sway / 2, length * 0.7),
                 (w * 0.4, length * 0.4)], (255, 230, 90, 240))


def k_hand(img, w, h, opt):
    """A pointing hand whose fingertip sits near the top-left corner."""
    skin, line = (255, 209, 164, 255), (150, 90, 50, 255)
    img.rounded_rect(w * 0.12, 0, w * 0.26, h * 0.6, w * 0.12, line)
    img.rounded_rect(w * 0.12, h * 0.42, w * 0.8, h * 0.56, w * 0.2, line)
    img.rounded_rect(w * 0.15, h * 0.02, w * 0.2, h * 0.6, w * 0.1, skin)
    img.rounded_rect(w * 0.15, h * 0.45, w * 0.74, h * 0.5, w * 0.18, skin)
    for i in range(3):
        img.rect(w * (0.42 + i * 0.16), h * 0.45, 2, h * 0.16, line)


def k_tree(img, w, h, opt):
    fill = opt.col("fill", "#2f8f3a")
    img.rect(w * 0.42, h * 0.6, w * 0.16, h * 0.4, (121, 85, 61, 255))
    if opt.text("shape", "round") == "pine":
        for i, top in enumerate((0.0, 0.2, 0.4)):
            img.polygon([(w / 2, h * top), (w * (0.95 - 0.0 * i), h * (top + 0.35)),
                         (w * (0.05 + 0.0 * i), h * (top + 0.35))], shade(fill, 1 + 0.08 * i))
    else:
        img.ellipse(w / 2, h * 0.38, w * 0.48, h * 0.34, shade(fill, 0.8))
        img.ellipse(w * 0.45, h * 0.33, w * 0.36, h * 0.26, fill)


def k_object(img, w, h, opt):
    """An obstacle on a blank cell, one of four per theme."""
    shape = opt.text("shape")
    img.ellipse(w / 2, h * 0.86, w * 0.36, h * 0.08, (0, 0, 0, 70))
    if shape == "cactus":
        green = (67, 160, 71, 255)
        img.rounded_rect(w * 0.42, h * 0.12, w * 0.16, h * 0.74, w * 0.08, green)
        img.rounded_rect(w * 0.22, h * 0.38, w * 0.12, h * 0.28, w * 0.06, green)
        img.rect(w * 0.22, h * 0.58, w * 0.22, w * 0.08, green)
        img.rounded_rect(w * 0.66, h * 0.28, w * 0.12, h * 0.26, w * 0.06, green)
        img.rect(w * 0.56, h * 0.46, w * 0.22, w * 0.08, green)
    elif shape == "rock":
        img.ellipse(w / 2, h * 0.62, w * 0.36, h * 0.26, (110, 105, 100, 255))
        img.ellipse(w * 0.44, h * 0.55, w * 0.24, h * 0.16, (150, 145, 140, 255))
    elif shape == "barrel":
        img.rounded_rect(w * 0.28, h * 0.2, w * 0.44, h * 0.66, w * 0.1, (141, 85, 36, 255))
        for y in (0.32, 0.72):
            img.rect(w * 0.28, h * y, w * 0.44, h * 0.05, (80, 60, 40, 255))
    elif shape == "cone":
        img.polygon([(w / 2, h * 0.12), (w * 0.72, h * 0.82), (w * 0.28, h * 0.82)], (255, 112, 30, 255))
        img.rect(w * 0.37, h * 0.45, w * 0.26, h * 0.09, (255, 255, 255, 255))
        img.rect(w * 0.22, h * 0.8, w * 0.56, h * 0.07, (230, 90, 20, 255))
    elif shape == "tree":
        img.rect(w * 0.44, h * 0.55, w * 0.12, h * 0.32, (121, 85, 61, 255))
        img.disc(w / 2, h * 0.4, w * 0.3, (46, 125, 50, 255))
        img.disc(w * 0.42, h * 0.34, w * 0.18, (76, 175, 80, 255))
    elif shape == "bush":
        for x, r in ((0.32, 0.2), (0.68, 0.2), (0.5, 0.26)):
            img.disc(w * x, h * 0.6, w * r, (56, 142, 60, 255))
        img.disc(w * 0.45, h * 0.52, w * 0.1, (129, 199, 132, 255))
    elif shape == "stump":
        img.rounded_rect(w * 0.3, h * 0.4, w * 0.4, h * 0.46, w * 0.06, (121, 85, 61, 255))
        img.ellipse(w / 2, h * 0.4, w * 0.2, h * 0.08, (215, 180, 130, 255))
        img.ring(w / 2, h * 0.4, w * 0.12, w * 0.09, (160, 120, 80, 255))
    else:
        raise ValueError("unknown object shape " + shape)


# ---------------------------------------------------------------------------------------------
# Road tiles.

THEMES = {
    "1": {"base": "#e8c98f", "edge": "#b08850", "road": "#6b6158", "stone": "#b9a58a"},
    "2": {"base": "#86c96f", "edge": "#4e8f3f", "road": "#585d63", "stone": "#9aa39a"},
}
# Each straight or curve named by the two sides it joins; end pieces by their single opening.
_CORNERS = {"lb": ("left", "bottom"), "rt": ("right", "top"), "lt": ("left", "top"), "rb": ("right", "bottom")}


def _corner_centre(road, s):
    sides = _CORNERS[road]
    return (0 if "left" in sides else s, s if "bottom" in sides else 0)


def _draw_road(img, s, road, asphalt, marking=True):
    band = s * 0.42
    lo, hi = s / 2 - band / 2, s / 2 + band / 2
    line, dash = (235, 235, 225, 255), (255, 213, 79, 255)
    parts = {"h": ["h"], "v": ["v"], "cross": ["h", "v"], "curves": ["lb", "rt", "lt", "rb"]}.get(road, [road])
    for part in parts:
        if part == "h":
            img.rect(0, lo, s, band, asphalt)
            if marking:
                img.rect(0, lo, s, 4, line)
                img.rect(0, hi - 4, s, 4, line)
        elif part == "v":
            img.rect(lo, 0, band, s, asphalt)
            if marking:
                img.rect(lo, 0, 4, s, line)
                img.rect(hi - 4, 0, 4, s, line)
        elif part in _CORNERS:
            cx, cy = _corner_centre(part, s)
            img.ring(cx, cy, s / 2 + band / 2, s / 2 - band / 2, asphalt)
            if marking:
                img.ring(cx, cy, s / 2 + band / 2, s / 2 + band / 2 - 4, line)
                img.ring(cx, cy, s / 2 - band / 2 + 4, s / 2 - band / 2, line)
        elif part.startswith("end-"):
            side = part[4:]
            if side in ("l", "r"):
                img.rect(0 if side == "l" else s / 2, lo, s / 2, band, asphalt)
            else:
                img.rect(lo, 0 if side == "t" else s / 2, band, s / 2, asphalt)
            img.disc(s / 2, s / 2, band / 2 + 6, asphalt)
            if marking:
                img.ring(s / 2, s / 2, band / 2, band / 2 - 8, (229, 57, 53, 255))
                img.disc(s / 2, s / 2, band / 2 - 16, (245, 245, 245, 255))
    if not marking:
        return
    for part in parts:
        if part == "h":
            for x in range(6, int(s), 38):
                img.rect(x, s / 2 - 3, 20, 6, dash)
        elif part == "v":
            for y in range(6, int(s), 38):
                img.rect(s / 2 - 3, y, 6, 20, dash)
        elif part in _CORNERS:
            cx, cy = _corner_centre(part, s)
            sx, sy = (1 if cx == 0 else -1), (1 if cy == 0 else -1)
            for i in range(7):
                a = math.pi / 2 * (i + 0.5) / 7
                img.disc(cx + sx * s / 2 * math.cos(a), cy + sy * s / 2 * math.sin(a), 3.5, dash)


def _bolts(img, s, colour_):
    for x in (0.12, 0.88):
        for y in (0.12, 0.88):
            img.disc(s * x, s * y, s * 0.04, shade(colour_, 0.5))
            img.disc(s * x, s * y, s * 0.02, shade(colour_, 1.4))


def k_tile(img, w, h, opt):
    """A block base, or a road picture drawn over it (transparent but for the road)."""
    s = w
    theme = THEMES[opt.text("theme", "1")]
    road = opt.text("road")
    base, edge = colour(theme["base"]), colour(theme["edge"])
    fixed = opt.num("fixed", 0)
    if road in ("box", "fixed") or fixed or opt.num("base", 0):
        fill = colour(theme["stone"]) if (road == "fixed" or fixed) else base
        img.rounded_rect(2, 2, s - 4, s - 4, s * 0.1, edge)
        img.rounded_rect(8, 8, s - 16, s - 16, s * 0.08, fill)
        img.rounded_rect(20, 20, s - 40, s - 40, s * 0.06, shade(fill, 1.08))
    if road == "fixed":
        img.clip = (20, 20, s - 20, s - 20)
        for i in range(-4, 5):
            x = s / 2 + i * s * 0.16
            img.polygon([(x - s * 0.04, 20), (x + s * 0.04, 20), (x + s * 0.04 - s * 0.25, s - 20),
                         (x - s * 0.04 - s * 0.25, s - 20)], shade(colour(theme["stone"]), 0.85))
        img.clip = None
        _bolts(img, s, colour(theme["stone"]))
    elif road == "none":
        img.ring(s / 2, s / 2, s * 0.12, s * 0.09, (150, 150, 150, 200))
    elif road != "box":
        _draw_road(img, s, road, colour(theme["road"]))
        if fixed:
            _bolts(img, s, colour(theme["stone"]))


def k_footprint(img, w, h, opt):
    """Tyre tracks along the road of a straight or curve, faded in as the car passes."""
    s, road = w, opt.text("road")
    track = (40, 30, 25, 150)
    offset = s * 0.09
    if road in ("h", "v"):
        for o in (-offset, offset):
            for t in range(4, int(s), 24):
                if road == "h":
                    img.rect(t, s / 2 + o - 4, 14, 8, track)
                else:
                    img.rect(s / 2 + o - 4, t, 8, 14, track)
        return
    cx, cy = _corner_centre(road, s)
    sx, sy = (1 if cx == 0 else -1), (1 if cy == 0 else -1)
    for radius in (s / 2 - offset, s / 2 + offset):
        steps = int(radius * math.pi / 2 / 24)
        for i in range(steps):
            a = math.pi / 2 * (i + 0.5) / steps
            img.disc(cx + sx * radius * math.cos(a), cy + sy * radius * math.sin(a), 5, track)


def k_marker(img, w, h, opt):
    """Start sign (a green ring with an arrow out of the opening) or finish sign (a chequered frame
    with an arrow in from the opening), over the end piece's road. Both leave the block's centre
    clear: the move board writes each cell's number there."""
    s, side = w, opt.text("side")
    toward = {"left": "left", "right": "right", "top": "up", "bottom": "down"}[side]
    away = {"left": "right", "right": "left", "top": "down", "bottom": "up"}[side]
    step = {"left": (-1, 0), "right": (1, 0), "top": (0, -1), "bottom": (0, 1)}[side]
    ax, ay = s / 2 + step[0] * s * 0.3, s / 2 + step[1] * s * 0.3
    if opt.text("kind") == "start":
        img.ring(s / 2, s / 2, s * 0.21, s * 0.15, (255, 255, 255, 255))
        img.ring(s / 2, s / 2, s * 0.195, s * 0.165, (46, 160, 67, 255))
        _arrow(img, ax, ay, s * 0.12, toward, (46, 160, 67, 255))
    else:
        side_len, n = s * 0.5, 7
        x0, y0 = s / 2 - side_len / 2, s / 2 - side_len / 2
        cell = side_len / n
        img.rect(x0 - 4, y0 - 4, side_len + 8, side_len + 8, (200, 40, 40, 255))
        img.rect(x0 + cell, y0 + cell, side_len - 2 * cell, side_len - 2 * cell, CLEAR)
        for row in range(n):
            for col in range(n):
                if 0 < row < n - 1 and 0 < col < n - 1:
                    continue
                c = (20, 20, 20, 255) if (row + col) % 2 else (250, 250, 250, 255)
                img.rect(x0 + col * cell, y0 + row * cell, cell, cell, c)
        _arrow(img, ax, ay, s * 0.12, away, (200, 40, 40, 255))


KINDS = {
    "backdrop": k_backdrop, "fill": k_fill, "panel": k_panel, "disc": k_disc, "ring": k_ring,
    "outline": k_outline, "glow": k_glow, "iris": k_iris, "border": k_border, "gem": k_gem,
    "star": k_star, "dot": k_dot, "rays": k_rays,
    "text": k_text, "letter": k_letter, "title": k_title, "piece": k_piece, "grid": k_grid,
    "wheel": k_wheel, "car": k_car, "flame": k_flame, "hand": k_hand, "tree": k_tree,
    "object": k_object, "tile": k_tile, "footprint": k_footprint, "marker": k_marker,
}


def draw(kind, width, height, pairs, languages):
    """The picture of one index entry. With place=X,Y,W,H the kind is drawn into that box (pixels,
    from the top-left corner) of a clear picture: the node's centre then stays where the screen
    puts it while the part that shows lies off centre, under the children laid on it."""
    if kind not in KINDS:
        raise ValueError("unknown picture kind " + kind)
    img = Image(width, height)
    options = Options(pairs, languages)
    if "place" in options.pairs:
        x, y, w, h = (int(v) for v in options.box("place"))
        if x < 0 or y < 0 or x + w > width or y + h > height:
            raise ValueError("place %s leaves the %dx%d picture" % (options.text("place"), width, height))
        img.blit(draw(kind, w, h, [p for p in pairs if p[0] != "place"], languages), x, y)
        return img
    KINDS[kind](img, width, height, options)
    return img
