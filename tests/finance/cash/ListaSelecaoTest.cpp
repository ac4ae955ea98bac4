#include "BaixaTeste.h"

#include "finance/cash/ControlesFiltro.h"
#include "framework/core/Excecao.h"

#include <QProgressBar>

namespace baixa_teste {
namespace {

class ListaSelecaoTest : public BaseBaixa {};

// The paid value after the user leaves a column of a row of 100 (discount, interest and fine
// as given), by the column left and whether the document is a provision.
TEST_F(ListaSelecaoTest, RecalculoDoValorPagoPorColunaDeixada)
{
    struct Caso {
        const char *coluna;
        const char *provisionado;
        const char *descb, *jurosb, *multab, *pago;   // as typed
        const char *eDescb, *eJurosb, *eMultab, *ePago;
    } casos[] = {
        {"valor_pag", "N", "0", "0", "0", "90", "10", "0", "0", "90"},     // less paid: a discount
        {"valor_pag", "S", "0", "0", "0", "90", "0", "0", "0", "90"},      // a provision gets none
        {"valor_pag", "N", "3", "0", "7", "105", "0", "5", "7", "105"},    // more paid: interest, the fine kept
        {"valor_pag", "N", "4", "6", "0", "100", "0", "0", "0", "100"},    // equal: neither
        {"docdescb", "N", "10", "0", "0", "0", "10", "0", "0", "90"},
        {"docjurosb", "N", "10", "4", "0", "0", "10", "4", "0", "94"},
        {"docmultab", "N", "0", "4", "20", "0", "0", "4", "20", "124"},
        {"docnum", "N", "1", "2", "3", "50", "1", "2", "3", "50"},         // other columns change nothing
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.pago);
        TDataSet ds(QStringLiteral("select cast(100 as numeric(15,2)) as docv, cast(:0 as numeric) as docdescb, cast(:1 as numeric) as docjurosb,"
                                   " cast(:2 as numeric) as docmultab, cast(:3 as numeric) as valor_pag, cast(:4 as varchar(1)) as docprovisionado,"
                                   " cast('' as varchar(18)) as docnum"));
        ds.definirParametros(QVariantList{QString::fromLatin1(c.descb), QString::fromLatin1(c.jurosb), QString::fromLatin1(c.multab),
                                          QString::fromLatin1(c.pago), QString::fromLatin1(c.provisionado)});
        ds.abrir();
        ds.editar();
        RecalcularValorPago(ds, QString::fromLatin1(c.coluna));
        EXPECT_EQ(ds.campo(QStringLiteral("docdescb")).decimal(), D(c.eDescb));
        EXPECT_EQ(ds.campo(QStringLiteral("docjurosb")).decimal(), D(c.eJurosb));
        EXPECT_EQ(ds.campo(QStringLiteral("docmultab")).decimal(), D(c.eMultab));
        EXPECT_EQ(ds.campo(QStringLiteral("valor_pag")).decimal(), D(c.ePago));
    }
}

// Marking every row reports its progress, round(100 / rows) per row, then the end (-1); the
// settlement window's bar follows it and is hidden afterwards.
TEST_F(ListaSelecaoTest, ProgressoDaMarcacaoDeTodos)
{
    for (int d : {6011, 6012, 6013}) Documento(d, "10");
    TListaSelecao lista;
    SelecionarAbertos(lista);
    ASSERT_EQ(lista.Q.quantidadeRegistros(), 3);
    QList<int> passos;
    lista.AoProgredir = [&passos](int p) { passos << p; };
    lista.MarcarTodos(true);
    EXPECT_EQ(passos, (QList<int>{33, 66, 99, -1}));
    passos.clear();
    lista.MarcarTodos(false);
    EXPECT_EQ(passos.last(), -1);
    EXPECT_EQ(passos.size(), 4);

    QProgressBar *barra = BarraProgressoMarcacao(QStringLiteral("ProgressBar1"), nullptr, lista);
    QList<int> valores;
    QObject::connect(barra, &QProgressBar::valueChanged, [&valores](int v) { valores << v; });
    lista.MarcarTodos(true);
    EXPECT_EQ(valores, (QList<int>{33, 66, 99, 0}));
    EXPECT_TRUE(barra->isHidden());
    delete barra;
}

// Marks follow the may-mark rule; totals are Decimal sums of the marked rows; an action sees the
// marked rows only and the list comes back whole and unmarked, also after a failure.
TEST_F(ListaSelecaoTest, MarcacaoTotaisEAcaoSobreMarcados)
{
    Documento(6001, "100.10");
    Documento(6002, "250.25");
    Documento(6003, "0.01");
    ExecutarComando(QStringLiteral("update doc set docnum = 'SEMCONTA' where doccod = 6003"));
    TListaSelecao lista;
    lista.PodeMarcar = [](TDataSet &ds) {
        return ds.campo(QStringLiteral("docnum")).texto() == QLatin1String("SEMCONTA") ? QStringLiteral("Esse documento não possui uma conta.") : QString();
    };
    SelecionarAbertos(lista);
    ASSERT_EQ(lista.Q.quantidadeRegistros(), 3);
    lista.MarcarTodos(true);
    EXPECT_EQ(lista.Quantidade(), 2);
    EXPECT_EQ(lista.Total(QStringLiteral("docv")), D("350.35"));
    ASSERT_TRUE(lista.Q.localizar(QStringLiteral("doccod"), 6003));
    EXPECT_EQ(lista.MarcarDesmarcar(), QStringLiteral("Esse documento não possui uma conta."));
    EXPECT_EQ(lista.Quantidade(), 2);
    ASSERT_TRUE(lista.Q.localizar(QStringLiteral("doccod"), 6001));
    EXPECT_EQ(lista.MarcarDesmarcar(), QString());
    EXPECT_EQ(lista.Total(QStringLiteral("valor_pag")), D("250.25"));

    QList<int> vistos;
    lista.ComMarcados(QStringLiteral("nada"), [&](TDataSet &ds) {
        for (ds.primeiro(); !ds.eof(); ds.proximo()) vistos << ds.campo(QStringLiteral("doccod")).inteiro();
    });
    EXPECT_EQ(vistos, QList<int>{6002});
    EXPECT_EQ(lista.Q.quantidadeRegistros(), 3);
    EXPECT_EQ(lista.Quantidade(), 0);

    lista.MarcarTodos(true);
    EXPECT_THROW(lista.ComMarcados(QStringLiteral("nada"), [](TDataSet &) { throw Excecao(QStringLiteral("falhou")); }), Excecao);
    EXPECT_EQ(lista.Q.quantidadeRegistros(), 3);
    EXPECT_EQ(lista.Quantidade(), 0);
    try {
        lista.ComMarcados(QStringLiteral("Selecione ao menos um documento."), [](TDataSet &) { FAIL(); });
        FAIL();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Selecione ao menos um documento."));
    }
}

} // namespace
} // namespace baixa_teste
