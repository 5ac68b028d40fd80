#!/usr/bin/env python3
"""Checks the pronouncing lexicon sources, donnees/lexique/*.lex.

Each line is "word IPA [flag] [# comment]". Reported, with file and line:
a word with characters outside the allowed set or outside Windows-1252, an
IPA symbol the lexicon does not accept, a word given twice (in one file or
across files; a word all in lower case and the same word with capitals are
different keys), and entries out of alphabetical order inside a file.
The exit status is 1 when anything is reported.

Usage: verifier-lexique.py [DOSSIER]   (default: donnees/lexique)
"""
import re
import sys
import unicodedata
from pathlib import Path

SYMBOLES = ["ɑ̃", "ɔ̃", "ɛ̃", "œ̃", "a", "ɑ", "e", "ɛ", "i", "o", "ɔ", "u", "y",
            "ø", "œ", "ə", "p", "b", "t", "d", "k", "ɡ", "g", "f", "v", "s",
            "z", "ʃ", "ʒ", "m", "n", "ɲ", "ŋ", "l", "ʁ", "r", "j", "w", "ɥ"]
MOT = re.compile(r"^[\w\-'+#.]+$")
DRAPEAU = re.compile(r"^\+[bcdfghjklmnpqrstvwxz]$")


def api_valable(api: str) -> bool:
    reste = unicodedata.normalize("NFC", api.replace(" ", ""))
    if reste.startswith("'"):
        reste = reste[1:]
    if not reste:
        return False
    while reste:
        for symbole in SYMBOLES:
            if reste.startswith(symbole):
                reste = reste[len(symbole):]
                break
        else:
            return False
    return True


def cle_de_tri(mot: str) -> str:
    decompose = unicodedata.normalize("NFD", mot.lower())
    return "".join(c for c in decompose if not unicodedata.combining(c))


def fautes(dossier: Path) -> tuple[list[str], int]:
    trouvees, vus, total = [], {}, 0
    for fichier in sorted(dossier.glob("*.lex")):
        precedent = None
        for n, ligne in enumerate(fichier.read_text(encoding="utf-8").splitlines(), 1):
            ou = f"{fichier.name}:{n}"
            if ligne.lstrip().startswith("#"):
                continue
            coupe = ligne.find(" #")
            if coupe >= 0:
                commentaire, ligne = ligne[coupe + 2:], ligne[:coupe]
                try:
                    commentaire.encode("cp1252")
                except UnicodeEncodeError:
                    trouvees.append(f"{ou}: comment outside Windows-1252")
            champs = ligne.split()
            if not champs:
                continue
            total += 1
            mot, api = champs[0], " ".join(champs[1:])
            if champs[-1:] and DRAPEAU.match(champs[-1]) and len(champs) > 2:
                api = " ".join(champs[1:-1])
            if not MOT.match(mot) or "_" in mot:
                trouvees.append(f"{ou}: word {mot!r} has a character the lexicon does not take")
            try:
                mot.encode("cp1252")
            except UnicodeEncodeError:
                trouvees.append(f"{ou}: word {mot!r} is outside Windows-1252")
            if not api_valable(api):
                trouvees.append(f"{ou}: {mot}: IPA {api!r} has a symbol the lexicon does not take")
            cle = mot if mot != mot.lower() else mot.lower()
            if cle in vus:
                trouvees.append(f"{ou}: {mot} already at {vus[cle]}")
            vus.setdefault(cle, ou)
            if precedent is not None and cle_de_tri(mot) < cle_de_tri(precedent):
                trouvees.append(f"{ou}: {mot} is out of order (after {precedent})")
            precedent = mot
    return trouvees, total


def main() -> int:
    dossier = Path(sys.argv[1] if len(sys.argv) > 1 else "donnees/lexique")
    trouvees, total = fautes(dossier)
    for faute in trouvees:
        print(faute)
    print(f"{total} entries, {len(trouvees)} faults")
    return 1 if trouvees else 0


if __name__ == "__main__":
    sys.exit(main())
