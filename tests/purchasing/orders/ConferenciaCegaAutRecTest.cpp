// A producer invoice received blind (counted, saved, approved once) and its receiving
// authorisation printed as dot-matrix text.
#include "NotaProdutorTeste.h"

#include "framework/output/SaidaTexto.h"
#include "purchasing/entry/AutorizacaoRecebimento.h"
#include "purchasing/entry/ConferenciaCega.h"

namespace {

// Both tests start from the same posted invoice. One takes it through the blind count up to
// approval, the other through selection and printing until it is cancelled.
class ConferenciaCegaAutRecTest : public NotaProdutorTeste {
protected:
    // a GC invoice of 7 boxes of the first product (and 1 of the second); its nfcod
    int Postar(TNotaProdutor &n)
    {
        // The posted invoice is handed back through n, because the callers and the query below
        // find it by number and series.
        TServicoNotaProdutor s;
        n = Nota(OpGC);
        s.GravarItem(n, Item(ProdA, 7, Decimal(700)));
        s.GravarItem(n, Item(ProdB, 1, Decimal(100)));
        s.Postar(n);
        // Contar serves here to read one integer, the invoice's code, and not a count.
        return Contar(QStringLiteral("select nfcod from nf where nfempparcod = 2750 and nfnum = :0 and nfserie = :1"), QVariantList{n.numero, n.serie});
    }
};

TEST_F(ConferenciaCegaAutRecTest, ContagemGravacaoEAprovacaoUmaVez)
{
    TNotaProdutor n;
    const int nfcod = Postar(n);
    const int codigo = TServicoLancarEntradaCega(nfcod).Lancar();
    // An ASSERT, since every later step works on this code: receiving the invoice must find the
    // entry just launched.
    ASSERT_EQ(TConferenciaCega::ReceberDaNota(nfcod), codigo);
    // c is built over dm, so the entry opened through dm is the one that c counts and saves.
    TDMEntrCega dm;
    TConferenciaCega c(dm);
    dm.AbrirEntrada(codigo);
    // An unknown barcode is answered with product 0, not with an exception.
    EXPECT_EQ(c.LocalizarProduto(QStringLiteral("0000000000000")).produto, 0);
    const TProdutoCega p = c.LocalizarProduto(QStringLiteral("7892750000012"));
    ASSERT_EQ(p.produto, ProdA);
    EXPECT_EQ(p.embalagens, 1);
    try {
        // This has to run before any count is entered, as one accepted item is enough for the save
        // to go through.
        c.Gravar();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É necessário lançar pelo menos um item na conferência."));
    }
    // Each case is counted, returned and expected message, against 7 invoiced. The limit applies
    // to the difference: 10 - 2 = 8 is too many, while 9 - 2 = 7 passes although 9 is above 7. 2 -
    // 2 = 0 is refused, and 5 - 0 = 5 shows that a short count is accepted.
    const std::tuple<int, int, QString> casos[] = {
        {10, 2, QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!")},
        {2, 2, QStringLiteral("A Qtde conferida menos a Qtde Devolvida deve ser maior que zero.")},
        {9, 2, QString()},
        {5, 0, QString()},   // counted again: replaced, not added
    };
    // The cases share one entry, so their order matters: the last one replaces the accepted 9. A
    // missing refusal fails in the try, and an unexpected one fails on the message.
    for (const auto &[conf, dev, msg] : casos) {
        try {
            c.LancarItemConferido(p.produto, p.embalagem, Decimal(conf), Decimal(dev));
            EXPECT_TRUE(msg.isEmpty());
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), msg);
        }
    }
    EXPECT_EQ(c.ItensConferidos(), QList<int>{ProdA});
    // The quantity is already in the table before Gravar runs, so LancarItemConferido itself
    // writes it. It is 5, not 9 + 5 = 14.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select entrcegaiqtdeconfer from entrcegai where entrcegaientrcegacodigo = :0 "
                                                          "and entrcegaiprocod = 27501"),
                                           codigo)),
              Decimal(5));
    // The second product was never counted, and the save is accepted all the same.
    c.Gravar();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select entrcegaacao from entrcega where entrcegacodigo = :0"), codigo)),
              QStringLiteral("ALTERAÇÃO - LANÇAMENTO DE ENTRADA CEGA"));
    // approved once: the second station finds it approved
    EXPECT_TRUE(TConferenciaCega::Aprovar(codigo, QStringLiteral("ENTRADA CEGA")));
    EXPECT_FALSE(TConferenciaCega::Aprovar(codigo, QStringLiteral("ENTRADA CEGA")));
    // Status and action are joined: the first A is the status, and the rest is the action text
    // with the routine's name given to Aprovar.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select entrcegasta || entrcegaacao from entrcega where entrcegacodigo = :0"), codigo)),
              QStringLiteral("AALTERACAO - ENTRADA CEGA APROVADA NA ROTINA: ENTRADA CEGA"));
}

