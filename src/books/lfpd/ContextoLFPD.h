#pragma once
// What one generation of the electronic fiscal book works with: the inputs, the connection
// inside its read transaction, the writer and the lists of the chosen variant (normal or
// TARE), and the document selection every record query shares.
#include "books/lfpd/GeracaoLFPD.h"
#include "books/lfpd/RegistrosLFPD.h"

#include <QDateTime>
#include <QVariantList>
#include <map>
#include <memory>

class TConsulta;

// Conditions of the document selection besides K, G, J, N, P and E.
enum TOpcaoSelecaoLFPD {
    SelecaoPadrao = 0,
    ComCanceladas = 1,         // without X: cancelled invoices included
    EspecieDaOperacao = 2,     // the kind tested on the operation (opnfesp) instead of K
    SemEspecie = 4,            // neither K nor the operation's kind
};

class TContextoLFPD {
public:
    TContextoLFPD(const TParametrosLFPD &parametros, TBancoDados *banco, TEscritorLFPD &escritor)
        : p(parametros), banco(banco), esc(escritor) {}

    const TParametrosLFPD &p;
    TBancoDados *banco;
    TEscritorLFPD &esc;
    QDateTime inicio, fim;
    Decimal outrosCreditos, saldoCredor;

    // The list that stands for the whole book: the normal list or T1.
    QList<int> listaLivro() const;
    // " where ..." of the document selection over nf, opnf and nfi (aliases nf, opnf, nfi),
    // with the list when given; the values are appended.
    QString condicoes(QVariantList &valores, const QList<int> *lista, int opcoes = SelecaoPadrao) const;
    // The joins of the selection: nf, its operation and its items.
    static QString origem();
    std::unique_ptr<TConsulta> abrir(const QString &sql, const QVariantList &valores) const;
    void memo(const QString &linha) const;
    void gravar(const QString &bloco, const QStringList &campos) { esc.gravar(bloco, campos); }
    // Per CFOP of the list with items in the selection ("extra" a fixed condition appended), in
    // CFOP order, the sums of the item amounts (texts of kValoresItemLFPD: the ICMS, ST ICMS and
    // TARE of the adjustments, obligations and apuração, the E310 amounts). They are read
    // together, by CFOP, in one pass over the period per selection: a month's items are read
    // once, not once per list.
    QList<std::pair<int, QList<Decimal>>> somasPorCFOP(const QStringList &expressoes, const QList<int> &lista, int opcoes = SelecaoPadrao,
                                                      const QString &extra = QString());
    // coalesce(sum(expressao), 0) over the items of the list, from somasPorCFOP.
    Decimal somaItens(const QString &expressao, const QList<int> &lista, int opcoes = SelecaoPadrao, const QString &extra = QString());

private:
    // A pass of somaItens: per (CFOP, kind K of the invoice) the sums of the amounts.
    struct TSomasPorCFOPLFPD {
        bool lida = false;
        std::map<std::pair<int, bool>, QList<Decimal>> somas;
    };
    // per (options of the pass, extra condition)
    std::map<std::pair<int, QString>, TSomasPorCFOPLFPD> m_somasPorCFOP;
};

// The item amounts somasPorCFOP reads together (fixed texts), each rounded to cents.
extern const QString kIcmsItemLFPD, kIcmsStItemLFPD, kTareItemLFPD, kVcontItemLFPD, kBcIcmsItemLFPD, kCreditoIcmsItemLFPD,
    kIsentoOutrosItemLFPD;

// An adjustment code of records 0450 and E340 with its amount (each item rounded to cents,
// then summed) and its description.
struct TAjusteLFPD {
    QString codigo;
    Decimal valor;
    QString descricao;
};
// The codes of 0450 (apuracao false) or of E340 (true) of the chosen variant.
QList<TAjusteLFPD> AjustesLFPD(TContextoLFPD &ctx, bool apuracao);

// The blocks, in the order written.
void EscreverBloco0(TContextoLFPD &ctx);
void EscreverBlocosAaD(TContextoLFPD &ctx);
void EscreverBlocoE(TContextoLFPD &ctx);
void EscreverBlocosHe8(TContextoLFPD &ctx);
