"""Colours of the six patients (light, base, shade triples where shaded), from patients.json."""
from .. import patients as data

_COLOURS = {p["prefix"]: p["palette"] for p in data.PATIENTS}
PALETTE = {k: {n: (tuple(c) if isinstance(c, list) else c) for n, c in pal.items()
               if n not in ("clothes", "card")} for k, pal in _COLOURS.items()}
CLOTHES = {k: tuple(pal["clothes"]) for k, pal in _COLOURS.items()}
CARD = {k: tuple(pal["card"]) for k, pal in _COLOURS.items()}
