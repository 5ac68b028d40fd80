"""Measures output modules through a running private speech-dispatcher
(speechd.sh starts it): recording of the null sink's monitor compared with
the command line's WAVE, time to first audio, stop latency, index marks.
Prints one line per measure; exit status 1 when a check of sd_vocane fails.
"""
import argparse
import os
import subprocess
import sys
import threading
import time

import numpy
import speechd

TAUX = 10000
TEXTE = "Bonjour, je m'appelle Vocane. Quelle heure est-il ?"
LONG = " ".join("Le train numéro %d partira à l'heure." % i for i in range(1, 60))


class Enregistreur:
    """parec on the sink's monitor, read as it comes: each chunk is stamped
    with the monotonic time it arrived, so sound and silence can be timed
    against the requests."""

    def __init__(self, chemin):
        self.chemin = chemin
        self.p = subprocess.Popen(
            ["parec", "-d", "vocane_nul.monitor", "--latency-msec=10", "--rate=%d" % TAUX,
             "--channels=1", "--format=s16le", "--raw"], stdout=subprocess.PIPE)
        self.morceaux = []  # (arrival time, samples)
        self.fil = threading.Thread(target=self._lire)
        self.fil.start()
        time.sleep(0.3)

    def _lire(self):
        fd = self.p.stdout.fileno()
        reste = b""
        while True:
            b = os.read(fd, 4096)
            if not b:
                break
            b = reste + b
            n = len(b) // 2 * 2
            reste = b[n:]
            self.morceaux.append((time.monotonic(), numpy.frombuffer(b[:n], dtype="<i2").astype(float)))

    def arreter(self):
        time.sleep(0.4)
        self.p.terminate()
        self.fil.join()
        self.p.wait()
        e = numpy.concatenate([m for _, m in self.morceaux]) if self.morceaux else numpy.zeros(0)
        e.astype("<i2").tofile(self.chemin)
        return e

    def premier_son(self, seuil=300):
        for t, m in self.morceaux:
            if (numpy.abs(m) > seuil).any():
                return t
        return None

    def dernier_son(self, seuil=300):
        for t, m in reversed(self.morceaux):
            if (numpy.abs(m) > seuil).any():
                return t
        return None


def sonore(e, seuil=300):
    return numpy.nonzero(numpy.abs(e) > seuil)[0]


def client(module):
    c = speechd.SSIPClient("vocane-essai")
    c.set_output_module(module)
    c.set_language("fr")
    return c


def dire(c, texte, ssml=False):
    """Speaks and waits; returns (begin time, end time, marks)."""
    fin = threading.Event()
    marques = []
    debut = [None]

    def rappel(genre, index_mark=None):
        if genre == speechd.CallbackType.BEGIN:
            debut[0] = time.monotonic()
        elif genre == speechd.CallbackType.INDEX_MARK:
            marques.append(index_mark)
        elif genre in (speechd.CallbackType.END, speechd.CallbackType.CANCEL):
            fin.set()

    c.set_data_mode(speechd.DataMode.SSML if ssml else speechd.DataMode.TEXT)
    c.speak(texte, callback=rappel, event_types=(speechd.CallbackType.BEGIN, speechd.CallbackType.END,
                                                  speechd.CallbackType.CANCEL, speechd.CallbackType.INDEX_MARK))
    fin.wait(60)
    return debut[0], time.monotonic(), marques


def premier_son(dossier, module):
    """Time from the request to the first sound in the sink."""
    c = client(module)
    enr = Enregistreur(os.path.join(dossier, "premier.raw"))
    t0 = time.monotonic()
    dire(c, TEXTE)
    enr.arreter()
    c.close()
    t = enr.premier_son()
    return None if t is None else t - t0


