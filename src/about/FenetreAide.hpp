// The program's own help window: the pages of the help file, built into the
// program, with their table of contents, for machines without a viewer of
// compiled help.
#pragma once

#include <QString>
#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolButton;

namespace amarovelis {

class TFenetreAide : public QWidget {
    Q_OBJECT
  public:
    explicit TFenetreAide(QWidget* parent);

    QListWidget* Sommaire = nullptr;
    QTextBrowser* Page = nullptr;
    QToolButton* BtPrecedent = nullptr;
    QToolButton* BtSuivant = nullptr;
    QToolButton* BtAccueil = nullptr;

    // Shows a page of the help, by its file name ("regles.html").
    void AfficherPage(const QString& nom);

  private:
    void RemplirSommaire();
    void SuivrePage();
};

}  // namespace amarovelis
