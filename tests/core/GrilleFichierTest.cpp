// The ".grille" file beside the ".GRD" record: both ways without loss for a
// 4 x 5 grid with its notebook, unknown fields written back, and every
// damaged or out-of-bounds file refused with the grid and the file untouched.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Aides.hpp"
#include "EnregGrille.hpp"
#include "ErreurSysteme.hpp"
#include "FichierGrille.hpp"
#include "FichierSysteme.hpp"
#include "Fixtures.hpp"
#include "GrilleJson.hpp"
#include "Partie.hpp"
#include "indices/LigneJeu.hpp"

namespace amarovelis {
namespace {

using essais::TDossierTemporaire;
using TJson = nlohmann::ordered_json;
namespace fs = std::filesystem;

// std::get throws std::bad_variant_access when the line does not read as a clue, so a mistyped
// clue stops the test at once instead of leaving a grid without its mark.
indices::TIndiceGrille Indice(std::string_view ligne) {
    return std::get<indices::TIndiceGrille>(indices::LireLigneJeu(ligne));
}

// A grid with everything a file keeps: texts in the whole Windows-1252
// repertoire, moves with their reasons, a clue kept aside, a line of the
// notebook it cannot read, and a hypothesis open.
struct TBancComplet {
    // Declared first because grd and partie are initialised from it, in the order of declaration;
    // for the same reason it is destroyed after them.
    TDossierTemporaire dossier;
    std::string grd = dossier / "complet.GRD";
    TPartie partie{dossier / ""};
    TBancComplet() {
        TDocGrille doc = essais::NouvelleGrille();
        // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are the five bytes Windows-1252 leaves unassigned. The
        // JSON text is UTF-8, so each needs a character of its own there to come back as the same
        // byte.
        doc.Titre = "Tr\xE9sor \x80 \x81\x8D\x8F\x90\x9D \xFF";
        // A line break, a tab and a control character: JSON allows none of them raw inside a
        // string, so they must be escaped on writing and restored on reading.
        doc.Enonce = "\xC9nonc\xE9\r\nsur deux lignes\t\x01";
        doc.Force = "6";
        doc.Rubrique(2) = "Rang >";
        doc.Indice(1) = "Le premier";
        // Clue 2 stays empty between two filled ones. A writer that dropped empty texts would
        // bring this one back as clue 2, and the record would no longer be the same.
        doc.Indice(3) = "Le troisi\xE8me, apr\xE8s un vide";
        partie.Creer(doc, grd);
        // This clue is played, so it puts marks on the grid and a reason in the notebook. The next
        // one is only kept, as entry 2, and is then unticked: entries count from 1 here but from 0
        // in Entrees().
        partie.PlacerIndice(Indice("vraifaux\t1.1\tO\t2.1"), {});
        partie.RetenirIndice(Indice("vraifaux\t2.2\tN\t3.5"));
        partie.CocherIndice(2, false);
        partie.PoserHypothese();
        // Played after the hypothesis is opened, so that the saved grid has a move on each side of
        // the hypothesis point.
        partie.Marquer(kNon, {3, 4, 4}, {});
        // The save has to come before the append below, which reads the notebook file back from
        // the disk.
        partie.Enregistrer();
        // A line another program added to the notebook, kept as it stands.
        EcrireFichierAtomiquement(indices::NomCarnet(grd),
                                  LireFichier(indices::NomCarnet(grd)) + "bizarre\tligne\n");
        // The line was added on the disk only. Without this second opening the game in memory
        // would hold two notebook entries, and the tests could not follow the foreign line through
        // a ".grille".
        partie.Ouvrir(grd);
    }
};

// The grid goes record, JSON, second game, JSON again, then record. The second game is built from
// the JSON alone, so whatever the format loses shows up either in the field comparisons or in the
// bytes of the last record.
TEST(GrilleFichier, AllerRetourGrdGrilleGrdALOctetPres) {
    TBancComplet banc;
    // Both files are read before any conversion; they are the reference for the last two checks.
    const std::string record = LireFichier(banc.grd);
    const std::string carnet = LireFichier(indices::NomCarnet(banc.grd));
    ASSERT_EQ(record.size(), kTailleEnreg);

    banc.partie.EnregistrerSous(banc.dossier / "complet.grille");
    EXPECT_EQ(banc.partie.Format(), TFormatGrille::Grille);
    // The notebook travels inside the JSON, so no companion file may appear beside it as one does
    // beside a record.
    EXPECT_FALSE(fs::exists(banc.dossier / "complet.grille.indices"));
    const std::string json = LireFichier(banc.dossier / "complet.grille");

    TPartie relue(banc.dossier / "");
    relue.Ouvrir(banc.dossier / "complet.grille");
    EXPECT_EQ(relue.Format(), TFormatGrille::Grille);
    EXPECT_TRUE(relue.Document().Cases == banc.partie.Document().Cases);
    EXPECT_EQ(relue.Document().IndexJournal, banc.partie.Document().IndexJournal);
    EXPECT_EQ(relue.Hypotheses().Points(), banc.partie.Hypotheses().Points());
    EXPECT_EQ(relue.Carnet().Raisons(), banc.partie.Carnet().Raisons());
    // The clue played, the clue kept aside and the line that could not be read.
    EXPECT_EQ(relue.Carnet().Entrees().size(), 3u);
    EXPECT_FALSE(relue.Carnet().Entrees()[1].Coche);

    // Written again unchanged, the same text; back to a record, the same bytes.
    relue.Enregistrer();
    // Byte equality also fixes the order of the keys and the layout, not only the values.
    EXPECT_EQ(LireFichier(banc.dossier / "complet.grille"), json);
    relue.EnregistrerSous(banc.dossier / "retour.GRD");
    EXPECT_EQ(LireFichier(banc.dossier / "retour.GRD"), record);
    // Going back to a record splits the notebook out into its own file again, the foreign line
    // included.
    EXPECT_EQ(LireFichier(banc.dossier / "retour.GRD.indices"), carnet);
}

// Both files carry the suffix of the other format. Opening must go by the bytes, and the format
// found then decides how the game is saved.
TEST(GrilleFichier, LeContenuDitLeFormatPasLeNom) {
    TBancComplet banc;
    banc.partie.EnregistrerSous(banc.dossier / "a.grille");
    fs::copy_file(banc.dossier / "a.grille", banc.dossier / "json.GRD");
    fs::copy_file(banc.grd, banc.dossier / "record.grille");
    TPartie partie(banc.dossier / "");
    partie.Ouvrir(banc.dossier / "json.GRD");
    EXPECT_EQ(partie.Format(), TFormatGrille::Grille);
    EXPECT_EQ(partie.Document().Titre, banc.partie.Document().Titre);
    partie.Ouvrir(banc.dossier / "record.grille");
    EXPECT_EQ(partie.Format(), TFormatGrille::Grd);
    EXPECT_EQ(partie.Document().Titre, banc.partie.Document().Titre);
    // Saved back in the format read, under the record's suffix rule.
    partie.Marquer(kNon, {6, 5, 5}, {});
    partie.Enregistrer();
    // The file read was a record, and ".grille" is not a record's suffix, so ".GRD" is added after
    // it rather than put in its place. The JSON suffix therefore never ends up on a file holding a
    // record.
    EXPECT_EQ(partie.NomFichier(), banc.dossier / "record.grille.GRD");
    EXPECT_EQ(LireFichier(banc.dossier / "record.grille.GRD").size(), kTailleEnreg);
}

// Two separate questions: which format some bytes are in, asked on opening, and which format a
// name calls for, asked on saving.
TEST(GrilleFichier, FormatSelonContenuEtSelonNom) {
    // A record may start with "{" or with a blank and "{" (a title of 123
    // characters read as 80, or of ten); its padding tells it.
    std::string titreDix(kTailleEnreg, '\0');
    // A newline is 10 and "{" is 123, so these bytes serve both as the length of a title and as
    // the start of a JSON text. Only the zero bytes after them settle it, since JSON text holds no
    // raw zero byte.
    titreDix[0] = '\n';
    titreDix[1] = '{';
    std::string titreLong(kTailleEnreg, '\0');
    titreLong[0] = '{';
    // Size alone must not decide: "{" followed by as many "x" as a record has bytes is still JSON.
    // A cut text counts as JSON too, which lets its reader say that it stops too early, while an
    // empty file falls to the record format.
    const struct {
        std::string contenu;
        TFormatGrille format;
    } cas[] = {
        {"{\"format\":1}", TFormatGrille::Grille},
        {"\xEF\xBB\xBF{}", TFormatGrille::Grille},
        {"\n  {\"tronqu", TFormatGrille::Grille},
        {"{" + std::string(kTailleEnreg, 'x'), TFormatGrille::Grille},
        {titreDix, TFormatGrille::Grd},
        {titreLong, TFormatGrille::Grd},
        {std::string(kTailleEnreg, '\0'), TFormatGrille::Grd},
        {"", TFormatGrille::Grd},
    };
    // The failure message shows twelve bytes at most, because some contents are as long as a
    // record.
    for (const auto& c : cas) {
        EXPECT_EQ(FormatSelonContenu(c.contenu), c.format) << c.contenu.substr(0, 12);
    }
    // Case does not matter in the suffix, and only the last suffix counts.
    EXPECT_EQ(FormatSelonNom("a/b.GRILLE"), TFormatGrille::Grille);
    EXPECT_EQ(FormatSelonNom("a/b.grille.GRD"), TFormatGrille::Grd);
    EXPECT_EQ(AvecSuffixe("b", TFormatGrille::Grille), "b.grille");
    // A suffix that already fits is kept with its own capitals and not doubled; one of the other
    // format is kept as part of the name, and the right one follows it.
    EXPECT_EQ(AvecSuffixe("b.Grille", TFormatGrille::Grille), "b.Grille");
    EXPECT_EQ(AvecSuffixe("b.grille", TFormatGrille::Grd), "b.grille.GRD");
}

// Fields of a later or another program's, at every level the file has,
// stay in their place while the grid changes around them.
TEST(GrilleFichier, ChampsInconnusGardes) {
    TBancComplet banc;
    const std::string nom = banc.dossier / "inconnus.grille";
    banc.partie.EnregistrerSous(nom);
    TJson json = TJson::parse(LireFichier(nom));
    json["auteur"] = {{"nom", "Zo\u00e9"}, {"notes", {1, 2, 3}}};
    json["rubriques"][1]["couleur"] = "bleu";
    json["journal"][0]["duree"] = 12;
    // The same field on the first and on the last move: the first must keep its 12, while the 99
    // must go with the move undone below.
    json["journal"].back()["duree"] = 99;
    json["carnet"]["source"] = "magazine";
    json["carnet"]["raisons"][0]["outil"] = "assistant";
    EcrireFichierAtomiquement(nom, json.dump(2));

    TPartie partie(banc.dossier / "");
    partie.Ouvrir(nom);
    partie.Annuler();  // the last move goes, and what was written of it
    partie.Marquer(kOui, {6, 1, 1}, {});
    partie.Enregistrer();
    const TJson relu = TJson::parse(LireFichier(nom));
    EXPECT_EQ(relu["auteur"], json["auteur"]);
    EXPECT_EQ(relu["rubriques"][1]["couleur"], "bleu");
    EXPECT_EQ(relu["journal"][0]["duree"], 12);
    // The moves played after the undo are new. Matching old and new moves by their rank alone
    // could hand the 99 to a move standing where the undone one stood.
    EXPECT_FALSE(relu["journal"].back().contains("duree"));
    EXPECT_EQ(relu["carnet"]["source"], "magazine");
    EXPECT_EQ(relu["carnet"]["raisons"][0]["outil"], "assistant");
    // The type keeps keys in file order, so the list shows whether the rewritten fields went back
    // to their places. Had they been erased and added again, "auteur" would no longer be last.
    std::vector<std::string> cles;
    for (const auto& [cle, valeur] : relu.items()) {
        cles.push_back(cle);
    }
    EXPECT_EQ(cles.back(), "auteur");
}

// The text of a valid 4 x 5 ".grille", changed by one edit per case.
TJson GrilleValide() {
    TJson rubriques = TJson::array();
    for (int r = 1; r <= 4; ++r) {
        TJson elements = TJson::array();
        for (int e = 1; e <= 5; ++e) {
            elements.push_back("E" + std::to_string(r) + std::to_string(e));
        }
        // "ordonnee" has to agree with the name: the ordered categories of these tests end in "
        // >", and "R1" to "R4" do not. The "ordre incoherent" case sets the flag to true and
        // leaves the name as it is.
        rubriques.push_back(
            {{"nom", "R" + std::to_string(r)}, {"ordonnee", false}, {"elements", elements}});
    }
    // The library turns a list made only of pairs that start with a string into an object, and
    // other lists into arrays. Hence the extra braces in "journal": the outer pair makes an array,
    // the next one its single move.
    return {{"format", "amarovelis-grille"},
            {"version", 1},
            {"forme", {4, 5}},
            {"titre", "Valide"},
            {"force", 3},
            {"rubriques", rubriques},
            {"journal",
             {{{"zone", 1}, {"ligne", 2}, {"colonne", 3}, {"marque", "O"}, {"avant", "B"}}}}};
}

// The text is made by a function, so that the largest files are built one at a time when their
// turn comes and are not all held in the table.
struct TCasRefus {
    const char* nom;
    std::function<std::string()> texte;
    const char* mots;
};

// The edit is captured by value because the lambda passed in is a temporary, gone when the case is
// run. Each call starts from a new valid grid, so a refusal can only come from that one edit.
std::function<std::string()> Avec(const std::function<void(TJson&)>& modifier) {
    return [modifier] {
        TJson json = GrilleValide();
        modifier(json);
        return json.dump(1);
    };
}

// Every move is on cell 1.1 of zone 1, so the journal can be of any length on any shape. Even k
// writes N and odd k writes B: 599 moves end with k = 598, hence with an N.
TJson Coups(std::size_t nombre) {
    TJson journal = TJson::array();
    for (std::size_t k = 0; k < nombre; ++k) {
        const char* marque = k % 2 == 0 ? "N" : "B";
        journal.push_back(
            {{"zone", 1}, {"ligne", 1}, {"colonne", 1}, {"marque", marque}, {"avant", "B"}});
    }
    return journal;
}

// Paths in the messages count from 1 and the JSON indexes of the edits from 0: edit
// [2]["elements"][4] is reported as rubriques[3].elements[5]. Where both a format bound and a
// document bound exist, the value must break only the one expected: 8 clues are within the
// format's 50 and so reach the document's own check.
const std::vector<TCasRefus>& CasRefus() {
    static const std::vector<TCasRefus> cas = {
        {"tronque",
         [] {
             // Half of a valid text has no syntax error before its end, which separates this
             // message from the "pas du JSON" one of the next case.
             const auto t = GrilleValide().dump(1);
             return t.substr(0, t.size() / 2);
         },
         "s'arrête avant sa fin"},
        {"pas du JSON", [] { return std::string("{ titre: 1 }"); }, "pas du JSON valide"},
        {"nombre demesure",
         [] { return std::string(R"({"format":"amarovelis-grille","version":1e99999})"); },
         "nombre trop grand"},
        {"autre format", Avec([](TJson& j) { j["format"] = "autre"; }), "pas un fichier .grille"},
        {"version recente", Avec([](TJson& j) { j["version"] = 2; }), "version 2"},
        {"version zero", Avec([](TJson& j) { j["version"] = 0; }), "« version »"},
        {"forme 5 x 5 sur quatre rubriques", Avec([](TJson& j) {
             // The shape itself is allowed; it is the four categories that no longer match it, so
             // the message must point at them.
             j["forme"] = {5, 5};
         }),
         "« rubriques »"},
        {"forme hors bornes", Avec([](TJson& j) {
             j["forme"] = {4, 9};
         }),
         "« forme[2] »"},
        {"titre manquant", Avec([](TJson& j) { j.erase("titre"); }), "« titre » : champ manquant"},
        {"titre vide", Avec([](TJson& j) { j["titre"] = ""; }), "« titre »"},
        {"force 8", Avec([](TJson& j) { j["force"] = 8; }), "« force »"},
        {"force texte", Avec([](TJson& j) { j["force"] = "3"; }), "« force »"},
        {"trois rubriques", Avec([](TJson& j) { j["rubriques"].erase(3); }), "« rubriques »"},
        {"element trop long",
         Avec([](TJson& j) { j["rubriques"][2]["elements"][4] = std::string(23, 'x'); }),
         "« rubriques[3].elements[5] » : plus de 22 caractères"},
        {"hors Windows-1252", Avec([](TJson& j) { j["titre"] = "\u65e5"; }),
         "« titre » : un caractère ne s'écrit pas en Windows-1252"},
        {"ordre incoherent", Avec([](TJson& j) { j["rubriques"][0]["ordonnee"] = true; }),
         "« rubriques[1].ordonnee »"},
        {"zone 7", Avec([](TJson& j) { j["journal"][0]["zone"] = 7; }), "« journal[1].zone »"},
        {"marque X", Avec([](TJson& j) { j["journal"][0]["marque"] = "X"; }),
         "« journal[1].marque »"},
        {"cle en double",
         [] { return std::string(R"({"format":"amarovelis-grille","version":1,"version":1})"); },
         "« version » est donnée deux fois"},
        {"trop profond",
         Avec([](TJson& j) { j["x"] = TJson::parse(std::string(40, '[') + std::string(40, ']')); }),
         "imbrique plus de"},
        {"raison mal formee", Avec([](TJson& j) {
             j["carnet"] = {{"raisons", {{{"coup", 1}, {"entree", "BO12"}, {"texte", ""}}}}};
         }),
         "« carnet.raisons[1].entree »"},
        {"ligne du carnet sur deux lignes", Avec([](TJson& j) {
             // The notebook is kept as lines of text, where a line break inside one entry would
             // make two of it.
             j["carnet"] = {{"lignes", {"a\nb"}}};
         }),
         "« carnet.lignes[1] »"},
        // The format's bounds.
        {"51 indices", Avec([](TJson& j) { j["indices"] = std::vector<std::string>(51, "i"); }),
         "« indices » : plus de 50 entrées"},
        {"indice de 1025", Avec([](TJson& j) { j["indices"] = {std::string(1025, 'i')}; }),
         "« indices[1] » : plus de 1024 caractères"},
        {"10 000 coups", Avec([](TJson& j) { j["journal"] = Coups(10000); }),
         "« journal » : plus de 9999 entrées"},
        {"trop gros", [] { return "{" + std::string(kTailleGrilleMaximum, ' ') + "}"; }, "dépasse"},
        // What the document cannot hold yet.
        {"8 indices", Avec([](TJson& j) { j["indices"] = std::vector<std::string>(8, "i"); }),
         "8 textes d'indices"},
        {"indice de 256", Avec([](TJson& j) { j["indices"] = {std::string(256, 'i')}; }),
         "dépasse 255 caractères"},
        {"600 coups", Avec([](TJson& j) { j["journal"] = Coups(600); }), "600 coups"},
    };
    return cas;
}

// One game goes through every case. Anything a refused file left behind would therefore be seen by
// the checks of its own round.
TEST(GrilleFichier, FichierAbimeRefuseSansRienPerdre) {
    TBancComplet banc;
    const TDocGrille avant = banc.partie.Document();
    for (const TCasRefus& c : CasRefus()) {
        const std::string nom = banc.dossier / "abime.grille";
        const std::string texte = c.texte();
        EcrireFichierAtomiquement(nom, texte);
        // The expected words matter as much as the refusal: a file turned down for another reason
        // than the one planned fails here.
        EXPECT_TRUE(essais::EchoueAvec([&] { banc.partie.Ouvrir(nom); }, c.mots)) << c.nom;
        EXPECT_EQ(banc.partie.NomFichier(), banc.grd) << c.nom;
        // The refused texts are meant as JSON, so a format set before the reading had succeeded
        // would show here as Grille.
        EXPECT_EQ(banc.partie.Format(), TFormatGrille::Grd) << c.nom;
        EXPECT_TRUE(banc.partie.Document().Journal == avant.Journal) << c.nom;
        EXPECT_EQ(banc.partie.Document().Titre, avant.Titre) << c.nom;
        EXPECT_EQ(LireFichier(nom), texte) << c.nom;
    }
}

// The accepting side of the document's limits: 7 clues, 255 characters and 599 moves pass, where
// the table above has 8, 256 and 600 refused.
TEST(GrilleFichier, LaGrilleValideSOuvreEtSesBornesAussi) {
    TDossierTemporaire dossier;
    TJson json = GrilleValide();
    json["indices"] = std::vector<std::string>(7, std::string(255, 'i'));
    json["journal"] = Coups(599);
    EcrireFichierAtomiquement(dossier / "bornes.grille", json.dump());
    TPartie partie(dossier / "");
    partie.Ouvrir(dossier / "bornes.grille");
    EXPECT_EQ(partie.Document().NombreCoups(), 599);
    EXPECT_EQ(partie.Document().Indice(7).size(), 255u);
    // The 599th move is an N on this cell, so the journal was replayed to its very end.
    EXPECT_EQ(partie.Document().Case({1, 1, 1}), kNon);
}

// A grid the format cannot hold is not written, and the file keeps its bytes.
TEST(GrilleFichier, EcritureRefuseeLaisseLeFichier) {
    TBancComplet banc;
    const std::string nom = banc.dossier / "garde.grille";
    // Any bytes would do, as they are only compared and not opened as a grid.
    EcrireFichierAtomiquement(nom, "ancien");
    TDocGrille doc = banc.partie.Document();
    // The file stores this field as a number, and "x" cannot be turned into one.
    doc.Force = "x";
    doc.Modifie = true;
    TPartie partie(doc, nom);
    EXPECT_TRUE(essais::EchoueAvec([&] { partie.Enregistrer(); }, "« force »"));
    EXPECT_EQ(LireFichier(nom), "ancien");
    // A save that failed must leave the grid marked as changed, or the user could close it
    // believing it was written.
    EXPECT_TRUE(partie.Document().Modifie);
}

}  // namespace
}  // namespace amarovelis
