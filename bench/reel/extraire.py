#!/usr/bin/env python3
"""Draw the real-text development set (bench/reel/phrases.tsv) from French
text that Debian packages ship: manual pages, message catalogues of programs
and package descriptions.

    apt-get install -y manpages-fr gettext
    apt-get -o Acquire::Languages=fr update     # for Translation-fr
    python3 bench/reel/extraire.py [--graine N] [--nombre N] [--sortie FILE] [--listes DIR]

The draw is deterministic for a given seed and a given set of installed
packages and apt lists. Text held out for acceptance is never read: the
Debian reference manual, FAQ and project history, and the French Asterisk
prompts (see EXCLUS).
"""
import argparse
import datetime
import glob
import gzip
import os
import random
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

EXCLUS = re.compile(r"^(debian-reference|debian-faq|debian-history|asterisk-core-sounds-fr|asterisk-prompt-fr)")
# Catalogues that are lists of names (countries, languages, keyboard layouts),
# not sentences.
CATALOGUES_EXCLUS = re.compile(r"^(iso_|xkeyboard-config)")
# Manual pages that are tables of characters.
TABLES_MAN = re.compile(r"/man7/(iso_8859|iso-8859|latin|ascii|koi8|cp125|armscii|charsets|utf-8|unicode)")
# Sections of a manual page that hold prose about the program.
SECTIONS = {"DESCRIPTION", "OPTIONS", "NOTES", "BOGUES", "ENVIRONNEMENT", "HISTORIQUE",
            "VALEUR RENVOYÉE", "AVERTISSEMENTS", "DÉTAILS", "COMMANDES", "FICHIERS",
            "CONFIGURATION", "UTILISATION", "STATUT DE SORTIE", "CODE DE RETOUR", "ERREURS"}
ABREVIATIONS = {"p", "ex", "etc", "cf", "M", "Mme", "MM", "c.-à-d", "c-à-d", "e.g", "i.e", "n°", "vol",
                "resp", "env", "min", "max", "av", "apr", "J.-C", "J.C", "St", "Dr", "No", "art", "fig", "éd"}

PLACEHOLDER = re.compile(r"%(\d+\$)?[-+#0']*(\d+|\*)?(\.(\d+|\*))?(hh|h|ll|l|L|q|j|z|t|I)?[diouxXeEfFgGaAcspnmq%]"
                         r"|%\(\w+\)|\{\w*\}|\$\{|\$\d|@\w+@")
MARQUAGE = re.compile(r"<[/a-zA-Z]|&[a-zA-Z#]\w*;|\\|[{}`]|\bhttps?:\S*[<>]")


def sortie(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw).stdout


def rendre_man(f):
    """A manual page as plain text, one paragraph per line."""
    with open(f, "rb") as g:
        source = g.read()
    if f.endswith(".gz"):
        source = gzip.decompress(source)
    env = dict(os.environ, LC_ALL="C.UTF-8")
    r = subprocess.run(["groff", "-Kutf8", "-t", "-man", "-Tutf8", "-rLL=3000n", "-P-cbou"],
                       input=source, capture_output=True, env=env)
    return r.stdout.decode("utf-8", errors="replace")


def normaliser(s):
    s = s.replace("\u00ad", "").replace("\u200b", "")
    return " ".join("".join(" " if c.isspace() else c for c in s).split())


ANGLAIS = set("the of and to is are be can with this that for in by it not will from when if then which "
              "you your new use used was were has have should must only all any been these those file files "
              "containing define backup user users group default display print show see set without into "
              "each other may also does such following using specified given".split())
FRANCAIS = set("le la les de des du un une et est à en pour dans que qui sur par ne pas au aux ce cette "
               "il elle se sont avec son sa ses leur plus être peut l d".split())
FIN_TRONQUEE = set("de des du le la les un une et ou à au aux en dans par pour sur avec que qui comme "
                   "the of to a an and or".split())
PAIRES = ("()", "[]", "«»", "“”")


