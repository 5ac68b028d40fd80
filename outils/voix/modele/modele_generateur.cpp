/*
 * Turns a list of phoneme codes into 16-bit samples, one pitch period at a time, from the
 * segments, lists and tables of a Voix. Modele keeps two sides: cotes_[1] is the incoming side,
 * which reads phonemes and steps through weight lists, and cotes_[0] is the outgoing side, which
 * takes copies of it. Each period fades the outgoing side's segments out and the incoming side's
 * segments in. choisirListe picks a list from the grids by class pair, avancer reads one weight
 * byte and moves segments, and genererPeriode mixes, filters and stores the samples. A time credit
 * decides how many steps the incoming side takes before each period, and a positive pause credit
 * holds it back.
 */
#include "modele_generateur.h"

#include <cmath>
#include <string>

namespace vocane::voix {

namespace {

// Feedback factor of the filter in genererPeriode. Taking values as offsets from 32768, each
// output is the previous output shrunk by 2 times this factor, plus the input's change, so a
// steady offset fades out.
constexpr double COEFFICIENT_FILTRE = 0.12566360000000001;
constexpr double ANGLE = 3.14159;

// Rising half of a cosine window over x in 0..1. It gives 0 at x = 0 and about 0.5 at x = 0.5.
// Added to fenetreDescendante it gives 1 for any x, so a cross-fade keeps its level.
double fenetreMontante(float x) {
    // The negated test also sends NaN to 0.
    if (!(x >= 0.0f)) x = 0.0f;
    if (x > 1.0f) x = 1.0f;
    return (1.0 - std::cos(static_cast<double>(x) * ANGLE)) * 0.5;
}

// Falling mirror of fenetreMontante, starting at 1, with x clamped the same way.
double fenetreDescendante(float x) {
    if (!(x >= 0.0f)) x = 0.0f;
    if (x > 1.0f) x = 1.0f;
    return (std::cos(static_cast<double>(x) * ANGLE) + 1.0) * 0.5;
}

// Walk state of one side of the cross-fade. Voice 1 plays the current list, and voice 2 plays out
// the tail of the list voice 1 just left. etape tells which list choisirListe picks next: 2 is the
// entry list of a new phoneme, 0 the transition list and 1 the hold list. The sample pointers
// point into the Voix's segments, so the Voix must outlive the walk.
struct Cote {
    int position = 0;
    std::int8_t codePrecedent = 0, codeCourant = 0, classePrecedente = 0, classeCourante = 0;
    std::uint8_t etape = 0;
    bool voix1 = false, voix2 = false;
    std::uint8_t segment1 = 0, segment2 = 0, base1 = 0, base2 = 0;
    const std::int8_t* echantillons1 = nullptr;
    const std::int8_t* echantillons2 = nullptr;
    std::uint8_t longueur1 = 0, longueur2 = 0;
    const std::uint8_t* liste1 = nullptr;
    const std::uint8_t* liste2 = nullptr;
    std::uint8_t poids1 = 0, poids2 = 0;
};

// resultat_ and the filter state are never reset, so a Modele serves a single call to parler,
// which is how parlerModele uses it.
class Modele {
public:
    Modele(const Voix& v, const std::vector<int>& codes, const ReglagesModele& r) : v_(v) {
        // Codes are stored offset by 65 in a byte string, and the closing 0 is the end mark that
        // lirePhoneme stops on.
        for (int c : codes) chaine_.push_back(static_cast<std::uint8_t>(c + 65));
        chaine_.push_back(0);
        // Table values are scaled by 0.001, so a table value of 1250 gives a factor of 1.25.
        hauteur_ = static_cast<float>(v.tables.hauteurs.at(r.hauteur) * static_cast<double>(0.001f));
        // The rate step is shifted by 2, so steps -2..15 index entries 0..17.
        debit_ = static_cast<float>(v.tables.debits.at(r.debit + 2) * static_cast<double>(0.001f));
        volume_ = static_cast<float>(v.tables.volumes.at(r.volume) * static_cast<double>(0.001f));
    }

