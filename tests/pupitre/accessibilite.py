"""Pupitre as a screen reader sees it: the real program on a private X
server (Xvfb), its controls read through the AT-SPI accessibility tree, then
driven by the keyboard alone until it has spoken into a WAVE file.

    accessibilite.py PUPITRE FOLDER

Run inside a private D-Bus session (dbus-run-session), with FOLDER as the
current folder of Pupitre, where "sortie wave" writes essai.wav. Prints the
controls (order, role, name) and exits 0 when every check holds, 1 otherwise.
"""

import os
import struct
import subprocess
import sys
import time

import pyatspi

INTERACTIFS = {"text", "push button", "check box"}
TEXTE_TAPE = "Bonjour tout le monde, je lis ce texte."

echecs = []


def echec(message):
    echecs.append(message)
    print("ECHEC:", message)


def attendre(condition, delai=10.0, pas=0.05):
    """Polls condition() until it is true or delai seconds have passed."""
    fin = time.monotonic() + delai
    while True:
        valeur = condition()
        if valeur or time.monotonic() > fin:
            return valeur
        time.sleep(pas)


def demarrer_xvfb():
    lecture, ecriture = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(ecriture), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(ecriture,), stderr=subprocess.DEVNULL)
    os.close(ecriture)
    with os.fdopen(lecture) as f:
        numero = f.readline().strip()
    if not numero:
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + numero


def application():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        app = bureau.getChildAtIndex(i)
        if app is not None and app.name == "Pupitre":
            return app
    return None


def dialogue_montre():
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        fenetre = app.getChildAtIndex(i)
        if fenetre.getRoleName() == "dialog" and fenetre.name == "Pupitre" and \
                fenetre.getState().contains(pyatspi.STATE_SHOWING):
            return fenetre
    return None


class Controle:
    def __init__(self, acc):
        self.acc = acc
        self.role = acc.getRoleName()
        self.nom = acc.name
        self.description = acc.description
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.x, self.y, self.largeur, self.hauteur = e.x, e.y, e.width, e.height

    def etat(self, s):
        return self.acc.getState().contains(s)

    def __str__(self):
        return "%s %r" % (self.role, self.nom)


def avant(a, b):
    """True when a comes before b in reading order: on the same line (their
    vertical middles within half the lower one's height), a to the left;
    otherwise a higher up."""
    ma, mb = a.y + a.hauteur / 2, b.y + b.hauteur / 2
    if abs(ma - mb) < min(a.hauteur, b.hauteur) / 2:
        return a.x < b.x
    return ma < mb


def focalise(controles):
    for c in controles:
        if c.etat(pyatspi.STATE_FOCUSED):
            return c
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def wave_parle(chemin):
    """The size of essai.wav's samples once the file is whole, else None."""
    try:
        with open(chemin, "rb") as f:
            entete = f.read(44)
            reste = len(f.read())
    except OSError:
        return None
    if len(entete) < 44 or entete[:4] != b"RIFF" or entete[8:16] != b"WAVEfmt ":
        return None
    donnees = struct.unpack("<I", entete[40:44])[0]
    return donnees if donnees == reste and donnees > 0 else None


