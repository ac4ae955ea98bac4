#pragma once
// The code lookups of the entry window: for each code box the describe statement (kind 1,
// ":0" the code) and the list statement (kind 2, "like :0" the pattern), with the values
// they need bound after the code or pattern, never pasted into the text.
#include <QString>
#include <QVariantList>

enum class TCampoConsultaEntrada {
    Operacao, Pedido, Parceiro, OperacaoDespesa, FornecedorDespesa, Cobranca, Produto, CST, CSTPisCofins, CSTIPI, CSOSN, CFOP,
    NotaDevolucao, MotivoDevolucao, RCA, Conta, CentroCusto
};

struct TContextoConsultaEntrada {
    int Empresa = 0;
    int Parceiro = 0;
    QString StatusOperacao;                              // opnfsta of the invoice's operation
    QString TipoOperacao;                                // opnftopnfcod
    QString RotuloParceiro = QStringLiteral("Fornecedor"); // "Fornecedor", "Parceiro" or "Cliente"
    int NivelCentroCusto = 0;
    QString OrigemCFOP = QStringLiteral("E");
};

struct TSQLConsultaEntrada {
    QString SQL;
    QVariantList Parametros;   // bound after the code or the pattern
    bool vazia() const { return SQL.isEmpty(); }
};

// kind 1 describe, 2 list; an empty statement for a box without that kind
TSQLConsultaEntrada ObterSQLConsultaEntrada(TCampoConsultaEntrada campo, int tipo, const TContextoConsultaEntrada &contexto);

// "E" same state as the company, "I" another state, "F" abroad (no state or "EX")
QString OrigemCFOPEntrada(int parceiro, int empresa);

// The operation types offered for an entry.
QString FiltroTiposOperacaoEntrada();
