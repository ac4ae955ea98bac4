/*
 * Exercises the search dialogs (TFormL, TFormL2, TFormL4, TFormLAvanc) and the functions that open
 * them, from typed keys to the SQL that runs and the row that is chosen. Some tests build a form
 * and prepare its query by hand; the others call a function such as PesquisarCodigo, whose dialog
 * is answered by a responder queued beforehand, since the call returns after the dialog has
 * closed. The typed text goes into the query as a parameter, and the searched column is sorted
 * descending. Globals such as PodeMemorizar, PesquisaDescendente and UltimaColunaPesquisa carry
 * state between calls, so tests set them first or check them afterwards. The last tests cover the
 * quick filter and the column captions.
 */
#include "framework/crud/BarraStatus.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/search/FormL.h"
#include "framework/search/ColunasPesquisa.h"
#include "framework/search/FormL2.h"
#include "framework/search/FormL4.h"
#include "framework/search/FormLAvanc.h"
#include "framework/search/FrameEditBusca.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/input/VinculoCampo.h"
#include "support/MouseJanela.h"
#include "support/TabelaPesquisa.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// :0 takes the pattern for the name. The alias Descricao lets the tests see that a search goes
// back from the alias to the real column, nome.
const QString SqlLista = QStringLiteral("select cod, nome as Descricao, fantasia from t_pesq where nome like :0 order by nome");

// The dialog as PesquisarCodigo leaves it before showing it.
void Preparar(TFormPesquisa &form, const QString &sql = SqlLista + QStringLiteral(" limit 50;"))
{
    form.QueryLoc->definirSQL(sql);
    // The pattern % matches every name, so the opening list holds the first 50 rows in name order.
    form.QueryLoc->definirParametro(0, QStringLiteral("%"));
    form.QueryLoc->abrir();
    form.definirColunas({ColunaDe(QStringLiteral("cod")), ColunaDe(QStringLiteral("Descricao")), ColunaDe(QStringLiteral("fantasia"))});
}

// Gives the edit text of one field for the rows in their current order, so both content and
// sorting can be compared.
QStringList Coluna(TDataSet &ds, const QString &campo)
{
    QStringList r;
    for (int i = 0; i < ds.quantidadeRegistros(); ++i) r << ds.campo(campo).textoDeEdicao(ds.valorNaPosicao(i, ds.campo(campo)));
    return r;
}

// Hands the characters straight to the form, skipping the grid's key handling; tests that care
// about which keys are accepted use keyClicks instead.
void Digitar(TFormPesquisa &form, const QString &texto)
{
    for (QChar c : texto) form.digitar(c);
}

class FormPesquisaTest : public TesteComPesquisa {};

