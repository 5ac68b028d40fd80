/*
 * Runs the Windows build's main dialog as a modeless dialog with its own message loop. The
 * dialog's values are kept in champs_ and the loaded text file in fichier_. majDonnees copies the
 * controls into champs_, and versControles copies champs_ back, with copieEnCours_ preventing the
 * echo. OnOK, file loading and line moves send requests through envoyer. PreTranslateMessage
 * catches Alt key commands, and toucheTenue_ blocks repeats until a key is released; WM_NCDESTROY
 * sets fini_, which ends the loop.
 */
#include "dialogue_principal_windows.h"

#include "ressources.h"

#include <commdlg.h>

#include <vector>

namespace pupitre {

namespace {

std::wstring versLarge(const std::string &utf8)
{
    if (utf8.empty()) return {};
    // The first call measures the UTF-16 length and the second fills the string; empty input
    // returns early, since a zero length makes the call fail.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring large(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), large.data(), n);
    return large;
}

std::string versUtf8(const std::wstring &large)
{
    if (large.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, large.data(), static_cast<int>(large.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, large.data(), static_cast<int>(large.size()), utf8.data(), n, nullptr,
                        nullptr);
    return utf8;
}

// The edit box shows lines separated by CR LF; the fields hold LF, as the
// shared core and the other build of the dialog do.
std::string sansRetourChariot(std::string s)
{
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) r.push_back(s[i]);
    return r;
}

std::string avecRetourChariot(const std::string &s)
{
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A CR is added only before an LF that has none, so text already in CR LF form is not
        // doubled.
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) r.push_back('\r');
        r.push_back(s[i]);
    }
    return r;
}

// The About box has no handlers of its own: OK and Escape close it.
INT_PTR CALLBACK procedureAPropos(HWND apropos, UINT message, WPARAM w, LPARAM)
{
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
        EndDialog(apropos, LOWORD(w));
        return TRUE;
    }
    return FALSE;
}

} // namespace

DialoguePrincipal::DialoguePrincipal(const MoteurPupitre &moteur) : moteur_(moteur) {}

int DialoguePrincipal::executer(HINSTANCE instance)
{
    instance_ = instance;
    // Two sizes of the same icon resource, for the caption's large and small icons; both are
    // destroyed once the loop ends.
    icone_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PUPITRE), IMAGE_ICON,
                                           GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    iconePetite_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PUPITRE), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    // The object pointer travels as the init parameter for procedure to store in the window; 1
    // reports a dialog that could not be created.
    if (CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_PUPITRE), nullptr, procedure,
                           reinterpret_cast<LPARAM>(this)) == nullptr)
        return 1;
    // The dialog's own loop, as a modal dialog runs it, with every message
    // shown to PreTranslateMessage first.
    MSG message;
    // The loop stops when fini_ is set, or when GetMessage returns WM_QUIT or an error;
    // IsDialogMessage gives Tab, Enter and Escape their dialog meaning.
    while (!fini_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Its result is not used, so a key it handled still goes through the dialog handling
        // below.
        PreTranslateMessage(message);
        if (fenetre_ != nullptr && IsDialogMessageW(fenetre_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (icone_ != nullptr) DestroyIcon(icone_);
    if (iconePetite_ != nullptr) DestroyIcon(iconePetite_);
    return 0;
}

INT_PTR CALLBACK DialoguePrincipal::procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l)
{
    DialoguePrincipal *d = nullptr;
    if (message == WM_INITDIALOG) {
        d = reinterpret_cast<DialoguePrincipal *>(l);
        SetWindowLongPtrW(fenetre, DWLP_USER, l);
        d->fenetre_ = fenetre;
    } else {
        d = reinterpret_cast<DialoguePrincipal *>(GetWindowLongPtrW(fenetre, DWLP_USER));
    }
    // Messages that arrive before WM_INITDIALOG find no pointer stored yet and get FALSE, the
    // default handling.
    return d != nullptr ? d->traiter(message, w, l) : FALSE;
}

INT_PTR DialoguePrincipal::traiter(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        OnCommand(LOWORD(w), HIWORD(w));
        return TRUE;
    case WM_SYSCOMMAND:
        return OnSysCommand(w) ? TRUE : FALSE;
    case WM_PAINT:
        // Only the minimised window is painted here; otherwise FALSE leaves painting to the
        // default handling.
        if (IsIconic(fenetre_)) {
            OnPaint();
            return TRUE;
        }
        return FALSE;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(icone_);
    case WM_CLOSE:
        // Closing goes through DestroyWindow, so the engine is stopped and the file closed first.
        DestroyWindow();
        return TRUE;
    case WM_NCDESTROY:
        fenetre_ = nullptr;
        // fenetre_ is cleared so later calls see no window, and fini_ ends executer's loop.
        fini_ = true;
        return FALSE;
    default:
        (void)l;
        return FALSE;
    }
}

