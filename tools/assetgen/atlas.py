"""Packing frames into one atlas texture: shelves filled left to right, tallest frames first."""

from .png import Image

TEXTURE_WIDTH = 2048
PADDING = 2


def pack(sizes):
    """Places each (name, width, height); returns ({name: (x, y)}, texture width, texture height).

    The order is by height, then width, then name, so the layout depends only on the frames.
    """
    order = sorted(sizes, key=lambda s: (-s[2], -s[1], s[0]))
    places, x, y, shelf = {}, 0, 0, 0
    for name, w, h in order:
        if w > TEXTURE_WIDTH:
            raise ValueError("%s is wider than an atlas" % name)
        if x + w > TEXTURE_WIDTH:
            x, y, shelf = 0, y + shelf + PADDING, 0
        places[name] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    return places, TEXTURE_WIDTH, y + shelf


def compose(pictures, places, width, height):
    texture = Image(width, height)
    for name, picture in pictures.items():
        texture.blit(picture, *places[name])
    return texture
