// Invoices taken out of an invoiced loading (only unpaid ones, the emptied loading excluded in
// the same transaction) and the driver of sale invoices changed in bulk; with their windows.
#include "logistics/NotasCarregamentoTeste.h"

#include "framework/core/Excecao.h"
#include "logistics/loadings/ControleTransporteNF.h"
#include "logistics/loadings/FormCtrlTranspNF.h"
#include "logistics/loadings/FormRetNFCar.h"
#include "logistics/loadings/RetiradaNotasCarregamento.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/MouseJanela.h"
#include "support/Usuario.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QProgressBar>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The database links the steps here: the helpers build or read rows with plain SQL, and the
// services and windows under test are judged by the rows they leave behind.
class RetiradaNotasTest : public NotasCarregamentoTeste {
protected:
    // An invoiced loading ("FT" with its open "FT" history row) holding the invoices.
    static int CarregamentoFaturado(const QList<int> &notas)
    {
        // The state that invoicing leaves is written straight into the tables: the loading, its
        // history, its invoices and their orders. With an empty list both updates match no row,
        // which gives an "FT" loading without invoices; two window tests use that.
        const int car = InserirCarregamento(Empresa1, QStringLiteral("FT"));
        // carsdhf is left out and so stays null, which marks the history row as open. The first
        // test relies on this to see the row closed when the loading is excluded.
        ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs) values"
                                       " (:0, :1, 'FT', localtimestamp, 'Carregamento faturado.')"),
                        QVariantList{car, Empresa1});
        // The list travels as one array parameter, whatever its length. Invoices are picked by
        // nfnum alone, without the company, so a test must not reuse a number for an invoice that
        // should stay out of the loading.
        ExecutarComando(QStringLiteral("update nf set nfcarcod = :0, nfmotcod = :1, nfveicod = :2, nftranspcod = :3, nf_car_ordenacao = 1"
                                       " where nfnum = any(:4::integer[])"),
                        QVariantList{car, Motorista, Veiculo, Transportadora, ArrayInteirosSQL(notas)});
        // The orders are reached through the invoice items, so an order joins the loading only if
        // one of its items is on a listed invoice.
        ExecutarComando(QStringLiteral("update pv set pvcarcod = :0 where pvcod in (select nfippcod from nfi join nf on nfcod = nfinfcod"
                                       " where nfnum = any(:1::integer[]))"),
                        QVariantList{car, ArrayInteirosSQL(notas)});
        return car;
    }
    static QString Status(int car) { return ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)); }
};

TEST_F(RetiradaNotasTest, RetiraNotasEExcluiCarregamentoVazio)
{
    // Invoice n is paired with order 100 + n, so the checks on order 101 below speak of invoice 1
    // and those on order 103 of invoice 3.
    for (int n = 1; n <= 4; ++n) Nota(n, ClienteA, 100 + n);
    Parcela(1, ClienteA, QStringLiteral("A"));
    Parcela(2, ClienteA, QStringLiteral("A"));
    Parcela(3, ClienteA, QStringLiteral("A"));
    Parcela(4, ClienteA, QStringLiteral("E"));   // settled: not listed, still counts
    const int car = CarregamentoFaturado({1, 2, 3, 4});
    QList<int> listadas;
    // The numbers are gathered in the order returned and compared as a list, so the listing must
    // come in ascending order as well as leave out invoice 4.
    for (const TNotaRetirada &n : ListarNotasRetirada(car, Empresa1)) listadas << n.nfnum;
    EXPECT_EQ(listadas, (QList<int>{1, 2, 3}));

    // The removal takes invoice codes, not numbers, hence Codigo(). Two of the four invoices
    // leave, so the loading still holds 3 and 4 and must not be excluded.
    auto r = RetirarNotasCarregamento(car, Empresa1, {Codigo(1), Codigo(2)}, Usuario);
    EXPECT_EQ(r.retiradas, 2);
    EXPECT_FALSE(r.carregamentoExcluido);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum in (1, 2) and nfpvcarcod is null and nfmotcod is null and nfveicod is null"
                                    " and nftranspcod is null and nf_car_ordenacao is null")),
              2);
    // The order has to follow its invoice: 101 is freed (0 stands for no loading) while 103 stays,
    // because invoice 3 was not in the request.
    EXPECT_EQ(CarregamentoPedido(101), 0);
    EXPECT_EQ(CarregamentoPedido(103), car);
    EXPECT_EQ(Status(car), QStringLiteral("FT"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs")), 0) << "no invoice history";

    // the last unpaid one leaves, the settled one stays: the loading is kept
    r = RetirarNotasCarregamento(car, Empresa1, {Codigo(3)}, Usuario);
    EXPECT_FALSE(r.carregamentoExcluido);
    EXPECT_EQ(Status(car), QStringLiteral("FT"));

    // a second loading whose last invoice leaves: excluded with its reason
    Nota(5, ClienteB, 105);
    Parcela(5, ClienteB, QStringLiteral("A"));
    // This loading holds a single invoice, so taking it out empties the loading and leads to the
    // exclusion branch.
    const int outro = CarregamentoFaturado({5});
    r = RetirarNotasCarregamento(outro, Empresa1, {Codigo(5)}, Usuario);
    EXPECT_TRUE(r.carregamentoExcluido);
    EXPECT_EQ(Status(outro), QStringLiteral("EX"));
    // The history is folded into one string, oldest row first, as status, text and whether the row
    // is still open. The expected value says the "FT" row got its end date (false) and a new "EX"
    // row is open (true). A row with a null text would drop out of string_agg, since || with null
    // gives null, and the comparison would fail.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(carscarsta || ':' || carsobs || ':' || (carsdhf is null), '|'"
                                                        " order by carscod) from cars where carscarcod = :0"),
                                         outro)),
              QStringLiteral("FT:Carregamento faturado.:false|EX:") + kTextoCarregamentoSemNotas + QStringLiteral(":true"));
}

