#pragma once
// The approval of pending payable instalments: the list of the company's pending instalments
// (one SELECT, names and charge types joined in, every typed filter bound) and the approval
// run, which gives each ticked instalment its open document exactly as the register's save
// does. A run is one transaction: each instalment is locked (`for update`) and read again, so
// an instalment approved meanwhile by another station refuses the run instead of getting a
// second document. A title becomes "A" when none of its instalments is left "P".
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>

struct TFiltroAprovacaoCPag {
    int empresa = 0;
    bool qualquerData = false;
    int tipoData = 0;                 // 0 "Dt. Lançamento", 1 "Dt. Vencimento"
    QDate de, ate;
    int parceiro = 0, cobranca = 0;
    int usuario = 0;                  // "Usuário de lançamento": the title's author (cprfunparcod)
    QString notaFiscal, documento, nossoNumero, obs;   // "N.Fiscal", "Doc/Cheque", "N.Número", "Obs."
    bool comValor = false;
    Decimal valor;
    int ordem = 0;                    // "D.Vencimento", "Parceiro", "Valor", "N.Fiscal", "Doc/Cheque"
    bool crescente = true;
};
TFiltroSQL SQLAprovacaoContasPagar(const TFiltroAprovacaoCPag &f);

// One ticked row: the instalment and what the approver may have changed in the grid.
struct TParcelaAprovacao {
    int empresa = 0, titulo = 0, parcela = 0;
    QDate vencimento;   // the document's due date
    int conta = 0;      // the document's account
};

inline const QString MensagemSemAutorizacaoAprovacao = QStringLiteral("Você não possui autorização para autorizar contas a pagar pendentes.");
inline const QString MensagemAprovados = QStringLiteral("Documentos APROVADOS com sucesso.");

class TAprovacaoContasPagar {
public:
    explicit TAprovacaoContasPagar(TBancoDados *banco = nullptr);
    // Refuses (Excecao) a user without PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE.
    static void ExigirAutorizacao();
    // Approves every row in one transaction; the document codes, in the rows' order.
    QList<int> Aprovar(const QList<TParcelaAprovacao> &parcelas);

private:
    TConexaoServico m_conexao;
};
