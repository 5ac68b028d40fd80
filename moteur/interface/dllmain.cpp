// Vocane3.dll starts the engine when a process loads it and leaves it when
// the process ends.
//
// The engine runs a speaking thread inside this module, and the loader
// calls this entry point holding its own lock, which every thread takes to
// end. Two consequences shape this file:
//
// - Unloading while a speaking thread exists cannot be made safe here. To
//   stop it, detach would have to wait for it; but the thread needs the
//   loader lock to end, which the unloading thread holds: a deadlock. Not
//   waiting is worse: the thread still runs code of this module (the end
//   of its body, the C++ and threads runtimes linked in) after the module
//   is unmapped. A thread's module must stay loaded until the thread has
//   left it, and the engine may have a thread from the moment it is loaded
//   (it says its greeting at once). So the module pins itself at attach:
//   FreeLibrary then never unmaps it, a later LoadLibrary finds the engine
//   as it was, and the speaking thread ends its utterance on its own. A
//   host that wants silence before it lets the library go calls vocStop.
//
// - At process exit (the loader passes a non-null reserved pointer), every
//   other thread is already gone, killed wherever it was, possibly holding
//   one of the engine's locks or a stream's lock: nothing may be waited
//   for or taken. The engine is left as it is and the system reclaims its
//   memory, handles and sound device. A WAVE file still being written keeps
//   its provisional lengths.
//
// Thread notifications are left on: the threads runtime linked into this
// module cleans up after each thread through them.
//
// A program that only wants samples exports vocaneSansAccueil
// (vocane_echantillons.h): the engine then starts without its greeting.
#include "vocane.h"

#include "moteur.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD raison, LPVOID reserve);

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD raison, LPVOID reserve)
{
    switch (raison) {
    case DLL_PROCESS_ATTACH: {
        HMODULE epingle = nullptr;
        if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                                reinterpret_cast<LPCWSTR>(&DllMain), &epingle))
            return FALSE; // could be unloaded under its own thread: refuse to load
        // The program's own export table, read without loading anything.
        const auto *sansAccueil = reinterpret_cast<const int *>(
            reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(nullptr), "vocaneSansAccueil")));
        if (sansAccueil != nullptr && *sansAccueil != 0) {
            vocane::demarrerMoteur();
            vocane::moteur.partage.fixerIndexMot(-1); // idle, as after a greeting
        } else {
            initVocane();
        }
        return TRUE;
    }
    case DLL_PROCESS_DETACH:
        // Pinned: only process exit gets here (reserve non-null), with the
        // other threads gone; nothing is waited for or taken. FreeLibrary
        // (reserve null) cannot reach here; were it to, waiting for the
        // speaking thread under the loader lock would hang, so nothing is
        // done then either.
        (void)reserve;
        return TRUE;
    default:
        return TRUE;
    }
}
