/* A host of the sample interface that only links libvocane3.so and asks for
 * no greeting. Checks, with the built data files:
 *  - the library started silent (no greeting: vocIndex is 0 at once);
 *  - the samples of vocEchTexte equal the WAVE file vocTexte writes for the
 *    same text and settings, for a few settings and texts;
 *  - word events: in order, at rising sample positions, with byte offsets
 *    in the host's text (UTF-8 bytes counted as the host wrote them);
 *  - a stop from the host's thread, and a stop by the callback, end with
 *    VOC_ECH_FIN marked as stopped, promptly, and the next text is whole;
 *  - the settings given to vocEchTexte persist into vocTexte. */
#include "vocane_echantillons.h"

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

VOCANE_SANS_ACCUEIL;

typedef struct {
    short *echantillons;
    long nombre, capacite;
    int mots[64];
    long long positionsMots[64];
    int nombreMots;
    int fins, arrete;
    long long positionFin;
    long long attendue; /* position the next block must start at */
    int desordre;
    int arreterApres; /* >0: the callback stops after this many blocks */
    int blocs;
    pthread_mutex_t verrou;
} Recu;

static int VOCANE_APPEL recevoir(const VocEchEvenement *e, void *c)
{
    Recu *r = (Recu *)c;
    pthread_mutex_lock(&r->verrou);
    if (r->fins != 0) r->desordre = 1; /* nothing after the end */
    switch (e->genre) {
    case VOC_ECH_BLOC:
        if (e->position != r->attendue || e->nombre <= 0) r->desordre = 1;
        r->attendue = e->position + e->nombre;
        if (r->nombre + e->nombre > r->capacite) {
            r->capacite = 2 * (r->nombre + e->nombre);
            r->echantillons = realloc(r->echantillons, (size_t)r->capacite * sizeof(short));
        }
        memcpy(r->echantillons + r->nombre, e->echantillons, (size_t)e->nombre * sizeof(short));
        r->nombre += e->nombre;
        ++r->blocs;
        break;
    case VOC_ECH_MOT:
        if (e->position != r->attendue) r->desordre = 1; /* words come between the blocks */
        if (r->nombreMots < 64) {
            r->mots[r->nombreMots] = e->octet;
            r->positionsMots[r->nombreMots] = e->position;
            ++r->nombreMots;
        }
        break;
    case VOC_ECH_FIN:
        ++r->fins;
        r->arrete = e->arrete;
        r->positionFin = e->position;
        break;
    default:
        r->desordre = 1;
    }
    pthread_mutex_unlock(&r->verrou);
    return r->arreterApres > 0 && r->blocs >= r->arreterApres;
}

static void vider(Recu *r)
{
    free(r->echantillons);
    memset(r, 0, sizeof *r);
    pthread_mutex_init(&r->verrou, NULL);
}

static int echecs = 0;
#define VERIFIER(c, ...)                                                                           \
    do {                                                                                           \
        if (!(c)) {                                                                                \
            fprintf(stderr, "FAIL line %d: ", __LINE__);                                           \
            fprintf(stderr, __VA_ARGS__);                                                          \
            fprintf(stderr, "\n");                                                                 \
            ++echecs;                                                                              \
        }                                                                                          \
    } while (0)

