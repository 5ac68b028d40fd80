// The generator's side of the sound output: the utterance's stream is
// created here, handed every sample and drained at the end.
#include "arithmetique.h"
#include "generateur.h"
#include "son/sortie_son.h"

#include <mutex>
#include <new>

namespace vocane {

bool Generateur::ouvrirSortie()
{
    sortie_ = nullptr;
    libererSortie(partage_);
    if (!avecSon || pousserRemplacant != nullptr) return true;
    SortieSon *s;
    {
        std::lock_guard<std::mutex> garde(partage_.verrouProgression);
        s = new (std::nothrow) SortieSon(partage_, FREQUENCE_SORTIE, CANAUX_SORTIE, BITS_SORTIE);
        partage_.sortieCourante.store(s);
    }
    // An allocation failure is treated as a device that did not open.
    if (s == nullptr || !s->estPret()) return false;
    sortie_ = s;
    s->marquerFin(false);
    return true;
}

bool Generateur::pousserSon(int16_t e)
{
    if (pousserRemplacant != nullptr) return pousserRemplacant(e);
    return sortie_->pousserEchantillon(e);
}

void Generateur::viderSon()
{
    if (sortie_ != nullptr) sortie_->viderSortie();
}

} // namespace vocane
