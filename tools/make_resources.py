#!/usr/bin/env python3
"""Writes Tessaly's own resource files beside the sources:

    resources/Images/Thumb_<Family>.bmp   family thumbnails for the status panel (24-bit, 60 x 60)
    resources/Images/mouse3.ico           the hand pointer of the drawing surface (32 x 32)
    resources/Images/PrintBanner.bmp      the picture at the top of a printed summary (24-bit, 360 x 96)
    resources/AVIs/PROGRESS.avi           the busy animation: pavers laid one by one (RLE8)
    resources/AVIs/printer.avi            the printing animation: a plan leaving a printer (uncompressed)

Everything is drawn here from fixed seeds, so running the script again gives the same bytes and the
files can be reviewed as a diff of this script. Standard library only.

    python3 tools/make_resources.py [--out RESOURCES_FOLDER]
"""

import argparse
import math
import os
import struct

# ---------------------------------------------------------------------------------------------------
# A small random source of our own: the files must not change with the Python version.


class Random:
    def __init__(self, seed):
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        # xorshift32
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n

    def uniform(self, low, high):
        return low + (high - low) * (self.next() / 0xFFFFFFFF)


# ---------------------------------------------------------------------------------------------------
# Pictures in memory: rows of (r, g, b) or of palette indices, top row first.


def blank(width, height, value):
    return [[value] * width for _ in range(height)]


def fill_rect(picture, x0, y0, x1, y1, value):
    """Fills x0 <= x < x1, y0 <= y < y1, clipped to the picture."""
    for y in range(max(0, y0), min(len(picture), y1)):
        row = picture[y]
        for x in range(max(0, x0), min(len(row), x1)):
            row[x] = value


def clamp(value):
    return max(0, min(255, int(round(value))))


def shade(colour, factor, offset=0):
    return tuple(clamp(c * factor + offset) for c in colour)


# ---------------------------------------------------------------------------------------------------
# File formats


