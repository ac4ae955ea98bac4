#pragma once
// The driver recorded on sale invoices ("VE" operations, not excluded) of the user's companies:
// the list by number, series, customer, driver, loading, value and date, and the change of the
// driver of the marked invoices in one transaction. Every typed value is bound.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

inline const QString kMensagemSemNotasAlterar = QStringLiteral("Não há notas para serem alteradas");
inline const QString kMensagemSelecioneMotorista = QStringLiteral("Selecione o novo motorista para as notas");

struct TNotaTransporte {
    int nfcod = 0;
    int nfempparcod = 0;
    int nfnum = 0;
    QString nfserie;
    int nfparcod = 0;
    QString cliente;
    QDate nfdemi;
    Decimal nfvc;
    int nfpvcarcod = 0;
    QString mot;
};

struct TFiltroTransporteNF {
    int empresa = 0;   // the logged company; the user's other companies (usuemp) join it
    int usuario = 0;
    int numero = 0;
    QString serie;
    int cliente = 0;
    int motorista = 0;
    int carregamento = 0;
    enum class Data { Lancamento, Emissao, Saida } tipoData = Data::Lancamento;
    bool qualquerData = false;
    QDate de, ate;
    enum class Valor { MaiorIgual, Inferior, Entre } comparacao = Valor::MaiorIgual;
    QString valor1, valor2;   // as typed ("" or not a number: 0)
    enum class Ordem { Lancamento, Emissao, Saida, Parceiro, Carregamento } ordem = Ordem::Lancamento;
    bool crescente = true;
};

QList<TNotaTransporte> ListarNotasTransporte(const TFiltroTransporteNF &filtro, TBancoDados *banco = nullptr);

// Sets nfmotcod of the invoices (codes) of the user's companies in one transaction; returns the
// invoices changed. Raises kMensagemSelecioneMotorista without a driver.
int AlterarMotoristaNotas(const QList<int> &notas, int motorista, int empresa, int usuario, TBancoDados *banco = nullptr);
