// The receiving authorisation of every kind of entry invoice: one line per item whatever
// columns the entry wrote, the packaging text, the page break of a long typed entry (golden
// file) and the window's help.
#include "NotaProdutorTeste.h"

#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "purchasing/entry/AutorizacaoRecebimento.h"
#include "purchasing/entry/FormAutRec.h"
#include "support/Gabarito.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QTest>

namespace {

class AutorizacaoRecebimentoTest : public NotaProdutorTeste {
protected:
    void SetUp() override
    {
        NotaProdutorTeste::SetUp();
        for (const char *sql : {
                 "insert into sseg (ssegcod, ssegdes) values (2753, 'FD 6') on conflict do nothing",
                 // a bundle of 6 of the first product; a third product whose packaging has no
                 // sub-segment; a fourth with neither segment nor brand
                 "insert into pro (procod, prodes, prosegcod, promarcascod) values (27503, 'CAFE SOLUVEL', 2750, 2750), "
                 "(27504, 'FILTRO', null, null) on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod, uveestempparcod, uvetipo, uvedispentr) values "
                 "(275016, 27501, 'FARDO 6', 'FD', 6, 2753, 2750, 'S', 'S'), (275031, 27503, 'POTE', 'UN', 1, null, 2750, 'S', 'S'), "
                 "(275041, 27504, 'PACOTE', 'PC', 1, 2750, 2750, 'S', 'S') on conflict do nothing",
                 // a typed entry of 51 items of products 27600.. in boxes of 12
                 "insert into pro (procod, prodes, prosegcod, promarcascod) select 27600 + g, 'ITEM ' || g, 2750, 2750 "
                 "from generate_series(0, 50) g on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod, uveestempparcod, uvetipo, uvedispentr) "
                 "select 2760000 + g, 27600 + g, 'CAIXA 12', 'CX', 12, 2750, 2750, 'S', 'S' from generate_series(0, 50) g on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // An entry invoice of the supplier under the producer operation; its nfcod.
    static int NotaEntrada(int numero)
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfcadhorario) "
                                                           "values (2750, 2751, :0, '1', 27510, 'NA', timestamp '2024-06-03 09:00') returning nfcod"),
                                            numero));
    }
    // An item written with the columns its road fills (null where the road leaves one empty).
    static void ItemEntrada(int nfcod, int seq, int produto, const QVariant &uvecod, const QVariant &puvecod, const QVariant &puvessegcod)
    {
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfipuvecod, nfipuvessegcod, nfiqtde) "
                                       "values (:0, :1, :2, :3, :4, :5, 3)"),
                        QVariantList{nfcod, seq, produto, uvecod, puvecod, puvessegcod});
    }
    static QString LinhaItem(int produto, const QString &descricao, const QString &embalagem)
    {
        return AlinharTexto(QString::number(produto), 12, QStringLiteral("e"), false) + AlinharTexto(descricao, 50, QStringLiteral("e"), false) +
               AlinharTexto(embalagem, 25, QStringLiteral("d"), false) + AlinharTexto(QString(17, QLatin1Char('_')), 25, QStringLiteral("d"), false);
    }
    static const TCabecalhoAutRec &Cabecalho()
    {
        static const TCabecalhoAutRec c{QStringLiteral("EMPRESA PRODUTOR"), QStringLiteral("conferente"), QDate(2024, 6, 3), QTime(8, 30)};
        return c;
    }
};