TEST_F(FormPesquisaTest, BuscaPorPalavrasNaColunaSelecionada)
{
    TFormL form;
    Preparar(form);
    form.show();
    form.selecionarColuna(1);
    QTest::keyClick(form.DBGridB, Qt::Key_Right);   // back and forth: the column-enter step runs
    QTest::keyClick(form.DBGridB, Qt::Key_Left);
    EXPECT_EQ(form.StatusBar1->textoPainel(0), QStringLiteral("Busca por DESCRICAO:"));
    QTest::keyClicks(form.DBGridB, QStringLiteral("maria jose"));
    EXPECT_EQ(form.textoDigitado(), QStringLiteral("MARIA JOSE"));
    EXPECT_TRUE(form.Timer1->isActive()) << "the search waits for the typing to stop";
    // The timer is stopped and its step called by hand, so the test does not depend on the clock.
    form.Timer1->stop();
    form.ExecutarBusca(false);   // the timer fires

    // The expected names come from a separate helper. The row MARIA DE FATIMA JOSE must be among
    // them, since it proves that other words may stand between the typed ones.
    QStringList esperados = NomesComPalavras({QStringLiteral("MARIA"), QStringLiteral("JOSE")});
    ASSERT_TRUE(esperados.contains(QStringLiteral("MARIA DE FATIMA JOSE")));
    const QStringList achados = Coluna(*form.QueryLoc, QStringLiteral("Descricao"));
    QStringList ordenados = achados;
    std::sort(ordenados.begin(), ordenados.end(), std::greater<>());
    EXPECT_EQ(achados, ordenados) << "sorted descending on the searched column";
    // Once the order has been checked, both lists are sorted alike and compared as sets.
    esperados.sort();
    ordenados.sort();
    EXPECT_EQ(ordenados, esperados);
    // the words in their order, anywhere in the name
    EXPECT_TRUE(form.QueryLoc->sql().contains(QStringLiteral("UPPER(cast(nome as varchar(254))) like :0")));

    // a typed text never enters the SQL
    EXPECT_FALSE(form.QueryLoc->sql().contains(QStringLiteral("MARIA")));
    QTest::keyClick(form.DBGridB, Qt::Key_Return);
    EXPECT_TRUE(form.escolhido());
    // The caller still has to read the chosen row from this query, so accepting must not close it;
    // Esc does close it.
    EXPECT_TRUE(form.QueryLoc->ativo()) << "a chosen row keeps the query open";
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(FormPesquisaTest, EsperaDigitacaoEMinimoDeLetras)
{
    TFormL form;
    Preparar(form);
    form.show();
    form.selecionarColuna(1);
    // The SQL is kept to show that the single letter did not run even a similar search.
    const QString sqlAntes = form.QueryLoc->sql();
    Digitar(form, QStringLiteral("M"));
    form.Timer1->stop();
    form.ExecutarBusca(false);   // the timer fires
    EXPECT_EQ(form.QueryLoc->sql(), sqlAntes) << "one letter in a text column does not search";
    EXPECT_EQ(form.QueryLoc->quantidadeRegistros(), 50);
    // the code column: one digit searches when the timer fires
    QTest::keyClick(form.DBGridB, Qt::Key_Left);
    EXPECT_EQ(form.textoDigitado(), QString()) << "entering a column empties the typed text";
    // The mode follows the selected column: code is numeric, so a single digit is enough to
    // search, unlike a single letter in a text column.
    EXPECT_EQ(form.modoDigitacao(), ModoDigitacao::Numerico);
    Digitar(form, QStringLiteral("7"));
    form.Timer1->stop();
    form.ExecutarBusca(false);   // the timer fires
    const QStringList codigos = Coluna(*form.QueryLoc, QStringLiteral("cod"));
    ASSERT_FALSE(codigos.isEmpty());
    // The digit is matched from the start of the code, so 17 or 107 must not appear.
    for (const QString &c : codigos) EXPECT_TRUE(c.startsWith(u'7')) << c.toStdString();
    EXPECT_EQ(codigos.first(), QStringLiteral("799")) << "descending by code text order of the code";
    // Esc closes the query and the window
    QTest::keyClick(form.DBGridB, Qt::Key_Escape);
    EXPECT_FALSE(form.QueryLoc->ativo());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(FormPesquisaTest, SinaisDigitadosAchamOQueDizemENadaMudam)
{
    // A snapshot of the whole table; comparing it after each search shows that no typed text
    // changed any data.
    const QString conteudo = ConteudoTabelaPesquisa();
    struct Caso {
        const char *texto;
        QStringList nomes;
    };
    // The signs % and _ are SQL wildcards and must be searched for literally: C%D may find ABC%DEF
    // but not ABCXDEF. The backslash, quote and semicolon are ordinary characters too.
    const Caso casos[] = {
        {"O'BRIEN", {"O'BRIEN COMERCIO"}},
        {"100%", {"100% ALGODAO"}},
        {"C%D", {"ABC%DEF"}},            // not ABCXDEF
        {"A_B", {"A_B DISTRIBUIDORA"}},  // not AXB DISTRIBUIDORA
        {"X;Y", {"X;Y LTDA"}},
        {"A\\I", {"BARRA\\INVERTIDA"}},
        {"' OR 1=1 --", {}},              // "=" cannot be typed; the quote and the rest find nothing else
        {"%", {"100% ALGODAO", "ABC%DEF"}},
        {"_", {"A_B DISTRIBUIDORA"}},
    };
    for (const Caso &c : casos) {
        TFormL form;
        Preparar(form);
        form.show();
        form.selecionarColuna(1);
        QTest::keyClicks(form.DBGridB, QString::fromUtf8(c.texto));
        // Passing true searches at once and even for one character, which the cases % and _ need;
        // with false a single character in a text column would not search.
        form.ExecutarBusca(true);
        QStringList achados = Coluna(*form.QueryLoc, QStringLiteral("Descricao"));
        achados.sort();
        QStringList esperados = c.nomes;
        esperados.sort();
        if (QString::fromUtf8(c.texto) == QLatin1String("' OR 1=1 --")) {
            // The = is refused, so 1=1 arrives as 11.
            EXPECT_EQ(form.textoDigitado(), QStringLiteral("' OR 11 --")) << "only the keys of the text mode are typed";
        }
        EXPECT_EQ(achados, esperados) << c.texto;
        EXPECT_EQ(ConteudoTabelaPesquisa(), conteudo) << c.texto;
    }
}

// The footer names the searched column whole, however long its title: the panel keeps its
// designed width for short titles and widens for the longer ones.
TEST_F(FormPesquisaTest, RodapeMostraOTituloInteiro)
{
    TFormL form;
    Preparar(form, QStringLiteral("select cod, nome as \"Situação\", fantasia as \"Endereçamento\" from t_pesq where nome like :0 order by nome limit 50;"));
    form.definirColunas({ColunaDe(QStringLiteral("cod")), ColunaDe(QStringLiteral("Situação")), ColunaDe(QStringLiteral("Endereçamento"))});
    form.show();
    QLabel *rodape = form.StatusBar1->painel(0);
    // Measured before a column is entered, so it is the designed width that later widths are
    // compared with.
    const int projetada = rodape->width();
    // Compares the width of the text in the panel's own font with the room inside its frame, so a
    // cut title is noticed whatever font is in use.
    const auto inteiro = [rodape] { return rodape->fontMetrics().horizontalAdvance(rodape->text()) <= rodape->contentsRect().width(); };
    EXPECT_TRUE(inteiro()) << rodape->text().toStdString();
    form.selecionarColuna(0);
    // Moving by key from column 0 runs the column-enter step, which writes the footer and adapts
    // the panel.
    QTest::keyClick(form.DBGridB, Qt::Key_Right);
    EXPECT_EQ(rodape->text(), QStringLiteral("Busca por SITUAÇÃO:"));
    EXPECT_TRUE(inteiro()) << rodape->width();
    QTest::keyClick(form.DBGridB, Qt::Key_Right);
    EXPECT_EQ(rodape->text(), QStringLiteral("Busca por ENDEREÇAMENTO:"));
    EXPECT_TRUE(inteiro());
    EXPECT_GE(rodape->width(), projetada);
    // Coming back from the longer title checks that the panel still fits after it has been
    // widened.
    QTest::keyClick(form.DBGridB, Qt::Key_Left);
    EXPECT_EQ(rodape->text(), QStringLiteral("Busca por SITUAÇÃO:"));
    EXPECT_TRUE(inteiro());
    // a title that fits leaves the panel at its designed width
    TFormL outra;
    Preparar(outra);
    outra.show();
    outra.selecionarColuna(1);
    QTest::keyClick(outra.DBGridB, Qt::Key_Left);
    EXPECT_EQ(outra.StatusBar1->textoPainel(0), QStringLiteral("Busca por COD:"));
    // A new form is used, because the first one may keep a width taken from the longer titles.
    EXPECT_EQ(outra.StatusBar1->painel(0)->width(), projetada);
}

TEST_F(FormPesquisaTest, TituloOrdenaDescendenteEExpressaoDoApelido)
{
    TFormL form;
    // fan exists only as an alias of an expression, so the search must find upper(fantasia) in the
    // SELECT and use that in both the WHERE and the ORDER BY.
    Preparar(form, QStringLiteral("select cod, upper(fantasia) as fan from t_pesq where nome like :0 order by nome limit 50;"));
    form.definirColunas({ColunaDe(QStringLiteral("cod")), ColunaDe(QStringLiteral("fan"))});
    form.show();
    emit form.DBGridB->horizontalHeader()->sectionClicked(0);
    // 1001 is the highest code in the table; a sort by code text would have put 999 before it.
    EXPECT_EQ(Coluna(*form.QueryLoc, QStringLiteral("cod")).first(), QStringLiteral("1001")) << "the code column descending";
    EXPECT_EQ(form.colunaSelecionada(), 0);
    EXPECT_EQ(form.StatusBar1->textoPainel(0), QStringLiteral("Busca por COD:"));
    // the alias column is searched and sorted on its expression
    form.selecionarColuna(1);
    Digitar(form, QStringLiteral("fantasia 99"));
    form.ExecutarBusca(true);
    EXPECT_TRUE(form.QueryLoc->sql().contains(QStringLiteral("UPPER(cast(upper(fantasia) as varchar(254))) like :0 order by upper(fantasia) DESC")))
        << form.QueryLoc->sql().toStdString();
    // The order is that of text: FANTASIA 990 precedes FANTASIA 99 because it is longer with the
    // same start, and 899 follows because 8 sorts before 9. The 99 may stand anywhere after the
    // first word, hence 899 down to 199.
    EXPECT_EQ(Coluna(*form.QueryLoc, QStringLiteral("fan")),
              (QStringList{"FANTASIA 990", "FANTASIA 99", "FANTASIA 899", "FANTASIA 799", "FANTASIA 699", "FANTASIA 599",
                           "FANTASIA 499", "FANTASIA 399", "FANTASIA 299", "FANTASIA 199"}))
        << Coluna(*form.QueryLoc, QStringLiteral("fan")).join(u'|').toStdString();
}

TEST_F(FormPesquisaTest, PesquisarCodigoPreencheEAvanca)
{
    JanelaCodigo j;
    AtivarJanela(&j.janela);
    j.codigo->setFocus();
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("zulmira")));
    // Cleared first, so that the true seen afterwards must come from the search.
    PodeMemorizar = false;
    EXPECT_TRUE(PesquisarCodigo(nullptr, {j.codigo}, {j.descricao}, SqlLista));
    EXPECT_EQ(j.codigo->text(), QStringLiteral("1000"));
    EXPECT_EQ(j.descricao->text(), QStringLiteral("ZULMIRA"));
    EXPECT_TRUE(PodeMemorizar);
    EXPECT_FALSE(PesquisaAberta);
    // The global pointer to the open dialog must be null again, or later code would reach a dialog
    // that has closed.
    EXPECT_EQ(FormL, nullptr);
    EXPECT_EQ(RespondedorDialogos::instancia().titulos().value(0), QStringLiteral("Pesquisar"));
    EXPECT_EQ(j.janela.focusWidget(), j.proximo) << "the focus moved on from the code edit, past the list button";

    // the same row again: PesquisarCodigo answers true, the highlighting variant only on a change
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("zulmira")));
    EXPECT_TRUE(PesquisarCodigo(nullptr, {j.codigo}, {j.descricao}, SqlLista));
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("zulmira")));
    // The code already holds 1000, so this variant has nothing to change and answers false
    // although a row was chosen.
    EXPECT_FALSE(PesquisarCodigoDestacando(nullptr, {j.codigo}, {j.descricao}, SqlLista, true, true, QStringLiteral("sit"),
                                           QStringLiteral("I"), Qt::red));
    // with primeirasColunas off the code and description are the last columns
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("o'brien"), 2));
    EXPECT_TRUE(PesquisarCodigo(nullptr, {j.codigo}, {j.descricao},
                                QStringLiteral("select fantasia, cod, nome from t_pesq where nome like :0 order by nome"), false, false));
    // Taken from the second and third columns of that SELECT; had the first two been used, the
    // code edit would have received the fantasia text.
    EXPECT_EQ(j.codigo->text(), QStringLiteral("991"));
    EXPECT_EQ(j.descricao->text(), QStringLiteral("O'BRIEN COMERCIO"));
    // closed without a choice: false, controls as they were
    RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
    EXPECT_FALSE(PesquisarCodigo(nullptr, {j.codigo}, {j.descricao}, SqlLista));
    EXPECT_EQ(j.codigo->text(), QStringLiteral("991"));
}