    // Seeds side 1 as if the utterance came out of silence. The first choisirListe then reads the
    // first code and picks its entry list by the class pair (silence, first phoneme), and side 0
    // starts as a copy.
    ResultatModele parler() {
        Cote& c1 = cotes_[1];
        indexLecture_ = 0;
        c1.position = 0;
        c1.codeCourant = SILENCE;
        c1.classeCourante = static_cast<std::int8_t>(classe(SILENCE));
        c1.etape = 2;
        c1.base1 = c1.segment1 = static_cast<std::uint8_t>(v_.tables.segmentsEntree.at(SILENCE));
        c1.voix1 = true;
        c1.voix2 = false;
        // If there is nothing to read, because the input is empty or holds only skipped codes, the
        // result is empty.
        if (!choisirListe(1)) return {};
        // The byte that choisirListe just read as poids1 is consumed here, so the first avancer
        // reads the next one.
        ++c1.liste1;
        copierEntrant();
        cotes_[0].poids1 = c1.poids1;
        cotes_[0].poids2 = c1.poids2 = 0;
        const auto& s = segment(c1.segment1);
        cotes_[0].echantillons1 = c1.echantillons1 = s.data();
        cotes_[0].longueur1 = c1.longueur1 = static_cast<std::uint8_t>(s.size());
        // The first period comes from silence's entry segment: its length divided by the pitch
        // factor, truncated. For example, 100 samples at 1.25 give 80.
        longueurPeriode_ = static_cast<std::uint8_t>(static_cast<int>(c1.longueur1 / static_cast<double>(hauteur_)));
        // The time credit starts at half a period times the rate factor. The pause credit starts
        // negative, so no pause is running.
        creditTemps_ = static_cast<float>((longueurPeriode_ >> 1) * static_cast<double>(debit_));
        creditPause_ = -creditTemps_;
        int vides = 0;
        while (genererPeriode()) {
            // A period of length 0 with a negative credit would repeat forever.
            vides = longueurPeriode_ == 0 ? vides + 1 : 0;
            if (vides > 100) throw ErreurModele("periods of length 0 without end");
            if (resultat_.echantillons.size() > 10'000'000) throw ErreurModele("utterance does not end");
        }
        return resultat_;
    }

private:
    // Bounds-checked lookups turn bad data into ErreurModele instead of indexing outside the
    // voice.
    const std::vector<std::int8_t>& segment(int n) const {
        if (n < 0 || n >= static_cast<int>(v_.segments.size()))
            throw ErreurModele("segment " + std::to_string(n) + " does not exist");
        return v_.segments[n];
    }
    int classe(int code) const {
        if (code < 0 || code >= static_cast<int>(v_.tables.classes.size()))
            throw ErreurModele("code " + std::to_string(code) + " outside the tables");
        return v_.tables.classes[code];
    }
    // Returns the start of list n. The walk then moves this pointer one byte per step, and the
    // first byte is the list's first weight.
    const std::uint8_t* liste(int n) const {
        if (n < 0 || n >= static_cast<int>(v_.listes.liste.size()))
            throw ErreurModele("list " + std::to_string(n) + " does not exist");
        return v_.listes.liste[n].octets.data();
    }
    // Reads the transition cell at row a (previous code) and column b (code), with
    // COLONNES_TRANSITION cells per row; cellule(3, 7) reads index 3 × COLONNES_TRANSITION + 7.
    int cellule(int a, int b) const {
        int i = COLONNES_TRANSITION * a + b;
        if (a < 0 || b < 0 || i >= static_cast<int>(v_.tables.segmentsTransition.size()))
            throw ErreurModele("transition cell (" + std::to_string(a) + ", " + std::to_string(b) + ") outside the grid");
        return v_.tables.segmentsTransition[i];
    }

    // Reads the next phoneme for a side. indexLecture_ is one cursor shared by both sides. A side
    // whose position lags behind the cursor takes the code last read instead of reading again,
    // then stands level with the cursor.
    std::uint8_t lirePhoneme(int& position, int precedent) {
        if (position < indexLecture_) {
            position = indexLecture_;
            return dernierCode_;
        }
        for (;;) {
            std::uint8_t octet = chaine_[indexLecture_];
            if (octet == 0) {
                dernierCode_ = 255;
                break;
            }
            auto code = static_cast<std::int8_t>(octet - 65);
            ++indexLecture_;
            // A code below 10 repeated right after itself is read as 28. For codes 3, 3, the
            // second 3 only adds to the pause credit.
            if (code < 10 && code == precedent) code = 28;
            if (code == 28) {
                // Each 28 adds 250 to the pause credit, and while that credit is positive
                // genererPeriode stops the time credit from growing.
                creditPause_ = static_cast<float>(creditPause_ + 250.0);
                continue;
            }
            // Code 30 is skipped without any effect.
            if (code == 30) continue;
            dernierCode_ = static_cast<std::uint8_t>(code);
            break;
        }
        position = indexLecture_;
        // At the end mark, a side not yet in silence gets SILENCE once, so the utterance closes on
        // silence. The next read, with silence as the previous code, gives 255.
        if (dernierCode_ == 255 && precedent != SILENCE) dernierCode_ = SILENCE;
        return dernierCode_;
    }

