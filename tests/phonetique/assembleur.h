// A tiny assembler for language tables in tests: writes a Vocane.tab image
// byte by byte, with labels for the file offsets that rules, records and
// tables point to, and loads it into moteur.table.
#ifndef VOCANE_TESTS_ASSEMBLEUR_H
#define VOCANE_TESTS_ASSEMBLEUR_H

#include "donnees/table_langue.h"
#include "interface/moteur.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace essai {

// Header words, by their index (file offset / 2).
enum class Champ : int {
    pliage = 0,
    classes = 1,
    lettres = 2,
    signes = 3,
    chiffres = 6,
    dizaines = 7,
    puissances = 8,
    zero = 9,
    un = 10,
    cent = 11,
    centMultiple = 12,
    regles = 25,
    huit = 26,
    sixDix = 27,
    nombre = 28,
};

constexpr int ENTETE = vocane::TableLangue::TAILLE_ENTETE;  // 61
constexpr int FIN = 80, LISTE = 81, SUITE = 82, QUEUE = 83; // control bytes

class Assembleur {
public:
    struct Etiquette {
        int id = -1;
    };

    Etiquette etiquette()
    {
        positions_.push_back(-1);
        return {static_cast<int>(positions_.size()) - 1};
    }
    // Places e at the next byte of the body.
    Etiquette placer(Etiquette e)
    {
        positions_.at(static_cast<std::size_t>(e.id)) = ici();
        return e;
    }
    // A new label placed here.
    Etiquette marque() { return placer(etiquette()); }
    int32_t ici() const { return ENTETE + static_cast<int32_t>(corps_.size()); }
    int32_t position(Etiquette e) const
    {
        const int32_t p = positions_.at(static_cast<std::size_t>(e.id));
        if (p < 0) throw std::logic_error("label used but never placed");
        return p;
    }

    Assembleur &octet(int b)
    {
        corps_.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    Assembleur &octets(std::initializer_list<int> bs)
    {
        for (int b : bs) octet(b);
        return *this;
    }
    Assembleur &mot(int v)
    {
        octet(v & 0xFF);
        return octet((v >> 8) & 0xFF);
    }
    // Two bytes that will hold the file offset of e.
    Assembleur &adresse(Etiquette e)
    {
        renvois_.push_back({static_cast<std::size_t>(corps_.size()), e});
        return mot(0);
    }

    // Rule: first byte, codes, control byte, operand.
    Assembleur &regle(int premier, std::initializer_list<int> codes, int controle, Etiquette cible)
    {
        octet(premier);
        octets(codes);
        octet(controle);
        return adresse(cible);
    }
    // Rule with a raw operand (for hostile tables).
    Assembleur &regleBrute(int premier, std::initializer_list<int> codes, int controle, int operande)
    {
        octet(premier);
        octets(codes);
        octet(controle);
        return mot(operande);
    }
    // Follow string: its characters, 0, codes, control byte, operand.
    Assembleur &suite(const std::string &caracteres, std::initializer_list<int> codes, int controle, Etiquette cible)
    {
        for (unsigned char c : caracteres) octet(c);
        octet(0);
        octets(codes);
        octet(controle);
        return adresse(cible);
    }
    // Record of an 80 control: pending code, next-list table.
    Assembleur &enregistrement(int enAttente, Etiquette table)
    {
        octet(enAttente);
        return adresse(table);
    }
    // Number word: codes, 80, pending code.
    Assembleur &motNombre(std::initializer_list<int> codes, int enAttente = 0)
    {
        octets(codes);
        octet(FIN);
        return octet(enAttente);
    }

    void entete(Champ c, Etiquette e) { enteteEtiquettes_.push_back({static_cast<int>(c), e}); }
    void enteteValeur(Champ c, int v) { enteteValeurs_.push_back({static_cast<int>(c), v}); }
    void repetition(int r) { repetition_ = r; }

    // The file image: header (tailleCorps is the body size) and body.
    std::vector<uint8_t> image() const
    {
        std::vector<uint8_t> corps = corps_;
        for (const auto &r : renvois_) {
            const int32_t p = position(r.e);
            corps[r.ou] = static_cast<uint8_t>(p & 0xFF);
            corps[r.ou + 1] = static_cast<uint8_t>((p >> 8) & 0xFF);
        }
        std::vector<uint8_t> f(ENTETE, 0);
        auto ecrire = [&](int index, int v) {
            f[2 * index] = static_cast<uint8_t>(v & 0xFF);
            f[2 * index + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
        };
        for (const auto &[index, e] : enteteEtiquettes_) ecrire(index, position(e));
        for (const auto &[index, v] : enteteValeurs_) ecrire(index, v);
        ecrire(29, static_cast<int>(corps.size()));
        f[60] = static_cast<uint8_t>(repetition_);
        f.insert(f.end(), corps.begin(), corps.end());
        return f;
    }

    // Writes the image to a temporary file and loads it into moteur.table.
    void charger() const { chargerImage(image()); }

    static void chargerImage(const std::vector<uint8_t> &octets)
    {
        const std::string chemin =
            (std::filesystem::temp_directory_path() / ("vocane-phonetique-" + std::to_string(getpid()) + ".tab"))
                .string();
        {
            std::ofstream f(chemin, std::ios::binary);
            f.write(reinterpret_cast<const char *>(octets.data()), static_cast<std::streamsize>(octets.size()));
        }
        vocane::moteur.table.chargerTable(chemin.c_str());
        std::filesystem::remove(chemin);
    }

private:
    struct Renvoi {
        std::size_t ou;
        Etiquette e;
    };
    std::vector<uint8_t> corps_;
    std::vector<int32_t> positions_;
    std::vector<Renvoi> renvois_;
    std::vector<std::pair<int, Etiquette>> enteteEtiquettes_;
    std::vector<std::pair<int, int>> enteteValeurs_;
    int repetition_ = 0;
};

} // namespace essai

#endif
