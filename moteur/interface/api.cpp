// The six exported functions.
#include "vocane.h"

#include "commun/marques_mots.h"
#include "lecture.h"
#include "moteur.h"

#include <cstdint>

using namespace vocane;

extern "C" {

void initVocane(void)
{
    demarrerMoteur();
    // The greeting goes through the ordinary request path ("prêt" in
    // Windows-1252), with every setting left as it is.
    demanderLecture("vocane pr\xEAt", -1, -1, -1, -1, -1, -1, -1, -1, nullptr);
}

void quitteVocane(void)
{
    arreterMoteur();
}

// Settings arguments carry 16-bit values: only their low 16 bits count, so
// 65535 acts as -1 (the conversion is modular since C++20).
void VOCANE_APPEL vocTexte(const char *texte, int volume, int debit, int hauteur, int modePhonetique, int modeBavard,
                           int modeCompta, int sortieSon, int sortieWave, const char *nomFichierWave)
{
    demanderLecture(texte, static_cast<int16_t>(volume), static_cast<int16_t>(debit), static_cast<int16_t>(hauteur),
                    static_cast<int16_t>(modePhonetique), static_cast<int16_t>(modeBavard),
                    static_cast<int16_t>(modeCompta), static_cast<int16_t>(sortieSon), static_cast<int16_t>(sortieWave),
                    nomFichierWave);
}

short VOCANE_APPEL vocIndex(void)
{
    return moteur.partage.indexMot();
}

short VOCANE_APPEL vocPosLec(void)
{
    const int i = moteur.partage.indexMot();
    if (i < 1) return -1;
    const int n = moteur.partage.positions.nombre.load(std::memory_order_relaxed);
    const int k = n - i;
    if (k < 0 || k > n || k > MAX_MARQUES) return -1;
    return moteur.partage.positions.entree(k);
}

void VOCANE_APPEL vocStop(void)
{
    arreterLecture();
}

} // extern "C"