    // Picks the next list for side s and its base segment, stepping etape through 2 → 0 → 1 → 2.
    // It returns false only when the next phoneme is the end (255).
    bool choisirListe(int s) {
        Cote& c = cotes_[s];
        int n = 0, base = 0;
        const auto& t = v_.tables;
        if (c.etape == 2) {
            c.etape = 0;
            c.codePrecedent = c.codeCourant;
            c.classePrecedente = c.classeCourante;
            std::uint8_t code = lirePhoneme(c.position, c.codePrecedent);
            c.codeCourant = static_cast<std::int8_t>(code);
            if (code == 255) return false;
            c.classeCourante = static_cast<std::int8_t>(classe(c.codeCourant));
            // Grid cells are indexed 10 × previous class + class. A value above 100 means list n −
            // 100 with the transition skipped: 103 gives list 3 and etape 1, so the next pick is
            // the hold list.
            n = t.grilleEntree.at(10 * c.classePrecedente + c.classeCourante);
            if (n > 100) {
                n -= 100;
                c.etape = 1;
            }
            // The entry base is normally the previous code's entry segment. Right after
            // CODE_APRES_S, a code strictly between it and SILENCE takes transition cell (3, 7)
            // instead.
            if (c.codePrecedent == CODE_APRES_S && c.codeCourant > CODE_APRES_S && c.codeCourant < SILENCE)
                base = cellule(3, 7);
            else
                base = t.segmentsEntree.at(c.codePrecedent);
        } else if (c.etape == 0) {
            c.etape = 1;
            n = t.grilleTransition.at(10 * c.classePrecedente + c.classeCourante);
            // The transition list depends on the class pair, but its segment depends on the exact
            // pair of codes.
            base = cellule(c.codePrecedent, c.codeCourant);
        } else {
            c.etape = 2;
            n = t.grilleTenue.at(10 * c.classePrecedente + c.classeCourante);
            base = t.segmentsTenue.at(c.codeCourant);
        }
        // Only poids1 is set from the first byte; the caller decides when the pointer moves past
        // it.
        c.liste1 = liste(n);
        c.poids1 = *c.liste1;
        c.base1 = c.segment1 = static_cast<std::uint8_t>(base);
        return true;
    }

