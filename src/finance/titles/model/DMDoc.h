#pragma once
// The data module of one finance document (doc). Every save of a document through it writes
// the status history row (docs). It carries what the settlement and reversal windows and the
// title module do to documents: the check and the settlement of a batch with its cash
// postings, the cancellation, the re-activation and the reversal of settlements and
// anticipations.
//
// Each operation is one transaction on the module's connection (a caller's running
// transaction is joined, never committed here): a batch is settled or reversed as a whole.
// Under it the cash boxes touched are locked first (the order every cash writer and the
// closing follow), then each document (`for update`), whose status is read again under the
// lock: two workstations never settle, reverse or cancel the same document twice.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"
#include "framework/data/DataModuleBase.h"

#include <QDateTime>
#include <QHash>

class TBancoDados;

class TDMDoc : public TDataModuleBase {
public:
    // banco: the connection of the workstation (default: the program's database).
    explicit TDMDoc(QObject *dono = nullptr, TBancoDados *banco = nullptr);

    // Loads the document (code, company).
    void AbrirDocumento(int codigo, int empresa);

    // The settlement dataset (one row per document, filled by the calling window) may be
    // settled: refusals raise, questions answered No and closed days give false. Writes nothing.
    bool ValidarBaixaDocumentos(TDataSet &ds, int caixa, bool agrupar, bool permitirCobrancasDistintas);
    // Settles every row as one unit (side "RECEBER" or "PAGAR").
    bool BaixarDocumentos(TDataSet &ds, int caixa, const QString &lado, bool descontoCheque, bool agrupar, bool semLancamentoCaixa);

    // The history row of the loaded document's current status.
    void RegistrarHistorico();
    // The latest status of the history other than the current one ("" when none).
    QString StatusAnterior();
    // Inserts a cash movement for the loaded document (with its history row); the new code. An
    // invalid launch time takes the server's. A legacy note marks the document's earlier
    // movements legacy first, in the same statement.
    int LancarMovimentoCaixa(int caixa, int empresa, int tipoMovimento, const QVariant &conta, const QDateTime &lancamento,
                             const QDate &conciliacao, const Decimal &valor, const QString &tipo, const QString &obs,
                             const QString &status, const QString &obsLegado = QString());

    // The loaded document "EX", with the reversal of the cash it brought in or out.
    bool CancelarDocumento();
    // A cancelled document back to its latest earlier status, with its movements; false when
    // the document is not cancelled.
    bool ReativarDocumento();
    // Batch reversals over the window's rows (doccod, docempparcod, valor_pag, and
    // dtconciliacao for settlements).
    bool EstornarBaixaDocumentos(TDataSet &ds, const QString &lado);
    bool EstornarAntecipacaoDocumentos(TDataSet &ds, bool usarDataMovimento, const QDateTime &data);
    bool EstornarDocumentosMarcados(int tipo, TDataSet &ds, const QString &lado, const QDateTime &data, bool usarDataMovimento);
    void EstornarBaixa(const QString &lado, const Decimal &valor, const QDateTime &data);
    void EstornarAntecipacao(bool usarDataMovimento, const Decimal &valor, const QDateTime &data);
    void EstornarDocumento(int tipo, bool usarDataMovimento, const Decimal &valor, const QString &lado, const QDateTime &data);
    void LancarEstornoCaixa(int tipo, bool usarDataMovimento, const Decimal &valor, const QString &lado, const QDateTime &data);

    // Reversal kinds.
    enum { EstornoBaixa = 2, EstornoAntecipacao = 3, EstornoCustodia = 4 };

    const TConexaoServico &Conexao() const { return m_conexao; }
    static inline const QString Entidade = QStringLiteral("o Documento ");

protected:
    void QBeforePost(TDataSet &ds) override;
    void QAfterPost(TDataSet &ds) override;
    void AposAplicarAtualizacoes() override;

private:
    // Locks the cash boxes of the document's movements (and the extra one), then the document;
    // reloads it. Raises when it does not exist.
    void TravarECarregar(int codigo, int empresa, int caixaExtra = 0);
    void TravarCaixa(int caixa);
    // Posts and writes the loaded document (history row included) inside the open transaction.
    void GravarDocumento();
    // The same for a settlement: only the changed columns, and the history row in the same
    // statement (one round trip per document of a batch).
    void GravarBaixa();
    void BaixarDocumento(TDataSet &ds, int caixa, const QString &lado, bool descontoCheque, int agrupamento,
                         bool semLancamentoCaixa, const QDateTime &t);
    void LancarBaixaCaixa(int caixa, const QString &lado, const Decimal &valor, const QString &statusAntes, const QDate &conciliacao);
    void RegistrarHistoricoMovimento(const QVariant &empresa, const QVariant &codigo, const QString &status, const QString &obs);
    bool CaixaAbertoNaData(int caixa, const QDate &data) const;
    int TipoMovimento(const QString &sigla) const;
    QString LadoDocumento() const;

    TConexaoServico m_conexao;
    bool m_historicoPendente = false;
    mutable QHash<QString, int> m_tiposMovimento;
    // what a settlement batch reads once, under the box's lock
    struct TLoteBaixa {
        bool ativo = false;
        QDateTime ultimoFechamento;
        QHash<int, QString> lancaCaixa;   // charge type -> tclancx
        bool caixasTravadas = false;      // the boxes of every document's movements locked at the start
    } m_lote;
};
