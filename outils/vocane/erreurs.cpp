/*
 * Builds the command line's French messages and writes them through C streams. raisonSysteme names
 * an errno value, falling back on strerror for those it does not list. messageEchecWave joins that
 * reason to the kind of WAVE failure and the output's name. signaler prefixes "vocane : " and
 * sends the line to standard error through ecrire.
 */
#include "erreurs.h"

#include <cerrno>
#include <cstring>

namespace vocane::outil {

void ecrire(std::FILE *flux, const std::string &texte)
{
    std::fwrite(texte.data(), 1, texte.size(), flux);
}

void signaler(const std::string &message)
{
    ecrire(stderr, "vocane : " + message + '\n');
}

std::string raisonSysteme(int numero)
{
    switch (numero) {
    // Callers clear errno before writing, so a failure that sets no error arrives here as 0.
    case 0:
        return "cause inconnue";
    case ENOSPC:
        return "plus de place sur le périphérique";
    case EACCES:
    case EPERM:
        return "permission refusée";
    case EISDIR:
        return "c'est un dossier";
    case ENOENT:
        return "dossier inexistant";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    case EROFS:
        return "système de fichiers en lecture seule";
    case EDQUOT:
        return "quota de disque dépassé";
    case EFBIG:
        return "fichier trop grand";
    case EPIPE:
        return "le lecteur de la sortie s'est fermé";
    case EIO:
        return "erreur d'entrée-sortie";
    case ESPIPE:
        return "on ne peut pas y revenir pour écrire les longueurs (un tube ? essayez --stdout)";
    default:
        return std::strerror(numero);
    }
}

std::string messageEchecWave(EchecWave echec, int numero, const std::string &cible, bool supprime)
{
    // An empty target means standard output, e.g. "écriture impossible dans la sortie standard :
    // ...".
    const std::string ou = cible.empty() ? "la sortie standard" : cible;
    switch (echec) {
    case EchecWave::aucun:
        return {};
    case EchecWave::ouverture:
        return "impossible de créer " + ou + " : " + raisonSysteme(numero);
    case EchecWave::ecriture:
        return "écriture impossible dans " + ou + " : " + raisonSysteme(numero) +
               (supprime ? " (le fichier inachevé est supprimé)" : "");
    case EchecWave::taille:
        // No errno here: the limit is found by the writer, not reported by the system.
        return "la parole dépasse 4 Gio, la limite d'un fichier WAVE : " + ou + " s'arrête là";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

} // namespace vocane::outil
