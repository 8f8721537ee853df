"""Reads strings tables the way the game does, to check the shipped ones.

An entry starts at a double quote and runs to the next semicolon; inside it
the text is split at double quotes, empty pieces skipped: the first piece is
the key, the second (the separator) is skipped, the third is the value.
Everything between entries that holds no double quote is ignored.
"""

QUOTE, SEMI = ord('"'), ord(";")
ENTRY_LIMIT = 10239   # the game's entry buffer is 10240 bytes, one kept for the end mark


def entries(data):
    """The raw bytes of every entry, after its opening quote, up to its semicolon."""
    p, n = 0, len(data)
    while p < n:
        q = data.find(b'"', p)
        if q < 0:
            return
        p = q + 1
        if p >= n:
            return
        if data[p] == SEMI:
            p += 1
            continue
        end = data.find(b";", p)
        end = n if end < 0 else end
        yield data[p:end]
        p = end + 1


def parse(data):
    """{key: value} of a table's bytes; a later entry replaces an earlier one."""
    table = {}
    for entry in entries(data):
        pieces = [x for x in entry.split(b'"') if x]
        if len(pieces) >= 3:
            table[pieces[0].decode("utf-8", "replace")] = pieces[2].decode("utf-8", "replace")
    return table


def longest_entry(data):
    """Length in bytes of the longest entry, counting its opening quote."""
    return max((len(e) + 1 for e in entries(data)), default=0)


def lookup(table, key):
    """The game's lookup: the value, or the key itself when there is none."""
    return table.get(key) or key