TEST_F(ConferenciaCegaAutRecTest, AutorizacaoPaginaCopiaENotaCancelada)
{
    TNotaProdutor n;
    Postar(n);
    QList<TNotaAutRec> notas = SelecionarNotasAutRec(Empresa, n.numero, n.serie, Forn);
    ASSERT_EQ(notas.size(), 1);
    ASSERT_EQ(notas[0].itens.size(), 2);
    EXPECT_EQ(notas[0].itens[0].embalagem, QStringLiteral("CX 12"));
    // 51 items: the 51st on page two, after the page header and the invoice block again
    const TItemAutRec item = notas[0].itens[0];
    notas[0].itens.clear();
    for (int k = 0; k < 51; ++k) notas[0].itens << item;
    const TCabecalhoAutRec cab{QStringLiteral("EMPRESA PRODUTOR"), QStringLiteral("conferente"), QDate(2024, 6, 3), QTime(8, 30)};
    TSaidaMemoria saida(true);
    // Two printings go to the same output, so each half of the bytes should be one whole copy.
    ImprimirAutorizacao(saida, cab, notas);
    ImprimirAutorizacao(saida, cab, notas);
    const QByteArray d = saida.dados();
    // The length is given because the sequence contains a zero byte, where a plain C string would
    // end.
    const QByteArray preparo("\x1b\x78\x00\x1bP\x1b\x0f\x1b\x32\x1bO\x1b+B", 14);
    EXPECT_TRUE(d.startsWith(preparo));
    const QByteArray copia = d.left(d.size() / 2);
    EXPECT_EQ(d.mid(d.size() / 2), copia);   // the second copy restarts at page 0001
    EXPECT_EQ(copia.count("Pagina: 0001"), 1);
    EXPECT_EQ(copia.count("Pagina: 0002"), 1);
    EXPECT_EQ(copia.count("Nota Fiscal    Data Lan."), 2);
    // QByteArray counts overlapping matches, so a longer rule would add to the total: 51 means one
    // rule of exactly this length per item.
    EXPECT_EQ(copia.count("_________________"), 51);
    EXPECT_TRUE(copia.contains("USUARIO:") == false && copia.contains("CONFERENTE"));
    // no invoiced quantity on the sheet
    EXPECT_FALSE(copia.contains(" 7,00") || copia.contains("700"));
    // The first line still begins with the 14 setup bytes, so the company name is looked for after
    // them.
    const QList<QByteArray> linhas = copia.split('\n');
    EXPECT_EQ(linhas[0].mid(14, 70).trimmed(), QByteArray("EMPRESA PRODUTOR"));
    // a cancelled invoice is not selected
    TServicoNotaProdutor().Cancelar(Empresa, Forn, n.numero, n.serie);
    EXPECT_TRUE(SelecionarNotasAutRec(Empresa, n.numero, n.serie, Forn).isEmpty());
}

} // namespace
