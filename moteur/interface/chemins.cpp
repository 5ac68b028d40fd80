#include "chemins.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

#include <climits>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>

#ifndef VOCANE_DATADIR
#define VOCANE_DATADIR "/usr/local/share/vocane"
#endif
// The installed data directory as seen from the installed library's folder
// and from the installed programs' folder.
#ifndef VOCANE_DONNEES_DEPUIS_LIB
#define VOCANE_DONNEES_DEPUIS_LIB "../share/vocane"
#endif
#ifndef VOCANE_DONNEES_DEPUIS_BIN
#define VOCANE_DONNEES_DEPUIS_BIN "../share/vocane"
#endif

namespace vocane {

namespace {

bool lisible(const std::string &chemin)
{
    std::FILE *f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

std::string dossierDe(const std::string &chemin)
{
#ifdef _WIN32
    const auto barre = chemin.find_last_of("/\\");
#else
    const auto barre = chemin.rfind('/');
#endif
    return barre == std::string::npos ? std::string() : chemin.substr(0, barre + 1);
}

// Folder of the module (shared library or program) that holds this code.
#ifdef _WIN32
// The DLL (or the program that links the engine) holding this function;
// its path in the system's ANSI code page, as the data files are opened
// with fopen. A path longer than the buffer gives no folder.
std::string dossierModule()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&dossierModule), &module))
        return {};
    char chemin[MAX_PATH + 1];
    const DWORD n = GetModuleFileNameA(module, chemin, MAX_PATH + 1);
    if (n == 0 || n > MAX_PATH) return {};
    return dossierDe(std::string(chemin, n));
}
#else
std::string dossierModule()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&dossierModule), &info) != 0 && info.dli_fname != nullptr) {
        char absolu[PATH_MAX];
        if (realpath(info.dli_fname, absolu) != nullptr) {
            const std::string d = dossierDe(absolu);
            if (!d.empty()) return d;
        }
    }
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        exe[n] = 0;
        return dossierDe(exe);
    }
    return {};
}
#endif

} // namespace

std::string cheminDonnee(const char *nom, const char *dossier)
{
    if (dossier != nullptr && dossier[0] != 0) {
        std::string d = dossier;
#ifdef _WIN32
        if (d.back() != '/' && d.back() != '\\') d += '\\';
#else
        if (d.back() != '/') d += '/';
#endif
        return d + nom;
    }
    if (lisible(nom)) return nom;
    const std::string module = dossierModule();
    if (!module.empty() && lisible(module + nom)) return module + nom;
#ifndef _WIN32
    // An install moved as a whole to another prefix: the data directory
    // where it lies beside the module's own folder.
    if (!module.empty()) {
        for (const char *relatif : {VOCANE_DONNEES_DEPUIS_LIB, VOCANE_DONNEES_DEPUIS_BIN}) {
            const std::string chemin = module + relatif + "/" + nom;
            if (lisible(chemin)) return chemin;
        }
    }
#endif
    const std::string installe = std::string(VOCANE_DATADIR) + "/" + nom;
    if (lisible(installe)) return installe;
    return nom;
}

} // namespace vocane
