/* Identifiers of Pupitre's resources (shared by pupitre.rc and the code). */
#ifndef PUPITRE_RESSOURCES_H
#define PUPITRE_RESSOURCES_H

#define IDD_APROPOS 100
#define IDS_APROPOS 101
#define IDD_PUPITRE 102
#define IDI_PUPITRE 128

#define IDC_TEXTE 1000
#define IDC_VOLUME 1001
#define IDC_DEBIT 1002
#define IDC_HAUTEUR 1003
#define IDC_BAVARD 1004
#define IDC_FICHIER 1005
#define IDC_COMPTA 1007
#define IDC_PHONETIQUE 1008
#define IDC_SORTIE_SON 1009
#define IDC_SORTIE_WAVE 1010

/* The system-menu command that shows the About box. */
#define IDM_APROPOS 0x0010

#endif
