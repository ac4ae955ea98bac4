#pragma once
// The split page of the effectivation of loadings without its window: the open instalments
// of the marked documents (a selection list with the mark "check"), the documents typed to
// settle them (kept in the window, written only by the settlement service), the totals and
// differences as Decimal values, the return and customer-credit checks, and "Efetivar".
//
// "Efetivar" is one transaction: the documents already linked to the instalment under the
// cursor get the company as guarantor and the settlement service (which joins it) locks and
// re-checks instalments, the customers' credit and the invoice's return credit before
// writing; a refusal anywhere leaves nothing written.
#include "finance/cash/ListaSelecao.h"
#include "finance/cash/ValidacaoEfetivacao.h"
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/OrigemEfetivacao.h"
#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"

#include <QDateTime>
#include <memory>

class TFonteDados;

class TDesdobramentoEfetivacao {
public:
    explicit TDesdobramentoEfetivacao(TBancoDados *banco = nullptr);
    ~TDesdobramentoEfetivacao();

    TListaSelecao Parcelas;   // QueryCPRPG
    TDataSet Documentos;      // QueryDoc
    TFonteDados *FonteParcelas() const { return m_fonteParcelas.get(); }
    TFonteDados *FonteDocumentos() const { return m_fonteDocumentos.get(); }

    TOrigemEfetivacao Origem = OrigemNotaFiscal;
    QDateTime DataPagamento;           // written into cprpgdpag of a marked instalment
    int DocumentosSelecionados = 0;    // different documents marked on the document page
    bool ConfirmacaoRetorno = false;   // the password was given for an instalment already processed
    Decimal TotalDevolucao;            // "Vl Total Devolução"
    bool PreenchendoNumero = false;    // an instalment's empty number takes the invoice's (not typed)
    bool PreenchendoDocumento = false; // a new document takes its defaults (nothing typed: no cell check)

    // Loads the open instalments of the marked documents (none marked: refused), none marked,
    // and an empty document list.
    void Carregar(TOrigemEfetivacao origem, const QList<TDocumentoMarcado> &marcados);
    bool Carregado() const { return Parcelas.Q.ativo(); }
    // An empty document list, its money fields shown as "#,##0.00".
    void AbrirDocumentos();

    // Marks: the payment date follows the mark.
    void MarcarDesmarcar();
    void MarcarTodos(bool marcar);

    int QuantidadeMarcadas() const;
    Decimal TotalMarcado() const;                 // "Total Parcelas a Efetivar"
    int QuantidadeDocumentos() const;
    Decimal TotalDocumentos() const;              // docv - doclanccredcli + docbaicredcli
    Decimal DevolucaoLancada() const;             // docv of the "DC" documents
    Decimal CreditoCliente() const;               // clicred of the current document's debtor less the credit used
    int DiferencaQuantidade() const { return QuantidadeMarcadas() - QuantidadeDocumentos(); }
    Decimal DiferencaParcelas() const { return TotalMarcado() - TotalDocumentos(); }
    Decimal DiferencaDevolucao() const { return TotalDevolucao - DevolucaoLancada(); }

    // Adding a document: the current instalment is already linked to a document in cde.
    bool ParcelaAtualVinculada() const;
    // A new document with the defaults of the current instalment, which must be marked; a
    // document still in edit is stored first. The new row stays in insertion: it is checked
    // (ValidarDocumento) when it is stored, and its defaults pass no cell check.
    void NovoDocumento();

    // Checks of a document cell left with a changed text (the row in edit). A refusal empties
    // the cell and raises the message.
    void SairCobranca();                      // doctccod: describe, cut a "DC" value, return check
    void SairValor();                         // docv: return check
    void SairCredito(const QString &campo);   // doclanccredcli / docbaicredcli: credit check
    void VerificarDevolucao(const QString &campoDeixado);
    void VerificarCredito(const QString &campoDeixado);
    // Before a document row is stored.
    void ValidarDocumento(TDataSet &ds);

    // "Efetivar" of the page (the question asked by the window before).
    void Efetivar(int caixa, int carregamento);

private:
    template <typename F>
    Decimal SomaDocumentos(const char *campo, F &&incluir) const;
    QString TipoDocumentoCobranca(int tipo) const;

    TConexaoServico m_conexao;
    std::unique_ptr<TFonteDados> m_fonteParcelas, m_fonteDocumentos;
    QList<int> m_marcados;
};