// A cell of another column clicked, then Enter: that row is the one chosen, not the first row
// of a list reopened for the clicked column.
TEST_F(FormPesquisaTest, CliqueEmOutraColunaEEnterEscolheALinhaClicada)
{
    JanelaCodigo j;
    AtivarJanela(&j.janela);
    j.codigo->setFocus();
    QString esperado;
    RespondedorDialogos::instancia().responderCom([&esperado](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        ASSERT_GT(f->DBGridB->model()->rowCount(), 4);
        // Row 3, column 2 lies away from the first row and the first column, so neither can be
        // chosen by accident. The expected code is read from column 0 of the same row.
        const QModelIndex celula = f->DBGridB->model()->index(3, 2);
        esperado = f->DBGridB->model()->index(3, 0).data().toString();
        // A real click is needed, as it makes the grid change its current column as well as its
        // row; setting the index alone would skip the mouse handling.
        CliqueComoUsuario(f->DBGridB->viewport(), f->DBGridB->visualRect(celula).center());
        ASSERT_EQ(f->DBGridB->currentIndex(), celula);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
    });
    PodeMemorizar = false;
    EXPECT_TRUE(PesquisarCodigo(nullptr, {j.codigo}, {j.descricao}, SqlLista));
    // Guards the comparison below: if the responder had stopped early, two empty texts would
    // match.
    EXPECT_FALSE(esperado.isEmpty());
    EXPECT_EQ(j.codigo->text(), esperado);
}

