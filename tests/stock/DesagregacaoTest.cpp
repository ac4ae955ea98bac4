// Disaggregation of entry invoices into cuts without the window: the list of the user's
// updated invoices with main products, the preview of the cuts, the disaggregation that posts
// the main product's exit and the cuts' entries once, even from two stations.
#include "TransferenciaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "stock/disaggregation/Desagregacao.h"

#include <atomic>
#include <thread>

namespace {

// Fixture of the disaggregation tests: it adds one cut rule and four invoices to the base data,
// and just one of these invoices may be listed. The tests go from the list to the preview, then to
// the posting, and read the result back from estmv, est and nf.
class DesagregacaoTest : public TransferenciaTeste {
protected:
    // The base data must exist first, since these rows build on its companies and products.
    // Invoice 92500 meets the conditions; the other three each miss one: 92501 has status 'NA',
    // 92502 uses the 'DC' operation, and 92503 belongs to company 9202, whose link to users is
    // deleted last. A new invoice here changes the expected list and the row counts in the window
    // tests.
    void SetUp() override
    {
        TransferenciaTeste::SetUp();
        for (const char *sql : {
                 "delete from procorte",
                 "insert into procorte (procorteprincprocod, procorteitemprocod, procortepercdesag) values (92001, 92003, 33.33)",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod, opnfesp) values "
                 "(54, 'COMPRA', 'GC', 'A', 'E', 'CO', 'NF'), (55, 'DEVOLUCAO', 'GC', 'A', 'E', 'DC', 'NF')",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi) values "
                 "(92500, 9201, 9202, 700, '1', 54, 'SA', current_date), (92501, 9201, 9202, 701, '1', 54, 'NA', current_date), "
                 "(92502, 9201, 9202, 702, '1', 55, 'SA', current_date), (92503, 9202, 9201, 703, '1', 54, 'SA', current_date)",
                 "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, "
                 "nficustocompra, nficustoreal) values "
                 "(92500, 9201, 1, 92001, 92011, 'UNIDADE', 'UN', 1, 7, 2, 3), (92500, 9201, 2, 92002, 92021, 'UNIDADE', 'UN', 1, 4, 1, 1), "
                 "(92501, 9201, 1, 92001, 92011, 'UNIDADE', 'UN', 1, 7, 2, 3), (92502, 9201, 1, 92001, 92011, 'UNIDADE', 'UN', 1, 7, 2, 3), "
                 "(92503, 9202, 1, 92001, 92011, 'UNIDADE', 'UN', 1, 7, 2, 3)",
                 "delete from usuemp where usuempempparcod = 9202"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Turns the list into one text, "invoice:items/items with cuts", joined by commas. 92500 gives
    // "92500:2/1": it has two items, and 92001 is the one with a cut. With nothing to list the
    // text is empty, which is how a test sees that an invoice has left.
    static QString Listadas()
    {
        const auto q = AbrirConsulta(SQLNotasDesagregacao(), {Origem, Funcionario});
        QStringList l;
        for (q->primeiro(); !q->eof(); q->proximo())
            l << q->texto(QStringLiteral("nfcod")) + u':' + q->texto(QStringLiteral("qtitemnf")) + u'/' + q->texto(QStringLiteral("qtitem"));
        return l.join(u',');
    }
};

// Runs the whole path in order: list, items, cuts, posting. The preview comes before the posting,
// so its 2.33 can be compared with the movement written afterwards.
TEST_F(DesagregacaoTest, PreviaEDesagregacao)
{
    // only the updated entry invoice of the user's company, not of type "DC"
    EXPECT_EQ(Listadas(), QStringLiteral("92500:2/1"));
    const QList<TItemDesagregacao> itens = ItensDesagregacao(92500);
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].cortes, 1);
    EXPECT_EQ(itens[1].cortes, 0);
    const QList<TCorteDesagregacao> cortes = CortesDesagregacao(92500, 92001);
    ASSERT_EQ(cortes.size(), 1);
    // 7 units at 33.33% give 2.3331, shown as 2.33. The costs are the item's 2 and 3 times that
    // 2.33, so 4.66 and 6.99; taking 2.3331 x 3 and rounding would give 7.00 instead.
    EXPECT_EQ(cortes[0].qtde.paraTexto(), QStringLiteral("2.33"));
    EXPECT_EQ(cortes[0].custoCompra.paraTexto(), QStringLiteral("4.66"));
    EXPECT_EQ(cortes[0].custoReal.paraTexto(), QStringLiteral("6.99"));
    EXPECT_EQ(DesagregarNotas({92500}, Funcionario, this), 1);
    // The main product leaves with its full 7 and the cut enters with 2.33, both carrying the
    // invoice as document. Item 92002 has no cut, so it posts nothing. Ordering by estmvcod also
    // fixes that the exit is written before the entry.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(concat_ws(';', estmvprocod, estmvnatcod, estmvqtde, estmvdoccod), '|' order by estmvcod) from estmv"))),
              QStringLiteral("92001;S;7.0000;92500|92003;E;2.3300;92500"));
    // 52.33 is a stock of 50 plus the 2.33 of the cut. The casts to int keep the comparison free
    // of decimal places, so they would also hide a small fraction in the costs.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', estqtde, estcustocompra::int, estcustoreal::int) from est "
                                                        "where estempparcod = 9201 and estprocod = 92003"))),
              QStringLiteral("52.3300;2;3"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcod = 92500 and nfdesaghorario is not null")), 1);
    // The time set in nfdesaghorario takes the invoice off the list, so it can't be picked a
    // second time.
    EXPECT_EQ(Listadas(), QString());
    try {
        // An empty selection is refused with an exception, not answered with a count of 0.
        DesagregarNotas({}, Funcionario, this);
        ADD_FAILURE() << "nothing marked";
    } catch (const Excecao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), kMensagemMarqueEntradas);
    }
}