def acceptable(s):
    mots = s.split(" ")
    if not 4 <= len(mots) <= 40:
        return False
    # French text, not an untranslated English one.
    nus = [re.sub(r"[^\w]", "", m.split("'")[0].split("’")[0]).lower() for m in mots]
    en, fr = sum(m in ANGLAIS for m in nus), sum(m in FRANCAIS for m in nus)
    if en >= 1 and en > fr:
        return False
    # A row of a table ("walld 100008 rwall shutdown").
    if fr == 0 and any(m.isdigit() for m in mots):
        return False
    # A cut piece: brackets or quotes left open, or a sentence that stops on
    # a preposition.
    if any(s.count(a) != s.count(b) for a, b in PAIRES):
        return False
    if nus[-1] in FIN_TRONQUEE and not re.search(r"[.!?:]$", s):
        return False
    if re.search(r"/\*|\*/|;\S|^\s*#\s*include|[|]{2}|&&|==", s):
        return False
    if PLACEHOLDER.search(s) or MARQUAGE.search(s):
        return False
    visibles = [c for c in s if c != " "]
    lettres = sum(c.isalpha() for c in visibles)
    if lettres < 0.75 * len(visibles):
        return False
    # At least three words made of letters: not a list of symbols or codes.
    if sum(1 for m in mots if re.fullmatch(r"[^\W\d_]+[’'.,;:!?»)]*", m)) < 3:
        return False
    return True


def phrases(paragraphe):
    """Cut a paragraph into sentences: after . ! ? (and a closing quote or
    bracket) followed by a space and a capital, a digit or an opening quote,
    unless the word before the stop is an abbreviation or an initial."""
    mots = paragraphe.split(" ")
    res, cour = [], []
    for i, m in enumerate(mots):
        cour.append(m)
        suivant = mots[i + 1] if i + 1 < len(mots) else ""
        fin = re.search(r"([.!?]|\.\.\.)[»”\")\]]*$", m)
        if not fin or not suivant:
            continue
        nu = m.rstrip(".»”\")]").lstrip("«“\"(")
        if m.endswith(".") and (nu in ABREVIATIONS or re.fullmatch(r"[A-Za-zÀ-ÿ](\.[A-Za-zÀ-ÿ])*", nu)):
            continue
        if re.match(r"[«“\"(]?[A-ZÀ-Ý0-9]", suivant):
            res.append(" ".join(cour)); cour = []
    if cour:
        res.append(" ".join(cour))
    return res


def proprietaires():
    """File -> package, read from dpkg's lists."""
    p = {}
    for liste in sorted(glob.glob("/var/lib/dpkg/info/*.list")):
        paquet = os.path.basename(liste)[:-5].split(":")[0]
        with open(liste, encoding="utf-8", errors="replace") as f:
            for ligne in f:
                p.setdefault(ligne.rstrip("\n"), paquet)
    return p


# --- manual pages ---------------------------------------------------------

def pages_man(proprio):
    res = {}
    fichiers = [f for f in sorted(glob.glob("/usr/share/man/fr/man*/*"))
                if os.path.isfile(f) and not os.path.islink(f) and proprio.get(f) and not EXCLUS.match(proprio[f])
                and not TABLES_MAN.search(f)]
    with ThreadPoolExecutor(2) as ex:
        textes = list(ex.map(rendre_man, fichiers))
    for f, texte in zip(fichiers, textes):
        paquet = proprio[f]
        nom = re.sub(r"\.gz$", "", os.path.relpath(f, "/usr/share/man/fr"))
        cands = []
        section = None
        for ligne in texte.split("\n"):
            if not ligne.strip():
                continue
            if not ligne[0].isspace():
                section = ligne.strip().upper()
                continue
            if section not in SECTIONS:
                continue
            for ph in phrases(normaliser(ligne)):
                if acceptable(ph):
                    cands.append(ph)
        if cands:
            res[(paquet, "manpages-fr:" + nom if paquet == "manpages-fr" else f"{paquet}:{nom}")] = cands
    return res


