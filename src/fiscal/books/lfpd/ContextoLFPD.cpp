/*
 * Totals ICMS, ICMS ST and TARE amounts of invoice items by CFOP for one company and period.
 * Statements are put together from a shared set of joins and a list of conditions that also
 * collects the bound values, and are then run on the context's connection. Sums over the three
 * known expressions are kept per CFOP in m_somasPorCFOP, so a later request with the same options
 * is answered from memory.
 */
#include "fiscal/books/lfpd/ContextoLFPD.h"

#include "fiscal/books/lfpd/ListasCFOPLFPD.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

#include <algorithm>
#include <iterator>

// somaItens compares its expression with these three texts, and only an equal text uses the kept
// sums. Rounding is done per item before summing: two items of 10.004 give 20.00, not 20.01.
const QString kIcmsItemLFPD = QStringLiteral("round(coalesce(nfi.nfivlicms, 0), 2)");
const QString kIcmsStItemLFPD = QStringLiteral("round(coalesce(nfi.nfivlicmsst, 0), 2)");
const QString kTareItemLFPD = QStringLiteral("round(coalesce(nfi.nfivl, 0) * coalesce(nfi.nfialiqtare, 0) / 100, 2)");

QList<int> TContextoLFPD::listaLivro() const { return p.tare ? ListasCFOPLFPD::TareLivro() : ListasCFOPLFPD::Livro(); }

QString TContextoLFPD::origem()
{
    return QStringLiteral(" from nf join opnf on opnf.opnfcod = nf.nfopnfcod join nfi on nfi.nfinfcod = nf.nfcod ");
}

// valores must be the same list later handed to abrir. EspecieDaOperacao takes precedence over
// SemEspecie, and a null lista leaves the CFOP unrestricted.
QString TContextoLFPD::condicoes(QVariantList &valores, const QList<int> *lista, int opcoes) const
{
    QString sql = QStringLiteral(" where opnf.opnfsta = 'GC' and coalesce(opnf.opnftopnfcod, '') <> 'AJ' ");
    if (opcoes & EspecieDaOperacao) sql += QStringLiteral("and opnf.opnfesp = 'NF' ");
    else if (!(opcoes & SemEspecie)) sql += QStringLiteral("and nf.nfespecie = 'NF' ");
    if (p.natureza == TNaturezaLFPD::Entradas) sql += QStringLiteral("and opnf.opnfnat = 'E' ");
    else if (p.natureza == TNaturezaLFPD::Saidas) sql += QStringLiteral("and opnf.opnfnat = 'S' ");
    if (!(opcoes & ComCanceladas)) sql += QStringLiteral("and nf.nfsta <> 'EX' ");
    // one placeholder a statement: the values bind in the order their placeholders appear
    sql += QStringLiteral("and nf.nfcadhorario between ") + ParametroSQL(valores, inicio);
    sql += QStringLiteral(" and ") + ParametroSQL(valores, fim);
    sql += QStringLiteral(" and nf.nfempparcod = ") + ParametroSQL(valores, p.empresa) + u' ';
    if (lista) sql += QStringLiteral("and nfi.nficfopcod = any(") + ParametroSQL(valores, ArrayInteirosSQL(*lista)) + QStringLiteral("::integer[]) ");
    return sql;
}

std::unique_ptr<TConsulta> TContextoLFPD::abrir(const QString &sql, const QVariantList &valores) const
{
    auto q = std::make_unique<TConsulta>(sql, banco);
    q->definirParametros(valores);
    q->abrir();
    return q;
}

void TContextoLFPD::memo(const QString &linha) const
{
    if (p.progresso) p.progresso(linha);
}

// extra is pasted as SQL between the conditions and a following "and", so it must be empty or a
// condition that ends in a blank.
Decimal TContextoLFPD::somaItens(const QString &expressao, const QList<int> &lista, int opcoes, const QString &extra)
{
    const QString valores[] = {kIcmsItemLFPD, kIcmsStItemLFPD, kTareItemLFPD};
    const qsizetype indice = std::find(std::begin(valores), std::end(valores), expressao) - std::begin(valores);
    if (indice == std::size(valores)) {
        QVariantList v;
        auto q = abrir(QStringLiteral("select coalesce(sum(") + expressao + QStringLiteral("), 0)") + origem() + condicoes(v, &lista, opcoes)
                           + extra,
                       v);
        return ValorDecimal(q->valor(0));
    }
    // unless the kind is tested on the operation, the pass leaves the kind K out of its
    // conditions and groups by it: the sums with K and those without it come from one read
    const bool porEspecie = !(opcoes & EspecieDaOperacao);
    // Calls with and without SemEspecie share one pass. If CFOP 5102 sums 100 with kind NF and 30
    // with others, the plain call returns 100 and the SemEspecie call 130.
    const bool soEspecieNF = porEspecie && !(opcoes & SemEspecie);
    const int opcoesPassagem = porEspecie ? (opcoes | SemEspecie) : opcoes;
    TSomasPorCFOPLFPD &passagem = m_somasPorCFOP[{opcoesPassagem, extra}];
    if (!passagem.lida) {
        QVariantList v;
        QString sql = QStringLiteral("select nfi.nficfopcod, ")
                      + (porEspecie ? QStringLiteral("case when nf.nfespecie = 'NF' then 1 else 0 end") : QStringLiteral("1"));
        for (const QString &valor : valores) sql += QStringLiteral(", sum(") + valor + u')';
        sql += origem() + condicoes(v, nullptr, opcoesPassagem) + extra + QStringLiteral("and nfi.nficfopcod is not null group by 1, 2");
        auto q = abrir(sql, v);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            QList<Decimal> s;
            for (int i = 0; i < int(std::size(valores)); ++i) s << ValorDecimal(q->valor(2 + i));
            passagem.somas[{ValorInteiro(q->valor(0)), ValorInteiro(q->valor(1)) == 1}] = s;
        }
        // Set only after the whole read: an exception leaves the pass unread for the next call,
        // while a pass without rows still counts as read.
        passagem.lida = true;
    }
    Decimal r(0);
    for (const auto &[chave, s] : passagem.somas)
        if (lista.contains(chave.first) && (chave.second || !soEspecieNF)) r += s.at(indice);
    return r;
}
