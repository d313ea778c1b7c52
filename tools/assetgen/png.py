"""RGBA images drawn by horizontal spans, and their PNG form (zlib + struct only).

Every shape is filled by replacing pixels, not by blending: the pictures are flat placeholders,
and replacing keeps drawing fast and the result independent of drawing speed tricks.
"""
import math
import struct
import zlib

CLEAR = (0, 0, 0, 0)


class Image:
    """A width x height RGBA picture, row 0 at the top."""

    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        self.buf = bytearray(bytes(fill) * (width * height))
        self.clip = None  # (x0, y0, x1, y1): when set, drawing stays inside this box


    def span(self, y, x0, x1, rgba):
        """Fills pixels x0 <= x < x1 of row y (clipped to the picture)."""
        lo_x, lo_y, hi_x, hi_y = self.clip or (0, 0, self.width, self.height)
        if y < max(0, lo_y) or y >= min(self.height, hi_y):
            return
        x0 = max(0, lo_x, int(x0))
        x1 = min(self.width, hi_x, int(x1))
        if x1 <= x0:
            return
        at = (y * self.width + x0) * 4
        self.buf[at:at + (x1 - x0) * 4] = bytes(rgba) * (x1 - x0)

    def rect(self, x, y, w, h, rgba):
        for row in range(int(y), int(y + h)):
            self.span(row, x, x + w, rgba)

    def rounded_rect(self, x, y, w, h, radius, rgba):
        radius = max(0.0, min(radius, w / 2, h / 2))
        for row in range(int(y), int(math.ceil(y + h))):
            cy = row + 0.5
            inset = 0.0
            if cy < y + radius:
                d = y + radius - cy
                inset = radius - math.sqrt(max(0.0, radius * radius - d * d))
            elif cy > y + h - radius:
                d = cy - (y + h - radius)
                inset = radius - math.sqrt(max(0.0, radius * radius - d * d))
            self.span(row, round(x + inset), round(x + w - inset), rgba)

    def ellipse(self, cx, cy, rx, ry, rgba):
        if rx <= 0 or ry <= 0:
            return
        for row in range(int(cy - ry), int(math.ceil(cy + ry)) + 1):
            dy = (row + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            half = rx * math.sqrt(1 - dy * dy)
            self.span(row, round(cx - half), round(cx + half), rgba)

    def disc(self, cx, cy, r, rgba):
        self.ellipse(cx, cy, r, r, rgba)

    def ring(self, cx, cy, outer, inner, rgba, clip=None):
        """A ring between two radii; clip = (x0, y0, x1, y1) keeps only that box of it."""
        x_lo, y_lo, x_hi, y_hi = clip if clip else (-1e9, -1e9, 1e9, 1e9)
        for row in range(int(cy - outer), int(math.ceil(cy + outer)) + 1):
            py = row + 0.5
            if py < y_lo or py > y_hi:
                continue
            dy = py - cy
            if abs(dy) > outer:
                continue
            out = math.sqrt(outer * outer - dy * dy)
            inn = math.sqrt(inner * inner - dy * dy) if abs(dy) < inner else 0.0
            for a, b in ((cx - out, cx - inn), (cx + inn, cx + out)):
                self.span(row, round(max(a, x_lo)), round(min(b, x_hi)), rgba)

    def polygon(self, points, rgba):
        """Even-odd fill of a closed polygon, sampled at pixel centres."""
        ys = [p[1] for p in points]
        n = len(points)
        for row in range(int(min(ys)), int(math.ceil(max(ys))) + 1):
            py = row + 0.5
            xs = []
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if (y0 <= py < y1) or (y1 <= py < y0):
                    xs.append(x0 + (py - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self.span(row, round(a), round(b), rgba)

    def thick_line(self, x0, y0, x1, y1, width, rgba):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], rgba)

    def blit(self, src, x, y):
        """Copies src whole (alpha included) with its top-left corner at (x, y)."""
        for row in range(src.height):
            ty = y + row
            if 0 <= ty < self.height:
                at = (ty * self.width + x) * 4
                self.buf[at:at + src.width * 4] = src.buf[row * src.width * 4:(row + 1) * src.width * 4]


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(image):
    """The PNG bytes of an image: 8-bit RGBA, no filtering (zlib finds the repeats itself)."""
    stride = image.width * 4
    raw = bytearray()
    for row in range(image.height):
        raw.append(0)
        raw += image.buf[row * stride:(row + 1) * stride]
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def decode_png_pixels(data):
    """(width, height, raw scanlines) of a PNG written by encode_png; used to compare outputs."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, width, height, idat = 8, 0, 0, b""
    while at < len(data):
        length, = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    return width, height, zlib.decompress(idat)