// Another station disaggregates the invoice and holds its lock; this one waits, then is
// refused: the cuts are posted once.
TEST_F(DesagregacaoTest, DuasEstacoesNaMesmaNota)
{
    // Read before the thread starts: the other station needs the backend number of this connection
    // to see when it is blocked.
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> travado{false}, bloqueou{false};
    std::thread x([&] {
        // The lock belongs to a database session, so the other station needs a connection of its
        // own; on the shared one nothing would wait.
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_x"));
        conexao->iniciarTransacao();
        TConsulta q(QStringLiteral("select * from f_gerar_desagregacao(92500, 9210)"), conexao.get());
        q.abrir();
        // Set after the function has run inside the open transaction. Setting it earlier could let
        // the main thread reach the invoice first, and the roles would swap.
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        // The commit is held back until this station is seen waiting. Without this the test could
        // pass with the two calls simply running one after the other.
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    QString mensagem;
    try {
        DesagregarNotas({92500}, Funcionario, this);
    } catch (const Excecao &e) {
        mensagem = QString::fromUtf8(e.what());
    }
    // The thread writes bloqueou, so it is joined before the value is checked.
    x.join();
    EXPECT_TRUE(bloqueou);
    EXPECT_TRUE(mensagem.contains(QStringLiteral("A nota 92500 já foi desagregada."))) << mensagem.toStdString();
    // One exit and one cut entry, both from the other station; a second posting would make 4.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 2);
}

} // namespace

#include "framework/grid/GridCustomizado.h"
#include "stock/disaggregation/FormDesagregacao.h"

#include "framework/forms/FormAguarde.h"
#include "framework/grid/PintorGrade.h"

#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The window lists on showing, previews the cuts, refuses "&Liberar" with nothing marked and
// disaggregates the marked invoice, which leaves the list.
TEST_F(DesagregacaoTest, JanelaLiberaAsMarcadas)
{
    UsuarioLogado = QStringLiteral("zorvane");
    QPointer<TFormDesagregacao> j = abrir<TFormDesagregacao>();
    ASSERT_EQ(j->QueryFornNF.quantidadeRegistros(), 1);
    // The button is enabled with nothing marked: the refusal comes from the click, not from the
    // button's state.
    EXPECT_TRUE(j->tbLiberar->isEnabled());
    ASSERT_EQ(j->DBGridItens->rowCount(), 2);
    EXPECT_EQ(j->CorItem(0), QColor(Qt::blue));   // the product with cuts
    EXPECT_EQ(j->CorItem(1), QColor(Qt::black));
    EXPECT_NE(dynamic_cast<TPintorGrade *>(j->DBGridItens->itemDelegate()), nullptr);
    ASSERT_EQ(j->DBGrid1->rowCount(), 1);
    // The grid shows the preview's 2.33 with a decimal comma.
    EXPECT_EQ(j->DBGrid1->item(0, 4)->text(), QStringLiteral("2,33"));
    // Answers are queued before the action that opens the message, because the click doesn't
    // return until the message is answered.
    resp.responder(QStringLiteral("OK"));
    j->tbLiberar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(kMensagemMarqueEntradas));
    // The mark is applied to the current row, so row 0 is made current first.
    j->DBGridFornNF->setCurrentIndex(j->DBGridFornNF->model()->index(0, 0));
    j->GridCustomizado->MarcarDesmarcar();
    ASSERT_EQ(j->Marcadas(), QList<int>{92500});
    // Two answers, used in this order: "Sim" for the confirmation and "OK" for the result message.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbLiberar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Notas desagregadas: 1"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(FormAguarde, nullptr);   // the wait box of the work is gone before the message
    EXPECT_EQ(j->QueryFornNF.quantidadeRegistros(), 0);
    EXPECT_FALSE(j->tbLiberar->isEnabled());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdesaghorario is not null")), 1);
    j->close();
}

// Esc with invoices marked asks before giving up; closing with marks asks about the stock.
TEST_F(DesagregacaoTest, EscEFecharComMarcadas)
{
    UsuarioLogado = QStringLiteral("zorvane");
    QPointer<TFormDesagregacao> j = abrir<TFormDesagregacao>();
    j->DBGridFornNF->setCurrentIndex(j->DBGridFornNF->model()->index(0, 0));
    j->GridCustomizado->MarcarDesmarcar();
    // "Não" keeps the operation going, so the button stays enabled and the mark is still there for
    // the question on closing.
    resp.responder(QStringLiteral("Não"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_TRUE(j->tbLiberar->isEnabled());
    // "Cancelar" stops the closing itself, and the window must remain visible for the steps below.
    resp.responder(QStringLiteral("Cancelar"));
    j->close();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Deseja atualizar o estoque dos produtos antes de sair?")));
    EXPECT_TRUE(j->isVisible());
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_FALSE(j->tbLiberar->isEnabled());
    // The button is now disabled because the user gave up; no invoice was disaggregated along the
    // way.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdesaghorario is not null")), 0);
    // No answer is queued here: after giving up there are no marks left to ask about.
    j->close();
}

} // namespace
