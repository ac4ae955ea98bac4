#pragma once
// The NF-e side of the demo company in the end-to-end roads: its certificate made with the
// test tool under the serial the demo names, its folders in a throwaway directory, the
// official schemas beside the program; and the check of one invoice's NF-e.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class EmissorNFeDemo {
public:
    EmissorNFeDemo();
    ~EmissorNFeDemo();
    bool pronto() const { return m_ok; }
    QString pastaXml() const { return m_pasta.filePath(QStringLiteral("xml")); }
    QString arquivoIni() const { return m_pasta.filePath(QStringLiteral("zorvane.ini")); }
    static QString schema();

    // Builds, signs and validates the NF-e of one invoice as the NF-e window does; the XML
    // (empty with the layer's messages in `erro` when it refused).
    QByteArray gerar(int nfcod, QString *erro);

private:
    QTemporaryDir m_pasta;
    QString m_senha;
    QString m_certificados;
    bool m_ok = false;
};

// One invoice's NF-e built, signed, valid against the official schema, its products' total
// the items' total (gtest assertions).
void ConferirNFeDemo(EmissorNFeDemo &emissor, int nfcod);