TEST_F(FormPesquisaTest, ListagemVaziaLimpaOsControles)
{
    JanelaCodigo j;
    AtivarJanela(&j.janela);
    // Both edits are filled first, so clearing them is a visible effect of the empty list.
    j.codigo->setText(QStringLiteral("12"));
    j.descricao->setText(QStringLiteral("ANTES"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(PesquisarCodigo(nullptr, {j.codigo}, {j.descricao},
                                 QStringLiteral("select cod, nome from t_pesq where nome like :0 and cod < 0 order by nome;")));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Listagem vazia!")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(j.codigo->text(), QString());
    EXPECT_EQ(j.descricao->text(), QString());
    // After the message the user must be able to type another code, so the focus goes back to the
    // code edit.
    EXPECT_EQ(j.janela.focusWidget(), j.codigo);
    EXPECT_FALSE(PesquisaAberta);

    // a failing SELECT reaches the caller; the flag is cleared on the way out
    EXPECT_THROW(PesquisarCodigo(nullptr, {j.codigo}, {j.descricao}, QStringLiteral("select nada from t_pesq where x like :0")), Excecao);
    EXPECT_FALSE(PesquisaAberta);
    EXPECT_EQ(FormL, nullptr);
}

TEST_F(FormPesquisaTest, PesquisarReabrirReabreOChamadorNaLinhaEscolhida)
{
    TDataSet ds(QStringLiteral("select cod, nome from t_pesq where cod = :0"));
    // The caller starts with code 0, which no chosen row has. Its SELECT takes the code as a
    // parameter, so a search can move it to another row by binding the chosen code and reopening.
    ds.definirParametro(0, 0);
    ds.abrir();
    TFonteDados fonte(&ds);
    // Read when the search opens, where it turns the sort of the caller's SELECT into a descending
    // one.
    PesquisaDescendente = true;
    QString sqlVisto;
    RespondedorDialogos::instancia().responderCom([&sqlVisto](QWidget *d) {
        auto *f = qobject_cast<TFormL2 *>(d);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Label2->text(), QStringLiteral("*Linha em vermelho INATIVOS*"));
        f->selecionarColuna(1);
        QTest::keyClicks(f->DBGridB, QStringLiteral("X;Y"));   // every key searches at once
        sqlVisto = f->QueryLoc->sql();
        // In this dialog no timer has to run out: the count is already 1 right after the last key.
        EXPECT_EQ(f->QueryLoc->quantidadeRegistros(), 1);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();   // nothing to choose: give up rather than wait
    });
    EXPECT_TRUE(PesquisarReabrir(QStringLiteral("select cod, nome from t_pesq where nome like :0 order by nome;"), &fonte,
                                 &ds.campo(QStringLiteral("nome"))));
    // The caller's semicolon had to go before DESC and the limit could be added. This dialog
    // allows 200 rows, not the 50 of the code search.
    EXPECT_TRUE(sqlVisto.endsWith(QStringLiteral("order by nome DESC limit 200;"))) << sqlVisto.toStdString();
    // 995 is the code of X;Y LTDA, now read from the caller's own data set and not from the
    // dialog.
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 995);
    EXPECT_FALSE(PesquisaDescendente) << "cleared when the search closes";
    // The pointer to the caller's data source must not outlive the search, as fonte is a local
    // object.
    EXPECT_EQ(FonteDadosChamador, nullptr);

    RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
    EXPECT_FALSE(BuscarRegistro(QStringLiteral("select cod, nome from t_pesq where nome like :0 order by nome"), &fonte));
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 995) << "the caller stays on its row";

    // an empty list is shown empty (no message)
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        // Unlike the code search, this dialog appears with no rows, so it has to be closed here.
        EXPECT_EQ(qobject_cast<TFormL2 *>(d)->QueryLoc->quantidadeRegistros(), 0);
        qobject_cast<QDialog *>(d)->reject();
    });
    EXPECT_FALSE(PesquisarReabrir(QStringLiteral("select cod, nome from t_pesq where nome like :0 and cod < 0 order by nome"), &fonte));
}

