// The voice Baryto built once from the project's sources, shared by the tests.
#ifndef VOCANE_VOIX_VOIX_PARTAGEE_H
#define VOCANE_VOIX_VOIX_PARTAGEE_H

#include "voix.h"

inline const vocane::voix::Voix &voixBaryto()
{
    static const vocane::voix::Voix v =
        vocane::voix::construireVoix(VOCANE_DONNEES "/voix", VOCANE_DONNEES "/phonemes.txt");
    return v;
}

#endif
