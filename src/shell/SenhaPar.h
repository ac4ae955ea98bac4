#pragma once
// A password the installation keeps for a peer (the collection rule's mail server, a point
// of sale's database). It converts to no text by itself: screens get the mask, and only
// the client that talks to the peer asks for the value.
#include <QString>

class SenhaPar {
public:
    SenhaPar() = default;
    explicit SenhaPar(QString valor) : m_valor(std::move(valor)) {}
    bool vazia() const { return m_valor.isEmpty(); }
    // What a screen shows: one "*" per character, never the characters.
    QString mascarada() const { return QString(m_valor.size(), u'*'); }
    // The value itself, for the peer's client only: never show it or write it to a log.
    const QString &revelar() const { return m_valor; }

private:
    QString m_valor;
};

// Columns of the settings tables that hold peer passwords.
inline bool EhColunaSenhaPar(const QString &coluna)
{
    return coluna.compare(QLatin1String("conf_regua_email_senha"), Qt::CaseInsensitive) == 0 ||
           coluna.compare(QLatin1String("conf_email_senha"), Qt::CaseInsensitive) == 0 ||
           coluna.compare(QLatin1String("pdvpass"), Qt::CaseInsensitive) == 0;
}
