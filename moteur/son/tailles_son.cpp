#include "tailles_son.h"

namespace vocane {

namespace {
// int(x) of the sizes: conversion to an integer truncates toward zero.
int32_t tronquer(double x) { return static_cast<int32_t>(x); }
} // namespace

TaillesSon calculerTailles(int32_t frequence, int16_t canaux, int16_t bitsEchantillon)
{
    TaillesSon t;
    if ((canaux != 1 && canaux != 2) || (bitsEchantillon != 8 && bitsEchantillon != 16) ||
        frequence < 1 || frequence > 1000000)
        return t;

    t.octetsTrame = static_cast<int16_t>(canaux * bitsEchantillon / 8);
    // 0.00009070294784580499 is 1/11025.
    t.granule = static_cast<int16_t>(tronquer(frequence * 0.00009070294784580499 + 0.5));
    if (t.granule < 1) return t;
    t.longueurBloc = tronquer(frequence * 0.02 + 0.5) / t.granule * t.granule;
    t.longueurGarde = tronquer(frequence * 0.06 + 0.5) / t.granule * t.granule;
    t.longueurAvance = tronquer(frequence * 0.06 + 0.5) / t.granule * t.granule;
    if (t.longueurBloc < 1) return t;
    t.nombreBlocs = static_cast<int16_t>(tronquer(frequence * 1.0 + 0.5) / t.longueurBloc);
    t.octetsBloc = t.octetsTrame * t.longueurBloc;
    t.longueurAnneau = t.nombreBlocs * t.longueurBloc;
    t.demiAnneau = t.longueurAnneau / 2;

    // The writer may run up to nombreBlocs - g - 1 blocks ahead of the player,
    // and must be able to get more than a blocks ahead to start playback.
    const int32_t g = t.longueurGarde / t.longueurBloc;
    const int32_t a = t.longueurAvance / t.longueurBloc;
    t.valides = t.nombreBlocs > g + a + 1;
    return t;
}

} // namespace vocane
