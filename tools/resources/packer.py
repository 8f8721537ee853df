"""Rectangle packing for the sprite-frame sheets (MaxRects, best short side fit).

Frames are never rotated. Every frame keeps PADDING pixels of empty space to
its neighbours and to the sheet's edges, so bilinear sampling at a frame's
border never picks up a neighbour. Sheets have power-of-two sides, which every
GL ES 2.0 implementation can wrap and mipmap.
"""

PADDING = 2
MAX_SIDE = 8192


class PackError(ValueError):
    """The frames do not fit in the largest allowed sheet."""


def _fits(free, w, h):
    return free[2] >= w and free[3] >= h


def _split(free, used):
    """The parts of free rect `free` that `used` does not cover (up to four)."""
    fx, fy, fw, fh = free
    ux, uy, uw, uh = used
    if ux >= fx + fw or ux + uw <= fx or uy >= fy + fh or uy + uh <= fy:
        return [free]
    out = []
    if ux > fx:
        out.append((fx, fy, ux - fx, fh))
    if ux + uw < fx + fw:
        out.append((ux + uw, fy, fx + fw - ux - uw, fh))
    if uy > fy:
        out.append((fx, fy, fw, uy - fy))
    if uy + uh < fy + fh:
        out.append((fx, uy + uh, fw, fy + fh - uy - uh))
    return out


def _contained(a, b):
    return a[0] >= b[0] and a[1] >= b[1] and a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3]


def _prune(rects):
    keep = []
    for i, r in enumerate(rects):
        if not any(j != i and _contained(r, o) and (r != o or j < i) for j, o in enumerate(rects)):
            keep.append(r)
    return keep


def pack_into(sizes, width, height):
    """Places sizes [(w, h)] into a width x height sheet with padding.

    Returns a list of (x, y) in the order of `sizes`, or None if they do not fit.
    """
    free = [(PADDING, PADDING, width - PADDING, height - PADDING)]
    order = sorted(range(len(sizes)), key=lambda i: (-max(sizes[i]), -min(sizes[i]), i))
    places = [None] * len(sizes)
    for i in order:
        w, h = sizes[i][0] + PADDING, sizes[i][1] + PADDING
        best = None
        for f in free:
            if _fits(f, w, h):
                score = (min(f[2] - w, f[3] - h), max(f[2] - w, f[3] - h), f[1], f[0])
                if best is None or score < best[0]:
                    best = (score, f)
        if best is None:
            return None
        used = (best[1][0], best[1][1], w, h)
        places[i] = used[:2]
        free = _prune([part for f in free for part in _split(f, used)])
    return places


def _candidates(sizes):
    """Power-of-two sheet sizes worth trying, smallest area first."""
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    widest = max(w for w, _ in sizes) + 2 * PADDING
    tallest = max(h for _, h in sizes) + 2 * PADDING
    sides = [1 << k for k in range(4, MAX_SIDE.bit_length())]
    pairs = [(w, h) for w in sides for h in sides
             if w >= widest and h >= tallest and w * h >= area]
    # Squarish sheets first: a long strip wastes less area but is awkward to view
    # and hits the texture-size limit sooner at the higher densities.
    return sorted(pairs, key=lambda p: (max(p) > 2 * min(p), p[0] * p[1], abs(p[0] - p[1]), -p[0]))


def pack(sizes):
    """Packs sizes [(w, h)] into the smallest power-of-two sheet that holds them.

    Returns ((sheet w, sheet h), [(x, y) per size]); raises PackError.
    """
    if not sizes:
        return (16, 16), []
    for width, height in _candidates(sizes):
        places = pack_into(sizes, width, height)
        if places is not None:
            return (width, height), places
    raise PackError(f"{len(sizes)} frames do not fit in {MAX_SIDE}x{MAX_SIDE}")
