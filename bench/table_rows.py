# SPDX-License-Identifier: GPL-3.0-or-later
"""The rows of bench/table.py: each figure over the rounds, its anchor's, their ratio, the
goal and whether it is met. Plain arithmetic on the figures each round measured."""
import statistics


def median(values):
    """The median of the values measured (None for a run that gave none), or None."""
    vals = [v for v in values if v is not None]
    return statistics.median(vals) if vals else None


def summary(values):
    """'median [min–max]' of the values measured, or n/a."""
    vals = [v for v in values if v is not None]
    if not vals:
        return "n/a"
    med = statistics.median(vals)
    if all(isinstance(v, int) for v in vals) and float(med).is_integer():
        fmt = "%d"  # counts
    else:
        fmt = "%.0f" if abs(med) >= 100 else ("%.1f" if abs(med) >= 10 else "%.2f")
    if len(vals) == 1:
        return fmt % med
    return (fmt + " [" + fmt + "–" + fmt + "]") % (med, min(vals), max(vals))


def ratio_list(a, b):
    """Each round's own ratio of the program's figure to the anchor's."""
    return [x / y if x is not None and y else None for x, y in zip(a, b)]


def difference_list(a, b):
    return [x - y if x is not None and y is not None else None for x, y in zip(a, b)]


class Table:
    """Rows of | figure | anchor | program | anchor's | ratio | goal | met |."""

    def __init__(self):
        self.rows = []

    def add(self, figure, anchor, program, anchor_values=None, goal="(for reading)",
            test=None, on_ratio=True):
        """`test` takes the median of the ratios (or of the program's figure when there is
        no anchor, or when `on_ratio` is false) and says whether the goal is met; a row
        without a test is for reading."""
        ratios = ratio_list(program, anchor_values) if anchor_values is not None else None
        judged = median(ratios if ratios is not None and on_ratio else program)
        if test is None:
            met = "—"
        elif judged is None:
            met = "n/a"
        else:
            # The value judged, beside a miss: a ratio shown as 0.95 may be 0.953 > 0.95.
            shown = ("%.3f" if abs(judged) < 10 else "%.0f") % judged
            met = "yes" if test(judged) else "no (%s)" % shown
        self.rows.append((figure, anchor, summary(program),
                          summary(anchor_values) if anchor_values is not None else "—",
                          summary(ratios) if ratios is not None else "—", goal, met))

    def section(self, title):
        self.rows.append(("**%s**" % title, "", "", "", "", "", ""))

    def markdown(self):
        lines = ["| figure | anchor | program | anchor's | ratio | goal | met |",
                 "|---|---|---|---|---|---|---|"]
        return "\n".join(lines + ["| " + " | ".join(r) + " |" for r in self.rows])
