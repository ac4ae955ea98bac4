#pragma once
// The EPEC event (layout 1.00): the prior registration, at the national environment, of a
// note issued in contingency when the state's authoriser cannot be reached. It carries the
// note's key, issue time, issuer's state registration and the recipient's totals; the note
// itself goes to the state's authoriser later.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct TNotaNFe;

// "ID" + 110140 + the 44-digit key + sequence 01.
QString IdEventoEPEC(const QString &chave);
// The <evento> of one note, not yet signed (its infEvento carries the Id above).
QByteArray EscreverEventoEPEC(const TNotaNFe &nota, int tpAmb, const QDateTime &quando, const QString &verAplic);
// The batch (<envEvento>) of signed events.
QByteArray MensagemLoteEPEC(const QString &idLote, const QList<QByteArray> &eventos);
