"""The grown-ups' question the game asks for TINY_CLINIC_GATE_SEED=N.

The game (desktop and Android alike) mixes each seed's 32 bits and takes two
bits for each factor of "What is A times B?", both from six to nine; the
window tests and the windowed monkey compute the same here, so they can give
the right answer with real clicks.
"""

SMALLEST, LARGEST = 6, 9
SPAN = LARGEST - SMALLEST + 1


def mixed(seed):
    """The game's 32-bit finaliser of `seed`."""
    h = seed & 0xFFFFFFFF
    h ^= h >> 16
    h = (h * 0x85EBCA6B) & 0xFFFFFFFF
    h ^= h >> 13
    h = (h * 0xC2B2AE35) & 0xFFFFFFFF
    h ^= h >> 16
    return h


def factors_for(seed):
    """The two factors of the question of `seed`."""
    bits = mixed(seed)
    return SMALLEST + bits % SPAN, SMALLEST + (bits // SPAN) % SPAN


def digits_for(seed):
    """The answer to the question of `seed`, as the digits to enter."""
    first, second = factors_for(seed)
    return str(first * second)
