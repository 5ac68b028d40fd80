#!/usr/bin/env python3
"""Draws pupitre.ico, the program's icon (resource 128): a loudspeaker with
two sound waves on a rounded blue square, the picture the Qt build draws,
at 16, 32 and 48 pixels. Standard library only.

    python3 icone.py pupitre.ico
"""
import math
import struct
import sys

BLEU = (0x1F, 0x4E, 0x9A)
SUR = 4  # samples per pixel along each axis


def dans_carre_arrondi(x, y):
    # the square from 1 to 31 with corners of radius 6 (32-unit grid)
    if not (1 <= x <= 31 and 1 <= y <= 31):
        return False
    cx = min(max(x, 7), 25)
    cy = min(max(y, 7), 25)
    return (x - cx) ** 2 + (y - cy) ** 2 <= 36


def dans_polygone(x, y, points):
    dedans = False
    n = len(points)
    for i in range(n):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            dedans = not dedans
    return dedans


HAUT_PARLEUR = [(6, 12), (11, 12), (17, 6), (17, 26), (11, 20), (6, 20)]


def sur_arc(x, y, cx, cy, rx, ry):
    # an arc of the ellipse from -60 to +60 degrees (opening to the right),
    # drawn 2 units wide with round ends
    angle = math.degrees(math.atan2(-(y - cy) / ry, (x - cx) / rx))
    if -60 <= angle <= 60:
        r = math.hypot((x - cx) / rx, (y - cy) / ry)
        return abs(r - 1) * min(rx, ry) <= 1
    for a in (-60, 60):
        px = cx + rx * math.cos(math.radians(a))
        py = cy - ry * math.sin(math.radians(a))
        if math.hypot(x - px, y - py) <= 1:
            return True
    return False


def couleur(x, y):
    """RGBA of a point of the 32-unit picture."""
    if not dans_carre_arrondi(x, y):
        return None
    if dans_polygone(x, y, HAUT_PARLEUR) or sur_arc(x, y, 18, 16, 4, 5) or sur_arc(x, y, 20, 16, 7, 9):
        return (255, 255, 255)
    return BLEU


def image(taille):
    pixels = []
    for j in range(taille):
        ligne = []
        for i in range(taille):
            r = g = b = a = 0
            for sj in range(SUR):
                for si in range(SUR):
                    x = (i + (si + 0.5) / SUR) * 32 / taille
                    y = (j + (sj + 0.5) / SUR) * 32 / taille
                    c = couleur(x, y)
                    if c is not None:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                        a += 1
            if a:
                ligne.append((r // a, g // a, b // a, a * 255 // (SUR * SUR)))
            else:
                ligne.append((0, 0, 0, 0))
        pixels.append(ligne)
    return pixels


def bmp_icone(taille):
    """One icon image: a 32-bit BITMAPINFOHEADER image (twice the height),
    rows bottom-up in BGRA, then the 1-bit AND mask."""
    px = image(taille)
    entete = struct.pack("<IiiHHIIiiII", 40, taille, taille * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    couleurs = b"".join(struct.pack("BBBB", p[2], p[1], p[0], p[3]) for ligne in reversed(px) for p in ligne)
    octets_ligne = ((taille + 31) // 32) * 4
    masque = b""
    for ligne in reversed(px):
        bits = bytearray(octets_ligne)
        for i, p in enumerate(ligne):
            if p[3] == 0:
                bits[i // 8] |= 0x80 >> (i % 8)
        masque += bytes(bits)
    return entete + couleurs + masque


def main():
    tailles = [16, 32, 48]
    images = [bmp_icone(t) for t in tailles]
    sortie = struct.pack("<HHH", 0, 1, len(images))
    position = 6 + 16 * len(images)
    for t, donnees in zip(tailles, images):
        sortie += struct.pack("<BBBBHHII", t, t, 0, 0, 1, 32, len(donnees), position)
        position += len(donnees)
    sortie += b"".join(images)
    with open(sys.argv[1], "wb") as f:
        f.write(sortie)


if __name__ == "__main__":
    main()
