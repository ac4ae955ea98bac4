// Record 75: one record per product code the file names: the items of records 54 (entries,
// then outputs), the inventory of records 74 and the fiscal printers' products of records 60
// (their imported 75 rows, then any code of 60D/60I still missing). The first occurrence of a
// code wins; the list is written from its newest entry to its oldest.
#include "books/sintegra/ContextoSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/InventarioSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "books/sintegra/NotasSintegra.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

#include <QHash>
#include <QSet>

namespace {

struct TProduto75 {
    QString codigo, ncm, descricao, unidade;
    Decimal aliquota, reducao, bcicmsst;
};

class TLista75 {
public:
    bool contem(const QString &codigo) const { return m_codigos.contains(codigo); }
    void adicionar(const TProduto75 &p)
    {
        if (contem(p.codigo)) return;
        m_codigos.insert(p.codigo);
        m_itens.push_back(p);
    }
    // newest first
    std::vector<TProduto75> paraEscrever() const { return {m_itens.rbegin(), m_itens.rend()}; }

private:
    QSet<QString> m_codigos;
    std::vector<TProduto75> m_itens;
};

// The register data of the products: description, NCM, the unit of the packaging (else of the
// main one) and the tax group of the rule of its NCM within one state for the company's
// regime; a product missing from any of these registers still comes back.
void CompletarProdutos(TContextoSintegra &ctx, const std::vector<TProdutoItemSintegra> &pendentes, TLista75 &lista)
{
    if (pendentes.empty()) return;
    QList<int> produtos, embalagens;
    for (const TProdutoItemSintegra &p : pendentes) {
        produtos << p.procod;
        embalagens << p.uvecod;
    }
    QVariantList v;
    QString sql = QStringLiteral("select x.procod, coalesce(pro.prodes, ''), coalesce(pro.proncm, ''), coalesce(u.uveun, ''), "
                                 "coalesce(g.gtaliqicms, 0), coalesce(g.gtpercredbc, 0) "
                                 "from unnest(cast(");
    sql += ParametroSQL(v, ArrayInteirosSQL(produtos));
    sql += QStringLiteral(" as integer[]), cast(");
    sql += ParametroSQL(v, ArrayInteirosSQL(embalagens));
    sql += QStringLiteral(" as integer[])) with ordinality as x(procod, uvecod, ordem) "
                          "left join pro on pro.procod = x.procod "
                          "left join lateral (select uveun from uve where uve.uveprocod = x.procod "
                          "order by (uve.uvecod = x.uvecod) desc, (uve.uvetipo = 'P') desc, uve.uvecod limit 1) u on true "
                          "left join emp on emp.empparcod = ");
    sql += ParametroSQL(v, ctx.p.empresa);
    sql += QStringLiteral(" left join lateral (select gt.gtaliqicms, gt.gtpercredbc from trib join gt on gt.gtcod = trib.tribgtcod "
                          "where trib.tribncm = pro.proncm and trib.tribufdest = trib.tribuforig and trib.tribregtribcod = emp.empregtribcod "
                          "order by (trib.tribuforig = ");
    sql += ParametroSQL(v, ctx.ufEmpresa);
    sql += QStringLiteral(") desc, trib.tribuforig limit 1) g on true order by x.ordem");
    TConsulta q(sql, ctx.banco);
    q.definirParametros(v);
    q.abrir();
    std::size_t k = 0;
    for (q.primeiro(); !q.eof() && k < pendentes.size(); q.proximo(), ++k) {
        TProduto75 p;
        p.codigo = QString::number(ValorInteiro(q.valor(0)));
        p.descricao = ValorTexto(q.valor(1));
        p.ncm = ValorTexto(q.valor(2));
        p.unidade = ValorTexto(q.valor(3));
        p.aliquota = ValorDecimal(q.valor(4));
        p.reducao = ValorDecimal(q.valor(5));
        p.bcicmsst = pendentes[k].bcicmsst;
        lista.adicionar(p);
    }
}

// The products of records 54 of one direction (gathered while record 54 was written), in the
// order the items came, those already listed left out.
void ProdutosDasNotas(TContextoSintegra &ctx, const std::vector<TProdutoItemSintegra> &produtos54, TLista75 &lista)
{
    std::vector<TProdutoItemSintegra> pendentes;
    for (const TProdutoItemSintegra &p : produtos54)
        if (!lista.contem(QString::number(p.procod))) pendentes.push_back(p);
    CompletarProdutos(ctx, pendentes, lista);
}

void ProdutosDoInventario(TContextoSintegra &ctx, TLista75 &lista)
{
    if (!ctx.p.enviarInventario || !ctx.inventario) return;
    std::vector<TProdutoItemSintegra> pendentes;
    for (const TItemInventarioSintegra *i : ctx.inventario->itensRegistro74())
        if (!lista.contem(QString::number(i->procod))) pendentes.push_back({i->procod, 0, Decimal()});
    CompletarProdutos(ctx, pendentes, lista);
}

// The imported 75 rows of the company's printers for exactly this period, then the codes of
// records 60 still without one.
void ProdutosDasImpressoras(TContextoSintegra &ctx, TLista75 &lista)
{
    TConsulta q(QStringLiteral("select trim(s.sint75_codpro), coalesce(s.sint75_desc, ''), coalesce(s.sint75_un, ''), coalesce(pro.proncm, s.sint75_codncm, ''), "
                               "coalesce(s.sint75_aliqicms, 0), coalesce(s.sint75_percredbcicms, 0), coalesce(s.sint75_bcicmsst, 0) from sint75 s "
                               "left join pro on pro.procod = case when trim(s.sint75_codpro) ~ '^[0-9]{1,9}$' then trim(s.sint75_codpro)::integer end "
                               "where s.sint75_dti = :0 and s.sint75_dtf = :1 and s.sint75_arqid in (select m.sint60m_arqid from sint60m m "
                               "join ecf on rtrim(ecf.ecfserie) = rtrim(m.sint60m_numserie) and ecf.ecfempparcod = :2) "
                               "order by s.sint75_dti, s.sint75_dtf, s.sint75_id, s.sint75_codpro"),
                ctx.banco);
    q.definirParametros(QVariantList{ctx.p.inicio.date(), ctx.p.fim.date(), ctx.p.empresa});
    q.abrir();
    for (q.primeiro(); !q.eof(); q.proximo()) {
        TProduto75 p;
        p.codigo = ValorTexto(q.valor(0));
        p.descricao = ValorTexto(q.valor(1));
        p.unidade = ValorTexto(q.valor(2));
        p.ncm = ValorTexto(q.valor(3));
        p.aliquota = ValorDecimal(q.valor(4));
        p.reducao = ValorDecimal(q.valor(5));
        p.bcicmsst = ValorDecimal(q.valor(6));
        lista.adicionar(p);
    }
    std::vector<TProdutoItemSintegra> pendentes;
    QSet<int> vistos;
    for (const QString &codigo : ctx.produtos60) {
        if (lista.contem(codigo)) continue;
        bool ok = false;
        const int procod = codigo.toInt(&ok);
        if (ok && procod > 0 && QString::number(procod) == codigo) {
            if (!vistos.contains(procod)) pendentes.push_back({procod, 0, Decimal()});
            vistos.insert(procod);
        } else {
            // a code that is no product of ours: written with what the file knows, its code
            lista.adicionar(TProduto75{codigo, QString(), QString(), QString(), Decimal(), Decimal(), Decimal()});
        }
    }
    CompletarProdutos(ctx, pendentes, lista);
}

} // namespace

void EscreverRegistros75(TContextoSintegra &ctx)
{
    TLista75 lista;
    const bool entradas = ctx.p.direcao != TDirecaoSintegra::Saidas;
    const bool saidas = ctx.p.direcao != TDirecaoSintegra::Entradas;
    if (entradas) ProdutosDasNotas(ctx, ctx.produtos54Entradas, lista);
    ProdutosDoInventario(ctx, lista);
    if (saidas) {
        ProdutosDasNotas(ctx, ctx.produtos54Saidas, lista);
        if (ctx.p.natureza == TNaturezaSintegra::Totalidade) ProdutosDasImpressoras(ctx, lista);
    }
    const TLeiauteFixo &l = LeiauteSintegra75();
    const QDate inicio = ctx.p.inicio.date(), fim = ctx.p.fim.date();
    for (const TProduto75 &p : lista.paraEscrever()) {
        ctx.escreverLinha(l, MontarLinhaFixa(l, {"75", DataFixa(inicio), DataFixa(fim), p.codigo, p.ncm, p.descricao, p.unidade, "00000",
                                                 ValorFixo2(p.aliquota), ValorFixo2(p.reducao), ValorFixo2(p.bcicmsst)}));
        ++ctx.contadores.r75;
    }
}
