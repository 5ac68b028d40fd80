#!/usr/bin/python3
"""Score Vocane and espeak-ng word by word on the real-text set.

    python3 bench/reel/juger.py VOCANE [--dossier bench/reel] [--ids 001-050,070]
                                [--misses vocane|espeak|all|none] [--json]
    python3 bench/reel/juger.py --auto-test

Reads DOSSIER/reference/*.tsv (the hand-written pronunciations, see
LISEZMOI.md), runs both engines on every sentence that has a reference:
VOCANE -q --ipa -- SENTENCE (one process per sentence, two at a time) and
espeak-ng -v fr -q --ipa (one process for all, one paragraph per sentence
with a separator word between them). Both outputs and the references are
folded the same way (as bench/prononciation.sh does: ɑ→a ɔ→o œ→ø, g→ɡ, r→ʁ,
no stress or length marks, no spaces...).

Each sentence's reference is an automaton: the tokens in order, each with
its alternatives, optional parts and E (e or ɛ). The engine's whole phoneme
string is aligned to it by edit distance (its word boundaries are not
trusted), and every substitution, deletion and insertion is charged to the
token it falls in. An insertion between two tokens goes to a silent token
next to it if there is one, else to the preceding token, except a final
liaison consonant before a token that can start with a vowel, which goes to
the following token. A token with no edit is right.
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys
import time
import unicodedata
from concurrent.futures import ThreadPoolExecutor

try:
    import numpy as np
except ImportError:
    # numpy comes with Debian's python3 (python3-numpy); another python3
    # first in PATH may lack it.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

ICI = os.path.dirname(os.path.abspath(__file__))
SEPARATEUR = "zbrouf"

# --- folding ------------------------------------------------------------------

VOYELLES = set("aeiouyøɛəɑɔœ")
LIAISONS = set("ztnʁpk")
INVENTAIRE = set("a e i o u y ø ɛ ə ã ɛ̃ õ ø̃ p b t d k ɡ f v s z ʃ ʒ m n ɲ ŋ l ʁ j w ɥ E".split())


def plier(s):
    """The folding of bench/prononciation.sh."""
    s = unicodedata.normalize("NFD", s)
    for a, b in (("ɑ", "a"), ("ɔ", "o"), ("œ", "ø"), ("g", "ɡ"), ("r", "ʁ"), ("ɜ", "ə"), ("ɐ", "a")):
        s = s.replace(a, b)
    for x in "ˈˌː‿ \n-_'.":
        s = s.replace(x, "")
    return unicodedata.normalize("NFC", s)


def plier_espeak(s):
    """espeak-ng's notation: language switches "(en)...(fr)" are marks, not
    sounds; it has no ɥ and writes the glide as y before a vowel of the same
    word (nuit nyˈi, huile yˈil, juin ʒyˈɛ̃)."""
    s = re.sub(r"\([a-z]{2,3}(-[a-z0-9]+)?\)", "", s)
    s = re.sub("[ˈˌː]", "", s)
    # Inside its English passages: the nearest French sound, which is what
    # a French listener takes them for (the judge would accept "Windows"
    # said wɪndəʊz as windoz).
    for a, b in (("aɪ", "aj"), ("aʊ", "aw"), ("əʊ", "o"), ("oʊ", "o"), ("eɪ", "ɛj"), ("ɔɪ", "ɔj"),
                 ("ɹ", "ʁ"), ("ɪ", "i"), ("ʊ", "u"), ("ʌ", "œ"), ("ɒ", "ɔ"), ("æ", "a")):
        s = s.replace(a, b)
    s = re.sub(r"y(?=[%s])" % "".join(sorted(VOYELLES)), "ɥ", s)
    return plier(s)


def unites(s):
    """Phonemes: a letter with the combining marks that follow it."""
    res = []
    for c in unicodedata.normalize("NFD", s):
        if unicodedata.combining(c) and res:
            res[-1] += c
        else:
            res.append(c)
    return [unicodedata.normalize("NFC", u) for u in res]


# --- references ---------------------------------------------------------------

class ErreurReference(Exception):
    pass


def lire_references(fichiers):
    """{id: (sentence, [(token, ipa)])} from reference files."""
    res = {}
    for f in fichiers:
        cour = None
        for n, ligne in enumerate(open(f, encoding="utf-8"), 1):
            ligne = ligne.rstrip("\n")
            if not ligne.strip():
                continue
            champs = ligne.split("\t")
            ou = f"{f}:{n}"
            # A sentence line has three fields; "#<TAB>ipa" is the token "#".
            if champs[0] == "#" and len(champs) == 3:
                cour = champs[1]
                if cour in res:
                    raise ErreurReference(f"{ou}: sentence {cour} given twice")
                res[cour] = (champs[2], [])
                continue
            if cour is None or len(champs) != 2:
                raise ErreurReference(f"{ou}: expected token<TAB>ipa after a # line")
            res[cour][1].append((champs[0], champs[1]))
        for i, (phrase, jetons) in res.items():
            attendus = phrase.split()
            if [t for t, _ in jetons] != attendus[:len(jetons)] or len(jetons) != len(attendus):
                donnes = [t for t, _ in jetons]
                k = next((k for k in range(min(len(donnes), len(attendus))) if donnes[k] != attendus[k]),
                         min(len(donnes), len(attendus)))
                raise ErreurReference(f"{f}: sentence {i}: token {k + 1} is "
                                      f"{donnes[k] if k < len(donnes) else 'missing'!r}, the sentence has "
                                      f"{attendus[k] if k < len(attendus) else 'no more'!r}")
    return res


# --- the automaton --------------------------------------------------------------

class Automate:
    """States are numbered in topological order (every edge goes forward).
    aretes: (origin, end, phoneme or None, token)."""

    def __init__(self):
        self.n = 1
        self.aretes = []
        self.jeton_etat = [None]   # owner token of a state; None for the start
        self.frontieres = [0]      # frontieres[k]: state before token k (the last one: the end)
        self.muets = []
        self.initiales = []        # phonemes a token can begin with

    def etat(self, jeton):
        self.jeton_etat.append(jeton)
        self.n += 1
        return self.n - 1

    def ajouter_jeton(self, ipa, ou=""):
        k = len(self.muets)
        debut = self.frontieres[-1]
        ipa = ipa.strip()
        muet = ipa == "-"
        premier_arete = len(self.aretes)
        if muet:
            fin = self.etat(k)
            self.aretes.append((debut, fin, None, k))
        else:
            morceaux = analyser(ipa, ou)
            fin = self.construire(morceaux, debut, k)
        self.muets.append(muet)
        self.frontieres.append(fin)
        # Phonemes the token can begin with: first phonemes reachable through
        # its empty edges.
        atteints, initiales = {debut}, set()
        for a, b, p, j in self.aretes[premier_arete:]:
            if a in atteints:
                if p is None:
                    atteints.add(b)
                else:
                    initiales.add(p)
        self.initiales.append(initiales)

    def equivalents_frontieres(self):
        """State -> index of the boundary it stands for: the boundary states
        (index k: before token k), and the states tied to one by empty edges
        only (after an optional part or an alternative at a token's edge),
        where an insertion is as much at the boundary as inside the token."""
        suivants = [[] for _ in range(self.n)]
        precedents = [[] for _ in range(self.n)]
        for o, f, p, j in self.aretes:
            if p is None:
                suivants[o].append(f)
                precedents[f].append(o)
        res = {s: k for k, s in enumerate(self.frontieres)}
        for voisins in (precedents, suivants):
            for k, s in enumerate(self.frontieres):
                pile = [s]
                while pile:
                    q = pile.pop()
                    for r in voisins[q]:
                        if r not in res:
                            res[r] = k
                            pile.append(r)
        return res

    def construire(self, arbre, debut, k):
        """arbre: ("seq", [..]) | ("alt", [..]) | ("opt", x) | ("ph", phoneme)."""
        genre, x = arbre
        if genre == "ph":
            fin = self.etat(k)
            self.aretes.append((debut, fin, x, k))
            return fin
        if genre == "seq":
            for e in x:
                debut = self.construire(e, debut, k)
            if not x:
                fin = self.etat(k)
                self.aretes.append((debut, fin, None, k))
                return fin
            return debut
        if genre == "alt":
            fins = [self.construire(e, debut, k) for e in x]
            fin = self.etat(k)
            for f in fins:
                self.aretes.append((f, fin, None, k))
            return fin
        if genre == "opt":
            milieu = self.construire(x, debut, k)
            fin = self.etat(k)
            self.aretes.append((debut, fin, None, k))
            self.aretes.append((milieu, fin, None, k))
            return fin
        raise ValueError(genre)


def analyser(ipa, ou=""):
    """Parse a token's pronunciation: a|b, (optional), E, phonemes."""
    texte = plier(ipa.replace(" ", ""))
    pos = 0

    def alt():
        nonlocal pos
        branches = [seq()]
        while pos < len(texte) and texte[pos] == "|":
            pos += 1
            branches.append(seq())
        return branches[0] if len(branches) == 1 else ("alt", branches)

    def seq():
        nonlocal pos
        res = []
        while pos < len(texte) and texte[pos] not in "|)":
            c = texte[pos]
            if c == "(":
                pos += 1
                dedans = alt()
                if pos >= len(texte) or texte[pos] != ")":
                    raise ErreurReference(f"{ou}: unclosed ( in {ipa!r}")
                pos += 1
                # (x) is optional; (a|b) is a choice that must be made,
                # (a|b|) one that may be left out.
                if dedans[0] == "alt" and all(b != ("seq", []) for b in dedans[1]):
                    res.append(dedans)
                else:
                    res.append(("opt", dedans))
                continue
            pos += 1
            u = c
            while pos < len(texte) and unicodedata.combining(texte[pos]):
                u += texte[pos]
                pos += 1
            u = unicodedata.normalize("NFC", u)
            if u not in INVENTAIRE:
                raise ErreurReference(f"{ou}: unknown phoneme {u!r} in {ipa!r}")
            res.append(("alt", [("ph", "e"), ("ph", "ɛ")]) if u == "E" else ("ph", u))
        return ("seq", res)

    arbre = alt()
    if pos != len(texte):
        raise ErreurReference(f"{ou}: unexpected {texte[pos]!r} in {ipa!r}")
    return arbre


def automate(jetons, ou=""):
    a = Automate()
    for t, ipa in jetons:
        a.ajouter_jeton(ipa, f"{ou} {t!r}")
    return a


# --- alignment ------------------------------------------------------------------

INF = 10 ** 6
SUB, EPS, DEL, INS = 1, 2, 3, 4


def aligner(a, hyp):
    """Least edit distance between the phonemes hyp and a path of the
    automaton, and the edits: a list of (kind, edge or state, i) in order,
    kind in "=", "s" (substitution), "d" (deletion), "i" (insertion), i the
    index in hyp. States are taken in their topological order, each as one
    column over the positions of hyp."""
    n = len(hyp)
    entrantes = [[] for _ in range(a.n)]
    for e, (o, f, p, j) in enumerate(a.aretes):
        entrantes[f].append(e)
    differe = {}                              # phoneme -> hyp[i] != phoneme, as 0/1

    def cout_sub(p):
        if p not in differe:
            differe[p] = np.fromiter((h != p for h in hyp), dtype=np.int64, count=n)
        return differe[p]

    idx = np.arange(n + 1)
    infini = np.full(1, INF, dtype=np.int64)
    D = [None] * a.n
    choix = [None] * a.n                      # per state: candidates, their index per position, insertions
    for q in range(a.n):
        # Candidates in order of preference: match or substitution, empty
        # edge, deletion; the first edge first (argmin keeps the first).
        cands, vals = [], []
        for e in entrantes[q]:
            o, f, p, j = a.aretes[e]
            if p is None:
                cands.append((EPS, e)); vals.append(D[o])
            else:
                cands.append((SUB, e)); vals.append(np.concatenate((infini, D[o][:-1] + cout_sub(p))))
        for e in entrantes[q]:
            o, f, p, j = a.aretes[e]
            if p is not None:
                cands.append((DEL, e)); vals.append(D[o] + 1)
        if q == 0:
            base = np.full(n + 1, INF, dtype=np.int64)
            base[0] = 0
            quel = None
        elif len(vals) == 1:
            base, quel = vals[0], None
        else:
            pile = np.stack(vals)
            quel = pile.argmin(axis=0)
            base = pile[quel, idx]
        # Insertions while staying in q: D[i] = min(base[i], D[i-1] + 1).
        avec = np.minimum.accumulate(base - idx) + idx
        D[q] = avec
        choix[q] = (cands, quel, avec < base)
    fin = a.frontieres[-1]
    cout = int(D[fin][n])
    edits = []
    q, i = fin, n
    while (q, i) != (0, 0):
        cands, quel, ins = choix[q]
        if ins[i]:
            edits.append(("i", q, i - 1))
            i -= 1
            continue
        o, e = cands[0 if quel is None else quel[i]]
        origine, _, p, _ = a.aretes[e]
        if o == SUB:
            edits.append(("=" if hyp[i - 1] == p else "s", e, i - 1))
            i -= 1
        elif o == DEL:
            edits.append(("d", e, i))
        q = origine
    edits.reverse()
    return cout, edits


def attribuer(a, hyp, edits):
    """Per token: number of edits and the engine's phonemes that fell in it.

    Edits inside a token are its own. A run of insertions at a boundary
    between two tokens goes to a silent token beside it; else, when only one
    of the two tokens has other edits, to that one (the sounds extend a word
    that is already said wrong, as "ˌɛmsˈe" for "Mc"); else to the preceding
    token, but for its last sound when that is a liaison consonant before a
    token that can begin with a vowel, which goes to the following token."""
    K = len(a.muets)
    fautes = [0] * K
    dits = [[] for _ in range(K)]           # (index in hyp, phoneme)
    frontiere = a.equivalents_frontieres()
    series = []                              # (boundary, [indices in hyp])
    for genre, x, i in edits:
        if genre == "i" and x in frontiere:
            b = frontiere[x]
            if series and series[-1][0] == b and series[-1][1][-1] == i - 1:
                series[-1][1].append(i)
            else:
                series.append((b, [i]))
            continue
        k = a.jeton_etat[x] if genre == "i" else a.aretes[x][3]
        if genre != "=":
            fautes[k] += 1
        if genre != "d":
            dits[k].append((i, hyp[i]))
    propres = [f == 0 for f in fautes]
    for b, run in series:
        avant, apres = b - 1, b              # tokens on either side
        if avant >= 0 and a.muets[avant]:
            cibles = [avant] * len(run)
        elif apres < K and a.muets[apres]:
            cibles = [apres] * len(run)
        elif avant < 0:
            cibles = [apres] * len(run)
        elif apres >= K:
            cibles = [avant] * len(run)
        elif propres[avant] != propres[apres]:
            cibles = [apres if propres[avant] else avant] * len(run)
        else:
            cibles = [avant] * len(run)
            if hyp[run[-1]] in LIAISONS and any(u[0] in VOYELLES for u in a.initiales[apres]):
                cibles[-1] = apres
        for k, i in zip(cibles, run):
            fautes[k] += 1
            dits[k].append((i, hyp[i]))
    return [(fautes[k], "".join(p for _, p in sorted(dits[k]))) for k in range(K)]


def juger_phrase(jetons, sortie, ou=""):
    a = automate(jetons, ou)
    hyp = unites(sortie)
    cout, edits = aligner(a, hyp)
    par_jeton = attribuer(a, hyp, edits)
    assert sum(f for f, _ in par_jeton) == cout, (ou, cout, par_jeton)
    return par_jeton


# --- engines ----------------------------------------------------------------------

def vocane_lot(vocane, phrases):
    def un(p):
        r = subprocess.run([vocane, "-q", "--ipa", "--", p], capture_output=True, text=True)
        if r.returncode:
            sys.exit(f"{vocane} failed on {p!r}: {r.stderr.strip()}")
        return r.stdout
    with ThreadPoolExecutor(2) as ex:
        return list(ex.map(un, phrases))


def espeak_un(p):
    return subprocess.run(["espeak-ng", "-v", "fr", "-q", "--ipa"], input=p + "\n",
                          capture_output=True, text=True).stdout


def espeak_lot(phrases):
    """One process: every sentence a paragraph of its own, a paragraph with
    the separator word between them."""
    entree = "".join(p + "\n\n" + SEPARATEUR + "\n\n" for p in phrases)
    r = subprocess.run(["espeak-ng", "-v", "fr", "-q", "--ipa"], input=entree,
                       capture_output=True, text=True).stdout
    sep = plier(espeak_un(SEPARATEUR))
    morceaux, cour = [], []
    for ligne in r.splitlines():
        if plier(ligne) == sep:
            morceaux.append(" ".join(cour)); cour = []
        elif ligne.strip():
            cour.append(ligne)
    if len(morceaux) != len(phrases) or cour:
        sys.exit(f"espeak-ng: {len(morceaux)} outputs for {len(phrases)} sentences")
    return morceaux


# --- command line ------------------------------------------------------------------

def selection(spec):
    if not spec:
        return None
    res = set()
    for morceau in spec.split(","):
        if "-" in morceau:
            a, b = morceau.split("-")
            res.update(range(int(a), int(b) + 1))
        else:
            res.add(int(morceau))
    return res


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("vocane", nargs="?")
    ap.add_argument("--dossier", default=ICI, help="folder of phrases.tsv and reference/")
    ap.add_argument("--ids", help="sentences to score, e.g. 001-050,070")
    ap.add_argument("--misses", choices=("vocane", "espeak", "all", "none"), default="all")
    ap.add_argument("--json", action="store_true", help="print the results as JSON")
    ap.add_argument("--controle-espeak", action="store_true",
                    help="also run espeak-ng once per sentence and check it says the same")
    ap.add_argument("--auto-test", action="store_true")
    a = ap.parse_args()
    if a.auto_test:
        sys.exit(auto_test())
    if not a.vocane:
        ap.error("the path of the vocane program is needed")
    fichiers = sorted(glob.glob(os.path.join(a.dossier, "reference", "*.tsv")))
    if not fichiers:
        sys.exit(f"no reference in {a.dossier}/reference/")
    try:
        refs = lire_references(fichiers)
    except ErreurReference as e:
        sys.exit(f"reference: {e}")
    phrases_tsv = os.path.join(a.dossier, "phrases.tsv")
    if os.path.exists(phrases_tsv):
        textes = {}
        for ligne in open(phrases_tsv, encoding="utf-8"):
            if not ligne.startswith("#") and ligne.strip():
                i, _, t = ligne.rstrip("\n").split("\t")
                textes[i] = t
        for i, (p, _) in sorted(refs.items()):
            if i in textes and textes[i] != p:
                print(f"warning: sentence {i} of the reference differs from phrases.tsv", file=sys.stderr)
    choix = selection(a.ids)
    ids = sorted(i for i in refs if choix is None or int(i) in choix)
    phrases = [refs[i][0] for i in ids]
    t0 = time.perf_counter()
    sorties = {"vocane": [plier(s) for s in vocane_lot(a.vocane, phrases)]}
    t1 = time.perf_counter()
    brut = espeak_lot(phrases)
    sorties["espeak"] = [plier_espeak(s) for s in brut]
    t2 = time.perf_counter()
    if a.controle_espeak:
        with ThreadPoolExecutor(2) as ex:
            seuls = list(ex.map(espeak_un, phrases))
        ecarts = [i for i, s, b in zip(ids, seuls, brut) if plier_espeak(s) != plier_espeak(b)]
        print(f"espeak-ng, one process per sentence: {len(ecarts)} of {len(ids)} differ from the single run"
              + (": " + " ".join(ecarts) if ecarts else ""), file=sys.stderr)
    moteurs = ("vocane", "espeak")
    resultats = {m: [] for m in moteurs}
    try:
        for m in moteurs:
            for i, s in zip(ids, sorties[m]):
                resultats[m].append(juger_phrase(refs[i][1], s, f"sentence {i}"))
    except ErreurReference as e:
        sys.exit(f"reference: {e}")
    print(f"(vocane {t1 - t0:.1f} s, espeak-ng {t2 - t1:.1f} s, scoring {time.perf_counter() - t2:.1f} s)",
          file=sys.stderr)
    bilan = {}
    for m in moteurs:
        mots = sum(len(r) for r in resultats[m])
        faux = sum(1 for r in resultats[m] for f, _ in r if f)
        justes = sum(1 for r in resultats[m] if not any(f for f, _ in r))
        bilan[m] = {"words": mots, "words_wrong": faux, "sentences": len(ids), "sentences_right": justes}
    if a.json:
        json.dump({"summary": bilan, "sentences": [
            {"id": i, "sentence": refs[i][0], "output": {m: sorties[m][n] for m in moteurs},
             "tokens": [{"token": t, "reference": ipa,
                         **{m: {"said": resultats[m][n][k][1], "edits": resultats[m][n][k][0]} for m in moteurs}}
                        for k, (t, ipa) in enumerate(refs[i][1])]}
            for n, i in enumerate(ids)]}, sys.stdout, ensure_ascii=False, indent=1)
        print()
        return
    nom = {"vocane": "vocane", "espeak": "espeak-ng"}
    print(f"== real text ({a.dossier}): {len(ids)} sentences, {bilan['vocane']['words']} words")
    for m in moteurs:
        b = bilan[m]
        print(f"{nom[m]:10} words wrong {b['words_wrong']:4} ({100 * b['words_wrong'] / max(b['words'], 1):5.1f}%)"
              f"   sentences with no error {b['sentences_right']:3} of {b['sentences']}")
    if a.misses == "none":
        return
    print(f"\nmisses ({'all' if a.misses == 'all' else 'of ' + nom[a.misses]}; = right)")
    for n, i in enumerate(ids):
        for k, (t, ipa) in enumerate(refs[i][1]):
            fv, dv = resultats["vocane"][n][k]
            fe, de = resultats["espeak"][n][k]
            if (a.misses == "all" and (fv or fe)) or (a.misses == "vocane" and fv) or (a.misses == "espeak" and fe):
                print(f"{i} {t:20} {ipa:26} vocane {'=' if not fv else ' '}{dv or '∅':20}"
                      f" espeak-ng {'=' if not fe else ' '}{de or '∅'}")


# --- self-test ----------------------------------------------------------------------

def auto_test():
    """Hand-made references with a fake engine output: the attribution of every
    edit to its token."""
    echecs = 0

    def verifier(nom, jetons, sortie, attendu, plieur=plier):
        nonlocal echecs
        r = juger_phrase(jetons, plieur(sortie), nom)
        obtenu = [(t, f, d) for (t, _), (f, d) in zip(jetons, r)]
        att = [(t, f, plier(d)) for (t, _), (f, d) in zip(jetons, attendu)]
        if obtenu != att:
            echecs += 1
            print(f"FAIL {nom}\n  got      {obtenu}\n  expected {att}")

    les_enfants = [("Les", "le|lE"), ("enfants", "zɑ̃fɑ̃"), ("sont", "sɔ̃"), ("partis.", "paʁti")]
    cas = [
        ("all right", les_enfants, "le zɑ̃fɑ̃ sɔ̃ paʁti",
         [(0, "le"), (0, "zɑ̃fɑ̃"), (0, "sɔ̃"), (0, "paʁti")]),
        ("E and alternatives", les_enfants, "lɛzɑ̃fɑ̃sɔ̃paʁti",
         [(0, "lɛ"), (0, "zɑ̃fɑ̃"), (0, "sɔ̃"), (0, "paʁti")]),
        ("missing obligatory liaison: charged to the following token", les_enfants, "le ɑ̃fɑ̃ sɔ̃ paʁti",
         [(0, "le"), (1, "ɑ̃fɑ̃"), (0, "sɔ̃"), (0, "paʁti")]),
        ("wrong vowel", les_enfants, "le zɑ̃fɑ̃ sɔ̃ paʁte",
         [(0, "le"), (0, "zɑ̃fɑ̃"), (0, "sɔ̃"), (1, "paʁte")]),
        ("silent letter said at the end", les_enfants, "le zɑ̃fɑ̃ sɔ̃ paʁtis",
         [(0, "le"), (0, "zɑ̃fɑ̃"), (0, "sɔ̃"), (1, "paʁtis")]),
        ("folding: stress, length, ɔ/o, r", les_enfants, "lˈe zɑ̃fˈɑ̃ sˈõ paːrtˈi",
         [(0, "le"), (0, "zɑ̃fɑ̃"), (0, "sɔ̃"), (0, "paʁti")]),
    ]
    # Optional schwa and optional liaison, written at the start of the next token.
    petite = [("une", "yn(ə)"), ("petite", "p(ə)tit"), ("amie", "(t)ami")]
    cas += [
        ("optional parts taken", petite, "ynəpətitami", [(0, "ynə"), (0, "pətit"), (0, "ami")]),
        ("optional parts left", petite, "ynptitami", [(0, "yn"), (0, "ptit"), (0, "ami")]),
        ("optional liaison made", petite, "ynptittami", [(0, "yn"), (0, "ptit"), (0, "tami")]),
    ]
    # (a|b) inside a token is a choice that must be made; (a|b|) may be left out.
    choix = [("deux", "d(ø|ə)"), ("oui", "(w|)i")]
    cas += [
        ("choice made", choix, "dəwi", [(0, "də"), (0, "wi")]),
        ("choice left out: wrong; empty branch: right", choix, "di", [(1, "d"), (0, "i")]),
    ]
    tiret = [("Le", "lə"), ("jeu", "ʒø"), ("—", "-"), ("de", "d(ə)"), ("stratégie", "stʁateʒi")]
    cas += [
        ("silent token left silent", tiret, "ləʒødəstʁateʒi",
         [(0, "lə"), (0, "ʒø"), (0, ""), (0, "də"), (0, "stʁateʒi")]),
        ("silent token said: charged to it", tiret, "ləʒø tiʁɛ dəstʁateʒi",
         [(0, "lə"), (0, "ʒø"), (4, "tiʁɛ"), (0, "də"), (0, "stʁateʒi")]),
        ("optional schwa left out", tiret, "ləʒødstʁateʒi",
         [(0, "lə"), (0, "ʒø"), (0, ""), (0, "d"), (0, "stʁateʒi")]),
    ]
    # Insertion at a boundary: a consonant before a vowel-initial token goes to
    # that token (a liaison made where it must not be), anything else to the
    # preceding token.
    et_un = [("et", "e"), ("un", "œ̃|ɛ̃"), ("chat", "ʃa")]
    cas += [
        ("liaison made after et", et_un, "etœ̃ʃa", [(0, "e"), (1, "tœ̃"), (0, "ʃa")]),
        ("final consonant said before a consonant", et_un, "eœ̃tʃa", [(0, "e"), (1, "œ̃t"), (0, "ʃa")]),
        ("vowel inserted at a boundary", et_un, "eœ̃əʃa", [(0, "e"), (1, "œ̃ə"), (0, "ʃa")]),
        ("word deleted", et_un, "eʃa", [(0, "e"), (1, ""), (0, "ʃa")]),
        ("extra sound at the start", et_un, "ʁeœ̃ʃa", [(1, "ʁe"), (0, "œ̃"), (0, "ʃa")]),
        ("extra sound at the end", et_un, "eœ̃ʃaz", [(0, "e"), (0, "œ̃"), (1, "ʃaz")]),
        ("boundary insertion beside a wrong word goes to it", et_un, "eœ̃iʃo",
         [(0, "e"), (0, "œ̃"), (2, "iʃo")]),
        ("boundary vowel before a wrong word goes to it", et_un, "eiɑ̃ʃa",
         [(0, "e"), (2, "iɑ̃"), (0, "ʃa")]),
    ]
    for nom, jetons, sortie, attendu in cas:
        verifier(nom, jetons, sortie, attendu)
    # espeak-ng's notation.
    nuit = [("La", "la"), ("nuit", "nɥi"), ("tu", "ty"), ("es", "ɛ"), ("Firefox", "faj(ə)ʁfɔks|fajœʁfɔks")]
    verifier("espeak-ng: y before a vowel is ɥ within a word only, language marks dropped, English sounds to their nearest French ones", nuit,
             "la- nyˈi ty ˈɛ (en)fˈaɪəfɒks(fr)",
             [(0, "la"), (0, "nɥi"), (0, "ty"), (0, "ɛ"), (1, "fajəfoks")], plier_espeak)
    # Reference errors are reported, not scored.
    for nom, jetons in (("unknown phoneme", [("x", "θ")]), ("unclosed bracket", [("x", "a(b")])):
        try:
            automate(jetons)
            echecs += 1
            print(f"FAIL {nom}: no error")
        except ErreurReference:
            pass
    import tempfile
    with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8") as f:
        f.write("#\t001\tLes enfants sont partis.\nLes\tle\nenfant\tzɑ̃fɑ̃\nsont\tsɔ̃\npartis.\tpaʁti\n")
    try:
        lire_references([f.name])
        echecs += 1
        print("FAIL a token that is not the sentence's: no error")
    except ErreurReference as e:
        if "'enfant'" not in str(e):
            echecs += 1
            print(f"FAIL wrong message: {e}")
    finally:
        os.unlink(f.name)
    total = len(cas) + 4
    print(f"{total - echecs} passed, {echecs} failed")
    return 1 if echecs else 0


if __name__ == "__main__":
    main()
