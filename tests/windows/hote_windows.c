/*
 * A Windows host of Vocane3.dll, as existing hosts use it: loads the DLL by
 * name with LoadLibrary, finds its six exports with GetProcAddress under
 * their exported names, lets the greeting end, speaks a text with sound and
 * WAVE output on, follows vocIndex and vocPosLec every millisecond, and
 * optionally stops in the middle or leaves while the engine speaks.
 *
 *   hote_windows DLL WAVE [--arret MS] [--sortir MS] [--signal F] "texte"
 *
 *   --signal F    once the greeting is over, print accueil_fini=1 and wait
 *                 until the file F exists before speaking (so that a
 *                 recording can start after the greeting)
 *   --arret MS    vocStop after MS ms; it must return within 200 ms
 *   --sortir MS   after MS ms, FreeLibrary and leave the process at once,
 *                 while the engine speaks (the caller times the exit)
 *
 * Prints name=value lines. Exit status: 0 when every export was found, the
 * index went from the word count down to 0 without rising again, vocPosLec
 * named only word offsets, and a stop returned in time; 1 otherwise.
 */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef void(__stdcall *FnTexte)(const char *, int, int, int, int, int, int, int, int, const char *);
typedef short(__stdcall *FnCourt)(void);
typedef void(__stdcall *FnArret)(void);
typedef void(__cdecl *FnMoteur)(void);

static const char *const EXPORTS[6] = {"initVocane",   "quitteVocane", "_vocTexte@40",
                                       "_vocIndex@0", "_vocPosLec@0", "_vocStop@0"};

static double maintenant_ms(void)
{
    static LARGE_INTEGER frequence;
    LARGE_INTEGER t;
    if (frequence.QuadPart == 0) QueryPerformanceFrequency(&frequence);
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)frequence.QuadPart;
}

/* A word offset: the start of the text, or the separator that ended a word. */
static int offset_de_mot(const char *texte, int pos)
{
    const int n = (int)strlen(texte);
    if (pos == 0) return 1;
    if (pos < 0 || pos > n) return 0;
    if (pos == n) return 1;
    {
        const unsigned char c = (unsigned char)texte[pos];
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80);
    }
}

