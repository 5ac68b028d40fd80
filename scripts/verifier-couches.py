#!/usr/bin/env python3
"""Checks that no room of the engine includes a room above it.

The rooms and their order are those of the add_subdirectory lines in
MOTEUR/CMakeLists.txt, from the top (the exports) down to what every room
shares. A source of a room may include, with quotes, a file of its own room
by its bare name, or a file of a room listed after it as "room/file.h".
Anything else is reported with the file and line, and the exit status is 1.

Usage: verifier-couches.py MOTEUR
"""
import re
import sys
from pathlib import Path


def pieces(moteur: Path) -> list[str]:
    texte = (moteur / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.findall(r"^add_subdirectory\((\w+)\)", texte, re.MULTILINE)


def fautes(moteur: Path) -> list[str]:
    ordre = pieces(moteur)
    if not ordre:
        return [f"{moteur}/CMakeLists.txt: no add_subdirectory line gives the rooms"]
    rang = {piece: i for i, piece in enumerate(ordre)}
    trouvees = []
    inclusion = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
    for piece in ordre:
        for source in sorted((moteur / piece).glob("*")):
            if source.suffix not in (".h", ".hpp", ".c", ".cpp"):
                continue
            lignes = source.read_text(encoding="utf-8", errors="replace").splitlines()
            for numero, ligne in enumerate(lignes, 1):
                m = inclusion.match(ligne)
                if not m:
                    continue
                cible = m.group(1)
                lieu = f"{source.relative_to(moteur.parent)}:{numero}"
                if "/" not in cible:
                    if not (moteur / piece / cible).exists():
                        trouvees.append(f'{lieu}: "{cible}" is not a file of {piece}/')
                    continue
                autre = cible.split("/", 1)[0]
                if autre not in rang:
                    trouvees.append(f'{lieu}: "{cible}" names no room of the engine')
                elif autre == piece:
                    trouvees.append(f'{lieu}: "{cible}": a file of the same room is included by its bare name')
                elif rang[autre] < rang[piece]:
                    trouvees.append(f'{lieu}: {piece}/ includes "{cible}", a room above it')
    return trouvees


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    moteur = Path(sys.argv[1])
    trouvees = fautes(moteur)
    for t in trouvees:
        print(t)
    if not trouvees:
        print(f"{len(pieces(moteur))} rooms, no include runs back up")
    return 1 if trouvees else 0


if __name__ == "__main__":
    sys.exit(main())