TEST_F(AutorizacaoRecebimentoTest, UmaLinhaPorItemQualquerQueSejaAEntrada)
{
    const QVariant nulo;
    struct LinhaCaso {
        int produto;
        QVariant uvecod, puvecod, puvessegcod;
        QString descricao, embalagem;
    };
    const struct {
        const char *entrada;
        int numero;
        QList<LinhaCaso> itens;
    } casos[] = {
        // the typed entry writes the packaging code (and, for some operations, the purchase packaging)
        {"nota de compra digitada", 910001,
         {{ProdA, 275012, nulo, nulo, QStringLiteral("CAFE SITIO CX 12"), QStringLiteral("CX 12")},
          {ProdB, 275022, 275022, nulo, QStringLiteral("CAFE SITIO CX 12"), QStringLiteral("CX 12")}}},
        // the import entry writes nfiuvecod only
        {"nota de importação", 910002,
         {{ProdB, 275022, nulo, nulo, QStringLiteral("CAFE SITIO CX 12"), QStringLiteral("CX 12")},
          {27503, 275031, nulo, nulo, QStringLiteral("CAFE SITIO"), QString()}}},
        // an entry against an order writes the sub-segment, which wins over the packaging's
        {"entrada de pedido de compra", 910003,
         {{ProdA, nulo, nulo, 2753, QStringLiteral("CAFE SITIO FD 6"), QStringLiteral("FD 6")},
          {ProdB, nulo, nulo, 2750, QStringLiteral("CAFE SITIO CX 12"), QStringLiteral("CX 12")}}},
        // a packaging without sub-segment, a sub-segment that does not exist, a product with no
        // segment nor brand: still one line each
        {"embalagem sem subsegmento", 910004,
         {{27503, 275031, nulo, nulo, QStringLiteral("CAFE SITIO"), QString()},
          {27503, nulo, nulo, 9999, QStringLiteral("CAFE SITIO"), QString()},
          {27504, 275041, nulo, nulo, QStringLiteral("CX 12"), QStringLiteral("CX 12")}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        const int nfcod = NotaEntrada(c.numero);
        for (int k = 0; k < c.itens.size(); ++k) ItemEntrada(nfcod, k + 1, c.itens[k].produto, c.itens[k].uvecod, c.itens[k].puvecod, c.itens[k].puvessegcod);
        const QList<TNotaAutRec> notas = SelecionarNotasAutRec(Empresa, c.numero, QStringLiteral("1"), Forn);
        ASSERT_EQ(notas.size(), 1);
        ASSERT_EQ(notas[0].itens.size(), c.itens.size());
        TSaidaMemoria saida(true);
        ImprimirAutorizacao(saida, Cabecalho(), notas);
        const QString texto = QString::fromLatin1(saida.dados());
        EXPECT_EQ(texto.count(QString(17, QLatin1Char('_'))), c.itens.size());
        for (int k = 0; k < c.itens.size(); ++k) {
            const LinhaCaso &i = c.itens[k];
            const TItemAutRec &lido = notas[0].itens[k];
            EXPECT_EQ(lido.produto, i.produto) << k;
            EXPECT_EQ(lido.descricao, i.descricao) << k;
            EXPECT_EQ(lido.embalagem, i.embalagem) << k;
            EXPECT_TRUE(texto.contains(LinhaItem(i.produto, i.descricao, i.embalagem) + QStringLiteral("\r\n"))) << k;
        }
    }

    // a producer invoice, posted by its own service, writes the sub-segment
    TServicoNotaProdutor s;
    TNotaProdutor n = Nota(OpGC);
    s.GravarItem(n, Item(ProdB, 1, Decimal(100)));
    s.GravarItem(n, Item(ProdA, 7, Decimal(700)));
    s.Postar(n);
    const QList<TNotaAutRec> notas = SelecionarNotasAutRec(Empresa, n.numero, n.serie, Forn);
    ASSERT_EQ(notas.size(), 1);
    ASSERT_EQ(notas[0].itens.size(), 2);
    EXPECT_EQ(notas[0].itens[0].produto, ProdA);   // by product code
    EXPECT_EQ(notas[0].itens[1].produto, ProdB);
    for (const TItemAutRec &i : notas[0].itens) EXPECT_EQ(i.embalagem, QStringLiteral("CX 12"));
}

// A typed entry of 51 items: the page holds the header, the invoice block and 50 items; the
// 51st goes to page two under the header and the invoice block again, then the separator.
// With 48 items the last ends on counted line 58 and no separator follows.
TEST_F(AutorizacaoRecebimentoTest, NotaDigitadaDe51ItensEmDuasPaginas)
{
    const int nfcod = NotaEntrada(910051);
    for (int g = 0; g <= 50; ++g) ItemEntrada(nfcod, g + 1, 27600 + g, 2760000 + g, QVariant(), QVariant());
    QList<TNotaAutRec> notas = SelecionarNotasAutRec(Empresa, 910051, QStringLiteral("1"), Forn);
    ASSERT_EQ(notas.size(), 1);
    ASSERT_EQ(notas[0].itens.size(), 51);
    TSaidaMemoria saida(true);
    ImprimirAutorizacao(saida, Cabecalho(), notas);
    CompararComGabarito(saida.dados(), CaminhoGabarito(__FILE__, QStringLiteral("autorizacao_recebimento_51_itens.txt")));

    notas[0].itens = notas[0].itens.mid(0, 48);
    TSaidaMemoria curta(true);
    ImprimirAutorizacao(curta, Cabecalho(), notas);
    EXPECT_EQ(curta.dados().count("Pagina: "), 1);
    EXPECT_FALSE(curta.dados().contains(QByteArray(137, '-')));
    notas[0].itens = notas[0].itens.mid(0, 47);   // ends on line 57: the separator fits
    TSaidaMemoria separada(true);
    ImprimirAutorizacao(separada, Cabecalho(), notas);
    EXPECT_TRUE(separada.dados().contains(QByteArray(137, '-')));
}

TEST_F(AutorizacaoRecebimentoTest, F1EAjudaAbremOTopico56)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *f = new TFormAutRec;
    Usuario u(f);
    u.focar(QStringLiteral("EditNum"));
    u.responder(QStringLiteral("OK"));
    u.tecla(Qt::Key_F1);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Ajuda não disponível para o tópico 56."))) << Usuario::dialogos().toStdString();
    AtivarJanela(f);   // back from the notice
    u.responder(QStringLiteral("OK"));
    u.clicar(QStringLiteral("Ajuda"));
    EXPECT_EQ(r.textos().size(), 2) << Usuario::dialogos().toStdString();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Ajuda não disponível para o tópico 56."))) << Usuario::dialogos().toStdString();
    EXPECT_EQ(r.naoEsperados(), 0);
    f->close();
}

} // namespace