int main(int argc, char **argv)
{
    const char *dll = NULL, *wave = NULL, *texte = NULL, *signal = NULL;
    int arret_ms = -1, sortir_ms = -1, i, succes = 1;
    HMODULE module;
    FARPROC f[6];
    FnTexte vocTexte;
    FnCourt vocIndex, vocPosLec;
    FnArret vocStop;
    double debut, limite;
    short indices[4096];
    int nIndices = 0, precedent = -100, derniere_pos = -1, mots, vus = 0, remonte = 0;

    for (i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--arret") == 0 && i + 1 < argc) arret_ms = atoi(argv[++i]);
        else if (strcmp(argv[i], "--sortir") == 0 && i + 1 < argc) sortir_ms = atoi(argv[++i]);
        else if (strcmp(argv[i], "--signal") == 0 && i + 1 < argc) signal = argv[++i];
        else if (dll == NULL) dll = argv[i];
        else if (wave == NULL) wave = argv[i];
        else texte = argv[i];
    }
    if (dll == NULL || wave == NULL || texte == NULL) {
        fprintf(stderr, "usage: hote_windows DLL WAVE [--arret MS] [--sortir MS] [--signal F] TEXT\n");
        return 1;
    }

    module = LoadLibraryA(dll);
    if (module == NULL) {
        printf("erreur=LoadLibrary(%s) failed, code %lu\n", dll, (unsigned long)GetLastError());
        return 1;
    }
    for (i = 0; i < 6; ++i) {
        f[i] = GetProcAddress(module, EXPORTS[i]);
        if (f[i] == NULL) {
            printf("erreur=export %s missing\n", EXPORTS[i]);
            succes = 0;
        }
    }
    if (!succes) return 1;
    printf("exports=6\n");
    vocTexte = (FnTexte)(void (*)(void))f[2];
    vocIndex = (FnCourt)(void (*)(void))f[3];
    vocPosLec = (FnCourt)(void (*)(void))f[4];
    vocStop = (FnArret)(void (*)(void))f[5];

    /* The greeting said at load. */
    limite = maintenant_ms() + 20000.0;
    while (vocIndex() > 0) {
        if (maintenant_ms() > limite) {
            printf("erreur=the greeting did not end within 20 s\n");
            return 1;
        }
        Sleep(1);
    }
    if (vocPosLec() != -1) {
        printf("erreur=vocPosLec is %d while idle\n", vocPosLec());
        succes = 0;
    }

    if (signal != NULL) {
        printf("accueil_fini=1\n");
        fflush(stdout);
        limite = maintenant_ms() + 30000.0;
        while (GetFileAttributesA(signal) == INVALID_FILE_ATTRIBUTES) {
            if (maintenant_ms() > limite) {
                printf("erreur=no signal file %s within 30 s\n", signal);
                return 1;
            }
            Sleep(10);
        }
    }

    debut = maintenant_ms();
    vocTexte(texte, -1, -1, -1, 0, -1, -1, 1, 1, wave);
    mots = vocIndex();
    printf("mots=%d\n", mots);
    limite = debut + 60000.0;
    for (;;) {
        const short index = vocIndex();
        const short pos = vocPosLec();
        const double t = maintenant_ms();
        if (index != precedent && nIndices < (int)(sizeof indices / sizeof indices[0])) {
            indices[nIndices++] = index;
            precedent = index;
        }
        if (index >= 1 && pos != -1) {
            if (!offset_de_mot(texte, pos)) {
                printf("erreur=vocPosLec %d is no word offset\n", pos);
                succes = 0;
            }
            derniere_pos = pos;
        }
        if (index == 0) break;
        if (sortir_ms >= 0 && t - debut >= sortir_ms) {
            /* The engine speaks on: letting the library go and leaving must
               neither hang nor crash. */
            printf("sortie_en_parlant=%d\n", index);
            fflush(stdout);
            FreeLibrary(module);
            ExitProcess(0);
        }
        if (arret_ms >= 0 && t - debut >= arret_ms) {
            const double t0 = maintenant_ms();
            double duree;
            vocStop();
            duree = maintenant_ms() - t0;
            indices[nIndices++] = vocIndex();
            printf("arret_ms=%.1f\n", duree);
            if (duree > 200.0) {
                printf("erreur=vocStop took %.1f ms\n", duree);
                succes = 0;
            }
            break;
        }
        if (t > limite) {
            printf("erreur=still speaking after 60 s\n");
            return 1;
        }
        Sleep(1);
    }
    printf("duree_ms=%.1f\n", maintenant_ms() - debut);
    printf("derniere_position=%d\n", derniere_pos);
    printf("indices=");
    for (i = 0; i < nIndices; ++i) printf("%s%d", i ? "," : "", indices[i]);
    printf("\n");

    /* From the word count (or the worker's 1), down to 0: one rise is allowed,
       from the worker's 1 to the first word heard. */
    for (i = 0; i < nIndices; ++i) {
        const int montee = i > 0 && indices[i] > indices[i - 1];
        if (montee && indices[i - 1] == 1 && !remonte) {
            remonte = 1;
        } else if (montee) {
            printf("erreur=the index rose from %d to %d\n", indices[i - 1], indices[i]);
            succes = 0;
        }
        if (indices[i] >= 1 && remonte) ++vus;
    }
    printf("mots_vus=%d\n", vus);
    if (nIndices == 0 || indices[nIndices - 1] != 0) {
        printf("erreur=the index did not end at 0\n");
        succes = 0;
    }
    if (arret_ms < 0 && vus < mots / 2) {
        printf("erreur=only %d of %d words were followed\n", vus, mots);
        succes = 0;
    }
    if (vocPosLec() != -1) {
        printf("erreur=vocPosLec is %d once idle\n", vocPosLec());
        succes = 0;
    }
    /* The library is pinned: FreeLibrary leaves the engine as it is. */
    FreeLibrary(module);
    return succes ? 0 : 1;
}
