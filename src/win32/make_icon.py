"""Writes the program's icon: a 32x32 blue tile with a white "T", as the Qt program draws it."""
import struct
import sys

SIZE = 32
BLUE = (0x8C, 0x4E, 0x1F, 0xFF)  # BGRA
WHITE = (0xFF, 0xFF, 0xFF, 0xFF)
CLEAR = (0, 0, 0, 0)


def pixel(x, y):
    # The tile's corners are cut off, as a rounded square's.
    corner = min(x, SIZE - 1 - x) + min(y, SIZE - 1 - y)
    if corner < 3:
        return CLEAR
    if (6 <= y <= 10 and 6 <= x <= 25) or (13 <= x <= 18 and 6 <= y <= 26):
        return WHITE
    return BLUE


# The bitmap's rows go bottom up; the AND mask is all zero, the alpha channel does the work.
colour = b"".join(bytes(pixel(x, y)) for y in reversed(range(SIZE)) for x in range(SIZE))
mask = bytes(SIZE * SIZE // 8)
header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
image = header + colour + mask
directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22)
with open(sys.argv[1], "wb") as out:
    out.write(directory + image)
