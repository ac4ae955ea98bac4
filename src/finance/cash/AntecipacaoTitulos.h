#pragma once
// Anticipation of open receivables of one kind (cheque, bank slip, card): the lists of the
// window (titles to anticipate with their fees computed by the server in the same select, and
// the titles anticipated with the fees posted), and the anticipation itself. Each document is
// locked and its status re-read ("LA", the logged company's) before it changes; its box must
// be open on the anticipation date, which is the conciliation date of its movements; all or
// nothing in one transaction.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class TBancoDados;

// 0 "Cheque", 1 "Boleto", 2 "Cartão".
QStringList TextosTipoTituloAntecipacao();
// " and tctdoc = 'CH'" ... (fixed text).
QString CondicaoTipoTituloAntecipacao(int tipo);
// "ANCH", "ANBO", "ANCR".
QString SiglaAntecipacao(int tipo);
// "cheque", "boleto", "cartao": the report suffix.
QString SufixoRelatorioAntecipacao(int tipo);

struct TFiltrosAntecipacao {
    int tipo = 0;
    bool qualquerData = false;
    int tipoData = 0;   // to anticipate: 0 Dt. Lançamento, 1 Dt. Vencimento; anticipated: 2 Dt. Antecipação too
    QDate de, ate;
    QString notaFiscal, documento;
    int cliente = 0, grupoClientes = 0, cobranca = 0;   // cobranca: only when its description is filled
};

// The open receivables of the company (values: company; then rate, anticipation date and
// interest kind "C"/"S" given to every row), with numdias, vltaxa, vltaxacartao and vlliq.
QString SQLTitulosAntecipar();
QVariantList ValoresTitulosAntecipar(int empresa, const Decimal &taxa, const QDate &data, const QString &tipoJuros);
TFiltroSQL CondicoesTitulosAntecipar(const TFiltrosAntecipacao &f);
// The anticipated documents of the company (values: company) with the fees their movements posted.
QString SQLTitulosAntecipados();
TFiltroSQL CondicoesTitulosAntecipados(const TFiltrosAntecipacao &f);
QString OrdemAntecipacao();

struct TTaxasAntecipacao {
    int dias = 0;
    Decimal taxa;   // the anticipation fee
};
// One server call for an edited row.
TTaxasAntecipacao CalcularTaxaAntecipacao(const Decimal &valor, const Decimal &taxaMes, const QDate &antecipacao, const QDate &vencimento,
                                          const QString &tipoJuros, TBancoDados *banco = nullptr);

struct TTituloAntecipar {
    int doccod = 0;
    QDate data;          // anticipation date: the conciliation date of its movements
    Decimal taxa;        // percent a month
    // The cells the user edits, written with the anticipation as the row shows them; an
    // invalid value keeps what the document holds. The operator rate (percent of the value)
    // gives the operator fee; invalid: the charge type's card rate.
    QVariant banco{}, agencia{}, contaCorrente{}, observacao{}, cobranca{}, taxaCartao{};
};

class TServicoAntecipacao {
public:
    explicit TServicoAntecipacao(TBancoDados *banco = nullptr) : m_banco(banco) {}

    // Anticipates the documents into the cash box: each becomes "AN", held by the box; the
    // box gets its value as a credit and its fees as debits. Refusals raise before anything
    // stays written.
    void Antecipar(int tipo, int caixa, const QString &tipoJuros, const QList<TTituloAntecipar> &titulos);

    // Reverses the anticipations of the rows (doccod, docempparcod, valor_pag of the logged
    // company's documents still in "AN"), on the anticipation date or the date given.
    void Estornar(const QList<QPair<int, Decimal>> &documentos, bool mesmaDataAntecipacao, const QDate &data);

private:
    TBancoDados *m_banco;
};