TEST_F(FormPesquisaTest, ColoracaoDoRegistroInativo)
{
    TDataSet ds(QStringLiteral("select cod, nome from t_pesq where cod = :0"));
    ds.definirParametro(0, 0);
    ds.abrir();
    TFonteDados fonte(&ds);
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormL2 *>(d);
        for (int linha = 0; linha < f->QueryLoc->quantidadeRegistros(); ++linha) {
            const QString sit = f->QueryLoc->valorNaPosicao(linha, f->QueryLoc->campo(QStringLiteral("sit"))).toString();
            // The colour is asked for by row position, so it must come from that row's sit value
            // and not from the current row's.
            EXPECT_EQ(f->corLinha(linha), sit == QLatin1String("I") ? QColor(Qt::red) : QColor(Qt::black));
        }
        f->reject();
    });
    // Values and colours are parallel lists: the first colour belongs to the first value.
    EXPECT_FALSE(PesquisarReabrirDestacando(QStringLiteral("select cod, nome, sit from t_pesq where nome like :0 order by cod"), &fonte,
                                            QStringLiteral("sit"), {QStringLiteral("I")}, {Qt::red}));
}

TEST_F(FormPesquisaTest, PesquisarPreencherCamposPintaInativosEReabreOChamador)
{
    TDataSet ds(QStringLiteral("select cod, nome, sit from t_pesq where cod = :0"));
    ds.definirParametro(0, 0);
    ds.abrir();
    TFonteDados fonte(&ds);
    // Counts the red rows, as the colour check alone would also pass if no inactive row were
    // listed.
    int vermelhas = 0;
    RespondedorDialogos::instancia().responderCom([&vermelhas](QWidget *d) {
        auto *f = qobject_cast<TFormL2 *>(d);
        ASSERT_TRUE(f);
        for (int linha = 0; linha < f->QueryLoc->quantidadeRegistros(); ++linha) {
            const bool inativo = f->QueryLoc->valorNaPosicao(linha, f->QueryLoc->campo(QStringLiteral("sit"))).toString() == QLatin1String("I");
            EXPECT_EQ(f->corLinha(linha), inativo ? QColor(Qt::red) : QColor(Qt::black));
            vermelhas += inativo;
        }
        f->selecionarColuna(1);
        // The three letters single out ZULMIRA, so Enter takes row 1000.
        QTest::keyClicks(f->DBGridB, QStringLiteral("ZUL"));
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();
    });
    EXPECT_TRUE(PesquisarPreencherCampos(QStringLiteral("select cod, nome, sit from t_pesq where nome like :0 order by cod"), &fonte,
                                         QStringLiteral("sit")));
    EXPECT_GT(vermelhas, 0);
    // Choosing in the dialog reopened the caller's data set, which began with the parameter 0, on
    // the chosen code.
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 1000);
}

