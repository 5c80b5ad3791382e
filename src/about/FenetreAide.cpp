/*
 * Shows the built-in help pages in a text browser beside a contents list and keeps the two in
 * step. The list and the buttons only ask the browser for a page; its sourceChanged signal then
 * comes back through SuivrePage to move the selected row. The constructor fills the list before it
 * loads the first page, because the row to select is searched among the entries already there.
 */
#include "FenetreAide.hpp"

#include <QFile>
#include <QHBoxLayout>
#include <QIODevice>
#include <QListWidget>
#include <QListWidgetItem>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "Images.hpp"

namespace amarovelis {

namespace {

// Joined directly to a bare file name, hence the final slash: "regles.html" becomes
// "qrc:/aide/regles.html".
const QString kRacine = QStringLiteral("qrc:/aide/");

QToolButton* BoutonOutil(QWidget* parent, QStyle::StandardPixmap glyphe, const QString& texte) {
    auto* bouton = new QToolButton(parent);
    bouton->setIcon(parent->style()->standardIcon(glyphe));
    bouton->setText(texte);
    bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return bouton;
}

}  // namespace

TFenetreAide::TFenetreAide(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Aide Amarovelis"));
    // Closing only hides the window, so a pointer to it stays good and it can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    BtPrecedent = BoutonOutil(this, QStyle::SP_ArrowBack, QStringLiteral("Précédent"));
    BtSuivant = BoutonOutil(this, QStyle::SP_ArrowForward, QStringLiteral("Suivant"));
    BtAccueil = BoutonOutil(this, QStyle::SP_DirHomeIcon, QStringLiteral("Sommaire"));
    Sommaire = new QListWidget(this);
    Page = new QTextBrowser(this);
    Page->setOpenExternalLinks(true);

    auto* outils = new QHBoxLayout;
    outils->addWidget(BtPrecedent);
    outils->addWidget(BtSuivant);
    outils->addWidget(BtAccueil);
    outils->addStretch();
    auto* partage = new QSplitter(this);
    partage->addWidget(Sommaire);
    partage->addWidget(Page);
    partage->setSizes({210, 690});
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(outils);
    disposition->addWidget(partage);
    resize(900, 680);

    connect(BtPrecedent, &QToolButton::clicked, Page, &QTextBrowser::backward);
    connect(BtSuivant, &QToolButton::clicked, Page, &QTextBrowser::forward);
    connect(BtAccueil, &QToolButton::clicked, Page, &QTextBrowser::home);
    connect(Page, &QTextBrowser::backwardAvailable, BtPrecedent, &QToolButton::setEnabled);
    connect(Page, &QTextBrowser::forwardAvailable, BtSuivant, &QToolButton::setEnabled);
    connect(Page, &QTextBrowser::sourceChanged, this, &TFenetreAide::SuivrePage);
    // Activation covers the keyboard, the click below the mouse. Where one click also activates,
    // the same page is merely asked for twice.
    connect(Sommaire, &QListWidget::itemActivated, this, [this](QListWidgetItem* entree) {
        AfficherPage(entree->data(Qt::UserRole).toString());
    });
    connect(Sommaire, &QListWidget::itemClicked, this, [this](QListWidgetItem* entree) {
        AfficherPage(entree->data(Qt::UserRole).toString());
    });
    RemplirSommaire();
    BtPrecedent->setEnabled(false);
    BtSuivant->setEnabled(false);
    // The browser's home() returns to the first source it was given, so this page must load before
    // any other for the Sommaire button to lead here.
    AfficherPage(QStringLiteral("index.html"));
}

void TFenetreAide::RemplirSommaire() {
    // The compiled file's table of contents is the one list of pages: read it
    // here too, so the two never differ.
    ChargerRessourcesAPropos();
    QFile table(QStringLiteral(":/aide/amarovelis.hhc"));
    table.open(QIODevice::ReadOnly);
    const QString texte = QString::fromUtf8(table.readAll());
    // Takes a title and the page that directly follows it; an entry with no "Local" right after
    // its "Name" gets no row.
    static const QRegularExpression entree(
        QString::fromLatin1(
            R"re(<param\s+name="Name"\s+value="([^"]*)"\s*>\s*<param\s+name="Local"\s+value="([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = entree.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString titre = m.captured(1);
        // "&amp;" comes last so that nothing is decoded twice: "&amp;lt;" ends as "&lt;", not as
        // "<".
        titre.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        auto* element = new QListWidgetItem(titre, Sommaire);
        element->setData(Qt::UserRole, m.captured(2));
    }
}

void TFenetreAide::AfficherPage(const QString& nom) {
    Page->setSource(QUrl(kRacine + nom));
    SuivrePage();
}

// fileName() drops the folder and any anchor, so "qrc:/aide/regles.html#x" is searched as
// "regles.html". A page absent from the list leaves the selection where it was. Setting the row
// emits neither itemClicked nor itemActivated, so this cannot loop back into AfficherPage.
void TFenetreAide::SuivrePage() {
    const QString nom = Page->source().fileName();
    for (int i = 0; i < Sommaire->count(); ++i) {
        if (Sommaire->item(i)->data(Qt::UserRole).toString() == nom) {
            Sommaire->setCurrentRow(i);
            return;
        }
    }
}

}  // namespace amarovelis
