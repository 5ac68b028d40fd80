#!/usr/bin/python3
"""Clicks at period boundaries. Every period starts on a glottal closure, so a
boundary always has a sharp excitation; a click is a boundary whose second
difference, against the signal around it, stands far above that of the
boundaries in general. Arguments: WAVE file, file of "start length" lines
(vocane-voix-essai --periodes)."""
import sys
import wave

import numpy as np

with wave.open(sys.argv[1]) as w:
    x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float)
debuts = [int(l.split()[0]) for l in open(sys.argv[2]) if l.strip()]
d2 = np.abs(np.diff(x, 2))
pires = []
for d in debuts:
    if d < 60 or d + 60 >= len(d2):
        continue
    autour = np.median(d2[d - 60:d + 60]) + 1.0
    pires.append(d2[d - 2:d + 1].max() / autour)
pires = np.array(pires)
m = np.median(pires)
print(f"boundaries {len(pires)}: sharpness against the surrounding signal, median {m:.1f}, "
      f"99th percentile {np.percentile(pires, 99) / m:.1f}x the median; "
      f"clicks (over 4x the median): {(pires > 4 * m).sum()}")
