#include "books/lfpd/ContextoLFPD.h"

#include "books/lfpd/ListasCFOPLFPD.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/core/Excecao.h"

#include <algorithm>
#include <iterator>

const QString kIcmsItemLFPD = QStringLiteral("round(coalesce(nfi.nfivlicms, 0), 2)");
const QString kIcmsStItemLFPD = QStringLiteral("round(coalesce(nfi.nfivlicmsst, 0), 2)");
const QString kTareItemLFPD = QStringLiteral("round(coalesce(nfi.nfivl, 0) * coalesce(nfi.nfialiqtare, 0) / 100, 2)");
const QString kVcontItemLFPD = QStringLiteral(
    "round(coalesce(nfi.nfivl, 0) - coalesce(nfi.nfivldesc, 0) + coalesce(nfi.nfivlicmsst, 0) + coalesce(nfi.nfivlipi, 0) + "
    "coalesce(nfi.nfivl, 0) * nf.nfvloutrasdesp / nf.nfvlpro + coalesce(nfi.nfivlfrete, 0) + coalesce(nfi.nfivlseguro, 0), 2)");
const QString kBcIcmsItemLFPD = QStringLiteral("round(coalesce(nfi.nfibcicms, 0), 2)");
const QString kCreditoIcmsItemLFPD =
    QStringLiteral("round(case when opnf.opnfnat = 'E' and nfi.nfiaprovcredicms = 'N' then 0 else coalesce(nfi.nfivlicms, 0) end, 2)");
const QString kIsentoOutrosItemLFPD = QStringLiteral("round(coalesce(nfi.nfivlisento, 0) + coalesce(nfi.nfivloutros, 0), 2)");

QList<int> TContextoLFPD::listaLivro() const { return p.tare ? ListasCFOPLFPD::TareLivro() : ListasCFOPLFPD::Livro(); }

QString TContextoLFPD::origem()
{
    return QStringLiteral(" from nf join opnf on opnf.opnfcod = nf.nfopnfcod join nfi on nfi.nfinfcod = nf.nfcod ");
}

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

namespace {

// The amounts a pass of the selection sums by CFOP: the text a caller asks for and the text the
// pass sums. The accounting value divides by the invoice's products, which a pass over every
// CFOP may meet at zero outside the caller's list: there it is left null (the book refuses an
// invoice of its list with products at zero and other expenses before any record is written).
struct TValorItemLFPD {
    QString pedido, somado;
};
const TValorItemLFPD kValoresItemLFPD[] = {
    {kIcmsItemLFPD, kIcmsItemLFPD},
    {kIcmsStItemLFPD, kIcmsStItemLFPD},
    {kTareItemLFPD, kTareItemLFPD},
    {kVcontItemLFPD, QStringLiteral("case when nf.nfvlpro <> 0 or nf.nfvloutrasdesp is null then ") + kVcontItemLFPD + QStringLiteral(" end")},
    {kBcIcmsItemLFPD, kBcIcmsItemLFPD},
    {kCreditoIcmsItemLFPD, kCreditoIcmsItemLFPD},
    {kIsentoOutrosItemLFPD, kIsentoOutrosItemLFPD},
};

} // namespace

QList<std::pair<int, QList<Decimal>>> TContextoLFPD::somasPorCFOP(const QStringList &expressoes, const QList<int> &lista, int opcoes,
                                                                  const QString &extra)
{
    QList<qsizetype> indices;
    for (const QString &e : expressoes) {
        const auto *v = std::find_if(std::begin(kValoresItemLFPD), std::end(kValoresItemLFPD),
                                     [&](const TValorItemLFPD &valor) { return valor.pedido == e; });
        if (v == std::end(kValoresItemLFPD)) throw Excecao(QStringLiteral("Valor de item não somado pelo livro: %1").arg(e));
        indices << (v - std::begin(kValoresItemLFPD));
    }
    // unless the kind is tested on the operation, the pass leaves the kind K out of its
    // conditions and groups by it: the sums with K and those without it come from one read
    const bool porEspecie = !(opcoes & EspecieDaOperacao);
    const bool soEspecieNF = porEspecie && !(opcoes & SemEspecie);
    const int opcoesPassagem = porEspecie ? (opcoes | SemEspecie) : opcoes;
    TSomasPorCFOPLFPD &passagem = m_somasPorCFOP[{opcoesPassagem, extra}];
    if (!passagem.lida) {
        QVariantList v;
        QString sql = QStringLiteral("select nfi.nficfopcod, ")
                      + (porEspecie ? QStringLiteral("case when nf.nfespecie = 'NF' then 1 else 0 end") : QStringLiteral("1"));
        for (const TValorItemLFPD &valor : kValoresItemLFPD) sql += QStringLiteral(", sum(") + valor.somado + u')';
        sql += origem() + condicoes(v, nullptr, opcoesPassagem) + extra + QStringLiteral("and nfi.nficfopcod is not null group by 1, 2");
        auto q = abrir(sql, v);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            QList<Decimal> somas;
            for (int i = 0; i < int(std::size(kValoresItemLFPD)); ++i) somas << ValorDecimal(q->valor(2 + i));
            passagem.somas[{ValorInteiro(q->valor(0)), ValorInteiro(q->valor(1)) == 1}] = somas;
        }
        passagem.lida = true;
    }
    QList<std::pair<int, QList<Decimal>>> r;
    for (const auto &[chave, somas] : passagem.somas) {
        if (!lista.contains(chave.first) || (soEspecieNF && !chave.second)) continue;
        if (r.isEmpty() || r.back().first != chave.first) r.append({chave.first, QList<Decimal>(indices.size(), Decimal(0))});
        for (qsizetype i = 0; i < indices.size(); ++i) r.back().second[i] += somas.at(indices[i]);
    }
    return r;
}

Decimal TContextoLFPD::somaItens(const QString &expressao, const QList<int> &lista, int opcoes, const QString &extra)
{
    Decimal r(0);
    for (const auto &[cfop, somas] : somasPorCFOP({expressao}, lista, opcoes, extra)) r += somas.at(0);
    return r;
}