TEST_F(RetiradaNotasTest, FalhaNaoDeixaNada)
{
    Nota(1, ClienteA, 101);
    Nota(2, ClienteA, 102);
    Parcela(1, ClienteA, QStringLiteral("A"));
    Parcela(2, ClienteA, QStringLiteral("A"));
    const int car = CarregamentoFaturado({1, 2});
    // invoice 2 moved to another loading meanwhile: the removal of both is refused whole
    ExecutarComando(QStringLiteral("update nf set nfcarcod = 999 where nfnum = 2"));
    // Invoice 1 could leave by itself; it is asked for together with invoice 2, which is now on
    // loading 999, so that a partial removal would show.
    EXPECT_THROW(RetirarNotasCarregamento(car, Empresa1, {Codigo(1), Codigo(2)}, Usuario), Excecao);
    // Both the invoice and its order are checked, because the removal writes to both tables and
    // neither write may survive the refusal.
    EXPECT_EQ(CarregamentoNota(Codigo(1)), car);
    EXPECT_EQ(CarregamentoPedido(101), car);
    // a loading of another company or an excluded one is refused
    EXPECT_THROW(RetirarNotasCarregamento(car, Empresa2, {Codigo(1)}, Usuario), Excecao);
    // Invoice 1 is still on this loading and the company is right again, so the status is the one
    // thing left that can cause the refusal.
    ExecutarComando(QStringLiteral("update car set carsta = 'EX' where carcod = :0"), car);
    EXPECT_THROW(RetirarNotasCarregamento(car, Empresa1, {Codigo(1)}, Usuario), Excecao);
    EXPECT_EQ(CarregamentoNota(Codigo(1)), car);
}

TEST_F(RetiradaNotasTest, JanelaRetirarNotas)
{
    Nota(1, ClienteA, 101);
    Nota(2, ClienteA, 102);
    Parcela(1, ClienteA, QStringLiteral("A"));
    Parcela(2, ClienteA, QStringLiteral("A"));
    const int car = CarregamentoFaturado({1, 2});
    // The loading exists and is "FT" but has no invoice to take out, so opening it must return
    // false instead of showing an empty grid.
    const int semParcelas = CarregamentoFaturado({});
    TFormRetNFCar janela;
    AbrirComTodosOsDireitos(janela);
    EXPECT_FALSE(janela.tbRetirar->isEnabled());
    EXPECT_FALSE(janela.AbrirCarregamento(semParcelas));
    ASSERT_TRUE(janela.AbrirCarregamento(car));
    EXPECT_TRUE(janela.tbRetirar->isEnabled());
    ASSERT_EQ(janela.GradeNotas->rowCount(), 2);
    EXPECT_EQ(janela.GradeNotas->item(0, 4)->text(), QStringLiteral("CLIENTE A"));

    auto &r = RespondedorDialogos::instancia();
    // The reply is queued before the click because the question opens inside tbRetirarClick.
    // Answering "Não" must leave the marked invoice on its loading.
    janela.AlternarMarca(0);
    r.responder(QStringLiteral("Não"));
    janela.tbRetirarClick();
    EXPECT_EQ(CarregamentoNota(Codigo(1)), car);

    // The status becomes "EX" only if both invoices leave, so MarcarTodos has to end with row 0
    // marked too, although that row was already flipped by hand above.
    janela.MarcarTodos();
    r.responder(QStringLiteral("Sim"));
    janela.tbRetirarClick();
    EXPECT_EQ(Status(car), QStringLiteral("EX"));
    EXPECT_FALSE(janela.tbRetirar->isEnabled());
    EXPECT_FALSE(janela.AbrirCarregamento(car)) << "an excluded loading is no longer found";
}

