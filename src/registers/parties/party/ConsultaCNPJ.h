#pragma once
// Registration data of a company from the company-registry service that answers in JSON
// ("<base>/v1/cnpj/<14 digits>"). Asynchronous: the window goes on while it runs.
#include <QObject>
#include <QString>
#include <functional>

inline const QString ChaveServidorCNPJ = QStringLiteral("cnpj/servidor");
inline const QString ServidorPadraoCNPJ = QStringLiteral("https://receitaws.com.br");
inline const QString ChaveTempoLimiteCNPJ = QStringLiteral("cnpj/tempoLimite");
inline constexpr int TempoLimitePadraoCNPJ = 15000;

struct TDadosReceita {
    QString cnpj, situacao, data_situacao, abertura, nome, fantasia, logradouro, numero, complemento, cep, telefone, email,
        bairro, municipio, uf;
};

struct TResultadoCNPJ {
    bool ok = false;
    QString mensagem;   // the warning to show when not ok
    TDadosReceita dados;
};

// Reads the service's JSON answer; raises the warning to show.
TDadosReceita LerRespostaCNPJ(const QByteArray &json);

// Asks the service about the digits of the CNPJ. The handler always runs later on this
// thread (also for a number that is not a CNPJ, which is never sent), unless the context
// is destroyed first.
void ConsultarCNPJ(const QString &cnpj, QObject *contexto, std::function<void(const TResultadoCNPJ &)> aoTerminar);