def main():
    pupitre, dossier = sys.argv[1], sys.argv[2]
    xvfb, ecran = demarrer_xvfb()
    env = dict(os.environ, DISPLAY=ecran, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    os.environ["DISPLAY"] = ecran
    programme = subprocess.Popen([pupitre], cwd=dossier, env=env)
    try:
        verifier(programme, dossier)
    finally:
        if programme.poll() is None:
            programme.kill()
            programme.wait()
        xvfb.terminate()
        xvfb.wait()
    if echecs:
        print("%d check(s) failed" % len(echecs))
        return 1
    print("all checks hold")
    return 0


def verifier(programme, dossier):
    # Shown once the start-up phrases are spoken.
    dialogue = attendre(dialogue_montre, delai=30)
    if dialogue is None:
        echec("no Pupitre dialog in the accessibility tree")
        return
    # The keyboard is in the window once it is mapped and active.
    attendre(lambda: dialogue.getState().contains(pyatspi.STATE_ACTIVE), delai=5)
    controles = [Controle(dialogue.getChildAtIndex(i)) for i in range(dialogue.childCount)]
    interactifs = [c for c in controles if c.role in INTERACTIFS]

    print("Controls of the dialog, in the accessibility tree's order:")
    print("%-5s %-6s %-12s %s" % ("order", "tab", "role", "name"))
    for i, c in enumerate(controles, 1):
        tab = str(interactifs.index(c) + 1) if c in interactifs else "-"
        print("%-5d %-6s %-12s %r" % (i, tab, c.role, c.nom))

    # Every control that takes the keyboard has a name.
    if len(interactifs) != 12:
        echec("%d controls that take the keyboard, 12 expected" % len(interactifs))
    for c in interactifs:
        if not c.nom.strip():
            echec("%s at %d,%d has no name" % (c.role, c.x, c.y))
    # The tree is in reading order.
    for a, b in zip(controles, controles[1:]):
        if not avant(a, b):
            echec("%s comes before %s in the tree but not on the screen" % (a, b))
    # Each text field is labelled by the label just before it.
    for i, c in enumerate(controles):
        if c.role != "text":
            continue
        libelles = [cible for r in c.acc.getRelationSet()
                    if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                    for cible in (r.getTarget(j) for j in range(r.getNTargets()))]
        if i == 0 or controles[i - 1].role != "label" or \
                not any(l == controles[i - 1].acc for l in libelles):
            echec("%s is not labelled by the label before it" % c)

    # The keyboard starts in the text box.
    premier = attendre(lambda: focalise(interactifs), delai=5)
    if premier is None or premier is not interactifs[0] or premier.role != "text":
        echec("focus starts on %s, not in the text box" % premier)

    # Tab goes through the controls in reading order and back to the text box.
    vus = [premier]
    for _ in interactifs:
        precedent = vus[-1]
        xdotool("key", "Tab")
        vus.append(attendre(lambda: (lambda f: f if f is not precedent else None)(focalise(interactifs)),
                            delai=3))
    print("Tab order:", " -> ".join(str(c) for c in vus))
    if vus != interactifs + [interactifs[0]]:
        echec("Tab order differs from reading order")

    # Speak by keyboard alone: type the text, Alt+S turns the sound off,
    # Alt+W turns the WAVE file on, Alt+Enter speaks.
    texte, son, wave = interactifs[0], None, None
    for c in interactifs:
        if c.role == "check box" and c.nom == "sortie son":
            son = c
        if c.role == "check box" and c.nom == "sortie wave":
            wave = c
    if son is None or wave is None:
        echec("no 'sortie son' or 'sortie wave' check box")
        return
    xdotool("type", "--delay", "20", TEXTE_TAPE)
    lu = attendre(lambda: texte.acc.queryText().getText(0, -1) == TEXTE_TAPE, delai=5)
    if not lu:
        echec("the text box holds %r" % texte.acc.queryText().getText(0, -1))
    xdotool("key", "alt+s")
    xdotool("key", "alt+w")
    if not attendre(lambda: not son.etat(pyatspi.STATE_CHECKED) and wave.etat(pyatspi.STATE_CHECKED),
                    delai=5):
        echec("Alt+S and Alt+W did not turn the sound off and the WAVE file on")
    essai = os.path.join(dossier, "essai.wav")
    if os.path.exists(essai):
        echec("essai.wav exists before speaking")
    xdotool("key", "alt+Return")
    echantillons = attendre(lambda: wave_parle(essai), delai=30, pas=0.2)
    if not echantillons:
        echec("Alt+Enter wrote no whole essai.wav")
    else:
        # 10000 16-bit samples a second: the typed sentence lasts seconds.
        print("essai.wav: %.2f s of speech" % (echantillons / 20000))
        if echantillons < 20000:
            echec("essai.wav holds %.2f s, too short for the typed text" % (echantillons / 20000))
    # Escape closes the dialog, and with it the program.
    xdotool("key", "Escape")
    try:
        code = programme.wait(timeout=10)
        if code != 0:
            echec("Pupitre ended with %d" % code)
    except subprocess.TimeoutExpired:
        echec("Escape did not close Pupitre")


if __name__ == "__main__":
    sys.exit(main())