def bmp24(picture):
    height = len(picture)
    width = len(picture[0])
    stride = (width * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(picture):  # bottom row first
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pixels += line
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def ico32(picture):
    """One 32-bit image with its alpha, and the AND mask that older readers use instead."""
    height = len(picture)
    width = len(picture[0])
    colour = bytearray()
    for row in reversed(picture):
        for pixel in row:
            if pixel is None:
                colour += bytes((0, 0, 0, 0))
            else:
                r, g, b = pixel
                colour += bytes((b, g, r, 255))
    mask_stride = ((width + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(picture):
        line = bytearray(mask_stride)
        for x, pixel in enumerate(row):
            if pixel is None:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    image = info + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def chunk(fourcc, data):
    padded = data + (b"\0" if len(data) % 2 else b"")
    return fourcc + struct.pack("<I", len(data)) + padded


def riff_list(kind, data):
    return chunk(b"LIST", kind + data)


def code_uncompressed(picture):
    width = len(picture[0])
    stride = (width + 3) // 4 * 4
    out = bytearray()
    for row in reversed(picture):
        out += bytes(row) + bytes(stride - width)
    return bytes(out)


def code_stretch(pixels):
    """Runs where a value repeats three times or more; the rest pixel by pixel, in one absolute run
    when there are at least three such pixels."""
    out = bytearray()

    def run_at(at):
        length = 1
        while at + length < len(pixels) and length < 255 and pixels[at + length] == pixels[at]:
            length += 1
        return length

    at = 0
    while at < len(pixels):
        run = run_at(at)
        if run >= 3:
            out += bytes((run, pixels[at]))
            at += run
            continue
        end = at
        while end < len(pixels) and end - at < 255 and run_at(end) < 3:
            end += run_at(end)
        end = min(end, at + 255)
        count = end - at
        if count >= 3:
            out += bytes((0, count)) + bytes(pixels[at:end])
            if count % 2:
                out += b"\0"
        else:
            for value in pixels[at:end]:
                out += bytes((1, value))
        at = end
    return out


def code_skip(right, up):
    out = bytearray()
    while right > 0 or up > 0:
        dx = min(right, 255)
        dy = min(up, 255)
        out += bytes((0, 2, dx, dy))
        right -= dx
        up -= dy
    return out


def code_rle8(picture, previous):
    """Run-length codes; with a previous picture only what changed is coded and the rest skipped,
    because a player draws each frame over the one before."""
    height = len(picture)
    width = len(picture[0])
    out = bytearray()
    x = 0
    y = 0  # counted from the bottom, as the codes count
    for row in range(height):
        pixels = picture[height - 1 - row]
        before = previous[height - 1 - row] if previous else None
        start = 0
        while start < width:
            end = width
            if before is not None:
                while start < width and pixels[start] == before[start]:
                    start += 1
                if start == width:
                    break
                # Four unchanged pixels in a row cost less to skip than to code.
                end = start
                unchanged = 0
                while end < width and unchanged < 4:
                    unchanged = unchanged + 1 if pixels[end] == before[end] else 0
                    end += 1
                end -= unchanged
            if row > y and start < x:
                out += b"\0\0"
                x = 0
                y += 1
            out += code_skip(start - x, row - y)
            x, y = start, row
            out += code_stretch(pixels[start:end])
            x = start = end
        if before is None and row + 1 < height:
            out += b"\0\0"
            x = 0
            y += 1
    out += b"\0\1"
    return bytes(out)


def avi(frames, palette, microseconds_per_frame, rle8):
    """A RIFF AVI of 8-bit frames (palette indices, top row first) with a 256-colour palette."""
    height = len(frames[0])
    width = len(frames[0][0])
    coded = []
    for i, frame in enumerate(frames):
        if rle8:
            # The first frame is coded whole, so a loop back to it never depends on the last.
            coded.append(code_rle8(frame, frames[i - 1] if i > 0 else None))
        else:
            coded.append(code_uncompressed(frame))
    frame_id = b"00dc" if rle8 else b"00db"
    largest = max(len(c) for c in coded)

    avih = struct.pack("<14I", microseconds_per_frame, 0, 0, 0x10, len(frames), 0, 1, largest, width, height,
                       0, 0, 0, 0)
    strh = (b"vids" + (b"mrle" if rle8 else b"DIB ")
            + struct.pack("<IHHIIIIIIII", 0, 0, 0, 0, microseconds_per_frame, 1000000, 0, len(frames), largest,
                          0xFFFFFFFF, 0)
            + struct.pack("<4h", 0, 0, width, height))
    colours = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    strf = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1 if rle8 else 0,
                       0 if rle8 else (width + 3) // 4 * 4 * height, 2835, 2835, 0, 0)
    strf += b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    hdrl = chunk(b"avih", avih) + riff_list(b"strl", chunk(b"strh", strh) + chunk(b"strf", strf))

    movi = bytearray()
    index = bytearray()
    for i, data in enumerate(coded):
        key = 0x10 if (i == 0 or not rle8) else 0
        index += frame_id + struct.pack("<III", key, len(movi) + 4, len(data))
        movi += chunk(frame_id, data)
    body = b"AVI " + riff_list(b"hdrl", hdrl) + riff_list(b"movi", bytes(movi)) + chunk(b"idx1", bytes(index))
    return chunk(b"RIFF", body)


# ---------------------------------------------------------------------------------------------------
# Family thumbnails: a corner of a random-pattern layout in the family's sizes and colour.

THUMBNAIL_SIDE = 60

# Name, sizes in patch millimetres (the grid's measure), stone colour.
FAMILIES = [
    ("Ambrel", [(300, 300), (300, 600), (450, 600), (600, 600), (600, 900)], (222, 196, 150)),
    ("Corveth", [(300, 300), (300, 450), (450, 450), (300, 600), (450, 600), (600, 600)], (170, 170, 162)),
    ("Dunmarl", [(225, 450), (225, 675), (450, 450), (450, 675)], (186, 100, 72)),
    ("Essolt", [(300, 300), (300, 450), (450, 450), (300, 600), (450, 600), (600, 600), (600, 750),
                (600, 900), (750, 750)], (208, 178, 118)),
    ("Fenwarl", [(300, 450), (450, 450), (450, 600)], (122, 124, 130)),
    ("Gorrand", [(300, 450), (450, 450), (450, 600)], (154, 124, 96)),
    ("Hathel", [(225, 450), (450, 450), (450, 675)], (200, 162, 142)),
    ("Isbrok", [(225, 450), (300, 300), (450, 450), (300, 600), (600, 600)], (142, 152, 128)),
    ("Jurrow", [(300, 300), (300, 450), (450, 450), (300, 600), (450, 600), (600, 600)], (228, 216, 188)),
    ("Kestle", [(300, 450), (450, 450), (450, 600)], (96, 102, 114)),
    ("Lummery", [(200, 200), (200, 400), (400, 400), (400, 600)], (172, 84, 62)),
    ("Nessick", [(200, 200), (200, 400), (400, 400), (400, 600)], (214, 188, 168)),
    ("Morvant", [(300, 300), (300, 600), (600, 600)], (186, 168, 132)),
]

JOINT = (84, 78, 70)


def random_layout(sizes, columns, rows, random, inside=False):
    """Fills a grid of modules row by row with stones of the given sizes (in modules, either way
    round), bigger ones more often, as a random-pattern layout is laid. Where no stone fits, a cut
    piece closes the gap. Stones may hang over the right and bottom edges unless they must stay
    inside. Answers (column, row, width, height) per stone."""
    taken = [[False] * columns for _ in range(rows)]
    shapes = sorted({(w, h) for w, h in sizes} | {(h, w) for w, h in sizes})
    stones = []

    def fits(c, r, w, h):
        if inside and (c + w > columns or r + h > rows):
            return False
        for y in range(r, min(rows, r + h)):
            for x in range(c, min(columns, c + w)):
                if taken[y][x]:
                    return False
        return True

    for r in range(rows):
        for c in range(columns):
            if taken[r][c]:
                continue
            candidates = [s for s in shapes if fits(c, r, *s)]
            if candidates:
                weights = [w * h for w, h in candidates]
                pick = random.below(sum(weights))
                for shape, weight in zip(candidates, weights):
                    if pick < weight:
                        break
                    pick -= weight
                w, h = shape
            else:
                w = 1
                while c + w < columns and not taken[r][c + w] and w < min(min(s) for s in shapes):
                    w += 1
                h = 1
                while fits(c, r, w, h + 1) and r + h < rows and h < min(min(s) for s in shapes):
                    h += 1
            for y in range(r, min(rows, r + h)):
                for x in range(c, min(columns, c + w)):
                    taken[y][x] = True
            stones.append((c, r, w, h))
    return stones


def paving_picture(sizes, colour, seed, width, height):
    module = 0
    for w, h in sizes:
        module = math.gcd(module, math.gcd(w, h))
    largest = max(max(s) for s in sizes)
    # The longest stone spans two fifths of the picture's shorter side, so it shows a few whole stones.
    pixels_per_mm = min(width, height) * 0.4 / largest
    random = Random(seed)
    # Lay a larger patch and show a corner inside it, so the picture's edges cut stones as a real
    # view of a patio would.
    margin = largest // module
    columns = int(width / pixels_per_mm / module) + 2 * margin + 2
    rows = int(height / pixels_per_mm / module) + 2 * margin + 2
    stones = random_layout([(w // module, h // module) for w, h in sizes], columns, rows, random)
    shift = margin * module * pixels_per_mm - 0.5

    picture = blank(width, height, JOINT)
    for c, r, w, h in stones:
        x0 = int(round(c * module * pixels_per_mm - shift))
        y0 = int(round(r * module * pixels_per_mm - shift))
        x1 = int(round((c + w) * module * pixels_per_mm - shift))
        y1 = int(round((r + h) * module * pixels_per_mm - shift))
        if x1 <= 0 or y1 <= 0 or x0 >= width or y0 >= height:
            continue
        # One pixel of joint on the left and top of every stone; each stone its own shade of the family
        # colour, lit from the top left, with a grain.
        face = shade(colour, random.uniform(0.86, 1.08))
        for y in range(max(0, y0 + 1), min(height, y1)):
            for x in range(max(0, x0 + 1), min(width, x1)):
                if x == x0 + 1 or y == y0 + 1:
                    tone = shade(face, 1.12, 6)
                elif x == x1 - 1 or y == y1 - 1:
                    tone = shade(face, 0.80)
                else:
                    tone = face
                picture[y][x] = shade(tone, 1.0, random.uniform(-7, 7))
    return picture


def thumbnail(sizes, colour, seed):
    return paving_picture(sizes, colour, seed, THUMBNAIL_SIDE, THUMBNAIL_SIDE)


# The picture at the top of a printed summary: a strip of random-pattern paving, framed in the joint
# colour. 360 x 96 pixels print 95 x 25 mm.
BANNER_WIDTH = 360
BANNER_HEIGHT = 96


def print_banner():
    name, sizes, colour = FAMILIES[3]
    picture = paving_picture(sizes, colour, 101, BANNER_WIDTH, BANNER_HEIGHT)
    for x in range(BANNER_WIDTH):
        for y in (0, 1, BANNER_HEIGHT - 2, BANNER_HEIGHT - 1):
            picture[y][x] = JOINT
    for y in range(BANNER_HEIGHT):
        for x in (0, 1, BANNER_WIDTH - 2, BANNER_WIDTH - 1):
            picture[y][x] = JOINT
    return picture


# ---------------------------------------------------------------------------------------------------
# The hand pointer: the index finger points up; its tip, at (10, 0), is where the pointer acts.

HAND = """
..........XX....................
.........XooX...................
.........XooX...................
.........XooX...................
.........XooX...................
.........XooXXX.................
.........XooXooXXX..............
.........XooXooXooXXX...........
.........XooXooXooXooX..........
.........XooXooXooXooX..........
....XX...XooXooXooXooX..........
...XooX..XooXooXooXooX..........
...XoooX.XoooooooooooX..........
....XoooXXoooooooooooX..........
....XooooXoooooooooooX..........
.....XoooooooooooooooX..........
.....XoooooooooooooooX..........
......XooooooooooooooX..........
......XoooooooooooooX...........
.......XooooooooooooX...........
.......XooooooooooooX...........
........XooooooooooX............
........XooooooooooX............
........XXXXXXXXXXXX............
"""


def hand_pointer():
    rows = [line for line in HAND.strip("\n").split("\n")]
    picture = [[None] * 32 for _ in range(32)]
    for y, line in enumerate(rows):
        for x, mark in enumerate(line):
            if mark == "X":
                picture[y][x] = (0, 0, 0)
            elif mark == "o":
                picture[y][x] = (255, 255, 255)
    return picture


# ---------------------------------------------------------------------------------------------------
# The busy animation: on a bed of sand, pavers are laid one by one; the newest one shines. Run-length
# coded, so each frame holds only the stone that changed.

PROGRESS_SIZE = (80, 50)
PROGRESS_PALETTE = [
    (214, 196, 150),  # 0 sand
    (150, 132, 96),   # 1 joint and edge of the bed
    (196, 178, 140),  # 2 stone shades
    (176, 160, 126),  # 3
    (212, 200, 168),  # 4
    (160, 150, 130),  # 5
    (255, 244, 200),  # 6 the stone just laid
    (110, 96, 70),    # 7 shadow under a stone
    (236, 233, 226),  # 8 around the bed
    (60, 60, 60),     # 9 dark rim of a stone
]


def progress_frames():
    width, height = PROGRESS_SIZE
    module = 6
    columns, rows = 12, 7
    left, top = (width - columns * module) // 2, (height - rows * module) // 2
    # A seed whose bed fills with whole stones only, ten of them.
    random = Random(2028)
    stones = random_layout([(2, 2), (2, 3), (3, 3), (2, 4), (3, 4)], columns, rows, random, inside=True)
    # Lay them from the left edge across, as a paver works along the bed.
    stones.sort(key=lambda s: (s[0], s[1]))
    tones = [2 + random.below(4) for _ in stones]

    def draw(laid, newest):
        picture = blank(width, height, 8)
        fill_rect(picture, left - 2, top - 2, left + columns * module + 2, top + rows * module + 2, 1)
        fill_rect(picture, left, top, left + columns * module, top + rows * module, 0)
        for i in range(laid):
            c, r, w, h = stones[i]
            x0, y0 = left + c * module + 1, top + r * module + 1
            x1, y1 = left + (c + w) * module, top + (r + h) * module
            fill_rect(picture, x0, y0, x1, y1, 7)
            fill_rect(picture, x0, y0, x1 - 1, y1 - 1, 6 if i == newest else tones[i])
        return picture

    frames = [draw(0, -1)]
    for i in range(len(stones)):
        frames.append(draw(i + 1, i))
    frames.append(draw(len(stones), -1))
    frames.append(draw(len(stones), -1))
    return frames


# ---------------------------------------------------------------------------------------------------
# The printing animation: a sheet with a paving plan comes out of a printer while its light blinks.
# Stored uncompressed, with an odd width so its rows carry padding.

PRINTER_SIZE = (61, 44)
PRINTER_PALETTE = [
    (236, 233, 226),  # 0 background
    (255, 255, 255),  # 1 paper
    (70, 70, 80),     # 2 dark outline, the slot, the printed plan
    (150, 152, 162),  # 3 printer body
    (186, 188, 198),  # 4 light top of the body
    (40, 200, 60),    # 5 light on
    (30, 90, 40),     # 6 light off
    (210, 210, 210),  # 7 shade on the paper
    (200, 160, 110),  # 8 printed paver fill
]


def printer_frames():
    width, height = PRINTER_SIZE
    random = Random(1999)
    # The plan on the sheet, in sheet coordinates: a little random-pattern layout.
    plan = random_layout([(1, 1), (1, 2), (2, 2)], 6, 6, random, inside=True)
    sheet_left, sheet_right = 17, 44
    frames = []
    count = 8
    for frame in range(count):
        picture = blank(width, height, 0)
        # Paper waiting behind the printer.
        fill_rect(picture, sheet_left, 2, sheet_right, 14, 1)
        fill_rect(picture, sheet_left, 2, sheet_right, 3, 7)
        # The body, its light top and the slot the sheet leaves by.
        fill_rect(picture, 5, 12, 56, 31, 2)
        fill_rect(picture, 6, 13, 55, 30, 3)
        fill_rect(picture, 6, 13, 55, 16, 4)
        fill_rect(picture, sheet_left - 2, 25, sheet_right + 2, 27, 2)
        fill_rect(picture, 48, 19, 51, 21, 5 if frame % 2 == 0 else 6)
        # The sheet out of the slot, growing; the printed part moves out with it.
        out = 3 + frame * 2
        top = 26
        fill_rect(picture, sheet_left, top, sheet_right, min(height, top + out), 1)
        for c, r, w, h in plan:
            # Sheet row 0 is printed first, so it is the farthest out.
            x0 = sheet_left + 2 + c * 4
            x1 = x0 + w * 4 - 1
            y1 = top + out - 1 - r * 4
            y0 = y1 - h * 4 + 1
            y0 = max(y0, top + 1)
            if y1 <= top + 1:
                continue
            fill_rect(picture, x0, y0, x1, y1, 2)
            fill_rect(picture, x0 + 1, y0 + 1, x1 - 1, y1 - 1, 8)
        frames.append(picture)
    return frames


# ---------------------------------------------------------------------------------------------------


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print(f"{path}: {len(data)} bytes")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources"))
    out = os.path.normpath(parser.parse_args().out)

    for seed, (name, sizes, colour) in enumerate(FAMILIES):
        write(os.path.join(out, "Images", f"Thumb_{name}.bmp"), bmp24(thumbnail(sizes, colour, seed + 1)))
    write(os.path.join(out, "Images", "mouse3.ico"), ico32(hand_pointer()))
    write(os.path.join(out, "Images", "PrintBanner.bmp"), bmp24(print_banner()))
    write(os.path.join(out, "AVIs", "PROGRESS.avi"), avi(progress_frames(), PROGRESS_PALETTE, 100000, True))
    write(os.path.join(out, "AVIs", "printer.avi"), avi(printer_frames(), PRINTER_PALETTE, 125000, False))


if __name__ == "__main__":
    main()
