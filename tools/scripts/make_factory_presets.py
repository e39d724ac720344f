#!/usr/bin/env python3
"""Writes resources/FactoryPresets.xml, the factory presets embedded in the plug-in.

Each preset is set in musical units (hertz, decibels, percent) and normalised here
with the ranges the parameter layout uses, then written in the text layout of JUCE's
XML writer (header, empty line, CR LF, attributes wrapped after 60 characters), so
the file reads back and rewrites byte for byte. Run it from anywhere; it rewrites the
file in place.
"""

import math
import struct
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "resources" / "FactoryPresets.xml"

# Saturation type choices, in the order of the "type" parameters.
NONE, SOFT, HARD, TUBE, TAPE, HALF_RECT, FULL_RECT, CHEB2, CHEB4, CHEB6, CHEB8 = range(11)
# Oversampling choices.
X2, X4, X8, X16 = range(4)


def as_float(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def juce_double_text(value):
    """The text JUCE's XmlElement::setAttribute (name, double) writes for a value in 0..1."""
    if value == int(value):
        return "%d.0" % int(value)
    magnitude = abs(value)
    assert 1.0e-5 < magnitude < 1.0
    if magnitude >= 0.1:
        places = 16
    elif magnitude >= 0.01:
        places = 17
    elif magnitude >= 0.001:
        places = 18
    elif magnitude >= 0.0001:
        places = 19
    else:
        places = 20
    text = "%.*f" % (places, value)
    text = text.rstrip("0")
    return text + "0" if text.endswith(".") else text


def normalised(value):
    return juce_double_text(as_float(value))


def choice(index, last):
    return normalised(index / last)


COMPGAIN_END = as_float(10.0 ** 1.2)
COMPGAIN_START = as_float(1.0 / COMPGAIN_END)
COMPGAIN_SKEW = math.log(0.5) / math.log((1.0 - COMPGAIN_START) / (COMPGAIN_END - COMPGAIN_START))
FILTER_SKEW = math.log(0.5) / math.log(980.0 / 19980.0)


def compgain(decibels):
    gain = 10.0 ** (decibels / 20.0)
    return normalised(((gain - COMPGAIN_START) / (COMPGAIN_END - COMPGAIN_START)) ** COMPGAIN_SKEW)


def filter_frequency(hertz):
    return normalised(((hertz - 20.0) / 19980.0) ** FILTER_SKEW)


def crossover_frequency(hertz):
    return normalised(math.log((hertz - 20.0) * 950.0 / 19980.0 + 1.0) / math.log(2.0) / 10.0)


def band(kind=TUBE, mix=100.0, comp=0.0, drive=10.0, active=True, solo=False,
         lowpass=20000.0, highpass=20.0, oversampling=X2):
    """One band in musical units; the defaults are the layout's defaults."""
    return [
        ("type", choice(kind, 10)),
        ("mix", normalised(mix / 100.0)),
        ("compgain", compgain(comp)),
        ("gain", normalised(drive / 50.0)),
        ("active", "1.0" if active else "0.0"),
        ("solo", "1.0" if solo else "0.0"),
        ("frequency_lowpass", filter_frequency(lowpass)),
        ("frequency_highpass", filter_frequency(highpass)),
        ("oversampling", choice(oversampling, 3)),
    ]


def preset(name, crossover_count_text, crossovers, bands):
    assert len(crossovers) == 5 and len(bands) == 6
    assert list(crossovers) == sorted(crossovers)
    attributes = [("output", "0.6242951154708862"), ("output_plot", "1.0"), ("input_plot", "1.0"),
                  ("numCrossovers", crossover_count_text), ("bypass", "0.0")]
    for number, settings in enumerate(bands, start=1):
        attributes += [("%s-%d" % (base, number), text) for base, text in settings]
    attributes += [("frequency_crossover-%d" % number, crossover_frequency(hertz) if isinstance(hertz, float) else hertz)
                   for number, hertz in enumerate(crossovers, start=1)]
    return attributes + [("presetName", name)]


def bass_clarity():
    """The reference preset, kept exactly as it has always been stored."""
    def stored(kind, mix, comp, drive, active, lowpass, oversampling):
        return [("type", kind), ("mix", mix), ("compgain", comp), ("gain", drive), ("active", active),
                ("solo", "0.0"), ("frequency_lowpass", lowpass), ("frequency_highpass", "0.0"),
                ("oversampling", oversampling)]

    return preset("Bass - Clarity", "0.3333333432674408",
                  ["0.3024119734764099", "0.3561280965805054", "0.5058659315109253",
                   "0.7805740833282471", "0.7805740833282471"],
                  [stored("0.2222222238779068", "0.2344062775373459", "0.4820157587528229", "0.36", "1.0",
                          "0.3834655284881592", "0.0"),
                   stored("0.0", "0.1712695062160492", "0.4802467226982117", "0.5", "0.0",
                          "0.6502981185913086", "0.3333333432674408"),
                   stored("0.1111111119389534", "0.8434219360351562", "0.4375486969947815", "0.5", "1.0",
                          "1.0", "0.3333333432674408"),
                   stored("0.2222222238779068", "0.5652576684951782", "0.377465158700943", "0.5", "1.0",
                          "1.0", "0.0"),
                   stored("0.3333333432674408", "0.146187499165535", "0.5064330101013184", "0.37", "1.0",
                          "1.0", "0.0"),
                   stored("0.3333333432674408", "0.146187499165535", "0.5064330101013184", "0.37", "1.0",
                          "1.0", "0.0")])


ONE, TWO, THREE, FOUR, FIVE, SIX = ("0.1666666716337204", "0.3333333432674408", "0.5",
                                    "0.6666666865348816", "0.8333333134651184", "1.0")

# Bands beyond the ones a preset uses keep neutral settings.
IDLE = band()

PRESETS = [
    bass_clarity(),
    preset("Bass - Fuzz", TWO, [110.0, 800.0, 2500.0, 5000.0, 7500.0],
           [band(SOFT, 35, -1.5, 6, highpass=30),
            band(HARD, 85, -9, 32, lowpass=6000, oversampling=X4),
            band(FULL_RECT, 55, -7, 22, lowpass=7500, oversampling=X4),
            IDLE, IDLE, IDLE]),
    preset("Bass - Growl", TWO, [150.0, 1200.0, 2500.0, 5000.0, 7500.0],
           [band(TUBE, 30, -1, 5, highpass=30),
            band(CHEB2, 70, -4, 18, oversampling=X4),
            band(TAPE, 50, -3, 12, lowpass=7000),
            IDLE, IDLE, IDLE]),
    preset("Dums - Lift", FOUR, [100.0, 500.0, 2500.0, 8000.0, 12000.0],
           [band(TUBE, 30, -1, 6),
            band(SOFT, 20, -0.5, 4),
            band(TAPE, 35, -1.5, 8),
            band(TUBE, 50, -2, 10),
            band(SOFT, 60, -3, 12, oversampling=X4),
            IDLE]),
    preset("Drums - Presence", FOUR, [120.0, 800.0, 3000.0, 9000.0, 12000.0],
           [band(NONE),
            band(TUBE, 20, -0.5, 4),
            band(TUBE, 40, -2, 9),
            band(TAPE, 60, -3.5, 14, oversampling=X4),
            band(SOFT, 30, -1.5, 6, lowpass=18000),
            IDLE]),
    preset("Drums - Punch", FOUR, [90.0, 250.0, 2000.0, 7000.0, 12000.0],
           [band(SOFT, 50, -2, 8),
            band(TUBE, 70, -4, 15, oversampling=X4),
            band(TAPE, 30, -1.5, 6),
            band(SOFT, 20, -1, 5),
            band(NONE),
            IDLE]),
    preset("Drums - Sizzle", THREE, [200.0, 3000.0, 8000.0, 12000.0, 15000.0],
           [band(NONE),
            band(SOFT, 20, -0.5, 4),
            band(CHEB4, 40, -2.5, 10, oversampling=X4),
            band(HARD, 50, -6, 20, oversampling=X8),
            IDLE, IDLE]),
    preset("Guitar - Crush", TWO, [250.0, 2500.0, 5000.0, 7500.0, 10000.0],
           [band(TUBE, 40, -2.5, 8, highpass=80),
            band(HARD, 100, -10, 40, oversampling=X8),
            band(HARD, 80, -9, 30, lowpass=9000, oversampling=X8),
            IDLE, IDLE, IDLE]),
    preset("Guitar - Metal", ONE, [500.0, 1000.0, 2500.0, 5000.0, 7500.0],
           [band(HARD, 90, -10, 35, highpass=90, oversampling=X8),
            band(HARD, 100, -12, 45, lowpass=8000, oversampling=X8),
            IDLE, IDLE, IDLE, IDLE]),
    preset("Guitar - Presence", TWO, [1500.0, 5000.0, 7500.0, 10000.0, 12000.0],
           [band(NONE, highpass=70),
            band(TUBE, 60, -3, 14, oversampling=X4),
            band(SOFT, 40, -2, 8, lowpass=12000),
            IDLE, IDLE, IDLE]),
    preset("Guitar - Slide", TWO, [400.0, 2500.0, 5000.0, 7500.0, 10000.0],
           [band(TUBE, 30, -1, 6, highpass=70),
            band(TAPE, 70, -4, 16, oversampling=X4),
            band(SOFT, 50, -2.5, 10, lowpass=10000),
            IDLE, IDLE, IDLE]),
    preset("Guitar - Warm", TWO, [300.0, 3000.0, 5000.0, 7500.0, 10000.0],
           [band(TUBE, 50, -2, 10, highpass=60),
            band(TUBE, 60, -3, 12),
            band(TAPE, 40, -1.5, 6, lowpass=8000),
            IDLE, IDLE, IDLE]),
    preset("Guitar - Overdrive", TWO, [300.0, 2000.0, 5000.0, 7500.0, 10000.0],
           [band(SOFT, 40, -2.5, 10, highpass=80),
            band(SOFT, 90, -7, 25, oversampling=X4),
            band(TUBE, 70, -5, 18, lowpass=9000, oversampling=X4),
            IDLE, IDLE, IDLE]),
    preset("Vocal - Lift", TWO, [200.0, 5000.0, 7500.0, 10000.0, 12000.0],
           [band(NONE, highpass=80),
            band(TUBE, 25, -1, 5),
            band(SOFT, 50, -2, 10, oversampling=X4),
            band(solo=True), IDLE, IDLE]),
    preset("Vocal - Presence", THREE, [250.0, 2000.0, 6000.0, 10000.0, 12000.0],
           [band(NONE, highpass=80),
            band(TUBE, 20, -0.5, 4),
            band(TAPE, 60, -3, 12, oversampling=X4),
            band(SOFT, 30, -1, 6, lowpass=16000),
            IDLE, IDLE]),
    preset("Vocal -Overdrive", THREE, [200.0, 1500.0, 5000.0, 10000.0, 12000.0],
           [band(SOFT, 30, -1.5, 6, highpass=100),
            band(TUBE, 80, -7, 25, oversampling=X4),
            band(HARD, 60, -6, 20, oversampling=X4),
            band(SOFT, 40, -2, 10, lowpass=12000),
            IDLE, IDLE]),
    preset("Vocal - Sizzle", THREE, [300.0, 4000.0, 9000.0, 12000.0, 15000.0],
           [band(NONE, highpass=80),
            band(TUBE, 15, -0.5, 4),
            band(CHEB2, 40, -2, 8, oversampling=X4),
            band(SOFT, 60, -3, 14, oversampling=X8),
            IDLE, IDLE]),
    preset("Vocal - Subtle", THREE, [250.0, 2000.0, 7000.0, 10000.0, 12000.0],
           [band(TUBE, 15, -0.5, 3, highpass=70),
            band(TUBE, 20, -0.5, 4),
            band(TAPE, 25, -1, 5),
            band(TUBE, 15, -0.5, 3),
            IDLE, IDLE]),
    preset("Mastering - Garage", THREE, [120.0, 1000.0, 6000.0, 10000.0, 12000.0],
           [band(TAPE, 40, -2.5, 10),
            band(HARD, 30, -3, 12, oversampling=X4),
            band(SOFT, 40, -2.5, 10, oversampling=X4),
            band(HARD, 30, -3.5, 14, oversampling=X8),
            band(active=False),
            band(active=False, solo=True)]),
    preset("Mastering - Emphasis", THREE, [100.0, 1200.0, 8000.0, 10000.0, 12000.0],
           [band(TUBE, 20, -0.5, 4),
            band(NONE),
            band(TAPE, 25, -1, 5, oversampling=X4),
            band(SOFT, 30, -1.5, 6, oversampling=X4),
            IDLE,
            band(solo=True)]),
    preset("Mastering - Shimmer", SIX, [80.0, 300.0, 1500.0, 5000.0, 12000.0],
           [band(NONE),
            band(NONE),
            band(TUBE, 10, -0.5, 3),
            band(TAPE, 15, -0.5, 4, oversampling=X4),
            band(CHEB2, 20, -1, 6, oversampling=X8),
            band(SOFT, 25, -1.5, 6, oversampling=X8)]),
    preset("Mastering - Velvet", FIVE, [60.0, 200.0, 1000.0, 4000.0, 12000.0],
           [band(TUBE, 20, -0.5, 4),
            band(active=False),
            band(active=False),
            band(TAPE, 20, -0.5, 4, oversampling=X4),
            band(TUBE, 15, -0.5, 3, oversampling=X4),
            band(active=False)]),
]


def write_element(lines, tag, attributes):
    """One child element as JUCE's writer lays it out (indent 2, wrap after 60)."""
    line = "  <" + tag
    indent = " " * (2 + len(tag) + 1)
    written = 0
    for name, value in attributes:
        if written > 60:
            lines.append(line)
            line = indent
            written = 0
        text = ' %s="%s"' % (name, value)
        line += text
        written += len(text)
    lines.append(line + "/>")


def main():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "", "<PRESETS>"]
    write_element(lines, "preset1", [("bypass", "0.0"), ("presetName", "Load preset...")])
    for number, attributes in enumerate(PRESETS, start=2):
        assert len(attributes) == 65
        write_element(lines, "preset%d" % number, attributes)
    lines.append("</PRESETS>")
    OUTPUT.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