TEST_F(FormPesquisaTest, PesquisaMemorizadaGuardaOResultado)
{
    JanelaCodigo j;
    AtivarJanela(&j.janela);
    const QString sql = QStringLiteral("select cod, nome, sit from t_pesq where nome like :0 order by nome");
    // first call: runs, the user searches, then gives up with Esc
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormL4 *>(d);
        ASSERT_TRUE(f);
        f->selecionarColuna(1);
        // Narrows the shared result to one row; Esc then gives up the choice but not this result.
        QTest::keyClicks(f->DBGridB, QStringLiteral("zul"));
        QTest::keyClick(f->DBGridB, Qt::Key_Escape);
    });
    EXPECT_FALSE(PesquisarCodigoMemorizado(nullptr, {j.codigo}, {j.descricao}, sql, true, true, QStringLiteral("sit"),
                                           QStringLiteral("I"), Qt::red));
    // This differs from the other dialogs, where Esc closes the query: the rows belong to DMLoc
    // and wait for the next call.
    EXPECT_TRUE(DMLoc().QueryLoc->ativo()) << "Esc leaves the shared result open";
    EXPECT_EQ(UltimaColunaL4, 1);
    // second call with the same SELECT: the same rows, not run again
    int linhasVistas = -1;
    RespondedorDialogos::instancia().responderCom([&linhasVistas](QWidget *d) {
        auto *f = qobject_cast<TFormL4 *>(d);
        // Counted before any key is typed: 1 shows the narrowed rows from the first call, where a
        // new run of the SELECT would list far more.
        linhasVistas = f->QueryLoc->quantidadeRegistros();
        EXPECT_EQ(f->colunaSelecionada(), 1) << "the column used last";
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();   // nothing to choose: give up rather than wait
    });
    EXPECT_TRUE(PesquisarCodigoMemorizado(nullptr, {j.codigo}, {j.descricao}, sql, true, true, QStringLiteral("sit"), QStringLiteral("I"),
                                          Qt::red));
    EXPECT_EQ(linhasVistas, 1);
    EXPECT_EQ(j.codigo->text(), QStringLiteral("1000"));
    EXPECT_EQ(j.descricao->text(), QStringLiteral("ZULMIRA"));
}

