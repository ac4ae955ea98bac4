#pragma once
// What one generation of the Dravel fiscal file works with: the inputs, the connection inside
// its read transaction, the writer and the invoice selection every invoice query shares.
#include "books/dravel/ArquivoFiscalDravel.h"
#include "books/lfpd/RegistrosLFPD.h"

#include <QVariantList>
#include <memory>

class TConsulta;

// A statement built piece by piece; each value is bound where its placeholder stands.
struct TSqlDravel {
    QString sql;
    QVariantList valores;
    TSqlDravel &t(const QString &texto);
    TSqlDravel &p(const QVariant &valor);
    // "= any(...::integer[])" of a CFOP group
    TSqlDravel &grupo(const QList<int> &cfops);
};

// The items of the selected invoices summed by CFOP, the party's state, the species and whether
// the party has its row: every total of block 0's 0450 and of block E comes from these sums (one
// read of the items for the whole file). Each amount is the sum of the items' values rounded to
// cents, as the records state them.
struct TResumoItensDravel {
    bool semCfop = false; // the items carry no CFOP
    int cfop = 0;
    QString uf;           // the state of the customer's delivery town, else of the party's town
    bool especieNF = false;
    bool comParticipante = false;
    Decimal total;        // goods - discount + ST + IPI + other expenses + freight + insurance
    Decimal base, icms, st, isentoOutros;
};

class TContextoDravel {
public:
    // Reads the operations of the selection (inside the generation's read transaction).
    TContextoDravel(const TParametrosDravel &parametros, TBancoDados *banco, TEscritorLFPD &escritor);

    const TParametrosDravel &p;
    TBancoDados *banco;
    TEscritorLFPD &esc;
    QStringList tipos;
    // The operations whose invoices the file takes: status GC or C, no adjustment, the nature
    // and the ticked types. Read once and bound as codes, so the planner sees how many of the
    // period's invoices each statement reads.
    QList<int> operacoes;

    // The conditions of the invoice selection over nf (alias nf, joined to opnf by
    // origemNotas()), without "where": species NF (unless especieNF is false), one of the
    // operations, the company and the registration day in the period; cancelled ones left out
    // unless asked for.
    void filtroNotas(TSqlDravel &q, bool comCanceladas, bool especieNF = true) const;
    // The joins of the selection: nf and its operation.
    static QString origemNotas();
    // the company and the period on a table's own columns: "col = :e and datacol::date between"
    void empresaPeriodo(TSqlDravel &q, const QString &colunaEmpresa, const QString &colunaData) const;
    std::unique_ptr<TConsulta> abrir(const TSqlDravel &q) const;
    void memo(const QString &linha) const;
    // The items' sums, read on the first call (the invoice selection without the species
    // condition: the ICMS settlement counts every species) and kept for the file.
    const QList<TResumoItensDravel> &resumoItens();
    void gravar(const QString &bloco, const QStringList &campos) { esc.gravar(bloco, campos); }
    // The block's closing line, then the hook of the inputs.
    void encerrarBloco(const QString &bloco)
    {
        esc.encerrarBloco(bloco);
        if (p.aposBloco) p.aposBloco(bloco);
    }

private:
    QList<TResumoItensDravel> m_resumo;
    bool m_resumoLido = false;
};

struct TAjusteDravel {
    QString codigo;
    Decimal valor;
    QString descricao;
};
// The adjustment codes of 0450 (apuracao false) or of E340 (true), in code order.
QList<TAjusteDravel> AjustesDravel(TContextoDravel &ctx, bool apuracao);

// The field forms the blocks share.
namespace CamposDravel {
// a column as returned, null as empty
QString T(const TConsulta &q, int coluna);
// a column as an amount ("0,00")
QString V(const TConsulta &q, int coluna);
// the digits of a code as a number zero-filled to 10 digits
QString Codigo10(const QString &texto);
} // namespace CamposDravel

// The blocks, in the order written.
void EscreverBloco0Dravel(TContextoDravel &ctx);
void EscreverBlocosAaDDravel(TContextoDravel &ctx);
void EscreverBlocosEa8Dravel(TContextoDravel &ctx);
