/*
 * Holds the rows of the bulk approval in memory between the reading of the pending proposals and
 * the approval. Selecionar fills the list from the database; the marking and quantity methods then
 * change rows by their position, and Marcadas extracts what the approval needs. Positions are
 * valid until the next Selecionar, which replaces every row. Itens stands apart from this state
 * and queries the items of one proposal directly.
 */
#include "production/baskets/ListaAprovacaoProposta.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

// The discount is what the sale value lacks to reach the full value: cbpropvl 200 and cbpropvlven
// 150 give 100 - 75 = 25.00. The customer is left joined, so a proposal without a registered one
// still appears with an empty clides; the creator and the payment plan are inner joined and must
// exist. The employee is bound twice, once for each side of the "or".
void TListaAprovacaoProposta::Selecionar(int funcionario)
{
    // a proposal of value 0 shows no discount instead of failing the whole list
    auto q = AbrirConsulta(QStringLiteral(
        "select cbpropcod, cast(to_char(cbpropcadhorario,'dd/mm/yy') as varchar(10)) as dtlan, cbpropdes, cbpropsta, cbpropcadcli, "
        "cbpropcadpro, cbpropcbprocod, cbproplpcod, cbpropvl, "
        "case when coalesce(cbpropvl,0) = 0 then 0 else round(100-cbpropvlven/cbpropvl*100,2) end as percdesc, "
        "cbpropvlven as total, plpgdes, c.parfan as clides, v.parfan as rcades "
        "from cbprop "
        "join par v on cbpropcadusuparcod=v.parcod "
        "join plpg on cbpropplpgcod=plpgcod "
        "left join par c on cbpropcliparcod=c.parcod "
        "where cbpropsta='P' and (cbpropcadusuparcod=:0 or cbpropaltusuparcod=:1) "
        "order by cbpropcod"),
        {funcionario, funcionario});
    // Cleared after the query is opened, so an exception thrown by the opening leaves the previous
    // rows and marks in place.
    m_linhas.clear();
    for (; !q->eof(); q->proximo()) {
        LinhaAprovacaoProposta l;
        l.cbpropcod = q->inteiro(QStringLiteral("cbpropcod"));
        l.dtlan = q->texto(QStringLiteral("dtlan"));
        l.cbpropdes = q->texto(QStringLiteral("cbpropdes"));
        l.cbpropsta = q->texto(QStringLiteral("cbpropsta")).trimmed();
        l.cbpropcadcli = q->texto(QStringLiteral("cbpropcadcli")).trimmed();
        l.cbpropcadpro = q->texto(QStringLiteral("cbpropcadpro")).trimmed();
        l.cbpropcbprocod = q->inteiro(QStringLiteral("cbpropcbprocod"));
        l.cbproplpcod = q->inteiro(QStringLiteral("cbproplpcod"));
        l.cbpropvl = q->decimal(QStringLiteral("cbpropvl"));
        l.percdesc = q->decimal(QStringLiteral("percdesc"));
        l.total = q->decimal(QStringLiteral("total"));
        l.plpgdes = q->texto(QStringLiteral("plpgdes"));
        l.clides = q->texto(QStringLiteral("clides"));
        l.rcades = q->texto(QStringLiteral("rcades"));
        m_linhas << l;
    }
}

void TListaAprovacaoProposta::AlternarMarca(int linha)
{
    // A position outside the list is ignored without an error.
    if (valida(linha)) m_linhas[linha].marcada = !m_linhas[linha].marcada;
}

void TListaAprovacaoProposta::MarcarTodas(bool marcar)
{
    for (LinhaAprovacaoProposta &l : m_linhas) l.marcada = marcar;
}

void TListaAprovacaoProposta::DefinirQtProduz(int linha, const QString &texto)
{
    // The current value goes in as the fallback, which is how text that is refused leaves the row
    // as it was.
    if (valida(linha)) m_linhas[linha].qtproduz = AprovacaoProposta::LerCestasProduzir(texto, m_linhas[linha].qtproduz);
}

// A marked row with qtproduz 0 is returned as well: the mark alone decides.
QList<PropostaMarcada> TListaAprovacaoProposta::Marcadas() const
{
    QList<PropostaMarcada> r;
    for (const LinhaAprovacaoProposta &l : m_linhas)
        if (l.marcada) r << PropostaMarcada{l.cbpropcod, l.qtproduz};
    return r;
}

QList<ItemAprovacaoProposta> TListaAprovacaoProposta::Itens(int cbpropcod)
{
    // The name comes from a subquery that requires a packaging "P", so an item without one is
    // listed with an empty name, while the sort uses the joined product's name. The limit 1 keeps
    // a product with several such packagings from returning more than one row to the subquery.
    auto q = AbrirConsulta(QStringLiteral("select cbpropiprocod, "
                                          "(select prodes from pro join uve on procod=uveprocod and uvetipo='P' where procod=cbpropiprocod limit 1) as prodes, "
                                          "cbpropivl, cbpropipercdesc, cbpropivlven, cbpropiqtde "
                                          "from cbpropi left join pro on procod = cbpropiprocod "
                                          "where cbpropicbpropcod=:0 order by pro.prodes, cbpropiprocod"),
                           cbpropcod);
    QList<ItemAprovacaoProposta> r;
    for (; !q->eof(); q->proximo()) {
        ItemAprovacaoProposta i;
        i.procod = q->inteiro(QStringLiteral("cbpropiprocod"));
        i.prodes = q->texto(QStringLiteral("prodes"));
        i.vl = q->decimal(QStringLiteral("cbpropivl"));
        i.percdesc = q->decimal(QStringLiteral("cbpropipercdesc"));
        i.vlven = q->decimal(QStringLiteral("cbpropivlven"));
        i.qtde = q->decimal(QStringLiteral("cbpropiqtde"));
        r << i;
    }
    return r;
}
