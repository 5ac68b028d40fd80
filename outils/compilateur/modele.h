// What a rule source says, with names not yet resolved to offsets.
#ifndef VOCANE_COMPILATEUR_MODELE_H
#define VOCANE_COMPILATEUR_MODELE_H

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "erreur.h"

namespace vocane::tab {

// How a rule or a shared tail goes on after its output codes.
struct Action {
    enum class Genre { Suite, Voir, Queue };  // control 80, 81, 83
    Genre genre = Genre::Suite;
    std::string cible;   // Suite: next-list table ("defaut" when not named); Voir: list; Queue: tail
    int8_t attente = 0;  // Suite: pending code, 0 for none
};

struct Regle {
    Emplacement ou;
    uint8_t premier = 0;     // character (Windows-1252) or class byte 0..8
    bool classe = false;     // premier was written as a class
    std::string suivante;    // follow string, Windows-1252; empty for none
    std::vector<uint8_t> codes;
    Action action;
};

struct Liste {
    std::string nom;
    Emplacement ou;
    std::vector<Regle> regles;
};

struct Queue {
    std::string nom;
    Emplacement ou;
    std::vector<uint8_t> codes;
    Action action;
};

// A next-list table: one rule list for each character 32..255.
struct TableSuivante {
    std::string nom;
    Emplacement ou;
    std::string base;                                  // table copied first, or empty
    std::map<uint8_t, std::pair<std::string, Emplacement>> entrees;
    std::optional<std::pair<std::string, Emplacement>> autres;
};

struct MotNombre {
    bool defini = false;
    Emplacement ou;
    std::vector<uint8_t> codes;
    uint8_t attente = 0;
};

// An entry of the table's annex (the normalisation stage's word lists).
struct EntreeAnnexe {
    uint8_t section = 0;  // annexe::Section
    std::string cle, valeur;  // Windows-1252
    Emplacement ou;
};

struct Source {
    std::optional<uint8_t> repetition;
    Emplacement ouRepetition;
    std::array<std::optional<uint8_t>, 256> classes{};        // per character
    std::array<Emplacement, 256> ouClasses{};
    std::optional<uint8_t> classeAutres;
    std::map<std::string, uint8_t> nomsClasses;
    std::array<uint8_t, 256> pliage{};                        // identity unless changed
    std::array<std::optional<uint8_t>, 26> lettres{};
    std::map<uint8_t, uint8_t> signes;                        // sign character -> code (254 ignore)
    std::map<uint8_t, Emplacement> ouSignes;

    std::array<MotNombre, 17> chiffres;
    std::array<MotNombre, 9> dizaines;
    std::array<MotNombre, 3> puissances;
    MotNombre zero, un, cent, cents;

    std::string apresHuit, apresSixDix, apresNombre;
    Emplacement ouApresNombre;

    std::vector<Liste> listes;
    std::vector<Queue> queues;
    std::vector<TableSuivante> tables;
    // The annex: its options and word lists; none when nothing asks for it.
    uint16_t optionsAnnexe = 0;
    std::vector<EntreeAnnexe> annexe;

    Emplacement fin;  // last line read, for errors about what is missing
};

}  // namespace vocane::tab

#endif