BOOL DialoguePrincipal::OnInitDialog()
{
    // The About item at the end of the system menu.
    if (HMENU menu = GetSystemMenu(fenetre_, FALSE)) {
        wchar_t texte[100];
        // The item is added only when the string resource loads; OnSysCommand recognises its id.
        if (LoadStringW(instance_, IDS_APROPOS, texte, 100) > 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(menu, MF_STRING, IDM_APROPOS, texte);
        }
    }
    SendMessageW(fenetre_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icone_));
    SendMessageW(fenetre_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(iconePetite_));
    // The dialog starts with no file and no key held and shows ChampsPupitre's initial values.
    fichier_.fermer();
    toucheTenue_ = false;
    versControles();

    // The engine's greeting first, then the two test phrases, each once the
    // engine is idle; the window shows while the second one plays.
    attendreMoteur();
    envoyer(moteur_, envoiDemarrage("coucou c'est moi"));
    attendreMoteur();
    envoyer(moteur_, envoiDemarrage("c'est encore moi"));
    return TRUE;
}

// A wait that leaves the processor to the engine's speaking thread.
void DialoguePrincipal::attendreMoteur() const
{
    while (occupe(moteur_)) Sleep(5);
}

void DialoguePrincipal::OnCommand(int id, int notification)
{
    switch (id) {
    case IDC_TEXTE:
    case IDC_VOLUME:
    case IDC_DEBIT:
    case IDC_HAUTEUR:
        // Each change copies every field into champs_, so champs_ follows the controls as they are
        // edited.
        if (notification == EN_CHANGE) majDonnees();
        break;
    case IDC_BAVARD:
    case IDC_COMPTA:
    case IDC_PHONETIQUE:
    case IDC_SORTIE_SON:
    case IDC_SORTIE_WAVE:
        if (notification == BN_CLICKED) majDonnees();
        break;
    // In the layout Lire has id 1 and Quitter id 2, the values of IDOK and IDCANCEL; Escape also
    // sends IDCANCEL and so closes the dialog.
    case IDOK:
        OnOK();
        break;
    case IDCANCEL:
        DestroyWindow();
        break;
    case IDC_FICHIER:
        if (notification == BN_CLICKED) OnFichier();
        break;
    default:
        break;
    }
}

std::string DialoguePrincipal::texteControle(int id) const
{
    HWND controle = GetDlgItem(fenetre_, id);
    const int n = GetWindowTextLengthW(controle);
    // One more character is allocated for the terminator GetWindowText writes; the string is then
    // cut to the count read, 0 on failure.
    std::wstring texte(static_cast<size_t>(n) + 1, L'\0');
    const int lus = GetWindowTextW(controle, texte.data(), n + 1);
    texte.resize(static_cast<size_t>(lus > 0 ? lus : 0));
    return versUtf8(texte);
}

void DialoguePrincipal::fixerTexteControle(int id, const std::string &utf8)
{
    // Unchanged text is not written again, so it sends no EN_CHANGE.
    if (texteControle(id) == utf8) return;
    SetDlgItemTextW(fenetre_, id, versLarge(utf8).c_str());
}

void DialoguePrincipal::majDonnees()
{
    // Ignored while versControles writes the controls and once the window is gone.
    if (copieEnCours_ || fenetre_ == nullptr) return;
    champs_.texteSaisi = sansRetourChariot(texteControle(IDC_TEXTE));
    champs_.champVolume = texteControle(IDC_VOLUME);
    champs_.champDebit = texteControle(IDC_DEBIT);
    champs_.champHauteur = texteControle(IDC_HAUTEUR);
    champs_.caseBavard = IsDlgButtonChecked(fenetre_, IDC_BAVARD) == BST_CHECKED ? 1 : 0;
    champs_.caseCompta = IsDlgButtonChecked(fenetre_, IDC_COMPTA) == BST_CHECKED ? 1 : 0;
    champs_.casePhonetique = IsDlgButtonChecked(fenetre_, IDC_PHONETIQUE) == BST_CHECKED ? 1 : 0;
    champs_.caseSortieSon = IsDlgButtonChecked(fenetre_, IDC_SORTIE_SON) == BST_CHECKED ? 1 : 0;
    champs_.caseSortieWave = IsDlgButtonChecked(fenetre_, IDC_SORTIE_WAVE) == BST_CHECKED ? 1 : 0;
}