TEST_F(FormPesquisaTest, PesquisarVariosMarcaLinhas)
{
    JanelaCodigo j;
    AtivarJanela(&j.janela);
    const QString sql = QStringLiteral("select cod, nome from t_pesq where nome like :0 and cod in (12, 15, 20) order by cod");
    // Builds a responder that marks the given rows and confirms. The list is captured by value,
    // because the responder runs after marcar has returned.
    auto marcar = [](QList<int> linhas) {
        return [linhas](QWidget *d) {
            auto *f = qobject_cast<TFormLAvanc *>(d);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Localização"));
            // Column 0 holds the check marks, so the columns of the SELECT start at 1 in this
            // dialog.
            EXPECT_EQ(f->colunaSelecionada(), 0);
            for (int l : linhas) {
                // Space toggles the mark of the current row, so the query has to be moved there
                // first.
                f->QueryLoc->irParaPosicao(l);
                QTest::keyClick(f->DBGridB, Qt::Key_Space);
            }
            QTest::keyClick(f->DBGridB, Qt::Key_Return);
            if (f->isVisible()) f->reject();   // nothing to choose: give up rather than wait
        };
    };
    // the dialog sorts by the last searched column on showing: by code here
    UltimaColunaPesquisa = 1;
    // Shown by code descending the rows are 20, 15 and 12, so positions 0 and 1 stand for 20 and
    // 15.
    RespondedorDialogos::instancia().responderCom(marcar({0, 1}));
    EXPECT_TRUE(PesquisarVarios(nullptr, {j.codigo}, {j.descricao}, sql));
    EXPECT_EQ(j.codigo->text(), QStringLiteral("VÁRIOS"));
    QStringList lista = j.descricao->text().split(u',');
    lista.sort();
    EXPECT_EQ(lista, (QStringList{"15", "20"})) << "the codes of the marked rows (shown code descending)";

    // Position 2 is code 12. With a single mark the edits are filled as in a plain search, with
    // the code and its name instead of VÁRIOS and a list.
    RespondedorDialogos::instancia().responderCom(marcar({2}));
    EXPECT_TRUE(PesquisarVarios(nullptr, {j.codigo}, {j.descricao}, sql));
    EXPECT_EQ(j.codigo->text(), QStringLiteral("12"));
    EXPECT_EQ(j.descricao->text(), SelecionarValor(QStringLiteral("select nome from t_pesq where cod = 12")).toString());

    // confirming with none marked takes the current row
    RespondedorDialogos::instancia().responderCom(marcar({}));
    EXPECT_TRUE(PesquisarVarios(nullptr, {j.codigo}, {j.descricao}, sql));
    EXPECT_FALSE(j.codigo->text().isEmpty());
    EXPECT_NE(j.codigo->text(), QStringLiteral("VÁRIOS"));

    // the title of the check column marks every row, and a search drops the marks
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormLAvanc *>(d);
        emit f->DBGridB->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(f->quantidadeMarcados(), 3);
        f->selecionarColuna(1);
        QTest::keyClicks(f->DBGridB, QStringLiteral("1"));
        // The marks belong to the rows that were listed; after the new search those positions hold
        // other rows, so keeping the marks would choose wrong codes.
        EXPECT_EQ(f->quantidadeMarcados(), 0);
        QTest::keyClick(f->DBGridB, Qt::Key_Escape);
    });
    EXPECT_FALSE(PesquisarVarios(nullptr, {j.codigo}, {j.descricao}, sql));

    // typing while the check column is selected searches the column of the last search
    UltimaColunaPesquisa = 1;
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormLAvanc *>(d);
        ASSERT_EQ(f->colunaSelecionada(), 0);
        QTest::keyClicks(f->DBGridB, QStringLiteral("15"));
        // The check column holds nothing to search, so the first digit moves the selection to
        // column 1, the code. Both digits must arrive there, including the one that caused the
        // move.
        EXPECT_EQ(f->colunaSelecionada(), 1);
        EXPECT_EQ(f->textoDigitado(), QStringLiteral("15"));
        EXPECT_EQ(f->QueryLoc->quantidadeRegistros(), 1);
        QTest::keyClick(f->DBGridB, Qt::Key_Escape);
    });
    EXPECT_FALSE(PesquisarVarios(nullptr, {j.codigo}, {j.descricao}, sql));
}