# --- message catalogues ---------------------------------------------------

def lire_po(texte):
    """msgstr texts of a PO file written by msgunfmt (plural forms included)."""
    res, cle, morceaux = [], None, []
    def fin():
        if cle and cle.startswith("msgstr") and morceaux:
            res.append("".join(morceaux))
    for ligne in texte.split("\n"):
        m = re.match(r'^(msgid|msgid_plural|msgstr(\[\d+\])?|msgctxt) "(.*)"$', ligne)
        if m:
            fin()
            cle, morceaux = m.group(1), [m.group(3)]
        elif ligne.startswith('"') and cle:
            morceaux.append(ligne[1:-1])
        else:
            fin()
            cle, morceaux = None, []
    fin()
    return [re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(m.group(1), "\\" + m.group(1)), s)
            for s in res]


def sans_mnemonique(s):
    s = re.sub(r"(?<![\w_])_(?=\w)", "", s)
    s = re.sub(r"(?<![\w&])&(?=[^\W\d_])(?![a-zA-Z]+;)", "", s)
    return re.sub(r"\s*\(_?[A-Z]\)$", "", s)


def catalogues(proprio):
    res = {}
    for f in sorted(glob.glob("/usr/share/locale/fr/LC_MESSAGES/*.mo")):
        paquet = proprio.get(f)
        nom = os.path.basename(f)
        if not paquet or EXCLUS.match(paquet) or CATALOGUES_EXCLUS.match(nom):
            continue
        cands = []
        brut = subprocess.run(["msgunfmt", f], capture_output=True).stdout
        m = re.search(rb"charset=([-\w]+)", brut)
        try:
            po = brut.decode(m.group(1).decode() if m else "utf-8")
        except (LookupError, UnicodeDecodeError):
            po = brut.decode("utf-8", errors="replace")
        for msg in lire_po(po):
            # A message of several lines: option tables are left out, the
            # other lines joined into paragraphs at blank lines.
            paragraphes, cour = [], []
            for ligne in msg.split("\n"):
                if not ligne.strip() or re.match(r"^\s+-|^\s{2,}\S", ligne):
                    paragraphes.append(" ".join(cour)); cour = []
                    continue
                cour.append(ligne)
            paragraphes.append(" ".join(cour))
            for p in paragraphes:
                p = normaliser(sans_mnemonique(p))
                if not p:
                    continue
                morceaux = [p] if len(p.split(" ")) <= 40 else phrases(p)
                cands += [m for m in morceaux if acceptable(m)]
        if cands:
            res[(paquet, "locale:" + nom)] = cands
    return res


# --- package descriptions ---------------------------------------------------

LISTES = "/var/lib/apt/lists"


def liste_traductions():
    listes = sorted(glob.glob(os.path.join(LISTES, "*_main_i18n_Translation-fr*")))
    return listes[0] if listes else None


def descriptions():
    liste = liste_traductions()
    if not liste:
        print("no Translation-fr list: run apt-get -o Acquire::Languages=fr update", file=sys.stderr)
        return {}
    texte = sortie(["/usr/lib/apt/apt-helper", "cat-file", liste])
    res = {}
    for bloc in texte.split("\n\n"):
        m = re.search(r"^Package: (\S+)$", bloc, re.M)
        d = re.search(r"^Description-fr: .*\n((?: .*\n?)*)", bloc, re.M)
        if not m or not d or EXCLUS.match(m.group(1)):
            continue
        paragraphes, cour = [], []
        for ligne in d.group(1).split("\n"):
            if ligne.strip() == "." or not ligne.strip():
                paragraphes.append(cour); cour = []
            elif re.match(r"^ [-*+o•–—] ", ligne):  # list item
                paragraphes.append(cour); cour = [ligne]
            elif ligne.startswith("  ") and not (cour and re.match(r"^ [-*+o•–—] ", cour[0])):
                # verbatim line: a paragraph of its own (unless it goes on with a list item)
                paragraphes.append(cour); paragraphes.append([ligne]); cour = []
            else:
                cour.append(ligne)
        paragraphes.append(cour)
        cands = []
        for p in paragraphes:
            for ph in phrases(normaliser(" ".join(p))):
                if acceptable(ph):
                    cands.append(ph)
        if cands:
            res[(m.group(1), "description:" + m.group(1))] = cands
    return res


