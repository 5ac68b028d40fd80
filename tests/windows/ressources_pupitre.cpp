// Pupitre.exe's compiled resources against the shared description of its
// dialogs (pupitre/gabarits.cpp, which the other build of the dialog is made
// from): dialog 102 and About box 100 have the caption, size, font, styles
// and every control in creation order with its identifier, kind, text,
// place, size and tab stop; string 101 is the About item's text; icon 128
// exists. Reads the resources without running the program.
//
//   ressources_pupitre PUPITRE.EXE
#include "gabarits.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using pupitre::Controle;
using pupitre::Gabarit;
using pupitre::Genre;

// Count of failed checks from every dialog, string and icon check; main turns it into the exit
// status.
int erreurs = 0;

// Returns void so a caller can write return echec(...) to report a failure and stop checking that
// dialog at once.
void echec(const char *quoi, const std::string &detail)
{
    std::printf("erreur=%s: %s\n", quoi, detail.c_str());
    ++erreurs;
}

// The first WideCharToMultiByte call, given no buffer, returns the UTF-8 byte count; the second
// fills a string of exactly that size. An empty input returns early, because a zero length would
// make the conversion fail.
std::string versUtf8(const std::wstring &w)
{
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

// Reads a dialog template, advancing through it.
class Lecteur {
public:
    // Once a read or skip would pass fin_, ok_ turns false and stays false; later reads leave the
    // cursor where it is and return 0, so the caller can check ok() once at the end.
    Lecteur(const BYTE *debut, DWORD taille) : debut_(debut), p_(debut), fin_(debut + taille) {}
    bool ok() const { return ok_; }
    WORD mot()
    {
        WORD v = 0;
        lire(&v, 2);
        return v;
    }
    DWORD double_mot()
    {
        DWORD v = 0;
        lire(&v, 4);
        return v;
    }
    short court() { return static_cast<short>(mot()); }
    BYTE octet()
    {
        BYTE v = 0;
        lire(&v, 1);
        return v;
    }
    // A string or an ordinal: the text, or "#n" for an ordinal.
    std::string chaineOuOrdinal()
    {
        // A first word of 0 means no string, and 0xFFFF means the next word is an ordinal; for
        // example FFFF 0080 gives "#128". Any other first word is already the first character, and
        // reading goes on to the 0 terminator.
        const WORD premier = mot();
        if (premier == 0) return {};
        if (premier == 0xFFFF) return "#" + std::to_string(mot());
        std::wstring w(1, static_cast<wchar_t>(premier));
        for (WORD c = mot(); ok_ && c != 0; c = mot()) w.push_back(static_cast<wchar_t>(c));
        return versUtf8(w);
    }
    // Alignment counts from the start of the template, not from the address, so each control item
    // starts a multiple of 4 bytes into the resource.
    void aligner()
    {
        while (ok_ && (p_ - debut_) % 4 != 0) ++p_;
    }
    // When fewer than n bytes remain, the cursor stays where it is and ok_ turns false.
    void sauter(size_t n)
    {
        if (static_cast<size_t>(fin_ - p_) < n) ok_ = false;
        else p_ += n;
    }

private:
    void lire(void *v, size_t n)
    {
        if (static_cast<size_t>(fin_ - p_) < n) {
            ok_ = false;
            return;
        }
        std::memcpy(v, p_, n);
        p_ += n;
    }
    const BYTE *debut_;
    const BYTE *p_;
    const BYTE *fin_;
    bool ok_ = true;
};

// What the template must say for each kind of control.
struct Attendu {
    const char *classe;
    // Compared after masking: for an edit box the mask also covers ES_MULTILINE, so a single-line
    // edit passes only when ES_MULTILINE is clear.
    DWORD type;     // the low style bits that give the kind, under masque
    DWORD masque;
    DWORD autres;   // further style bits that must be present
};

// Classes are given as ordinals the way chaineOuOrdinal returns them: #128 is a button, #129 an
// edit box, #130 a static control.
Attendu attendu(Genre g)
{
    switch (g) {
    case Genre::Bouton: return {"#128", BS_PUSHBUTTON, BS_TYPEMASK, WS_TABSTOP};
    case Genre::BoutonDefaut: return {"#128", BS_DEFPUSHBUTTON, BS_TYPEMASK, WS_TABSTOP};
    case Genre::Case: return {"#128", BS_AUTOCHECKBOX, BS_TYPEMASK, WS_TABSTOP};
    case Genre::Edition: return {"#129", ES_AUTOHSCROLL, ES_AUTOHSCROLL | ES_MULTILINE, WS_TABSTOP};
    case Genre::EditionMultiligne:
        return {"#129", ES_MULTILINE | ES_WANTRETURN, ES_MULTILINE | ES_WANTRETURN, WS_TABSTOP | WS_VSCROLL};
    case Genre::Libelle: return {"#130", SS_LEFT, SS_TYPEMASK, 0};
    case Genre::Icone: return {"#130", SS_ICON, SS_TYPEMASK, 0};
    }
    // Reached only for a value outside the enumeration; an empty class never matches what the
    // template holds.
    return {"", 0, 0, 0};
}

void verifierDialogue(HMODULE module, int numero, const Gabarit &g, DWORD styles, DWORD stylesEtendus)
{
    const std::string nom = "dialog " + std::to_string(numero);
    HRSRC r = FindResourceW(module, MAKEINTRESOURCEW(numero), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    if (r == nullptr) return echec(nom.c_str(), "missing");
    const BYTE *t = static_cast<const BYTE *>(LockResource(LoadResource(module, r)));
    Lecteur l(t, SizeofResource(module, r));
    // An extended dialog template starts with version 1 and then signature 0xFFFF; the second word
    // is read only if the first is 1.
    if (l.mot() != 1 || l.mot() != 0xFFFF) return echec(nom.c_str(), "not an extended dialog template");
    // The fields are read in their order in the extended template header, so even the ones that
    // are not checked must be read to reach the ones after them.
    l.double_mot(); // help identifier
    const DWORD exStyle = l.double_mot();
    const DWORD style = l.double_mot();
    const WORD n = l.mot();
    // The dialog's x and y are read only to move past them.
    l.court();
    l.court();
    const short cx = l.court();
    const short cy = l.court();
    l.chaineOuOrdinal(); // menu
    l.chaineOuOrdinal(); // class
    const std::string titre = l.chaineOuOrdinal();
    if ((style & styles) != styles) echec(nom.c_str(), "styles missing");
    if ((exStyle & stylesEtendus) != stylesEtendus) echec(nom.c_str(), "extended styles missing");
    if (titre != g.titre) echec(nom.c_str(), "caption \"" + titre + "\"");
    if (cx != g.largeur || cy != g.hauteur)
        echec(nom.c_str(), "size " + std::to_string(cx) + "x" + std::to_string(cy));
    // The font fields are present only with DS_SETFONT; without them the controls cannot be
    // located, so checking ends here.
    if (!(style & DS_SETFONT)) return echec(nom.c_str(), "no font");
    // Point size, then weight, italic and charset, which are skipped, then the typeface name.
    const WORD points = l.mot();
    l.mot();
    l.octet();
    l.octet();
    const std::string police = l.chaineOuOrdinal();
    if (points != g.taillePolice || police != g.police)
        echec(nom.c_str(), "font " + police + " " + std::to_string(points));
    if (n != g.controles.size()) echec(nom.c_str(), std::to_string(n) + " controls");

    for (size_t i = 0; i < g.controles.size() && i < n && l.ok(); ++i) {
        const Controle &c = g.controles[i];
        l.aligner();
        // The control's help identifier and extended style are skipped; its style comes next.
        l.double_mot();
        l.double_mot();
        const DWORD s = l.double_mot();
        const short x = l.court(), y = l.court(), w = l.court(), h = l.court();
        const int id = static_cast<int>(l.double_mot());
        const std::string classe = l.chaineOuOrdinal();
        const std::string texte = l.chaineOuOrdinal();
        // Extra creation data is a byte count followed by that many bytes.
        l.sauter(l.mot());
        const std::string ici = nom + " control " + std::to_string(i) + " (" + c.nom + ")";
        const Attendu a = attendu(c.genre);
        // An icon control names its icon (128) in its text and has no
        // identifier of its own; it takes the icon's size.
        const bool icone = c.genre == Genre::Icone;
        const int idAttendu = icone ? pupitre::SANS_ID : c.id;
        if (id != idAttendu) echec(ici.c_str(), "identifier " + std::to_string(id));
        if (x != c.unites.x || y != c.unites.y ||
            (!icone && (w != c.unites.largeur || h != c.unites.hauteur)))
            echec(ici.c_str(), "place " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) +
                                   "x" + std::to_string(h));
        if (classe != a.classe) echec(ici.c_str(), "class " + classe);
        if ((s & a.masque) != a.type || (s & a.autres) != a.autres) echec(ici.c_str(), "style bits");
        if (a.autres == 0 && (s & WS_TABSTOP)) echec(ici.c_str(), "a label must not be a tab stop");
        // For icon 128 the expected text is "#128", the ordinal as chaineOuOrdinal shows it.
        const std::string texteAttendu = c.genre == Genre::Icone ? "#" + std::to_string(c.id) : c.texte;
        if (texte != texteAttendu) echec(ici.c_str(), "text \"" + texte + "\"");
    }
    // A failed read partway through makes the control loop stop early, so it is reported once
    // here.
    if (!l.ok()) echec(nom.c_str(), "template cut short");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ressources_pupitre PUPITRE.EXE\n");
        return 1;
    }
    // Loaded as data and as an image resource, so none of the program's code runs while its
    // resources are read.
    HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        std::printf("erreur=cannot read %s\n", argv[1]);
        return 1;
    }
    verifierDialogue(module, 102, pupitre::gabaritPrincipal, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_APPWINDOW);
    verifierDialogue(module, 100, pupitre::gabaritAPropos, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0);
    wchar_t texte[100];
    // LoadStringW returns the number of characters copied and truncates to fit the 100-character
    // buffer; a missing string yields 0, which turns into an empty text that cannot match.
    const int n = LoadStringW(module, 101, texte, 100);
    if (versUtf8(std::wstring(texte, n > 0 ? static_cast<size_t>(n) : 0)) != pupitre::TEXTE_APROPOS)
        echec("string 101", "not the About item's text");
    // Group icon 128 is the icon that the About box's icon control names in its text.
    if (FindResourceW(module, MAKEINTRESOURCEW(128), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */) == nullptr)
        echec("icon 128", "missing");
    std::printf("erreurs=%d\n", erreurs);
    return erreurs == 0 ? 0 : 1;
}
