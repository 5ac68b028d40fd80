/*
 * vocane_echantillons.h - the speech of Vocane as samples, for hosts that
 * play, mix or send the audio themselves (libvocane3, beside vocane.h).
 *
 * vocEchTexte speaks a text with the same settings as vocTexte, but hands
 * the speech to a function of the host instead of the sound device: blocks
 * of 16-bit mono samples at 10000 Hz, as they are made, a word event as each
 * word begins, and one end event. The sound device is never opened.
 *
 *   static int recevoir(const VocEchEvenement *e, void *contexte)
 *   {
 *       if (e->genre == VOC_ECH_BLOC) fwrite(e->echantillons, 2, e->nombre, contexte);
 *       return 0;                                  // nonzero stops
 *   }
 *   ...
 *   vocEchTexte("Bonjour.", -1, -1, -1, -1, -1, -1, recevoir, stdout);
 *   vocEchAttendre();
 *
 * The engine speaks one text at a time: vocEchTexte, vocTexte and vocStop
 * each stop what is being spoken, whichever call started it.
 *
 * The greeting. Loading libvocane3 says "vocane prêt" on the sound device. A
 * program that only wants samples writes VOCANE_SANS_ACCUEIL once, at file
 * scope, in one of its files: the library then starts silent and opens no
 * sound device until the program calls vocTexte with sortieSon on. This
 * works for a program linked with -lvocane3 (the linker makes the name
 * visible to the library); a program that loads the library later with
 * dlopen or LoadLibrary must itself export the name (-rdynamic).
 */
#ifndef VOCANE_ECHANTILLONS_H
#define VOCANE_ECHANTILLONS_H

#include "vocane.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#  define VOCANE_SANS_ACCUEIL __declspec(dllexport) extern const int vocaneSansAccueil; \
                              const int vocaneSansAccueil = 1
#else
#  define VOCANE_SANS_ACCUEIL __attribute__((visibility("default"))) extern const int vocaneSansAccueil; \
                              const int vocaneSansAccueil = 1
#endif

enum {
    VOC_ECH_BLOC = 1, /* samples: echantillons[0 .. nombre-1], the first at sample `position` */
    VOC_ECH_MOT = 2,  /* a word begins at sample `position`; `octet`: its byte offset in the text */
    VOC_ECH_FIN = 3   /* the text is over (`arrete` 0) or was stopped (`arrete` 1); `position`: samples made */
};

typedef struct VocEchEvenement {
    int genre;                   /* VOC_ECH_BLOC, VOC_ECH_MOT or VOC_ECH_FIN */
    const short *echantillons;   /* BLOC: signed 16-bit, 10000 per second, mono */
    int nombre;                  /* BLOC: how many */
    int octet;                   /* MOT: offset in the host's text, as vocPosLec counts it */
    long long position;          /* sample index from the start of the text */
    int arrete;                  /* FIN: 1 when stopped before the end */
} VocEchEvenement;

/* Called on the engine's speaking thread, in order: blocks and word events
 * as they are made, then VOC_ECH_FIN, always, last. Return 0 to go on,
 * nonzero to stop (VOC_ECH_FIN follows). The event and its samples are
 * valid during the call only. It may not call the functions of the engine. */
typedef int (VOCANE_APPEL *VocEchRappel)(const VocEchEvenement *evenement, void *contexte);

/* Starts speaking `texte` (as vocTexte: up to 10000 bytes, Windows-1252 or
 * UTF-8; settings as vocTexte's arguments 2 to 7, -1 keeps a value, values
 * are clamped and persist) to `rappel`, first stopping what is being
 * spoken. Returns 0 once started, -1 when nothing was started (texte or
 * rappel null: only stops; out of memory). */
VOCANE_EXPORT int VOCANE_APPEL vocEchTexte(const char *texte, int volume, int debit, int hauteur,
                                           int modePhonetique, int modeBavard, int modeCompta,
                                           VocEchRappel rappel, void *contexte);

/* Stops speaking; returns once VOC_ECH_FIN has been delivered (within one
 * pitch period of generation). Same as vocStop. */
VOCANE_EXPORT void VOCANE_APPEL vocEchStop(void);

/* Waits, without stopping it, until the text being spoken is over and its
 * VOC_ECH_FIN delivered; returns at once when nothing is spoken. */
VOCANE_EXPORT void VOCANE_APPEL vocEchAttendre(void);

#ifdef __cplusplus
}
#endif

#endif /* VOCANE_ECHANTILLONS_H */