def date_liste(liste):
    release = re.sub(r"_main_i18n_Translation-fr.*$", "_InRelease", liste)
    try:
        m = re.search(r"^Date: (.*)$", open(release, encoding="utf-8", errors="replace").read(), re.M)
        return m.group(1) if m else "?"
    except OSError:
        return "?"


def tirer(rng, groupes, n, deja):
    """n sentences: a source drawn at random, then one of its sentences."""
    cles = sorted(groupes)
    restes = {k: list(groupes[k]) for k in cles}
    res = []
    while len(res) < n and cles:
        k = rng.choice(cles)
        ph = restes[k].pop(rng.randrange(len(restes[k])))
        if not restes[k]:
            cles.remove(k)
        if ph.casefold() in deja:
            continue
        deja.add(ph.casefold())
        res.append((k, ph))
    return res


def main():
    global LISTES
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--graine", type=int, default=20240611)
    ap.add_argument("--nombre", type=int, default=330)
    ap.add_argument("--sortie", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "phrases.tsv"))
    ap.add_argument("--listes", default="/var/lib/apt/lists",
                    help="folder of apt's lists holding Translation-fr (a later plain apt-get update removes it)")
    a = ap.parse_args()
    LISTES = a.listes
    proprio = proprietaires()
    man, loc, desc = pages_man(proprio), catalogues(proprio), descriptions()
    n_man = round(a.nombre * 0.4)
    n_desc = round(a.nombre * 0.2) if desc else 0
    n_loc = a.nombre - n_man - n_desc
    if not desc:
        n_man = (a.nombre + 1) // 2
        n_loc = a.nombre - n_man
    rng = random.Random(a.graine)
    deja = set()
    t_man, t_loc, t_desc = tirer(rng, man, n_man, deja), tirer(rng, loc, n_loc, deja), tirer(rng, desc, n_desc, deja)
    tirage = t_man + t_loc + t_desc
    rng.shuffle(tirage)
    paquets = sorted({k[0] for k, _ in tirage if not k[1].startswith("description:")})
    versions = dict(l.split("\t") for l in sortie(["dpkg-query", "-W", "-f", "${Package}\t${Version}\n"] + paquets).splitlines() if "\t" in l)
    with open(a.sortie, "w", encoding="utf-8") as f:
        f.write(f"# Real French text for Vocane's pronunciation bench, drawn by bench/reel/extraire.py\n")
        f.write(f"# date {datetime.date.today().isoformat()}, seed {a.graine}, {len(tirage)} sentences: "
                f"{len(t_man)} from manual pages, {len(t_loc)} from message catalogues, "
                f"{len(t_desc)} from package descriptions\n")
        f.write("# packages: " + ", ".join(f"{p} {versions.get(p, '?')}" for p in paquets) + "\n")
        if desc:
            f.write(f"# descriptions: Debian bookworm main Translation-fr, list of {date_liste(liste_traductions())}\n")
        f.write("# id\tsource\tsentence\n")
        for i, (k, ph) in enumerate(tirage, 1):
            f.write(f"{i:03d}\t{k[1]}\t{ph}\n")
    print(f"{a.sortie}: {len(tirage)} sentences (candidates: manual pages {sum(map(len, man.values()))} "
          f"in {len(man)} pages, catalogues {sum(map(len, loc.values()))} in {len(loc)}, "
          f"descriptions {sum(map(len, desc.values()))} in {len(desc)})", file=sys.stderr)


if __name__ == "__main__":
    main()