TEST_F(FormPesquisaTest, BuscaRapidaGeraFiltroComParametros)
{
    // current_date adds a date field to the text, number and code fields, so the filter has one of
    // each kind to format.
    TDataSet ds(QStringLiteral("select cod, nome, valor, current_date as dia from t_pesq where cod between 990 and 1000"));
    ds.abrir();
    TFrameEditBusca frame;
    EXPECT_EQ(frame.EditBusca->text(), QStringLiteral("PESQUISAR"));
    // The edit shows PESQUISAR as a prompt, and that text must not be taken for something typed.
    EXPECT_TRUE(frame.GerarFiltro({&ds.campo(QStringLiteral("nome"))}).sql.isEmpty()) << "nothing typed";
    AtivarJanela(&frame);
    frame.EditBusca->setFocus();
    QTest::keyClicks(frame.EditBusca, QStringLiteral("o'b"));
    EXPECT_EQ(frame.TextoBusca(), QStringLiteral("O'B"));
    const TFiltroSQL f = frame.GerarFiltro({&ds.campo(QStringLiteral("cod")), &ds.campo(QStringLiteral("nome")),
                                            &ds.campo(QStringLiteral("valor"))});
    EXPECT_FALSE(f.sql.contains(QStringLiteral("O'B")));
    // One value per field, even though the three are equal, since each condition has its own
    // numbered parameter.
    EXPECT_EQ(f.valores, (QVariantList{"O'B%", "O'B%", "O'B%"}));
    // The third field gets :2, as numbering starts at :0. A number is compared as formatted text,
    // so the user can type it the way it is shown.
    EXPECT_TRUE(f.sql.contains(QStringLiteral("to_char(round(valor,2),'FM999G999G999G999D99') like :2")));
    // The second argument is the number of the first parameter, for statements that already use :0
    // to :4.
    const TFiltroSQL data = frame.GerarFiltro({&ds.campo(QStringLiteral("dia"))}, 5);
    EXPECT_TRUE(data.sql.contains(QStringLiteral("cast(to_char(dia,'dd/mm/yyyy') as varchar(20)) like :5")));
    // The filter is put directly after "where true", so it has to bring its own connecting word
    // and can be added to any WHERE clause. Running it also proves that the server accepts the
    // SQL.
    auto q = AbrirConsulta(QStringLiteral("select cod from t_pesq where true ") + f.sql, QVariant(f.valores));
    // Among the codes 990 to 1000 only O'BRIEN COMERCIO starts with O'B.
    EXPECT_EQ(q->quantidadeLinhas(), 1);
}

// A lookup's SELECT names bare columns: the list shows captions, never "Cliparcod" or
// "Tcdes"; an alias the caller quoted stays as written.
TEST_F(FormPesquisaTest, ColunasNuasDaListaGanhamLegenda)
{
    // Pairs of a column name, as the server returns it, and its caption. Longer endings must win
    // over shorter ones: cliparcod and pcempparcod both end in parcod, yet the second is a
    // company. Names with no known ending, like data_venda, just lose the underscore and gain a
    // capital.
    const struct {
        const char *coluna;
        const char *titulo;
    } casos[] = {
        {"cliparcod", "Código"}, {"tcdes", "Descrição"}, {"pccod", "Código"},   {"ppdes", "Descrição"},
        {"clitctccod", "Código"}, {"pardes", "Nome"},    {"parfan", "Fantasia"}, {"munufsigla", "UF"},
        {"nfnum", "Número"},     {"nfserie", "Série"},  {"Cód.Cli", "Cód.Cli"}, {"Descrição", "Descrição"},
        {"data_venda", "Data venda"},
        // a whole word wins over the endings ("proposta" is no status); company columns
        {"proposta", "Proposta"}, {"pcsta", "Situação"}, {"pcempparcod", "Empresa"}, {"opempparcod", "Empresa"},
        {"horario", "Horário"},
        // an accented alias without quotes, folded by the server, gets its capital back
        {"descrição", "Descrição"}, {"razão", "Razão"}, {"cód", "Cód"}, {"código_barras", "Código barras"},
        // a register's column: its register's label
        {"t_pesq_penalidade", "% Penalidade"}, {"t_pesq_id", "ID"}, {"conta_id", "Código"},
    };
    // A registered title takes precedence over the endings: t_pesq_id becomes ID, while conta_id,
    // which is not registered, gets Código from its ending.
    RegistrarTituloColuna(QStringLiteral("t_pesq_penalidade"), QStringLiteral("% Penalidade"));
    RegistrarTituloColuna(QStringLiteral("t_pesq_id"), QStringLiteral("ID"));
    for (const auto &c : casos) EXPECT_EQ(TituloColunaPesquisa(QString::fromUtf8(c.coluna)), QString::fromUtf8(c.titulo)) << c.coluna;

    // Runs the rule through a real data set: two bare columns, one quoted alias that must stay as
    // written, and one alias without quotes.
    TDataSet ds(QStringLiteral("select 1 as cliparcod, 'A' as pardes, 'B' as \"Cód.Ref\", 'C' as Descrição"));
    ds.abrir();
    QStringList titulos;
    // No columns are named by the caller, so the list is built from the fields of the data set, in
    // the order of the SELECT.
    for (const TColunaGrade &g : ColunasPesquisa(ds, {})) titulos << g.titulo;
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Cód.Ref"), QStringLiteral("Descrição")}));
}

} // namespace