    // One step of side s. It reads the next weight of each live voice, moves or resets that
    // voice's segment, then sets longueurPeriode_ from both sides. It returns false once neither
    // voice is live.
    bool avancer(int s, bool avecTemps) {
        Cote& c = cotes_[s];
        if (!c.voix1 && !c.voix2) return false;
        c.poids2 = c.poids1 = 0;
        if (c.voix1) {
            c.poids1 = *c.liste1;
            int garde = 0;
            // On a handover bit, voice 1's list and segment move to voice 2, which plays the old
            // list on as a tail, and voice 1 starts the next list. The loop repeats if that list
            // also opens with the bit. It stops with voice 1 off at the end of the input.
            while (c.poids1 & DEBUT_QUEUE) {
                if (++garde > 1000) throw ErreurModele("lists hand over without end");
                c.poids1 &= static_cast<std::uint8_t>(~DEBUT_QUEUE);
                c.voix2 = true;
                c.liste2 = c.liste1;
                c.base2 = c.base1;
                c.segment2 = c.segment1;
                c.echantillons2 = c.echantillons1;
                c.longueur2 = c.longueur1;
                c.poids1 = 0;
                c.voix1 = choisirListe(s);
                if (!c.voix1) break;
                c.poids1 = *c.liste1;
            }
            // With PAS the voice steps to the next segment number; without it the voice falls back
            // to its base segment.
            if (c.poids1 & PAS) {
                c.poids1 &= static_cast<std::uint8_t>(~PAS);
                c.segment1 = static_cast<std::uint8_t>(c.segment1 + 1);
            } else {
                c.segment1 = c.base1;
            }
            const auto& seg = segment(c.segment1);
            c.longueur1 = static_cast<std::uint8_t>(seg.size());
            c.echantillons1 = seg.data();
        }
        if (c.voix2) {
            // Right after a handover, liste2 still points at the byte that carried the bit. Voice
            // 2 therefore plays that byte's weight, with the bit masked, as the first step of the
            // tail.
            c.poids2 = static_cast<std::uint8_t>(*c.liste2 & ~DEBUT_QUEUE);
            if (c.poids2 & PAS) {
                c.poids2 &= static_cast<std::uint8_t>(~PAS);
                c.segment2 = static_cast<std::uint8_t>(c.segment2 + 1);
            } else {
                c.segment2 = c.base2;
            }
            // FIN_QUEUE ends the tail after this step, but its weight still counts in this period.
            if (c.poids2 & FIN_QUEUE) {
                c.poids2 &= static_cast<std::uint8_t>(~FIN_QUEUE);
                c.voix2 = false;
            }
            const auto& seg = segment(c.segment2);
            c.longueur2 = static_cast<std::uint8_t>(seg.size());
            c.echantillons2 = seg.data();
        }
        // A voice that ended in this step leaves its pointer where it is.
        if (c.voix1) ++c.liste1;
        if (c.voix2) ++c.liste2;
        const Cote& a = cotes_[0];
        const Cote& b = cotes_[1];
        // The period length is the weighted mean of the segment lengths over both sides, divided
        // by the pitch factor and rounded. Lengths 100 and 80 at weights 2 and 2 give a mean of
        // 90, and at a factor of 1.25 that makes 72.
        double somme = a.longueur1 * static_cast<double>(a.poids1) + b.longueur1 * static_cast<double>(b.poids1) +
                       a.longueur2 * static_cast<double>(a.poids2) + b.longueur2 * static_cast<double>(b.poids2);
        int poids = a.poids1 + b.poids1 + a.poids2 + b.poids2;
        // All four weights 0: the engine's quotient is not a number and the
        // period has length 0; counted so that tests can see it.
        if (poids == 0) {
            ++resultat_.periodesNulles;
            longueurPeriode_ = 0;
            return true;
        }
        double m = somme / poids;
        longueurPeriode_ = static_cast<std::uint8_t>(static_cast<int>(m / static_cast<double>(hauteur_) + 0.5));
        if (longueurPeriode_ == 0) ++resultat_.periodesNulles;
        // Only steps of the incoming side spend time credit, each spending its period times the
        // pitch factor.
        if (avecTemps) creditTemps_ = static_cast<float>(creditTemps_ - longueurPeriode_ * static_cast<double>(hauteur_));
        return true;
    }

    // Makes side 0 follow the same walk as side 1 (lists, segments, stage and read position).
    // Weights, lengths and sample pointers are left to the next avancer(0), or are set by hand in
    // parler.
    void copierEntrant() {
        Cote& a = cotes_[0];
        const Cote& b = cotes_[1];
        a.position = b.position;
        a.codePrecedent = b.codePrecedent;
        a.codeCourant = b.codeCourant;
        a.classePrecedente = b.classePrecedente;
        a.classeCourante = b.classeCourante;
        a.etape = b.etape;
        a.voix1 = b.voix1;
        a.voix2 = b.voix2;
        a.liste1 = b.liste1;
        a.liste2 = b.liste2;
        a.base1 = b.base1;
        a.base2 = b.base2;
        a.segment1 = b.segment1;
        a.segment2 = b.segment2;
    }

    // Gives the outgoing voice's sample j of the period, read a quarter of the way into the
    // segment and wrapped once. It is faded down by the falling window and scaled by weight w, and
    // a weight of 0 gives silence.
    std::int16_t sortant(int j, const std::int8_t* e, std::uint8_t l, std::uint8_t w) const {
        if (w == 0) return 0;
        int p = longueurPeriode_;
        int i = l / 4 + j;
        if (i >= l) i -= l;
        float x;
        // If the period is no longer than the segment, the fade spans the whole period. If it is
        // longer, the fade spans the first l samples and the rest are 0: with l = 80 and p = 100
        // it fades over j = 0..79 and gives 0 for j = 80..99.
        if (p <= l) x = static_cast<float>(static_cast<double>(j) / p);
        else {
            if (j >= l) return 0;
            x = static_cast<float>(static_cast<double>(j) / l);
        }
        return static_cast<std::int16_t>(static_cast<long>(fenetreDescendante(x) * e[i] * w));
    }

