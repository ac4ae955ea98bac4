#pragma once
// A memo kept outside the window's query: read by its own SELECT for the current record's key
// and written by its own statement only when its text changed. The write runs in whatever
// transaction the caller has open.
#include <QPointer>
#include <QVariant>
#include <QString>
#include <QWidget>

class TCampo;

class TMemoCRUD {
public:
    // sqlLeitura: ":0" the key; sqlGravacao: ":0" the text, ":1" the key.
    TMemoCRUD(QWidget *memo, TCampo *campoChave, QString sqlLeitura, QString sqlGravacao);

    // Loads the memo of the current key (an empty key empties it) and remembers the text.
    void Carregar();
    // Writes the memo when its text differs from the text remembered; true when it wrote.
    // Inside a transaction the text counts as saved only once that transaction commits, so a
    // save rolled back writes it again at the next try.
    bool Gravar();
    // The same for a key given by the caller (a memo with no key field: campoChave nullptr).
    void Carregar(const QVariant &chave);
    bool Gravar(const QVariant &chave);

    const QString &textoCarregado() const { return m_texto; }

private:
    QPointer<QWidget> m_memo;
    TCampo *m_chave;
    QString m_sqlLeitura;
    QString m_sqlGravacao;
    QString m_texto;
};
