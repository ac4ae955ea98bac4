#pragma once
// Advances (vales) handed out of a cash box to an employee ("FUN"), a sales representative
// ("RCA") or a driver ("MOT"): a receivable title "CRV" with one instalment, its open document
// ("LA", carrying the group in doc_vale) with history row and instalment link, and the cash
// movement out of the box ("D", type "VL", status "B") with its history row.
//
// Saving, changing and deleting are each one transaction. The cash box row is locked and its
// closed-day rule checked under the lock; the title row is locked and its documents read again,
// so an advance settled meanwhile on another workstation is neither changed nor deleted. A
// change or a deletion cancels the advance's cash movement ("X" with its history row), never
// deletes it.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <functional>

struct TVale {
    int codigo = 0;                          // cprcod; 0 for a new advance
    QString grupo = QStringLiteral("FUN");   // "FUN", "RCA" or "MOT"
    int parceiro = 0;
    int conta = 0;
    int centroCusto = 0;
    Decimal valor;
    QString obs;
    int cobranca = 0;
    QDate vencimento;
    int caixa = 0;
    QDate conciliacao;
};

// A yes/no question to the user; true means Yes.
using PerguntaVale = std::function<bool(const QString &)>;

inline const QString MensagemValeBaixado =
    QStringLiteral("Esse Vale possui títulos que já foram baixados.\r\n Não é possível fazer a alteração");
inline const QString PerguntaVencimentoVale =
    QStringLiteral("A data de vencimento é anterior à data atual. Deseja realmente lançar esta parcela?");

class TLancamentoVale {
public:
    explicit TLancamentoVale(TBancoDados *banco = nullptr);

    // The proposals of a new advance: the account of the configuration and the cost centre of
    // the logged employee (0 when none).
    int ContaPadrao() const;
    int CentroCustoPadrao() const;
    // Loads a saved advance of the logged company; false when there is none.
    bool Abrir(int codigo, TVale &vale) const;

    // Every check before a save; refusals raise, a No to the question gives false. hoje: the
    // server's date. Nothing is written.
    bool Validar(const TVale &vale, const QDate &hoje, const PerguntaVale &pergunta) const;
    // Writes a new advance or re-issues a changed one (old document "EX", movement "X", new
    // document and movement); returns the title's code.
    int Gravar(const TVale &vale);
    // Deletes an advance: documents "EX" with history, movements "X" with history, the links,
    // the instalments, the apportionment and the title.
    void Excluir(int codigo);
    // Whether the advance has a settled document ("AN", "BA", "CS").
    bool PossuiDocumentoBaixado(int codigo) const;

private:
    void TravarTitulo(int codigo, const QString &mensagemBaixado) const;
    void CancelarDocumentos(int codigo, const QString &obs, bool excluirVinculos) const;
    void LancarDocumento(int codigo, const TVale &vale) const;

    TConexaoServico m_conexao;
};