static double maintenant(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* The samples of a WAVE file written by vocTexte with sound off. */
static short *lireWave(const char *nom, long *n)
{
    FILE *f = fopen(nom, "rb");
    long taille;
    short *e;
    if (f == NULL) return NULL;
    fseek(f, 0, SEEK_END);
    taille = ftell(f);
    fseek(f, 44, SEEK_SET);
    *n = (taille - 44) / 2;
    e = malloc((size_t)(*n + 1) * sizeof(short));
    if (fread(e, 2, (size_t)*n, f) != (size_t)*n) *n = -1;
    fclose(f);
    return e;
}

static void attendreIdle(void)
{
    struct timespec t = {0, 2000000};
    int n = 0;
    while (vocIndex() > 0 && n++ < 30000) nanosleep(&t, NULL);
}

static void comparer(const char *texte, int volume, int debit, int hauteur, int bavard, const char *wave)
{
    Recu r;
    long n = 0;
    short *w;
    memset(&r, 0, sizeof r);
    pthread_mutex_init(&r.verrou, NULL);
    VERIFIER(vocEchTexte(texte, volume, debit, hauteur, 0, bavard, -1, recevoir, &r) == 0, "start");
    vocEchAttendre();
    VERIFIER(r.fins == 1 && r.arrete == 0 && !r.desordre, "events of \"%s\": fins %d arrete %d desordre %d",
             texte, r.fins, r.arrete, r.desordre);
    VERIFIER(r.positionFin == r.nombre, "end position %lld, samples %ld", r.positionFin, r.nombre);

    vocTexte(texte, volume, debit, hauteur, 0, bavard, -1, 0, 1, wave);
    attendreIdle();
    w = lireWave(wave, &n);
    VERIFIER(w != NULL && n == r.nombre && memcmp(w, r.echantillons, (size_t)n * 2) == 0,
             "\"%s\" (volume %d debit %d hauteur %d): %ld samples, WAVE %ld", texte, volume, debit,
             hauteur, r.nombre, n);
    VERIFIER(n > 1000, "\"%s\" is silent", texte);
    free(w);
    vider(&r);
}

int main(int argc, char **argv)
{
    const char *wave = argc > 1 ? argv[1] : "hote-echantillons.wav";
    Recu r;
    int i;
    memset(&r, 0, sizeof r);
    pthread_mutex_init(&r.verrou, NULL);

    VERIFIER(vocIndex() == 0, "the library greets: vocIndex %d", vocIndex());

    /* Samples equal the WAVE output, over settings and texts. */
    comparer("Bonjour, je m'appelle Vocane. Quelle heure est-il ?", -1, -1, -1, -1, wave);
    comparer("Il est 14h30, le 15/12/2026 ; 12,50 \xe2\x82\xac.", 3, -2, 0, 1, wave);
    comparer("Vite, vite !", 15, 15, 15, 0, wave);
    comparer("pr\xeat \xe0 partir", 10, 4, 6, 0, wave); /* Windows-1252 */

    /* Word events: offsets in the host's bytes, positions rising. */
    {
        static const struct { const char *texte; int n; int octets[4]; } cas[] = {
            {"coucou c'est moi", 3, {0, 6, 12}},
            {"\xc3\xa9t\xc3\xa9 l\xc3\xa0-bas, d\xc3\xa9j\xc3\xa0", 3, {0, 5, 14}}, /* UTF-8 */
            {"\xe9t\xe9 l\xe0-bas, d\xe9j\xe0", 3, {0, 3, 11}},                     /* Windows-1252 */
        };
        for (i = 0; i < (int)(sizeof cas / sizeof cas[0]); ++i) {
            int k;
            vocEchTexte(cas[i].texte, 10, 4, 6, 0, 0, 1, recevoir, &r);
            vocEchAttendre();
            VERIFIER(r.nombreMots == cas[i].n, "\"%s\": %d words", cas[i].texte, r.nombreMots);
            for (k = 0; k < r.nombreMots && k < cas[i].n; ++k) {
                VERIFIER(r.mots[k] == cas[i].octets[k], "\"%s\" word %d at byte %d, not %d", cas[i].texte,
                         k, r.mots[k], cas[i].octets[k]);
                VERIFIER(k == 0 ? r.positionsMots[k] == 0 : r.positionsMots[k] > r.positionsMots[k - 1],
                         "\"%s\" word %d at sample %lld", cas[i].texte, k, r.positionsMots[k]);
            }
            vider(&r);
        }
    }

    /* A stop from the host's thread: prompt, marked, and the engine idle. */
    {
        static char long_texte[9000];
        double t;
        struct timespec pause = {0, 1000000};
        for (i = 0; i + 23 < (int)sizeof long_texte; i += 23) memcpy(long_texte + i, "Il pleut sur la ville. ", 23);
        long_texte[i] = 0;
        vocEchTexte(long_texte, -1, -1, -1, -1, -1, -1, recevoir, &r);
        for (i = 0; i < 5000; ++i) {
            int b;
            pthread_mutex_lock(&r.verrou);
            b = r.blocs;
            pthread_mutex_unlock(&r.verrou);
            if (b >= 3) break;
            nanosleep(&pause, NULL);
        }
        t = maintenant();
        vocEchStop();
        t = maintenant() - t;
        VERIFIER(r.fins == 1 && r.arrete == 1 && !r.desordre, "stop: fins %d arrete %d after %ld samples, %d blocks",
                 r.fins, r.arrete, r.nombre, r.blocs);
        VERIFIER(t < 0.25, "vocEchStop took %.1f ms", t * 1000);
        VERIFIER(vocIndex() == 0, "vocIndex %d after the stop", vocIndex());
        VERIFIER(r.nombre < 600000, "stop came after %ld samples", r.nombre);
        vider(&r);

        /* The callback stops: the end follows at once. */
        r.arreterApres = 2;
        vocEchTexte(long_texte, -1, -1, -1, -1, -1, -1, recevoir, &r);
        vocEchAttendre();
        VERIFIER(r.fins == 1 && r.arrete == 1 && r.blocs == 2, "callback stop: fins %d arrete %d blocks %d",
                 r.fins, r.arrete, r.blocs);
        vider(&r);

        /* vocTexte stops a sample request too. */
        vocEchTexte(long_texte, -1, -1, -1, -1, -1, -1, recevoir, &r);
        vocTexte(NULL, -1, -1, -1, -1, -1, -1, -1, -1, NULL);
        VERIFIER(r.fins == 1, "vocTexte(NULL) did not end the sample request");
        vider(&r);
    }

    /* Settings persist from the sample interface into vocTexte. */
    vocEchTexte("Bonjour.", 2, 12, 3, 0, 0, 1, recevoir, &r);
    vocEchAttendre();
    {
        long n = 0;
        short *w;
        vocTexte("Bonjour.", -1, -1, -1, -1, -1, -1, 0, 1, wave);
        attendreIdle();
        w = lireWave(wave, &n);
        VERIFIER(w != NULL && n == r.nombre && memcmp(w, r.echantillons, (size_t)n * 2) == 0,
                 "settings did not persist: %ld against %ld samples", n, r.nombre);
        free(w);
    }
    vider(&r);

    VERIFIER(vocEchTexte(NULL, -1, -1, -1, -1, -1, -1, recevoir, &r) == -1, "a null text starts something");
    VERIFIER(vocEchTexte("x", -1, -1, -1, -1, -1, -1, NULL, &r) == -1, "a null callback starts something");
    vocEchAttendre(); /* nothing spoken: returns at once */

    if (echecs == 0) printf("sample interface: all checks passed\n");
    return echecs != 0;
}
