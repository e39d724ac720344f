#!/usr/bin/env python3
"""Writes the editor's SVG drawings into resources/: the knob pointer, the knob body with
its 312 x 312 PNG face, and the logo. Standard library only; the output is the same on
every run, so the committed files can be regenerated and compared.

    python3 tools/scripts/make_drawings.py
"""

import base64
import math
import struct
import zlib
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

FACE_SIZE = 312
LOGO_GREEN = "#7df97d"  # the colour the editor recolours to its own grey


def png_bytes(width, height, rows):
    """rows: one bytes object of RGBA samples per row."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    for row in rows:
        # Filter "Sub": each sample minus the one four bytes to its left, which suits smooth shading.
        raw.append(1)
        raw.extend((row[i] - (row[i - 4] if i >= 4 else 0)) & 0xFF for i in range(len(row)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def grain(x, y):
    """Deterministic fine grain in -1..1, standing in for the brushing of the metal."""
    n = (x * 374761393 + y * 668265263) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n >> 8) & 0xFF) / 127.5 - 1.0


def knob_face_rows():
    """A dark machined knob face: bevelled rim lit from the top left, a recessed dish with the
    two soft reflections of brushed metal and a fine grain."""
    size = FACE_SIZE
    centre = (size - 1) / 2.0
    outer = size / 2.0 - 1.0
    rim = outer - 14.0
    dish = rim - 6.0
    light = (-math.sqrt(0.5), -math.sqrt(0.5))
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            dx, dy = x - centre, y - centre
            r = math.hypot(dx, dy)
            alpha = clamp(outer + 0.5 - r)
            if alpha <= 0.0:
                row.extend((0, 0, 0, 0))
                continue
            nx, ny = (dx / r, dy / r) if r > 0 else (0.0, 0.0)
            facing = nx * light[0] + ny * light[1]  # +1 towards the light, -1 away from it
            theta = math.atan2(dy, dx)
            if r > rim:
                # Rim: a rounded bevel whose top left catches the light.
                t = (r - rim) / (outer - rim)
                level = 0.30 + 0.20 * facing * math.sin(math.pi * (1.0 - t) * 0.5 + 0.3) - 0.10 * t
            elif r > dish:
                # Step down into the dish: shadowed on the lit side, lit on the far side.
                t = (r - dish) / (rim - dish)
                level = 0.17 - 0.06 * facing * (1.0 - t)
            else:
                t = r / dish
                reflection = 0.09 * abs(math.cos(theta + math.pi / 4.0)) ** 6
                level = 0.20 + 0.04 * (1.0 - t) + reflection + 0.03 * facing * t * t
            level += 0.006 * grain(x, y)
            grey = clamp(level)
            red, green, blue = grey * 0.97, grey * 0.99, grey * 1.03
            row.extend((int(clamp(red) * 255 + 0.5), int(clamp(green) * 255 + 0.5), int(clamp(blue) * 255 + 0.5),
                        int(alpha * 255 + 0.5)))
        rows.append(bytes(row))
    return rows


KNOB_SVG = (
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><defs><style>.cls-1{fill:none;}'
    '.cls-2{fill:#fff;}</style></defs><rect class="cls-1" width="100" height="100"/>'
    '<rect class="cls-2" x="46.32" y="13.8" width="7.36" height="21.2" rx="1.6"/></svg>'
)


def knob_detail_svg():
    face = base64.b64encode(png_bytes(FACE_SIZE, FACE_SIZE, knob_face_rows())).decode("ascii")
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 100 100">'
        '<defs><radialGradient id="shadow" cx="51.66" cy="76.03" r="35.03" '
        'gradientTransform="matrix(0, -1.24, 1.38, 0, -50.75, 117.08)" gradientUnits="userSpaceOnUse">'
        '<stop offset="0.01"/><stop offset="0.64"/><stop offset="0.74"/>'
        '<stop offset="1" stop-opacity="0"/></radialGradient></defs>'
        '<title>knob-detail</title>'
        '<rect width="100" height="100" style="fill:none"/>'
        '<ellipse cx="54.01" cy="53.12" rx="45.01" ry="46.12" style="opacity:0.5;fill:url(#shadow)"/>'
        '<circle cx="50" cy="50" r="38.75" style="fill:#383838"/>'
        '<circle cx="44" cy="45" r="31" style="fill:#fff"/>'
        '<image width="312" height="312" transform="translate(12.56 12.56) scale(0.24)" '
        'xlink:href="data:image/png;base64,' + face + '"/></svg>\n'
    )


def logo_svg():
    """A soft-clipped wave over the letters Q E L B and a row of six band marks under the Q, all
    in the one green that the editor recolours. The lower right is left empty: the panels print
    the product name there."""
    stroke = 'style="fill:none;stroke:%s;stroke-width:%s;stroke-linecap:round;stroke-linejoin:round"'
    letters = stroke % (LOGO_GREEN, 16)
    wave_points = []
    for i in range(97):
        x = 60.0 + 380.0 * i / 96.0
        phase = 2.0 * math.pi * 1.5 * i / 96.0
        y = 62.0 - 40.0 * math.tanh(2.2 * math.sin(phase)) / math.tanh(2.2)
        wave_points.append("%.1f %.1f" % (x, y))
    wave = "M" + " L".join(wave_points)

    top, bottom = 124, 226
    middle = (top + bottom) / 2
    q = ('<circle cx="92" cy="%g" r="48" %s/><path d="M112 %g L146 %g" %s/>'
         % (middle, letters, middle + 30, middle + 64, letters))
    e = '<path d="M238 %d L184 %d L184 %d L238 %d M184 %g L228 %g" %s/>' % (top, top, bottom, bottom, middle, middle,
                                                                           letters)
    el = '<path d="M280 %d L280 %d L334 %d" %s/>' % (top, bottom, bottom, letters)
    b = ('<path d="M376 %d L376 %d L416 %d A28 28 0 0 1 416 %g L376 %g M416 %g A28 28 0 0 1 416 %d L376 %d" %s/>'
         % (bottom, top, top, middle, middle, middle, bottom, bottom, letters))
    bands = "".join('<rect x="%d" y="%d" width="16" height="%d" rx="3" style="fill:%s"/>'
                    % (44 + i * 22, 316 - h, h, LOGO_GREEN)
                    for i, h in enumerate((10, 18, 26, 26, 18, 10)))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 500 340"><title>logo</title>'
        '<rect width="500" height="340" style="fill:none"/>'
        '<path d="' + wave + '" ' + (stroke % (LOGO_GREEN, 9)) + '/>'
        + q + e + el + b + bands + '</svg>\n'
    )


def main():
    outputs = {
        "knob.svg": KNOB_SVG + "\n",
        "knob-detail.svg": knob_detail_svg(),
        "logo.svg": logo_svg(),
    }
    for name, text in outputs.items():
        (RESOURCES / name).write_text(text, encoding="ascii")
        print("wrote", RESOURCES / name, len(text), "characters")


if __name__ == "__main__":
    main()