def arret(dossier, module):
    """Stops a long text 1 s in; the time from the stop to silence."""
    c = client(module)
    enr = Enregistreur(os.path.join(dossier, "arret.raw"))
    c.set_data_mode(speechd.DataMode.TEXT)
    c.speak(LONG)
    time.sleep(1.5)
    t_arret = time.monotonic()
    c.stop()
    time.sleep(0.6)
    enr.arreter()
    c.close()
    t = enr.dernier_son()
    return None if t is None else max(0.0, t - t_arret)


def enveloppe(e, bloc=50):
    """Loudness per 5 ms block."""
    n = len(e) // bloc
    return numpy.sqrt((e[:n * bloc].reshape(n, bloc) ** 2).mean(axis=1))


def ressemblance(enregistre, ecrit):
    """Best correlation of the loudness envelopes over shifts of up to
    0.2 s around the first sounds; the server's resampling (10 kHz to the
    sink's rate and back) keeps the envelope but not every sample."""
    s = sonore(enregistre)
    if len(s) == 0:
        return 0.0, 0.0
    a = enveloppe(enregistre)
    b = enveloppe(ecrit[sonore(ecrit)[0]:])
    depart = s[0] // 50
    meilleure = 0.0
    for decalage in range(-40, 41):
        k = depart + decalage
        if k < 0 or k + len(b) > len(a):
            continue
        meilleure = max(meilleure, float(numpy.corrcoef(a[k:k + len(b)], b)[0, 1]))
    return meilleure, (s[-1] - s[0]) / TAUX


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--dossier", required=True)
    a.add_argument("--vocane", required=True)
    a.add_argument("--borne-ms", type=float, default=50)
    a.add_argument("--modules", nargs="+", default=["vocane"])
    o = a.parse_args()
    echecs = 0

    # 1. What the sink heard is what the command line writes.
    wave = os.path.join(o.dossier, "cli.wav")
    subprocess.run([o.vocane, "-w", wave, TEXTE], check=True)
    ref = numpy.fromfile(wave, dtype="<i2", offset=44).astype(float)
    # A fresh null sink may stall its monitor for a moment: up to three
    # tries, the best one counts.
    r, duree = 0.0, 0.0
    for _ in range(3):
        c = client("vocane")
        enr = Enregistreur(os.path.join(o.dossier, "spd.raw"))
        dire(c, TEXTE)
        e = enr.arreter()
        c.close()
        r_essai, d_essai = ressemblance(e, ref)
        if r_essai > r:
            r, duree = r_essai, d_essai
        if r >= 0.8:
            break
    sr = sonore(ref)
    ecrite = (sr[-1] - sr[0]) / TAUX
    print("sd_vocane against vocane -w: loudness envelopes correlate at %.3f, %.2f s of sound heard for %.2f s written"
          % (r, duree, ecrite))
    if r < 0.8 or abs(duree - ecrite) > 0.05 * ecrite:
        print("FAIL the recording is not the command line's speech")
        echecs += 1

    # 2. Marks of an SSML text, in order.
    c = client("vocane")
    ssml = ('<speak>Un <mark name="m1"/>deux <mark name="m2"/>trois, '
            '<mark name="m3"/>quatre.<mark name="fin"/></speak>')
    _, _, marques = dire(c, ssml, ssml=True)
    c.close()
    print("marks: %s" % " ".join(marques))
    if marques != ["m1", "m2", "m3", "fin"]:
        print("FAIL marks %s, expected m1 m2 m3 fin" % marques)
        echecs += 1

    # 3. First audio and stop latency, per module.
    for m in o.modules:
        p = premier_son(o.dossier, m)
        s = arret(o.dossier, m)
        print("%s: first audio %s ms, stop to silence %s ms" % (
            m, "%.0f" % (p * 1000) if p is not None else "-", "%.0f" % (s * 1000) if s is not None else "-"))
        if m == "vocane":
            if p is None or s is None:
                print("FAIL sd_vocane: no sound")
                echecs += 1
            elif s * 1000 > o.borne_ms:
                print("FAIL sd_vocane: stop took %.0f ms (bound %.0f)" % (s * 1000, o.borne_ms))
                echecs += 1
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
