#pragma once
// Fixture of the production tests, on the proposals' one (the demo data loaded once, the "demo"
// login in company 1): the demo's cake 99801 composed of flour 99802, sugar 99803 and yeast
// 99804 with two cost items, its open order and an order already entered, and small helpers
// to register products.
#include "PropostaTeste.h"

class ProducaoTeste : public PropostaTeste {
protected:
    static constexpr int Bolo = 99801, Farinha = 99802, Acucar = 99803, Fermento = 99804;

    static Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
    static Decimal Estoque(int produto, const char *coluna = "estqtde")
    {
        return Numero(QStringLiteral("select %1 from est where estprocod = :0 and estempparcod = 1").arg(QString::fromLatin1(coluna)), produto);
    }
    // A product of company 1 with its packaging of type "P" (multiplier 1), brand 900.
    static void Produto(int codigo, const char *descricao, const char *qtde, const char *custoCompra, const char *custoReal, const char *tipo = "PR",
                        int app = 1, bool lote = false)
    {
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, promarcascod, protipo, proun) values (:0, :1, 900, :2, 'UN')"),
                        {codigo, QString::fromLatin1(descricao), QString::fromLatin1(tipo)});
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedispven, uvedispentr) "
                                       "values (:0, nextval('uve_uvecod_seq'), 'UNIDADE', 'P', 'UN', 1, 'S', 'S')"),
                        codigo);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estappcod, estqtde, estcustocompra, estcustoreal, estusacontrolelote) "
                                       "values (1, :0, :1, cast(:2 as numeric), cast(:3 as numeric), cast(:4 as numeric), :5)"),
                        {codigo, app, QString::fromLatin1(qtde), QString::fromLatin1(custoCompra), QString::fromLatin1(custoReal),
                         lote ? QStringLiteral("S") : QStringLiteral("N")});
    }
    static void Composicao(int produto, int material, const char *qtde)
    {
        ExecutarComando(QStringLiteral("insert into promp (prompprocod, prompmpcod, prompmpqtde) values (:0, :1, cast(:2 as numeric))"),
                        {produto, material, QString::fromLatin1(qtde)});
    }
    // The demo's open order of 10 cakes.
    static int OrdemAberta()
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("select min(opcod) from op join opi on opiopcod = opcod and opiprocod = 99801 where opsta = 'AA'")));
    }
    static int OrdemProduzida()
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("select min(opcod) from op join opi on opiopcod = opcod and opiprocod = 99801 where opsta = 'PD'")));
    }
    static int Lote(int k) { return ValorInteiro(SelecionarValor(QStringLiteral("select lotecod from lote where loteprocod = 99801 order by lotecod offset :0 limit 1"), k)); }
};
