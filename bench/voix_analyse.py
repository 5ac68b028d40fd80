#!/usr/bin/python3
"""Measures of the voice for bench/voix.sh, on 10000 Hz mono WAVE files.

  voix_analyse.py joints WAV...        abrupt steps per second of speech
  voix_analyse.py autotest             the step detector on made-up signals
  voix_analyse.py salve WAV            burst of the stop in a logatome aCa
  voix_analyse.py fricative WAV        fricative of a logatome aCa
  voix_analyse.py sauts PULSES         pitch jumps per second, from pulse times
"""
import sys
import wave

import numpy as np

FE = 10000


def lire(chemin):
    with wave.open(chemin) as w:
        if w.getframerate() != FE or w.getnchannels() != 1:
            sys.exit(f"{chemin}: needs 10000 Hz mono")
        return np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float)


def enveloppe(x, n):
    """RMS over a sliding window of n samples."""
    return np.sqrt(np.convolve(x * x, np.ones(n) / n, mode="same"))


def db(v):
    return 20 * np.log10(np.maximum(v, 1e-9))


# ---------------------------------------------------------------- steps
# A join that cuts a sound short, or starts one at full level, makes the
# waveform jump from one sample to the next. Speech itself never does: the
# vocal tract smooths every excitation, and a voiced sound repeats period
# after period. So each sample is predicted from one period earlier (lag and
# gain fitted on the 10 ms before it, the lag free within +-3 samples of the
# local period so that jitter is no step); a step is a jump of the residual
# from one sample to the next that is at least a tenth of the speech peak
# (-20 dB), stands far above the residual's own jumps around it, and is not
# the excitation of the period before, grown or faded.

def periode_locale(x, centre, fenetre=300):
    a = max(0, centre - fenetre)
    s = x[a:centre + fenetre]
    if len(s) < 2 * 200 or np.dot(s, s) == 0:
        return 0
    r = np.correlate(s, s, mode="full")[len(s) - 1:]
    r = r / r[0]
    lag = 25 + int(np.argmax(r[25:200]))
    return lag if r[lag] > 0.3 else 0