// "&Buscar" opens the search dialog of the company's invoiced loadings with open instalments;
// a click on a title asks the value in "Busca de Notas" and moves to the invoice, or says
// "Nota não encontrada."; marking all advances the progress bar.
TEST_F(RetiradaNotasTest, BuscaDeCarregamentoENaColuna)
{
    // Only invoice 3 belongs to client B, so a search for that name has a single possible hit, in
    // row 2.
    for (int n = 1; n <= 3; ++n) {
        Nota(n, n == 3 ? ClienteB : ClienteA, 100 + n);
        Parcela(n, n == 3 ? ClienteB : ClienteA, QStringLiteral("A"));
    }
    const int car = CarregamentoFaturado({1, 2, 3});
    CarregamentoFaturado({});   // no invoice: not offered
    TFormRetNFCar janela;
    AbrirComTodosOsDireitos(janela);
    auto &r = RespondedorDialogos::instancia();
    QStringList listados;
    // The handler runs while the search dialog is open. An ASSERT inside it returns from the
    // lambda alone and not from the test, so the rows are copied to listados and compared after
    // the click.
    r.responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        for (int l = 0; l < f->DBGridB->model()->rowCount(); ++l) listados << f->DBGridB->model()->index(l, 0).data().toString();
        EscolherNaLista(QString::number(car), 0)(d);
    });
    janela.tbBuscarClick();
    EXPECT_EQ(listados, QStringList{QString::number(car)});
    ASSERT_EQ(janela.GradeNotas->rowCount(), 3);
    EXPECT_TRUE(janela.tbRetirar->isEnabled());

    struct Caso {
        int coluna;
        const char *texto;
        int linha;   // -1: not found
    };
    // The grid is in invoice order, so number 3 is in row 2 and number 2 in row 1. "cliente b"
    // must find the name whatever its case, and "ZZZ" matches nothing.
    for (const Caso &c : {Caso{1, "3", 2}, Caso{4, "cliente b", 2}, Caso{1, "2", 1}, Caso{4, "ZZZ", -1}}) {
        SCOPED_TRACE(c.texto);
        // Each search starts from row 0. That is also the row expected after a failed search,
        // which must leave the selection where it was.
        janela.GradeNotas->setCurrentCell(0, 0);
        r.responderCom([&](QWidget *d) {
            auto *dialogo = qobject_cast<QInputDialog *>(d);
            ASSERT_TRUE(dialogo);
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Busca de Notas"));
            dialogo->setTextValue(QString::fromLatin1(c.texto));
            dialogo->accept();
        });
        // A failed search opens a second dialog, the message, after the input one. Its reply is
        // queued just for that case, so none is left over for the next search.
        if (c.linha < 0) r.responder(QStringLiteral("OK"));
        // The header signal is emitted directly, so the test reaches the search without depending
        // on where the title is drawn.
        Q_EMIT janela.GradeNotas->horizontalHeader()->sectionClicked(c.coluna);
        EXPECT_EQ(janela.GradeNotas->currentRow(), c.linha < 0 ? 0 : c.linha);
        if (c.linha < 0) { EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Nota não encontrada.")); }
    }
    ASSERT_NE(janela.ProgressBar1, nullptr);
    // Starting from the last row makes the return to row 0 visible. A click on column 0, the
    // marks, marks every row instead of asking for a value.
    janela.GradeNotas->setCurrentCell(2, 0);
    Q_EMIT janela.GradeNotas->horizontalHeader()->sectionClicked(0);
    // Each of the three rows adds 33, so the bar rests at 99 and not at 100.
    EXPECT_EQ(janela.ProgressBar1->value(), 99);   // 3 x 33
    EXPECT_EQ(janela.GradeNotas->currentRow(), 0);
    EXPECT_TRUE(janela.GradeNotas->item(2, 0)->text() == QStringLiteral("X"));
}

