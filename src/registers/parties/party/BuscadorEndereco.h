#pragma once
// Address of a postal code from the CEP service that answers in query-string form
// ("<base>/web_cep.php?cep=<number>&formato=query_string"), for the other-addresses panel.
// Asynchronous; never raises: a failure leaves Encontrado false and says why.
#include <QObject>
#include <QString>
#include <functional>

inline const QString ChaveServidorBuscadorEndereco = QStringLiteral("cep/servidorBuscador");
inline const QString ServidorPadraoBuscadorEndereco = QStringLiteral("http://cep.republicavirtual.com.br");

struct TBuscadorEndereco {
    int Cep = 0;
    bool Encontrado = false;
    QString Logradouro;   // street type, a blank and the street name
    QString Bairro;
    QString Cidade;
    QString UF;
    int CodigoMunicipio = 0;
    QString MensagemErro;
};

// Reads the answer into the finder (municipality code left alone); false when the service
// did not find the CEP or the answer is unreadable.
bool LerRespostaBuscador(const QByteArray &corpo, TBuscadorEndereco &buscador);

// Asks the service, then looks the city up in mun; the handler runs later on this thread,
// unless the context is destroyed first.
void BuscarEndereco(int cep, QObject *contexto, std::function<void(const TBuscadorEndereco &)> aoTerminar);