    // Gives the incoming voice's sample j, faded up with the rising window. It is aligned so that
    // the period's last sample reads index l/4 − 1 of the segment.
    std::int16_t entrant(int j, const std::int8_t* e, std::uint8_t l, std::uint8_t w) const {
        if (w == 0) return 0;
        int p = longueurPeriode_;
        // Trace with l = 80 and p = 100: i equals j. For j < 20 the sample is 0, j = 20 starts the
        // fade at index 20, and j = 99 wraps to index 19.
        int i = l / 4 - p + l + j;
        if (i >= l) i -= l;
        float x;
        if (p <= l) x = static_cast<float>(static_cast<double>(j) / p);
        else {
            if (j < p - l) return 0;
            x = static_cast<float>(static_cast<double>(j - (p - l)) / l);
        }
        return static_cast<std::int16_t>(static_cast<long>(fenetreMontante(x) * e[i] * w));
    }

    // Makes one period and returns false when the walk has ended.
    bool genererPeriode() {
        // The incoming side steps until its time credit goes negative or it has nothing left to
        // play. longueurPeriode_ is whatever the last step set.
        while (creditTemps_ >= 0) {
            if (!avancer(1, true)) break;
        }
        const int p = longueurPeriode_;
        // Each period is recorded with its first sample index and its length, even a period of
        // length 0.
        resultat_.periodes.push_back({static_cast<int>(resultat_.echantillons.size()), p});
        const Cote& a = cotes_[0];
        const Cote& b = cotes_[1];
        for (int j = 0; j < p; ++j) {
            auto s = static_cast<std::int16_t>(sortant(j, a.echantillons2, a.longueur2, a.poids2) +
                                               sortant(j, a.echantillons1, a.longueur1, a.poids1) +
                                               entrant(j, b.echantillons2, b.longueur2, b.poids2) +
                                               entrant(j, b.echantillons1, b.longueur1, b.poids1));
            // The sum of the four voices is scaled by the volume factor and by 8, moved to an
            // unsigned midpoint of 32768 and rounded. A sum of 100 at volume 1.0 gives 33568.
            auto x = static_cast<std::int32_t>(s * static_cast<double>(volume_) * 8.0 + 32768.5);
            // The filter works on the unsigned values and keeps its state across periods.
            auto y = static_cast<std::int32_t>((sortiePrecedente_ - entreePrecedente_ + x) -
                                               (2 * sortiePrecedente_ - 65536) * COEFFICIENT_FILTRE);
            sortiePrecedente_ = y;
            entreePrecedente_ = x;
            int e = y - 32768;
            // The sample is centred again and clipped to ±32766.
            if (e > 32766) e = 32766;
            if (e < -32766) e = -32766;
            resultat_.echantillons.push_back(static_cast<std::int16_t>(e));
        }
        // While the pause credit is positive, the period is charged to it and the time credit does
        // not grow, so the incoming side stays put and periods repeat. Otherwise the period adds p
        // times the rate factor to the time credit.
        if (creditPause_ > 0) creditPause_ = static_cast<float>(creditPause_ - p * static_cast<double>(debit_));
        else creditTemps_ = static_cast<float>(p * static_cast<double>(debit_) + creditTemps_);
        // A handover happens only while side 1 stands level with the shared cursor. Side 0 takes
        // side 1's walk and steps once without spending time. If side 0 then has no live voice,
        // the utterance ends.
        if (cotes_[1].position == indexLecture_) {
            copierEntrant();
            if (!avancer(0, false)) return false;
        }
        return true;
    }

    const Voix& v_;
    std::vector<std::uint8_t> chaine_;
    float hauteur_ = 1, debit_ = 1, volume_ = 1;
    float creditTemps_ = 0, creditPause_ = 0;
    // Shared read cursor into chaine_, used by lirePhoneme.
    int indexLecture_ = 0;
    // Last code that lirePhoneme returned; 255 marks the end.
    std::uint8_t dernierCode_ = 0;
    std::uint8_t longueurPeriode_ = 0;
    Cote cotes_[2];
    // Filter state starts at the midpoint, so the first sample sees no jump.
    std::int32_t entreePrecedente_ = 32768, sortiePrecedente_ = 32768;
    ResultatModele resultat_;
};

}  // namespace

// The ranges match the table sizes: 16 pitch and volume entries, and 18 rate entries for steps
// −2..15.
ResultatModele parlerModele(const Voix& voix, const std::vector<int>& codes, const ReglagesModele& reglages) {
    if (reglages.hauteur < 0 || reglages.hauteur > 15 || reglages.debit < -2 || reglages.debit > 15 ||
        reglages.volume < 0 || reglages.volume > 15)
        throw ErreurModele("setting out of range");
    Modele m(voix, codes, reglages);
    return m.parler();
}

}  // namespace vocane::voix