def saut_residuel(x):
    """Jump from each sample to the next of the residual of the prediction
    from one period earlier (each jump taken with one predictor, so that a
    change of predictor between blocks makes no jump)."""
    n = len(x)
    dx = np.diff(x, prepend=x[0])
    res = dx.copy()
    lags = np.zeros(n, dtype=int)
    bloc = 30
    for debut in range(0, n, bloc):
        t = periode_locale(x, debut + bloc // 2)
        if t == 0:
            continue
        meilleur = None
        for lag in range(max(20, t - 3), t + 4):
            a = max(lag, debut - 10)
            b = min(n, debut + bloc)
            if b - a < 20:
                continue
            cible, passe = x[a:b], x[a - lag:b - lag]
            pp = np.dot(passe, passe)
            g = np.dot(cible, passe) / pp if pp > 0 else 0.0
            err = np.dot(cible - g * passe, cible - g * passe)
            if meilleur is None or err < meilleur[0]:
                meilleur = (err, lag, g)
        if meilleur is None:
            continue
        _, lag, g = meilleur
        fin = min(n, debut + bloc)
        idx = np.arange(debut, fin)
        res[debut:fin] = dx[idx] - g * dx[np.maximum(idx - lag, 0)]
        lags[debut:fin] = lag
    return res, lags


def sauts(x, crete=None):
    """Sample indices of abrupt steps (merged within 15 ms)."""
    if crete is None:
        crete = np.percentile(np.abs(x), 99.9)
    r, lags = saut_residuel(x)
    d = np.abs(r)
    # Around each sample, the residual's typical jump, the sample itself excluded.
    autour = np.sqrt(np.convolve(d * d, np.ones(101) / 100, mode="same") - d * d / 100)
    candidats = np.nonzero((d >= 0.1 * crete) & (d >= 5 * autour))[0]
    # A jump that repeats the jump of one period earlier, scaled by a gain
    # between 0.4 and 2.5, is the glottal excitation of a voice that swells
    # or fades: no step.
    dx = np.diff(x, prepend=x[0])
    evenements = []
    for c in candidats:
        t = lags[c]
        if t and c >= t + 5 and c + 3 <= len(dx):
            ici = dx[c - 2:c + 3]
            explique = False
            for lag in range(t - 3, t + 4):
                avant = dx[c - lag - 2:c - lag + 3]
                pp = np.dot(avant, avant)
                g = np.clip(np.dot(ici, avant) / pp if pp > 0 else 0.0, 0.4, 2.5)
                explique |= np.abs(ici - g * avant).max() < 0.07 * crete
            if explique:
                continue
        if not evenements or c - evenements[-1] > 150:
            evenements.append(int(c))
    return evenements


def duree_parole(x):
    """Seconds of speech: 10 ms frames within 40 dB of the loudest."""
    e = enveloppe(x, 100)[::100]
    return (e > e.max() * 0.01).sum() * 0.01


def joints(fichiers):
    total, secondes = 0, 0.0
    for f in fichiers:
        x = lire(f)
        total += len(sauts(x))
        secondes += duree_parole(x)
    print(f"{total / secondes:.1f} {total} {secondes:.1f}")


def autotest():
    t = np.arange(FE) / FE
    # A steady vowel-like signal: a 110 Hz pulse train through two resonances.
    voyelle = np.zeros(FE)
    voyelle[::91] = 1.0
    for f, b in ((700, 90), (1300, 110)):
        c = -np.exp(-2 * np.pi * b / FE)
        bb = 2 * np.exp(-np.pi * b / FE) * np.cos(2 * np.pi * f / FE)
        y = np.zeros(FE)
        for k in range(FE):
            y[k] = voyelle[k] + bb * (y[k - 1] if k else 0) + c * (y[k - 2] if k > 1 else 0)
        voyelle = y
    voyelle *= 10000 / np.abs(voyelle).max()
    glissando = 10000 * np.sin(2 * np.pi * np.cumsum(np.linspace(120, 900, FE)) / FE)
    avec_saut = voyelle.copy()
    avec_saut[5003:] += 1000 * np.sign(avec_saut[5003] if avec_saut[5003] else 1)   # -20 dB
    coupe = voyelle.copy()
    coupe[6000 + np.argmax(np.abs(voyelle[6000:6091])):] = 0                    # a cut at full level
    fondu = voyelle * np.clip((7000 - np.arange(FE)) / 300.0, 0, 1)             # a 30 ms fade
    cas = [("steady vowel", voyelle, 0), ("sine glide 120-900 Hz", glissando, 0),
           ("step 20 dB below the peak", avec_saut, 1), ("vowel cut at its peak", coupe, 1),
           ("vowel faded over 30 ms", fondu, 0)]
    bon = True
    for nom, x, attendu in cas:
        n = len(sauts(x, crete=10000))
        ok = (n >= 1) if attendu else (n == 0)
        bon &= ok
        print(f"  {nom}: {n} step(s) {'ok' if ok else 'WRONG'}")
    print("  step detector " + ("ok" if bon else "FAILS its self-test"))
    return 0 if bon else 1


# ---------------------------------------------------------------- consonants

def trou_central(x, basse=False, ecart=15):
    """The consonant of aCa: the longest stretch between the two vowels where
    the level (of the band below about 1 kHz if basse) is at least ecart dB
    below the vowels'. Returns (start, end) in samples."""
    b = np.convolve(x, np.ones(8) / 8, mode="same") if basse else x
    e = db(enveloppe(b, 50))
    haut = e.max()
    fort = np.nonzero(e >= haut - ecart)[0]
    bas = e < haut - ecart
    bas[:fort[0]] = False
    bas[fort[-1]:] = False
    meilleur, debut = (0, 0), None
    for k, v in enumerate(np.append(bas, False)):
        if v and debut is None:
            debut = k
        elif not v and debut is not None:
            if k - debut > meilleur[1] - meilleur[0]:
                meilleur = (debut, k)
            debut = None
    return meilleur


def spectre(seg):
    n = 256
    fen = np.hanning(n)
    p = np.zeros(n // 2 + 1)
    pas = max(1, (len(seg) - n) // 8) if len(seg) > n else 1
    k = 0
    for a in range(0, max(1, len(seg) - n + 1), pas):
        s = seg[a:a + n]
        if len(s) < n:
            s = np.pad(s, (0, n - len(s)))
        p += np.abs(np.fft.rfft(s * fen)) ** 2
        k += 1
    p /= k
    f = np.fft.rfftfreq(n, 1 / FE)
    return f, 10 * np.log10(p + 1e-9)


def bande(f, p, a, b):
    m = (f >= a) & (f < b)
    return 10 * np.log10(np.mean(10 ** (p[m] / 10)))


def salve(chemin):
    """Burst: its peak against the next vowel's peak, and its spectrum."""
    x = lire(chemin)
    # The release: where the high band (above ~1.5 kHz) comes back after the closure.
    h = x - np.convolve(x, np.ones(5) / 5, mode="same")
    eh = enveloppe(h, 20)
    a, b = trou_central(x)
    if b - a < 100:
        print("no closure found")
        return
    # A voice bar carries some high band too, far less than the burst: the
    # release is where the high band reaches 5 % of its level before the
    # closure and a third of its strongest within the closure.
    debut = a + (b - a) // 3
    seuil = max(eh[max(0, a - 300):a].max() * 0.05, eh[debut:b].max() / 3)
    rel = b
    for k in range(debut, len(x)):
        if eh[k] > seuil:
            rel = max(0, k - 10)
            break
    salve = x[rel:rel + 100]
    voyelle = x[rel + 150:rel + 2000]
    niveau = db(np.abs(salve).max()) - db(np.abs(voyelle).max())
    f, p = spectre(x[rel:rel + 50] * 1.0)
    bas = bande(f, p, 500, 2000)
    haut = bande(f, p, 3500, 5000)
    m = (f >= 500) & (f < 4900)
    pic = f[m][np.argmax(p[m])]
    print(f"{niveau:.1f} {haut - bas:.1f} {pic:.0f}")


def fricative(chemin, f0=None):
    """Fricative: spectral peak, level against the vowels, depth of the
    modulation of its noise at the pitch rate."""
    x = lire(chemin)
    a, b = trou_central(x, basse=True, ecart=12)
    if b - a < 200:
        print("no fricative found")
        return
    milieu = x[a + (b - a) // 4:b - (b - a) // 4]
    f, p = spectre(milieu)
    m = (f >= 700) & (f < 4900)
    lisse = np.convolve(p, np.ones(3) / 3, mode="same")
    pic = f[m][np.argmax(lisse[m])]
    # Flat: the peak stands less than 6 dB above the mean level of 1-5 kHz.
    relief = lisse[m].max() - bande(f, p, 1000, 4900)
    voyelles = np.concatenate([x[max(0, a - 1200):max(0, a - 200)], x[b + 200:b + 1200]])
    niveau = db(np.sqrt(np.mean(milieu ** 2))) - db(np.sqrt(np.mean(voyelles ** 2)))
    # Pitch of the vowels around it (autocorrelation of the vowel before).
    if f0 is None:
        v = x[max(0, a - 800):max(0, a - 200)]
        r = np.correlate(v, v, mode="full")[len(v) - 1:]
        f0 = FE / (40 + np.argmax(r[40:200]))
    # Envelope of the noise above 1 kHz, then its spectrum: the share at the
    # pitch rate (+-10 %) against the mean, beside the same share elsewhere.
    hf = milieu - np.convolve(milieu, np.ones(9) / 9, mode="same")
    env = np.convolve(np.abs(hf), np.ones(10) / 10, mode="same")
    env = env - env.mean()
    n = 4096
    s = np.abs(np.fft.rfft(env * np.hanning(len(env)), n))
    fr = np.fft.rfftfreq(n, 1 / FE)
    a_f0 = s[(fr > f0 * 0.9) & (fr < f0 * 1.1)].max()
    reference = np.median(s[(fr > 40) & (fr < 600)])
    print(f"{pic:.0f} {relief:.1f} {niveau:.1f} {db(a_f0) - db(reference):.1f}")


def sauts_hauteur(chemin):
    """Pitch jumps per second of voicing: consecutive periods that differ
    by more than 5 %, within voiced stretches."""
    t = np.array([float(l) for l in open(chemin) if l.strip()])
    if len(t) < 3:
        print("0.0 0")
        return
    p = np.diff(t)
    voise = p < 0.02
    duree = p[voise].sum()
    n = 0
    for k in range(1, len(p)):
        if voise[k] and voise[k - 1] and abs(np.log(p[k] / p[k - 1])) > np.log(1.05):
            n += 1
    print(f"{n / duree if duree else 0:.1f} {n}")


if __name__ == "__main__":
    quoi = sys.argv[1]
    if quoi == "joints":
        joints(sys.argv[2:])
    elif quoi == "autotest":
        sys.exit(autotest())
    elif quoi == "salve":
        salve(sys.argv[2])
    elif quoi == "fricative":
        fricative(sys.argv[2])
    elif quoi == "sauts":
        sauts_hauteur(sys.argv[2])
    else:
        sys.exit(__doc__)
