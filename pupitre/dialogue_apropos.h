// The About box: the icon, "Pupitre version 1.0" and OK.
#ifndef PUPITRE_DIALOGUE_APROPOS_H
#define PUPITRE_DIALOGUE_APROPOS_H

#include <QDialog>

namespace pupitre {

class DialogueAPropos : public QDialog {
    Q_OBJECT
public:
    explicit DialogueAPropos(QWidget *parent = nullptr);
};

} // namespace pupitre

#endif
