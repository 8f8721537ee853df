"""Delta debugging over script lines: the shortest script that still fails the same way."""


def shortest_failing_prefix(lines, fails):
    """Bisects for the shortest prefix that fails: a crash needs nothing after it.

    `fails(lines)` must hold for the whole list. A failure that needs the end of the
    script (a leak found at exit) is still found, as the whole list is a prefix too.
    """
    lo, hi = 0, len(lines)  # lines[:hi] fails; lines[:lo] is not known to
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if fails(lines[:mid]):
            hi = mid
        else:
            lo = mid
    return lines[:hi]


def ddmin(lines, fails):
    """Zeller's ddmin: removes ever smaller chunks while the failure stays.

    The result is 1-minimal: dropping any single line of it makes `fails` false.
    """
    n = 2
    while len(lines) >= 2:
        chunk = max(1, len(lines) // n)
        removed = False
        for start in range(0, len(lines), chunk):
            candidate = lines[:start] + lines[start + chunk:]
            if candidate and fails(candidate):
                lines = candidate
                n = max(n - 1, 2)
                removed = True
                break
        if not removed:
            if chunk == 1:
                break
            n = min(n * 2, len(lines))
    return lines


def shorten_waits(lines, fails, fps=60):
    """Halves each `wait`, in whole frames, while the failure stays, so the
    reproduction runs quickly and reads in frames a person can count."""
    lines = list(lines)
    for i, line in enumerate(lines):
        words = line.split()
        if words[:1] != ["wait"]:
            continue
        frames = round(float(words[1]) * fps)
        while frames > 1:
            shorter = frames // 2
            candidate = lines[:i] + [f"wait {shorter / fps:.4f}"] + lines[i + 1:]
            if not fails(candidate):
                break
            lines, frames = candidate, shorter
    return lines


class Reducer:
    """Reduces a failing script; `fails(lines)` runs the game and compares signatures.

    Runs are cached by script text, and `budget` caps how many the reducer starts.
    """

    def __init__(self, fails, budget=400, log=None):
        self._fails = fails
        self.budget = budget
        self.runs = 0
        self.cache = {}
        self.log = log or (lambda message: None)

    def fails(self, lines):
        key = "\n".join(lines)
        if key not in self.cache:
            if self.runs >= self.budget:
                return False
            self.runs += 1
            self.cache[key] = self._fails(lines)
            self.log(f"run {self.runs}: {len(lines)} lines -> {'fails' if self.cache[key] else 'passes'}")
        return self.cache[key]

    def reduce(self, lines):
        """Drops dumps, screenshots and comments, cuts what follows the failure, then ddmin."""
        quiet = [l for l in lines if l.split() and l.split()[0] not in ("dump", "screenshot")
                 and not l.lstrip().startswith("#")]
        if self.fails(quiet):
            lines = quiet
        lines = shortest_failing_prefix(lines, self.fails)
        lines = ddmin(lines, self.fails)
        return shorten_waits(lines, self.fails)
