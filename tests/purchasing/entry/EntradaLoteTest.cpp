// The lots of an entry invoice's lot-controlled items: the totals checked, every save taking
// the stored lots' stock out and the current ones in, and two stations saving at once taking
// the stored lots out once.
#include "EntradaTeste.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "purchasing/entry/EntradaLote.h"
#include "purchasing/entry/FormEntrLote.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/OutraEstacaoTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

// Expected quantities are written as text, so no double literal takes part in a comparison.
Decimal Ld(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Lot stock is held in base units while the entry is typed in the item's unit. The lot-controlled
// item is sold in bales of 6, so each bale typed in a test moves 6 units of estlote.
class EntradaLoteTest : public EntradaTeste {
protected:
    // The same invoice appears in the SQL below as code 99870 and as number 870, and the queries
    // use both literals, so the three have to change together.
    static constexpr int Nota = 99870;
    void SetUp() override
    {
        EntradaTeste::SetUp();
        // The invoices differ by what should keep them out of the window: 99870 is "NA" with a
        // lot-controlled item, 99871 has that same item but is "SA", and 99872 is "NA" with
        // product 98302 alone. Lots 9871 to 9873 belong to product 98301, while 9874 belongs to
        // 98302 and exists to be refused.
        for (const char *sql : {
                 "update est set estusacontrolelote = 'S' where estempparcod = 9830 and estprocod = 98301",
                 "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values "
                 "(9871, 98301, 'P1', '2026-11-01', 'LOTE NOVEMBRO'), (9872, 98301, 'P2', '2026-11-15', 'LOTE QUINZENA'), "
                 "(9873, 98301, 'P3', '2026-12-01', 'LOTE DEZEMBRO'), (9874, 98302, 'P4', '2026-12-01', 'LOTE DO FEIJAO')",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfdtsai, nfvl) values "
                 "(99870, 9830, 9831, 870, '1', 98316, 'NA', 'T', '2026-12-10', '2026-12-11', 100), "
                 "(99871, 9830, 9831, 871, '1', 98316, 'SA', 'T', '2026-12-10', '2026-12-11', 100), "
                 "(99872, 9830, 9831, 872, '1', 98316, 'NA', 'T', '2026-12-10', '2026-12-11', 100)",
                 "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivl, nfiseq) values "
                 "(99870, 98301, 98301, 'FARDO 6X5KG', 'FD', 6, 10, 100, 1), (99870, 98302, 98302, 'UNIDADE', 'UN', 1, 5, 10, 2), "
                 "(99871, 98301, 98301, 'FARDO 6X5KG', 'FD', 6, 10, 100, 1), (99872, 98302, 98302, 'UNIDADE', 'UN', 1, 5, 10, 1)"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // EXPECT_TRUE is used because a fatal gtest assertion only compiles in a function returning
    // void. Employee 9834 is the one later found in the stamps of the saved lots.
    TEntradaLote carregada()
    {
        TEntradaLote e(Empresa, 9834);
        EXPECT_TRUE(e.Carregar(Nota));
        return e;
    }
    // Posts to the first item and leaves the pending quantity empty, so the entry must be loaded
    // with at least one item.
    static void lancar(TEntradaLote &e, const char *lote, const char *qtde)
    {
        e.IncluirLote(e.Itens.first(), QString::fromLatin1(lote), QString::fromLatin1(qtde), QString());
    }
    static Decimal estoqueLote(int lote)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select estloteqtde from estlote where estloteempparcod = 9830 and estlotelotecod = :0"), lote));
    }
    // Renders each movement as nature, lot and quantity, for example "E9871 6". Ordering by code
    // makes the comparisons check the posting order as well, and the quantity is in the item's
    // unit: 6 here where the lot's stock shows 36. Movements are found by the invoice number 870,
    // not by its code.
    static QStringList movimentos()
    {
        QStringList r;
        auto q = AbrirConsulta(QStringLiteral("select estlotemvnatcod, estlotemvlotecod, estlotemvqtde from estlotemv where estlotemvdoccod = 870 "
                                              "order by estlotemvcod"));
        for (q->primeiro(); !q->eof(); q->proximo())
            r << q->texto(QStringLiteral("estlotemvnatcod")) + QString::number(q->inteiro(QStringLiteral("estlotemvlotecod"))) + u' ' +
                     q->decimal(QStringLiteral("estlotemvqtde")).paraTexto();
        return r;
    }
};

TEST_F(EntradaLoteTest, SoOsItensComLoteENotasPendentesDeTerceiros)
{
    TEntradaLote e = carregada();
    // Fatal, since first() on an empty list is undefined. Invoice 99870 has two items, and the one
    // without lot control must be left out.
    ASSERT_EQ(e.Itens.size(), 1);
    EXPECT_EQ(e.Itens.first().Produto, 98301);
    EXPECT_EQ(e.Itens.first().Qtde, Ld("10"));
    EXPECT_EQ(e.Cabecalho().Numero, 870);
    EXPECT_FALSE(e.MostraPendente());
    // the search offers only "NA" invoices of third parties that have a lot-controlled item
    auto q = AbrirConsulta(TEntradaLote::SQLPesquisaNotas(), {QStringLiteral("%"), Empresa});
    QList<int> notas;
    for (q->primeiro(); !q->eof(); q->proximo()) notas << q->inteiro(QStringLiteral("nfcod"));
    // Comparing the whole list also proves that 99871 and 99872 are absent. The braces matter:
    // they build a list holding the one code, where parentheses would ask for a list of that
    // length.
    EXPECT_EQ(notas, QList<int>{Nota});
}

TEST_F(EntradaLoteTest, TotaisDosLotesContraOItem)
{
    TEntradaLote e = carregada();
    // no lot at all
    EXPECT_EQ(e.ConferirTotais().value_or(QString()),
              QStringLiteral("A quantidade em lotes lançada difere com a quantidade do item.\r\nQtde Item: 10,00\r\nQtde Lotes: 0,00"));
    // 6 + 3 = 9 against an item of 10, so the save has to be refused by one bale.
    lancar(e, "9871", "6");
    lancar(e, "9872", "3");
    // A try block takes the place of EXPECT_THROW because the text is compared too; ADD_FAILURE is
    // reached only when the save went through.
    try {
        e.Gravar();
        ADD_FAILURE();
    } catch (const Excecao &x) {
        EXPECT_EQ(x.mensagem(), QStringLiteral("A quantidade em lotes lançada difere com a quantidade do item.\r\nQtde Item: 10,00\r\nQtde Lotes: 9,00"));
    }
    // A refused save must leave neither lot rows nor stock movements behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = 99870")), 0);
    EXPECT_TRUE(movimentos().isEmpty());
    // the same lot typed again replaces its quantity
    lancar(e, "9872", "4");
    // Two lines and not three: retyping lot 9872 replaced its 3 by 4, which brings the total to 6
    // + 4 = 10 and lets the save pass.
    EXPECT_EQ(e.LotesDoItem(98301, 98301).size(), 2);
    e.Gravar();
    // Each stored lot row carries the invoice number and the item's multiplier along with the
    // invoice code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = 99870 and nfilotenfnum = 870 and nfiloteuvemult = 6")), 2);
    // 6 bales x 6 = 36 units for lot 9871, and 4 x 6 = 24 for lot 9872 below.
    EXPECT_EQ(estoqueLote(9871), Ld("36"));
    EXPECT_EQ(estoqueLote(9872), Ld("24"));
    EXPECT_EQ(movimentos(), (QStringList{QStringLiteral("E9871 6"), QStringLiteral("E9872 4")}));
}

TEST_F(EntradaLoteTest, LoteDigitadoRecusado)
{
    TEntradaLote e = carregada();
    // caixa is the name of the edit box the error refers to, so the window can tell which field to
    // go back to. A code that is not a number gets the same answer as a lot of another product.
    const struct {
        const char *lote, *qtde, *pend, *mensagem, *caixa;
    } casos[] = {
        {"", "1", "", "Informe o Lote.", "EditLoteCod"},
        {"9871", "", "", "Informe a Quantidade.", "EditQtde"},
        {"9871", "2", "3", "A quantidade pendente não pode ser maior do que a quantidade.", "EditQtde"},
        {"9874", "2", "", "O lote 9874 não é um lote deste produto.", "EditLoteCod"},
        {"ABC", "2", "", "O lote ABC não é um lote deste produto.", "EditLoteCod"},
    };
    // Only ErroLoteEntrada is caught; an exception of an unrelated type would end the test as a
    // failure instead of passing for a refusal.
    for (const auto &c : casos) {
        try {
            e.IncluirLote(e.Itens.first(), QString::fromLatin1(c.lote), QString::fromLatin1(c.qtde), QString::fromLatin1(c.pend));
            ADD_FAILURE() << c.mensagem;
        } catch (const ErroLoteEntrada &x) {
            // The messages hold accented letters and are read as UTF-8, whereas the codes and box
            // names are plain ASCII.
            EXPECT_EQ(x.mensagem(), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(x.caixa(), QString::fromLatin1(c.caixa));
        }
    }
    // A refused lot must not stay in the list, or it would count in the totals of the next save.
    EXPECT_TRUE(e.Lotes.isEmpty());
}

TEST_F(EntradaLoteTest, SegundaGravacaoEstornaOsLotesGravadosELancaOsAtuais)
{
    {
        // The inner scope destroys the first entry, so the second can know the stored lots only by
        // reading them from the database.
        TEntradaLote e = carregada();
        lancar(e, "9871", "6");
        lancar(e, "9872", "4");
        e.Gravar();
    }
    TEntradaLote e = carregada();
    ASSERT_EQ(e.Lotes.size(), 2);
    // The new list is 5 for 9871, the untouched 4 for 9872 and 1 for 9873, which again adds up to
    // the item's 10.
    lancar(e, "9871", "5");
    lancar(e, "9873", "1");
    e.Gravar();
    // All stored lots go out before any current one comes in. Lot 9872 did not change and is still
    // reversed and posted again, so its 4 appears three times.
    EXPECT_EQ(movimentos(), (QStringList{QStringLiteral("E9871 6"), QStringLiteral("E9872 4"), QStringLiteral("S9871 6"), QStringLiteral("S9872 4"),
                                         QStringLiteral("E9871 5"), QStringLiteral("E9872 4"), QStringLiteral("E9873 1")}));
    // Lot 9871 goes 36 - 36 + 5 x 6 = 30. Had the first save not been reversed it would read 66.
    EXPECT_EQ(estoqueLote(9871), Ld("30"));
    EXPECT_EQ(estoqueLote(9872), Ld("24"));
    EXPECT_EQ(estoqueLote(9873), Ld("6"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = 99870")), 3);
    // taken out of the list: taken out of the stock at the next save
    e.ExcluirLote(98301, 98301, 9873);
    // Raising 9872 to 5 makes up for the removed lot: 5 + 5 = 10, otherwise the totals check would
    // stop the save.
    lancar(e, "9872", "5");
    e.Gravar();
    // The single bale of 9873 is reversed and not posted again, 6 - 6 = 0, while 9872 ends at 5 x
    // 6 = 30.
    EXPECT_EQ(estoqueLote(9873), Ld("0"));
    EXPECT_EQ(estoqueLote(9872), Ld("30"));
}

// Who recorded a lot and when: a lot saved again as it was keeps its stamps; one changed or
// added is stamped with the employee of the save and the server time. The change columns are
// the return windows'; this window leaves them empty.
TEST_F(EntradaLoteTest, CarimbosDosLotesGravadosEAlterados)
{
    {
        TEntradaLote e = carregada();
        lancar(e, "9871", "6");
        lancar(e, "9872", "4");
        e.Gravar();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = 99870 and nfilotecadusuparcod = 9834 "
                                    "and nfilotecadhorario > localtimestamp - interval '1 hour'")),
              2);
    // stamps of an earlier day, to tell them apart
    ExecutarComando(QStringLiteral("update nfilote set nfilotecadusuparcod = 1, nfilotecadhorario = '2026-01-02 10:00' where nfilotenfcod = 99870"));
    // A different employee saves this time, so a fresh stamp differs from the earlier one in its
    // user as well as in its time.
    TEntradaLote e(Empresa, 9835);
    ASSERT_TRUE(e.Carregar(Nota));
    // Removing the lot and typing it again with 5 instead of 6 must count as a change, although
    // the stored row has the same lot code.
    e.ExcluirLote(98301, 98301, 9871);
    lancar(e, "9871", "5");
    lancar(e, "9873", "1");
    e.Gravar();
    struct Caso {
        int lote;
        int usuario;
        bool dataAntiga;
    };
    // Lot 9871 changed and 9873 is new, so both take employee 9835. Lot 9872 keeps user 1 and the
    // old time even though its stock is reversed and posted again by the same save.
    for (const Caso &c : {Caso{9871, 9835, false}, Caso{9872, 1, true}, Caso{9873, 9835, false}}) {
        // The dates are compared inside the query, so the test receives plain booleans and no
        // timestamp has to be converted.
        auto q = AbrirConsulta(QStringLiteral("select nfilotecadusuparcod, nfilotecadhorario = '2026-01-02 10:00' as antiga, "
                                              "nfilotealtusuparcod is null and nfilotealthorario is null as sem_alteracao "
                                              "from nfilote where nfilotenfcod = 99870 and nfilotelotecod = :0"),
                               c.lote);
        ASSERT_FALSE(q->vazia()) << c.lote;
        EXPECT_EQ(q->inteiro(QStringLiteral("nfilotecadusuparcod")), c.usuario) << c.lote;
        EXPECT_EQ(q->valor(QStringLiteral("antiga")).toBool(), c.dataAntiga) << c.lote;
        EXPECT_TRUE(q->valor(QStringLiteral("sem_alteracao")).toBool()) << c.lote;
    }
}

TEST_F(EntradaLoteTest, DuasEstacoesGravandoEstornamOsLotesGravadosUmaVez)
{
    {
        TEntradaLote e = carregada();
        lancar(e, "9871", "6");
        lancar(e, "9872", "4");
        e.Gravar();
    }
    TEntradaLote e = carregada();   // this station read 6 + 4
    // 7 + 3 = 10, so the totals are right and only the handling of the stored lots is under test.
    lancar(e, "9871", "7");
    lancar(e, "9872", "3");
    // meanwhile another station saves 5 + 5 and holds the invoice until it commits
    TOutraEstacaoTeste outra(QStringLiteral("estacao2"),
                             {"select nfcod from nf where nfcod = 99870 for update",
                              "select f_insert_estlotemv(9830, 98301, 98301, 'FARDO 6X5KG', 'FD', 6, 9871, 'S', 'GC', 6, 'X', 'BAIXANDO', 870, 9834)",
                              "select f_insert_estlotemv(9830, 98301, 98301, 'FARDO 6X5KG', 'FD', 6, 9872, 'S', 'GC', 4, 'X', 'BAIXANDO', 870, 9834)",
                              "select f_insert_estlotemv(9830, 98301, 98301, 'FARDO 6X5KG', 'FD', 6, 9871, 'E', 'GC', 5, 'X', 'ALIMENTANDO', 870, 9834)",
                              "select f_insert_estlotemv(9830, 98301, 98301, 'FARDO 6X5KG', 'FD', 6, 9872, 'E', 'GC', 5, 'X', 'ALIMENTANDO', 870, 9834)",
                              "update nfilote set nfiloteqtde = 5 where nfilotenfcod = 99870"});
    // The other station holds the nf row lock, so this save has to wait for its commit and then
    // read the stored lots again. The 6 + 4 loaded earlier is out of date by then.
    e.Gravar();
    outra.concluir();
    // the other station's 5 + 5 taken out, never the 6 + 4 a second time
    EXPECT_EQ(estoqueLote(9871), Ld("42"));
    // The other station leaves 30 units in each lot. Reversing its 5 + 5 and posting 7 + 3 gives
    // 42 and 18; reversing the old 6 + 4 instead would give 30 - 36 + 42 = 36 and 30 - 24 + 18 =
    // 24.
    EXPECT_EQ(estoqueLote(9872), Ld("18"));
    // The one exit of 6 is the other station's own. A second would mean this save reversed the
    // lots it had read before waiting.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estlotemv where estlotemvdoccod = 870 and estlotemvnatcod = 'S' and estlotemvqtde = 6")), 1);
}

TEST_F(EntradaLoteTest, NotaAtualizadaNaoMudaMais)
{
    TEntradaLote e = carregada();
    lancar(e, "9871", "10");
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfcod = 99870"));
    // The total is right and the entry was loaded while the invoice was "NA", so the refusal can
    // come only from looking at the stored status again during the save.
    EXPECT_THROW(e.Gravar(), Excecao);
    EXPECT_TRUE(movimentos().isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = 99870")), 0);
}

TEST_F(EntradaLoteTest, DevolucaoComQuantidadePendente)
{
    // a customer return: the pending quantities are typed and checked, and posted to the
    // lots' pending stock too
    ExecutarComando(QStringLiteral("update nf set nfopnfcod = 98312 where nfcod = 99870"));
    ExecutarComando(QStringLiteral("update nfi set nfiqtdedevolpend = 2 where nfinfcod = 99870 and nfiprocod = 98301"));
    TEntradaLote e = carregada();
    // The pending quantity depends on the invoice's operation: it was off for 98316 and is on for
    // 98312.
    EXPECT_TRUE(e.MostraPendente());
    e.IncluirLote(e.Itens.first(), QStringLiteral("9871"), QStringLiteral("6"), QStringLiteral("1"));
    // An empty pending quantity counts as 0, so the lots add up to 1 pending against the item's 2.
    // The plain quantities match, 6 + 4 = 10, which leaves the pending total as the only
    // difference.
    e.IncluirLote(e.Itens.first(), QStringLiteral("9872"), QStringLiteral("4"), QString());
    EXPECT_EQ(e.ConferirTotais().value_or(QString()),
              QStringLiteral("A quantidade pendente em lotes lançada difere com a quantidade pendente do item.\r\nQtde Pend. Item: 2,00\r\n"
                             "Qtde Pend. Lotes: 1,00"));
    e.IncluirLote(e.Itens.first(), QStringLiteral("9872"), QStringLiteral("4"), QStringLiteral("1"));
    e.Gravar();
    // Pending stock is in base units as well: 1 bale x 6 = 6.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estloteqtdepend from estlote where estloteempparcod = 9830 and estlotelotecod = 9871"))),
              Ld("6"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = 99870 and nfiloteqtdedevolpend = 1")), 2);
}

// Runs the same invoice through the window. Dialogs are answered from a queue, so an answer has to
// be queued before the action that opens its dialog.
class FormEntrLoteTest : public EntradaLoteTest {
protected:
    void SetUp() override
    {
        EntradaLoteTest::SetUp();
        // The responder is one shared instance, so answers and texts left by an earlier test are
        // dropped first.
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("lote98");
        // The login is tied to employee 9834, and the insert tolerates a row that is already
        // there.
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('lote98', '', 9834) on conflict do nothing"));
        DarDireitos(UsuarioLogado, QStringLiteral("formentrlote"), true, true, true);
    }
    void TearDown() override
    {
        // No dialog may have appeared without an answer and no queued answer may be left over; the
        // second case means an expected question was never asked.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    // Return in the quantity box is what enters the lot, so this goes through the window's own key
    // handling.
    static void lote(TFormEntrLote *f, const char *codigo, const char *qtde)
    {
        f->EditLoteCod->setText(QString::fromLatin1(codigo));
        f->EditQtde->setText(QString::fromLatin1(qtde));
        f->EditQtde->setFocus();
        QTest::keyClick(f->EditQtde, Qt::Key_Return);
    }
};

TEST_F(FormEntrLoteTest, LotesDigitadosGravadosPelaJanela)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormEntrLote;
    f->definirChaveMenu(QStringLiteral("formentrlote"));
    AtivarJanela(f);
    EXPECT_FALSE(f->tbGravar->isEnabled());
    EXPECT_FALSE(f->EditLoteCod->isEnabled());
    f->AbrirNota(Nota);
    EXPECT_TRUE(f->Editando());
    EXPECT_TRUE(f->tbGravar->isEnabled());
    EXPECT_FALSE(f->tbNovo->isEnabled());
    EXPECT_EQ(f->EditNFNum->text(), QStringLiteral("870"));
    EXPECT_FALSE(f->EditQtdePend->isVisible());
    EXPECT_EQ(f->DBGridItens->model()->rowCount(), 1);
    lote(f, "9871", "6");
    lote(f, "9872", "3");
    EXPECT_EQ(f->DBGridLotes->model()->rowCount(), 2);
    // The code box is emptied after each lot, ready for the next one.
    EXPECT_TRUE(f->EditLoteCod->text().isEmpty());
    r.responder(QStringLiteral("OK"));
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Qtde Lotes: 9,00"))) << r.ultimoTexto().toStdString();
    // The refused save keeps the window in editing, so the operator can correct the 9 to 10
    // without typing everything again.
    EXPECT_TRUE(f->Editando());
    // the lot typed again: Alterar loads its quantity
    f->EditLoteCod->setText(QStringLiteral("9872"));
    r.responder(QStringLiteral("Alterar"));
    // Called directly, so the check does not depend on focus events in the test run. The answer
    // "Alterar" must bring back the 3 already typed.
    f->VerificarLoteExistente();
    EXPECT_EQ(f->EditQtde->text(), QStringLiteral("3"));
    f->EditQtde->setText(QStringLiteral("4"));
    QTest::keyClick(f->EditQtde, Qt::Key_Return);
    f->tbGravar->click();
    EXPECT_FALSE(f->Editando());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = 99870")), 2);
    EXPECT_EQ(estoqueLote(9872), Ld("24"));
    f->close();
}

TEST_F(FormEntrLoteTest, EscDesisteEFecharPerguntaSeGrava)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormEntrLote;
    f->definirChaveMenu(QStringLiteral("formentrlote"));
    AtivarJanela(f);
    f->AbrirNota(Nota);
    lote(f, "9871", "10");
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(f->EditLoteCod, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_FALSE(f->Editando());
    // Giving up must also empty the entry, or the lots would reappear in the next invoice opened
    // in this window.
    EXPECT_TRUE(f->Entrada().Lotes.isEmpty());
    f->AbrirNota(Nota);
    lote(f, "9871", "10");
    r.responder(QStringLiteral("Sim"));
    // Closing with unsaved lots asks first, and "Sim" saves. The single lot of 10 covers the whole
    // item, so the totals check does not stop it.
    f->close();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = 99870")), 1);
}

} // namespace
