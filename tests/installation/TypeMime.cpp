// Prints the MIME type that the desktop's database gives each file name, one a
// line, as a file manager would decide what a double click opens.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QMimeDatabase types;
    for (const QString& nom : QCoreApplication::arguments().mid(1)) {
        std::printf("%s\n", qUtf8Printable(
                                types.mimeTypeForFile(nom, QMimeDatabase::MatchExtension).name()));
    }
    return 0;
}
