/*
 * vocane.h - the C interface of the Vocane French text-to-speech engine.
 *
 * Loading libvocane3 starts the engine (it loads Vocane.tab and Baryto.seg
 * and says "vocane prêt"); unloading it stops the engine. Between the two:
 *
 *   vocTexte   speaks a text (Windows-1252 or UTF-8, up to 10000 bytes),
 *              stopping whatever is being spoken; returns at once.
 *   vocIndex   0 when idle; while speaking, the number of words not yet
 *              heard, the word being heard included (counts down to 1).
 *   vocPosLec  byte offset in the text of the word being heard, or -1.
 *   vocStop    stops speaking and returns once the engine is idle.
 *
 * No function reports an error: settings are clamped, -1 leaves a setting
 * unchanged, and progress is followed through vocIndex.
 */
#ifndef VOCANE_H
#define VOCANE_H

#if defined(_WIN32)
#  define VOCANE_APPEL __stdcall
#  define VOCANE_EXPORT
#elif defined(__GNUC__)
#  define VOCANE_APPEL
#  define VOCANE_EXPORT __attribute__((visibility("default")))
#else
#  define VOCANE_APPEL
#  define VOCANE_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Run by the library's load and unload; a host never needs to call them. */
VOCANE_EXPORT void initVocane(void);
VOCANE_EXPORT void quitteVocane(void);

/*
 * Speaks texte (NULL: only stops). Settings 2 to 9 use the low 16 bits of
 * each argument; -1 keeps the current value:
 *   volume 0..15 (10), debit -2..15 (4), hauteur 0..15 (6),
 *   modePhonetique (0), modeBavard (0), modeCompta (1),
 *   sortieSon (1), sortieWave (0).
 * nomFichierWave: WAVE file to write when sortieWave is set; NULL writes the
 * WAVE stream to standard output. The name is copied before the call returns.
 */
VOCANE_EXPORT void VOCANE_APPEL vocTexte(const char *texte, int volume, int debit,
                                         int hauteur, int modePhonetique,
                                         int modeBavard, int modeCompta,
                                         int sortieSon, int sortieWave,
                                         const char *nomFichierWave);
VOCANE_EXPORT short VOCANE_APPEL vocIndex(void);
VOCANE_EXPORT short VOCANE_APPEL vocPosLec(void);
VOCANE_EXPORT void VOCANE_APPEL vocStop(void);

#ifdef __cplusplus
}
#endif

#endif /* VOCANE_H */