void DialoguePrincipal::versControles()
{
    // Setting a control's text reports a change; the fields are what is
    // being shown, so nothing is read back meanwhile.
    copieEnCours_ = true;
    fixerTexteControle(IDC_TEXTE, avecRetourChariot(champs_.texteSaisi));
    fixerTexteControle(IDC_VOLUME, champs_.champVolume);
    fixerTexteControle(IDC_DEBIT, champs_.champDebit);
    fixerTexteControle(IDC_HAUTEUR, champs_.champHauteur);
    CheckDlgButton(fenetre_, IDC_BAVARD, champs_.caseBavard ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(fenetre_, IDC_COMPTA, champs_.caseCompta ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(fenetre_, IDC_PHONETIQUE, champs_.casePhonetique ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(fenetre_, IDC_SORTIE_SON, champs_.caseSortieSon ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(fenetre_, IDC_SORTIE_WAVE, champs_.caseSortieWave ? BST_CHECKED : BST_UNCHECKED);
    copieEnCours_ = false;
}

void DialoguePrincipal::OnOK()
{
    // While a key command is held, nothing speaks again, whichever way.
    if (toucheTenue_) return;
    const Envoi envoi = envoiDesChamps(champs_);
    // texteEnvoye_ keeps the text of the last request handed to envoyer.
    texteEnvoye_ = envoi.texte;
    envoyer(moteur_, envoi);
}

void DialoguePrincipal::OnFichier()
{
    // The loaded file goes first, so that cancelling leaves none.
    if (fichier_.estCharge()) fichier_.fermer();
    // MAX_PATH * 4 bytes of room; the buffer starts empty, so the box proposes no file name.
    std::vector<char> chemin(MAX_PATH * 4, '\0');
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = fenetre_;
    ofn.lpstrFilter = "Texte (*.txt)\0*.txt\0\0";
    ofn.lpstrFile = chemin.data();
    ofn.nMaxFile = static_cast<DWORD>(chemin.size());
    ofn.lpstrDefExt = "txt";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (GetOpenFileNameA(&ofn)) {
        // The first line is spoken at once; on cancel only versControles runs, with the file
        // already closed.
        const std::string ligne = fichier_.charger(chemin.data());
        champs_.texteSaisi = ligneEnUtf8(ligne);
        OnOK();
    }
    versControles();
}

void DialoguePrincipal::ligneSuivante()
{
    // This is called only while a file is loaded, and OnOK runs before PreTranslateMessage sets
    // toucheTenue_, so the line is spoken and then shown.
    champs_.texteSaisi = ligneEnUtf8(fichier_.ligneSuivante());
    OnOK();
    versControles();
}

void DialoguePrincipal::lignePrecedente()
{
    champs_.texteSaisi = ligneEnUtf8(fichier_.lignePrecedente());
    OnOK();
    versControles();
}

bool DialoguePrincipal::OnSysCommand(WPARAM commande)
{
    // The system uses a system command's low four bits, so they are masked before the comparison;
    // any other command returns false and goes to the default handling.
    if ((commande & 0xFFF0) != IDM_APROPOS) return false; // the standard course
    DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_APROPOS), fenetre_, procedureAPropos, 0);
    return true;
}

// Minimised: the icon, centred in the client area.
void DialoguePrincipal::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(fenetre_, &ps);
    SendMessageW(fenetre_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT r;
    GetClientRect(fenetre_, &r);
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    // The +1 rounds an odd leftover up: a 33-pixel area and a 32-pixel icon give (33 - 32 + 1) / 2
    // = 1.
    DrawIcon(dc, (r.right - r.left - cx + 1) / 2, (r.bottom - r.top - cy + 1) / 2, icone_);
    EndPaint(fenetre_, &ps);
}

void DialoguePrincipal::DestroyWindow()
{
    // Stops the engine and drops the file before the window goes; WM_NCDESTROY then ends the loop.
    moteur_.stop();
    fichier_.fermer();
    if (fenetre_ != nullptr) ::DestroyWindow(fenetre_);
}

bool DialoguePrincipal::PreTranslateMessage(const MSG &message)
{
    // Any key release, with Alt or without, turns the key commands back on.
    if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) {
        toucheTenue_ = false;
        return false;
    }
    // Only keys pressed with Alt (WM_SYSKEYDOWN) count, and auto-repeat of a held key is ignored
    // until a release.
    if (message.message != WM_SYSKEYDOWN || toucheTenue_) return false;
    const WPARAM cle = message.wParam;
    if (fichier_.estCharge()) {
        // Keypad + or Down moves to the next line and keypad - or Up to the previous one, only
        // while a file is loaded; without a file these keys are not handled.
        if (cle == VK_ADD || cle == VK_DOWN) {
            ligneSuivante();
            toucheTenue_ = true;
            return true;
        }
        if (cle == VK_SUBTRACT || cle == VK_UP) {
            lignePrecedente();
            toucheTenue_ = true;
            return true;
        }
    }
    // Enter speaks the fields and Left stops the engine, with a file loaded or without one.
    if (cle == VK_RETURN) {
        OnOK();
        toucheTenue_ = true;
        return true;
    }
    if (cle == VK_LEFT) {
        moteur_.stop();
        toucheTenue_ = true;
        return true;
    }
    return false;
}

} // namespace pupitre
