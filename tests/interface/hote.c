/* A host that only links libvocane3.so. Loading the library has started the
 * engine and its greeting: vocIndex goes from the greeting back to 0. Then
 * a text is spoken with sound off and WAVE on, and the file is checked. */
#include "vocane.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

static void attendre(void)
{
    struct timespec t = {0, 5000000};
    int n = 0;
    while (vocIndex() > 0 && n++ < 6000) nanosleep(&t, NULL);
}

static unsigned long lire32(const unsigned char *p)
{
    return (unsigned long)p[0] | ((unsigned long)p[1] << 8) | ((unsigned long)p[2] << 16) |
           ((unsigned long)p[3] << 24);
}

/* Leaves while a long text is being spoken: unloading the library at exit
 * must stop the speaking thread and wait for it, without a crash. */
static int sortirEnParlant(const char *nom)
{
    static char texte[9000];
    int i;
    for (i = 0; i + 10 < (int)sizeof texte; i += 10) memcpy(texte + i, "Il pleut. ", 10);
    texte[i] = 0;
    vocTexte(texte, -1, -1, -1, -1, -1, -1, 0, 1, nom);
    return vocIndex() >= 1 ? 0 : 1;
}

int main(int argc, char **argv)
{
    const char *nom = argc > 1 ? argv[1] : "hote.wav";
    if (argc > 2 && strcmp(argv[2], "sortie") == 0) return sortirEnParlant(nom);
    unsigned char entete[44];
    long taille;
    FILE *f;

    attendre();
    if (vocIndex() != 0) { fprintf(stderr, "greeting never ended\n"); return 1; }
    if (vocPosLec() != -1) { fprintf(stderr, "vocPosLec while idle\n"); return 1; }

    vocTexte("Bonjour, je m'appelle Vocane.", -1, -1, -1, -1, -1, -1, 0, 1, nom);
    attendre();
    if (vocIndex() != 0) { fprintf(stderr, "utterance never ended\n"); return 1; }

    f = fopen(nom, "rb");
    if (f == NULL) { fprintf(stderr, "no WAVE file %s\n", nom); return 1; }
    if (fread(entete, 1, 44, f) != 44) { fprintf(stderr, "short WAVE file\n"); return 1; }
    fseek(f, 0, SEEK_END);
    taille = ftell(f);
    fclose(f);
    if (memcmp(entete, "RIFF", 4) != 0 || memcmp(entete + 8, "WAVEfmt ", 8) != 0 ||
        memcmp(entete + 36, "data", 4) != 0) {
        fprintf(stderr, "not a WAVE header\n");
        return 1;
    }
    if (lire32(entete + 40) != (unsigned long)(taille - 44) || lire32(entete + 4) != (unsigned long)(taille - 8)) {
        fprintf(stderr, "WAVE lengths do not match the file\n");
        return 1;
    }
    printf("%s: %ld samples\n", nom, (taille - 44) / 2);
    return 0;
}
