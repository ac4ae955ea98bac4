#pragma once
// Address of a postal code (CEP) from the CEP service that answers in XML
// ("<base>/ws/<8 digits>/xml/"). The lookup runs asynchronously: the window goes on.
#include <QObject>
#include <QString>
#include <functional>

inline const QString ChaveServidorCEP = QStringLiteral("cep/servidor");
inline const QString ServidorPadraoCEP = QStringLiteral("https://viacep.com.br");
inline const QString ChaveTempoLimiteCEP = QStringLiteral("cep/tempoLimite");
inline constexpr int TempoLimitePadraoCEP = 10000;

struct TConsultaCEP {
    QString Cep;          // the digits asked for; after the lookup, the CEP as the service writes it
    QString Logradouro;
    QString Bairro;
    QString Localidade;
    QString UF;
    QString IBGE;         // IBGE municipality code = mun.muncod
};

struct TResultadoCEP {
    bool ok = false;
    QString mensagem;     // why not, in the system's words
    TConsultaCEP endereco;
};

// The eight digits of a typed CEP; raises "Informe o número do cep." or
// "O número do CEP deve ser composto por 8 bytes.".
QString ValidarCEP(const QString &cep);
// Reads the service's XML answer; raises "Cep não encontrado." for the service's error
// flag and a clear message for an unreadable answer.
TConsultaCEP LerRespostaCEP(const QByteArray &xml);

// Checks the CEP at once (raising as ValidarCEP, before any request), then asks the
// service; the handler runs later on this thread, unless the context is destroyed first.
void ConsultarCEP(const QString &cep, QObject *contexto, std::function<void(const TResultadoCEP &)> aoTerminar);
