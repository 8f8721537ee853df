"""Which characters a TrueType/OpenType font has glyphs for (its cmap)."""

import struct


def _table(data, tag):
    if data[:4] == b"ttcf":
        # A collection: the first face is the one FreeType opens by default.
        data_offset = struct.unpack(">I", data[12:16])[0]
        return _table_at(data, data_offset, tag)
    return _table_at(data, 0, tag)


def _table_at(data, base, tag):
    count = struct.unpack(">H", data[base + 4:base + 6])[0]
    for i in range(count):
        rec = data[base + 12 + 16 * i:base + 28 + 16 * i]
        if rec[:4] == tag:
            offset, length = struct.unpack(">II", rec[8:16])
            return data[offset:offset + length]
    raise ValueError(f"font has no {tag.decode()} table")


def _format4(sub):
    segs = struct.unpack(">H", sub[6:8])[0] // 2
    ends = struct.unpack(f">{segs}H", sub[14:14 + 2 * segs])
    starts = struct.unpack(f">{segs}H", sub[16 + 2 * segs:16 + 4 * segs])
    deltas = struct.unpack(f">{segs}h", sub[16 + 4 * segs:16 + 6 * segs])
    range_at = 16 + 6 * segs
    offsets = struct.unpack(f">{segs}H", sub[range_at:range_at + 2 * segs])
    chars = set()
    for i in range(segs):
        for c in range(starts[i], ends[i] + 1):
            if c == 0xFFFF:
                continue
            if offsets[i] == 0:
                glyph = (c + deltas[i]) & 0xFFFF
            else:
                at = range_at + 2 * i + offsets[i] + 2 * (c - starts[i])
                glyph = struct.unpack(">H", sub[at:at + 2])[0]
                glyph = (glyph + deltas[i]) & 0xFFFF if glyph else 0
            if glyph:
                chars.add(c)
    return chars


def _format12(sub):
    groups = struct.unpack(">I", sub[12:16])[0]
    chars = set()
    for g in range(groups):
        start, end, _glyph = struct.unpack(">III", sub[16 + 12 * g:28 + 12 * g])
        chars.update(range(start, end + 1))
    return chars


def characters(path):
    """Set of code points the font maps to a glyph (Unicode cmaps only)."""
    with open(path, "rb") as f:
        data = f.read()
    cmap = _table(data, b"cmap")
    count = struct.unpack(">H", cmap[2:4])[0]
    found = set()
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if (platform, encoding) not in ((3, 1), (3, 10), (0, 3), (0, 4)):
            continue
        sub = cmap[offset:]
        fmt = struct.unpack(">H", sub[:2])[0]
        if fmt == 4:
            found |= _format4(sub)
        elif fmt == 12:
            found |= _format12(sub)
    return found
