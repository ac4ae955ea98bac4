#pragma once
// A text of the settings kept outside their datasets (the NF and loading-list observations,
// the blocking note of the customer defaults): read by its own SELECT for the row's key and
// written by its own statement only when it differs from the text last read or saved. A
// text written inside a transaction counts as saved only once that transaction commits, so
// a save that rolls back writes it again next time.
#include <QPointer>
#include <QString>
#include <QVariant>

class QPlainTextEdit;

class TTextoConf {
public:
    // sqlLeitura: ":0" the key; sqlGravacao: ":0" the text, ":1" the key.
    TTextoConf(QPlainTextEdit *memo, QString sqlLeitura, QString sqlGravacao);

    // Reads the text of the key into the memo (an empty key empties it).
    void Carregar(const QVariant &chave);
    // Writes the memo when it changed; true when it wrote.
    bool Gravar(const QVariant &chave);
    const QString &textoLido() const { return m_texto; }

private:
    QPointer<QPlainTextEdit> m_memo;
    QString m_sqlLeitura;
    QString m_sqlGravacao;
    QString m_texto;
};
