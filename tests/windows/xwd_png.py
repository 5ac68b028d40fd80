#!/usr/bin/env python3
"""Converts an X window dump (xwd, 24- or 32-bit TrueColor ZPixmap, as Xvfb
gives) to PNG, optionally cropped. Standard library only.

    xwd_png.py DUMP.xwd IMAGE.png [X Y WIDTH HEIGHT]
"""
import struct
import sys
import zlib


def lire_xwd(donnees):
    (taille_entete, version, format_, profondeur, largeur, hauteur, _xoff, ordre, _unite, _bitordre,
     _pad, bits_pixel, octets_ligne, _classe, masque_r, masque_v, masque_b, _bits_rgb, n_couleurs,
     _n_entrees, _ww, _wh, _wx, _wy, _bord) = struct.unpack(">25I", donnees[:100])
    if version != 7 or format_ != 2 or bits_pixel not in (24, 32):
        raise SystemExit("unsupported xwd: version %d format %d %d bits" % (version, format_, bits_pixel))
    debut = taille_entete + 12 * n_couleurs
    octets = bits_pixel // 8
    gros = ordre == 1

    def decalage(masque):
        d = 0
        while masque and not masque & 1:
            masque >>= 1
            d += 1
        return d

    dr, dv, db = decalage(masque_r), decalage(masque_v), decalage(masque_b)
    lignes = []
    for y in range(hauteur):
        ligne = bytearray()
        base = debut + y * octets_ligne
        for x in range(largeur):
            p = donnees[base + x * octets: base + (x + 1) * octets]
            v = int.from_bytes(p, "big" if gros else "little")
            ligne += bytes(((v & masque_r) >> dr, (v & masque_v) >> dv, (v & masque_b) >> db))
        lignes.append(bytes(ligne))
    return largeur, hauteur, lignes


def ecrire_png(nom, largeur, hauteur, lignes):
    def morceau(genre, contenu):
        return (struct.pack(">I", len(contenu)) + genre + contenu +
                struct.pack(">I", zlib.crc32(genre + contenu) & 0xFFFFFFFF))

    brut = b"".join(b"\x00" + l for l in lignes)
    with open(nom, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(morceau(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0)))
        f.write(morceau(b"IDAT", zlib.compress(brut, 9)))
        f.write(morceau(b"IEND", b""))


def main():
    with open(sys.argv[1], "rb") as f:
        largeur, hauteur, lignes = lire_xwd(f.read())
    if len(sys.argv) == 7:
        x, y, l, h = (int(v) for v in sys.argv[3:7])
        l = min(l, largeur - x)
        h = min(h, hauteur - y)
        lignes = [ligne[3 * x: 3 * (x + l)] for ligne in lignes[y: y + h]]
        largeur, hauteur = l, h
    ecrire_png(sys.argv[2], largeur, hauteur, lignes)


if __name__ == "__main__":
    main()