// As the user works it: Alt+B, a click on the status cell of a loading in the list and Enter
// open that loading with its code in the code box (also over a code typed before); a loading
// without a carrier shows none; a click on a mark cell and Space mark, Space again unmarks, a
// double click flips; Alt+R with nothing marked says so without asking first.
TEST_F(RetiradaNotasTest, JanelaPorTeclasECliques)
{
    for (int n = 1; n <= 3; ++n) {
        Nota(n, ClienteA, 100 + n);
        Parcela(n, ClienteA, QStringLiteral("A"));
    }
    const int car = CarregamentoFaturado({1, 2});
    const int outro = CarregamentoFaturado({3});
    // The driver hangs on the vehicle, and carrier and vehicle are put on the second loading
    // alone. The first one has neither on its car row although its invoices carry both, so the
    // blank labels expected later show that the window reads the loading and not the invoices.
    ExecutarComando(QStringLiteral("update vei set veimotcod = :0 where veicod = :1"), QVariantList{Motorista, Veiculo});
    ExecutarComando(QStringLiteral("update car set carparcod = :0, carveicod = :1 where carcod = :2"), QVariantList{Transportadora, Veiculo, outro});
    TFormRetNFCar janela;
    AbrirComTodosOsDireitos(janela);
    ::Usuario u(&janela);
    auto &r = RespondedorDialogos::instancia();

    // the carrier's loading typed with Enter
    ASSERT_TRUE(u.preencher(QStringLiteral("EditCarregamento"), QString::number(outro)));
    u.enter();
    EXPECT_EQ(u.texto(QStringLiteral("EditCarregamento")), QString::number(outro));
    // The code is padded with zeros to six digits, so 42 would read 000042, while the edit box
    // keeps the plain number.
    EXPECT_EQ(janela.LabelCodigo->text(), QStringLiteral("%1").arg(outro, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(janela.LabelTransportadora->text(), QStringLiteral("%1 TRANSPORTADORA").arg(Transportadora));
    EXPECT_EQ(janela.LabelMotorista->text(), QStringLiteral("%1 MOTORISTA").arg(Motorista));
    EXPECT_EQ(janela.LabelVeiculo->text(), QStringLiteral("CAMINHAO"));

    // the other one from the search dialog, by a click on its status cell and Enter
    bool listou = false;
    r.responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        // -1 means not found. The next two checks want the row present and not first, so a dialog
        // that simply returned its first row could not pass.
        int linha = -1;
        for (int l = 0; l < f->DBGridB->model()->rowCount(); ++l)
            if (f->DBGridB->model()->index(l, 0).data().toInt() == car) linha = l;
        ASSERT_GE(linha, 0);
        ASSERT_NE(linha, 0) << "the newest loading comes first";
        // This is set after the checks above. A failed ASSERT leaves the lambda early, and the
        // test then notices it through listou.
        listou = true;
        const QModelIndex status = f->DBGridB->model()->index(linha, 1);
        // The click lands on column 1, yet the window must receive the code from column 0 of the
        // same row, whichever cell is current when Enter is pressed.
        CliqueComoUsuario(f->DBGridB->viewport(), f->DBGridB->visualRect(status).center());
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
    });
    u.atalho(u'B');
    EXPECT_TRUE(listou);
    EXPECT_EQ(u.texto(QStringLiteral("EditCarregamento")), QString::number(car));
    EXPECT_EQ(janela.LabelCodigo->text(), QStringLiteral("%1").arg(car, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(janela.LabelStatus->text(), QStringLiteral("FT"));
    EXPECT_EQ(janela.LabelTransportadora->text(), QString()) << "no carrier on the loading";
    EXPECT_EQ(janela.LabelMotorista->text(), QString()) << "no vehicle, so no driver";
    ASSERT_EQ(u.linhas(QStringLiteral("GradeNotas")), 2);

    // nothing marked: said before any question, nothing removed
    r.limpar();
    r.responder(QStringLiteral("OK"));
    u.atalho(u'R');
    // The leading :: picks the global class; plain Usuario inside these tests is the user value
    // handed to the services.
    EXPECT_EQ(r.textos().size(), 1) << ::Usuario::dialogos().toStdString();
    EXPECT_EQ(r.ultimoTexto().trimmed(), kMensagemMarqueNotaRetirada);
    EXPECT_EQ(CarregamentoNota(Codigo(1)), car);

    // a click on the second row's mark, Space: marked; Space again: unmarked; once more: marked
    ASSERT_TRUE(u.clicarCelula(QStringLiteral("GradeNotas"), 1, 0));
    EXPECT_EQ(janela.GradeNotas->currentRow(), 1);
    EXPECT_EQ(u.celula(QStringLiteral("GradeNotas"), 1, 0), QString()) << "a click alone marks nothing";
    // Three presses are used so that row 1 ends up marked; the removal at the end of the test
    // depends on it. The current row has to stay put, or the next press would flip another
    // invoice.
    for (const char *esperado : {"X", "", "X"}) {
        u.tecla(Qt::Key_Space);
        EXPECT_EQ(u.celula(QStringLiteral("GradeNotas"), 1, 0), QString::fromLatin1(esperado));
        EXPECT_EQ(janela.GradeNotas->currentRow(), 1);
    }
    EXPECT_EQ(u.celula(QStringLiteral("GradeNotas"), 0, 0), QString());
    // a double click on the first row's number flips it once, twice back
    ASSERT_TRUE(u.duploCliqueCelula(QStringLiteral("GradeNotas"), 0, 1));
    EXPECT_EQ(u.celula(QStringLiteral("GradeNotas"), 0, 0), QStringLiteral("X"));
    ASSERT_TRUE(u.duploCliqueCelula(QStringLiteral("GradeNotas"), 0, 1));
    EXPECT_EQ(u.celula(QStringLiteral("GradeNotas"), 0, 0), QString());

    // Alt+R with invoice 2 marked asks, and takes out only that one
    r.responder(QStringLiteral("Sim"));
    u.atalho(u'R');
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Tem certeza que deseja retirar essa(s) nota(s) desse carregamento?"));
    EXPECT_EQ(CarregamentoNota(Codigo(2)), 0);
    EXPECT_EQ(CarregamentoNota(Codigo(1)), car);
    // The grid is read again after the removal: one row remains, and its number column shows
    // invoice 1.
    ASSERT_EQ(u.linhas(QStringLiteral("GradeNotas")), 1);
    EXPECT_EQ(u.celula(QStringLiteral("GradeNotas"), 0, 1), QStringLiteral("1"));
}

class TransporteNotasTest : public NotasCarregamentoTeste {
protected:
    // The filter comes by value, so the caller's copy keeps its own criteria. Company, user and
    // date handling are set here for every listing, and a test fills in just the criterion it is
    // about.
    static QList<int> Listar(TFiltroTransporteNF f)
    {
        f.empresa = Empresa1;
        f.usuario = Usuario;
        f.qualquerData = true;
        QList<int> r;
        for (const TNotaTransporte &n : ListarNotasTransporte(f)) r << n.nfnum;
        return r;
    }
};

TEST_F(TransporteNotasTest, FiltrosEAplicacao)
{
    // Invoice n is worth n x 20, from 20 to 200, and the next statement sets invoice 10 to 0. The
    // expected lists below follow from these values.
    for (int n = 1; n <= 10; ++n) Nota(n, ClienteA, 100 + n, Empresa1, OperacaoVenda, 0, QString::number(n * 20) + QStringLiteral(".00"));
    ExecutarComando(QStringLiteral("update nf set nfvl = 0 where nfnum = 10"));
    Nota(11, ClienteA, 111, Empresa3);    // a company the user does not work for
    Nota(12, ClienteA, 112, Empresa2);    // one the user works for
    Nota(13, ClienteA, 113, Empresa1, OperacaoAjuste);

    TFiltroTransporteNF f;
    // Invoice 11 is out by its company and 13 by its operation. Invoice 12 is in although the
    // filter names Empresa1, since the user also works for Empresa2.
    EXPECT_EQ(Listar(f), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    // An empty lower bound leaves that side open, and both ends count: 40 to "60,00", with a
    // decimal comma, gives invoices 2 and 3. Inferior is strict, while MaiorIgual 180 includes
    // invoice 9. A text that is not a number restricts nothing, so even invoice 10, worth 0, is
    // listed.
    const struct {
        TFiltroTransporteNF::Valor comparacao;
        QString v1, v2;
        QList<int> esperadas;
    } casos[] = {
        {TFiltroTransporteNF::Valor::Entre, QString(), QStringLiteral("100"), {1, 2, 3, 4, 5, 10, 12}},
        {TFiltroTransporteNF::Valor::Entre, QStringLiteral("40"), QStringLiteral("60,00"), {2, 3}},
        {TFiltroTransporteNF::Valor::Inferior, QStringLiteral("50"), QString(), {1, 2, 10}},
        {TFiltroTransporteNF::Valor::MaiorIgual, QStringLiteral("180"), QString(), {9}},
        {TFiltroTransporteNF::Valor::MaiorIgual, QStringLiteral("1' or '1'='1"), QString(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
    };
    for (const auto &c : casos) {
        f.comparacao = c.comparacao;
        f.valor1 = c.v1;
        f.valor2 = c.v2;
        EXPECT_EQ(Listar(f), c.esperadas) << c.v1.toStdString() << " " << c.v2.toStdString();
    }
    // The filter is reset so that the last comparison does not linger. The series is compared as
    // plain text, and no invoice has this one.
    f = {};
    f.serie = QStringLiteral("1' or '1'='1");
    EXPECT_TRUE(Listar(f).isEmpty());

    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (15, 'MOTORISTA QUINZE') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into mot (motparcod) values (15) on conflict do nothing"));
    EXPECT_EQ(AlterarMotoristaNotas({Codigo(3), Codigo(7)}, 15, Empresa1, Usuario), 2);
    // The first count runs over all invoices and shows that no other one was touched. The second
    // shows that nfmotparcod is written along with nfmotcod, on invoices 3 and 7.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfmotcod = 15")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfmotparcod = 15 and nfnum in (3, 7)")), 2);
    f = {};
    f.motorista = 15;
    EXPECT_EQ(Listar(f), (QList<int>{3, 7}));
    // another company's invoice is not changed
    EXPECT_EQ(AlterarMotoristaNotas({Codigo(11)}, 15, Empresa1, Usuario), 0);
    // The text of the error matters here, so it is caught by hand; ADD_FAILURE reports a call that
    // returns without throwing.
    try {
        AlterarMotoristaNotas({Codigo(1)}, 0, Empresa1, Usuario);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), kMensagemSelecioneMotorista);
    }
}

TEST_F(TransporteNotasTest, JanelaControleTransporte)
{
    for (int n = 1; n <= 3; ++n) Nota(n, ClienteA, 100 + n);
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (15, 'MOTORISTA QUINZE') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into mot (motparcod) values (15) on conflict do nothing"));
    TFormCtrlTranspNF janela;
    AbrirComTodosOsDireitos(janela);
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    // With an empty grid the missing invoices are reported. Once the grid is filled, the same
    // button complains about the missing driver instead.
    janela.BitBtn2Click();
    EXPECT_EQ(r.ultimoTexto().trimmed(), kMensagemSemNotasAlterar);

    janela.cbQualquerData->setChecked(true);
    janela.bbSelQuiClick();
    ASSERT_EQ(janela.GradeNotas->rowCount(), 3);
    EXPECT_EQ(janela.PainelQtde->text(), QStringLiteral("Qtde de Notas: 3"));
    r.responder(QStringLiteral("OK"));
    janela.BitBtn2Click();
    EXPECT_EQ(r.ultimoTexto().trimmed(), kMensagemSelecioneMotorista);

    janela.AlternarMarca(1);
    EXPECT_EQ(janela.PainelSelecionadas->text(), QStringLiteral("1"));
    janela.EditNovoMotorista->setText(QStringLiteral("15"));
    // setText does not emit editingFinished, so the signal is sent by hand; without it the
    // driver's name would not be looked up.
    Q_EMIT janela.EditNovoMotorista->editingFinished();
    EXPECT_EQ(janela.LabelNovoMotorista->text(), QStringLiteral("MOTORISTA QUINZE"));
    // Two dialogs follow one click, the question and then the success message, and the replies are
    // used in that order.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.BitBtn2Click();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Notas alteradas com sucesso"));
    EXPECT_EQ(janela.GradeNotas->rowCount(), 0);
    // The query yields the invoice number and not a count: 2 is the invoice in row 1, the one
    // marked above.
    EXPECT_EQ(Contar(QStringLiteral("select nfnum from nf where nfmotcod = 15")), 2);
}

} // namespace
