#pragma once
// Moves a custom report's definition between its lasting copy (`relatorio.relatorioxml`) and
// the working file the windows read and write. The working files of one operation live in a
// folder of their own (TPastaTrabalhoRelatorio): private to the user, a unique name per
// operation, removed with it; never the program's current folder.
#include <QString>
#include <QTemporaryDir>

class TPastaTrabalhoRelatorio {
public:
    // A new folder under the user's application data (or the system's temporary folder);
    // raises when none can be made.
    TPastaTrabalhoRelatorio();
    QString caminho() const { return m_pasta.path(); }
    // The working file of the menu key: "<folder>/<key>.xml".
    QString arquivo(const QString &chave) const;

private:
    QTemporaryDir m_pasta;
};

class TDMXMLRelatorio {
public:
    // The menu key of the report ("rel<code>"), empty when it has no menu row.
    static QString ChaveMenu(int relatorio);
    // Export: the stored text written whole to "<folder>/<key>.xml" followed by a line break;
    // returns the file's path. A report that is gone (or has no menu row) or a write failure
    // raises.
    static QString GravarArquivoXML(int relatorio, const QString &pasta);
    // Import: the file's lines, each after a CR LF (so the text starts with a line break and
    // ends without one), written to `relatorioxml` on the current connection (inside the
    // caller's transaction when there is one). A missing file raises.
    static void ImportarArquivoXML(int relatorio, const QString &arquivoSemExtensao);
    // The lines as the import joins them.
    static QString TextoDasLinhas(const QByteArray &conteudo);
};
