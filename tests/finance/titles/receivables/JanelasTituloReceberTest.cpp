// The receivable title registers as a user types in them: the instalment panel, the save from
// either register, Esc and closing while a title is typed, and the rights of the three title
// registers (receivables, its maintenance window, payables).
#include "../model/DocumentoTeste.h"

#include "finance/titles/AberturaJanelasFinanceiro.h"
#include "finance/titles/payables/FormCPRPag.h"
#include "finance/titles/receivables/FormCPRRec.h"
#include "finance/titles/receivables/FormCRecebCad.h"
#include "framework/forms/AcoesProtegidas.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/session/DireitosMenu.h"
#include "framework/session/ParametrosSessao.h"
#include "registers/parties/people/SequenciasEmpresa.h"
#include "support/DesktopTeste.h"
#include "support/Digitacao.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUrlQuery>
#include <functional>
#include <memory>

namespace documento_teste {
namespace {

// The first insert in SetUp writes this code and the one below as plain digits, and so do the
// queries that check saved titles. A change here has to be made in that SQL as well.
constexpr int CarteiraJanela = 4501;
constexpr int TcJanela = 451;   // the panel takes charge types of up to 3 digits

class JanelasTituloReceberTest : public BaseDocumento {
protected:
    // The base fixture runs first because everything after it works on the database and company it
    // prepares. The inserts skip rows that already exist, so the method can run before every test.
    void SetUp() override
    {
        BaseDocumento::SetUp();
        // Two portfolios are seeded so that the proposal for a new title is a real choice: 4501
        // must come up, not 4502.
        ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (4501, 'CARTEIRA JANELA'), (4502, 'SEGUNDA CARTEIRA')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values (451, 'BOLETO JANELA', 'BO', 'N', 'N', 'N')"
                                       " on conflict do nothing"));
        // The sequences belong to the company and may already be there from an earlier test, so
        // they are created only when missing.
        if (!SequenciasEmpresaExistem(Empresa)) CriarSequenciasEmpresa(Empresa);
        UsuarioLogado = QStringLiteral("zorvane");   // every right
        // The dialog responder is one shared instance. Answers queued or texts recorded by another
        // test would otherwise be taken for this one's, hence the clearing here and again in
        // TearDown.
        RespondedorDialogos::instancia().limpar();
    }
    // The logged user is global state, so it is emptied here before the base fixture is torn down.
    // DireitosDosTresRegistros leaves a different user behind, which this also undoes.
    void TearDown() override
    {
        UsuarioLogado.clear();
        RespondedorDialogos::instancia().limpar();
        BaseDocumento::TearDown();
    }

    // A new title typed in the header: partner, 100,00, document, series and account.
    static void DigitarCabecalho(TFormCPRRec &j, int documento)
    {
        // The click has to come before the fields are filled, since it starts the insert and
        // brings in the defaults. No instalment is added here, so a test that means to save must
        // call DigitarParcela or AplicarDivisao afterwards.
        j.tbNovo->click();
        // An ASSERT leaves only the function it stands in. If the insert does not start, the
        // header stays untyped but the calling test still goes on, so callers that depend on it
        // check the editing state themselves.
        ASSERT_TRUE(j.Inserindo());
        j.DBEditParCod->setText(QString::number(Cliente));
        j.DBEdit8->setText(QStringLiteral("100,00"));
        j.DBEdit4->setText(QString::number(documento));
        j.DBEdit9->setText(QStringLiteral("1"));
        j.DBEditContaCod->setText(QString::number(ContaReceita));
    }

    // An instalment typed in the panel and added as Enter in the competence does.
    static bool DigitarParcela(TFormCPRRec &j, int numero, const char *valor, int dias, const QDate &competencia)
    {
        // The number typed is provisional: the window renumbers the list by due date after each
        // inclusion. The value is text with a decimal comma, and the due date is counted in days
        // from today.
        j.EditParcela->setText(QString::number(numero));
        j.Edit2->setText(QString::fromLatin1(valor));
        j.EditTCCod->setText(QString::number(TcJanela));
        j.MEditVenc->setDate(QDate::currentDate().addDays(dias));
        j.MkEditComp->setDate(competencia);
        // The result is handed back so that the caller decides whether a refusal ends the test.
        // False means the panel rejected what was typed, for example a missing value.
        return j.IncluirParcela();
    }
};

TEST_F(JanelasTituloReceberTest, TituloDigitadoNasDuasJanelas)
{
    // The check of the saved instalments repeats these three days as current_date - 3 in SQL, so
    // the two must be changed together.
    const QDate competencia = QDate::currentDate().addDays(-3);
    // The window is made by a function so that each case gets a fresh one inside the loop. The
    // maintenance window is handled through its base class, which lets one body drive both
    // registers.
    struct Caso {
        const char *nome;
        std::function<std::unique_ptr<TFormCPRRec>()> criar;
        int documento;
    };
    const Caso casos[] = {
        {"contas a receber", [] { return std::make_unique<TFormCPRRec>(); }, 7701},
        {"manutencao", [] { return std::unique_ptr<TFormCPRRec>(new TFormCRecebCad); }, 7702},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto j = c.criar();
        auto &r = RespondedorDialogos::instancia();
        DigitarCabecalho(*j, c.documento);
        // the defaults of a new title: the first portfolio, kind "CRO" with its hint
        EXPECT_EQ(j->DBEditCartCod->text(), QString::number(CarteiraJanela));
        EXPECT_EQ(j->DBEdit10->text(), QStringLiteral("CRO"));
        EXPECT_EQ(j->DBEdit10->toolTip(), QStringLiteral("Contas A Receber Outras"));
        // The representative can be typed only during an insert. The same field is checked again
        // after the save, when it must be read-only.
        EXPECT_FALSE(j->DBEditCPRRcaCod->isReadOnly());
        // the keys each edit takes
        j->DBEdit4->clear();
        // Real key events are needed here because setText would bypass the filtering of keys. From
        // "7a7" the letter is dropped and 77 remains.
        QTest::keyClicks(j->DBEdit4, QStringLiteral("7a7"));
        EXPECT_EQ(j->DBEdit4->text(), QStringLiteral("77"));
        // The key test left 77 in the field, so the case's own document number is put back before
        // the title is saved.
        j->DBEdit4->setText(QString::number(c.documento));
        j->EditQtdePar->clear();
        QTest::keyClicks(j->EditQtdePar, QStringLiteral("x3"));
        EXPECT_EQ(j->EditQtdePar->text(), QStringLiteral("3"));
        // The count is emptied again so that the 2 expected further down can only come from the
        // instalments themselves, not from the 3 typed here.
        j->EditQtdePar->clear();
        // The document number doubles as the mark of the maintenance case. Changing 7702 in the
        // table without changing it here would silently skip these checks.
        if (c.documento == 7702) {
            // the maintenance register: observation, series and complementary number in capitals
            // without accents
            for (QLineEdit *e : {j->DBEdit11, j->DBEdit5}) {
                e->clear();
                Digitar(e, QStringLiteral("ação"));
                EXPECT_EQ(e->text(), QStringLiteral("ACAO")) << e->objectName().toStdString();
                e->clear();
            }
            EXPECT_EQ(j->DBEditCPRRcaCod->maxLength(), 9);
        }

        // the panel refuses what is missing
        r.limpar();
        // The answer is queued before the call because the message is raised inside
        // IncluirParcela, which does not return until it has been answered.
        r.responder(QStringLiteral("OK"));
        j->EditParcela->setText(QStringLiteral("1"));
        j->Edit2->clear();
        EXPECT_FALSE(j->IncluirParcela());
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("O valor da parcela deve ser maior que zero."))) << r.ultimoTexto().toStdString();

        // instalments typed as 4 then 5, out of due-date order: numbered 1, 2 by due date
        ASSERT_TRUE(DigitarParcela(*j, 4, "60,00", 40, competencia));
        ASSERT_TRUE(DigitarParcela(*j, 5, "40,00", 10, competencia));
        ASSERT_EQ(j->Parcelas().size(), 2);
        // Number 4 was due in 40 days with 60,00 and number 5 in 10 days with 40,00. Sorted by due
        // date, the 40,00 comes first as number 1 and the 60,00 second as number 2.
        EXPECT_EQ(j->Parcelas()[0].numero, 1);
        EXPECT_EQ(j->Parcelas()[0].valor, D("40"));
        EXPECT_EQ(j->Parcelas()[1].numero, 2);
        EXPECT_EQ(j->Parcelas()[1].valor, D("60"));
        // The count field follows the list: it was empty before the two inclusions and now shows
        // how many instalments there are.
        EXPECT_EQ(j->EditQtdePar->text(), QStringLiteral("2"));
        EXPECT_EQ(j->DBGridCP->item(1, TFormCPRRec::ColStatus)->text(), QStringLiteral("E"));

        // an existing number asks what to do: Alterar fills the panel with it
        r.limpar();
        r.responder(QStringLiteral("Alterar"));
        j->EditParcela->setText(QStringLiteral("2"));
        // SairParcela is called directly, standing in for the cursor leaving the number field.
        // Number 2 exists after the renumbering, so the question comes up.
        j->SairParcela();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?"))) << r.ultimoTexto().toStdString();
        // The 60,00 proves that the lookup uses the new numbering, since this instalment was typed
        // as number 4.
        EXPECT_EQ(j->Edit2->text(), QStringLiteral("60,00"));
        // The panel now holds a copy of instalment 2. It is emptied so that the save starts with
        // no half-made change in it.
        j->LimparPainel();

        r.limpar();
        // Sim accepts what the save asks. If the save still fails, the assertion prints every
        // dialog text joined by bars, which shows where it stopped.
        r.responder(QStringLiteral("Sim"));
        ASSERT_TRUE(j->Gravar()) << r.textos().join(u'|').toStdString();
        const int cpr = j->Titulo();
        ASSERT_GT(cpr, 0);
        // FormAguarde is a global pointer, so a wait box left open by the save would still be seen
        // here as non-null.
        EXPECT_EQ(FormAguarde, nullptr) << "the wait box of the save is closed";
        const QVariantList chave{Empresa, cpr};
        // The expected values sit in the where clause, so a title saved with a wrong portfolio,
        // account or series gives 0 rather than a row to compare. The 91 has to agree with
        // ContaReceita, which the header typed.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = :0 and cprcod = :1 and cpr_cart_codigo = 4501"
                                        " and cpr_conta_id = 91 and cprdocserie = '1'"), chave), 1);
        // Both instalments must match, so 2 also proves that the competence typed in the panel was
        // stored on each one.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 and cprpgsta = 'E'"
                                        " and cprpg_d_competencia = current_date - 3"), chave), 2);
        // The join goes from each instalment through cde to its document. Two rows mean that both
        // instalments got a document, in the title's portfolio and with status LA.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod and doc_cart_codigo = 4501 and docsta = 'LA'"
                                        " where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1"), chave), 2);
        // shown again, read-only, the representative closed outside an insert
        EXPECT_FALSE(j->EmEdicao());
        EXPECT_TRUE(j->DBEditCPRRcaCod->isReadOnly());
        EXPECT_EQ(j->EditCartDes->text(), QStringLiteral("CARTEIRA JANELA"));
    }
}

TEST_F(JanelasTituloReceberTest, AlteracaoNaManutencaoPassaPelasMesmasPerguntas)
{
    // a saved title changed in the maintenance window: a due date moved to yesterday asks, and No saves nothing
    TTituloReceber t;
    // The title is built and saved without a window, so the test starts from a known stored state:
    // one instalment of 100 due in 10 days. The window then loads it by code and company.
    t.empresa = Empresa;
    t.parceiro = Cliente;
    t.emissao = QDate::currentDate().addDays(-5);
    t.total = D("100");
    t.documento = 7740;
    t.serie = QStringLiteral("1");
    t.conta = ContaReceita;
    t.carteira = CarteiraJanela;
    t.parcelas = GerarParcelasTitulo(1, t.total, QDate::currentDate().addDays(10), 30, false, TcJanela);
    const int cpr = TGravacaoTituloReceber().Gravar(t);
    TFormCRecebCad j;
    j.Carregar(cpr, Empresa);
    j.tbAlterar->setEnabled(true);
    j.Alterar();
    ASSERT_TRUE(j.Editando());
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // Instalment 1 is already in the title, so leaving its number raises the question about an
    // existing record. Alterar copies it to the panel, and only the dates then need changing.
    r.responder(QStringLiteral("Alterar"));
    j.EditParcela->setText(QStringLiteral("1"));
    j.SairParcela();
    j.MEditVenc->setDate(QDate::currentDate().addDays(-1));
    j.MkEditComp->setDate(t.emissao);
    // This is queued without clearing first, because the earlier answer was used up by
    // SairParcela. The panel accepts the past date here; the save asks about it again on its own.
    r.responder(QStringLiteral("Sim"));   // the panel's own question of a past due date
    ASSERT_TRUE(j.IncluirParcela());
    r.limpar();
    r.responder(QStringLiteral("Não"));
    EXPECT_FALSE(j.Gravar());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("A data de vencimento é anterior à data de hoje."))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(j.Editando());
    // The stored due date must still be today plus 10. The window already holds yesterday in its
    // list, so this shows that the refused save wrote nothing.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 and cprpgdvenc = current_date + 10"),
                     QVariantList{Empresa, cpr}),
              1);
    // an unknown account typed is refused by the same save
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // The instalment is still due yesterday at this point, yet the last message must be the one
    // about the account. The unknown code therefore has to end the save, whatever the dates are.
    j.DBEditContaCod->setText(QStringLiteral("4599"));
    EXPECT_FALSE(j.Gravar());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Código \"Conta\" inexistente!"))) << r.ultimoTexto().toStdString();
    r.limpar();
}

TEST_F(JanelasTituloReceberTest, ContagemGeraParcelasOuLimpa)
{
    TFormCPRRec j;
    DigitarCabecalho(j, 7750);
    // An issue date other than today lets the competence check below tell the two apart: an
    // instalment that took today's date would fail it.
    j.DBEdit6->setDate(QDate::currentDate().addDays(-2));
    // These are the values a user would confirm when splitting the title. Filling them by hand
    // lets AplicarDivisao run without its dialog; the number of instalments comes from
    // EditQtdePar, not from here.
    TDivisaoParcelas d;
    d.confirmado = true;
    d.cobranca = TcJanela;
    d.primeiroVencimento = QDate::currentDate().addDays(10);
    d.intervalo = 15;
    struct Caso {
        const char *quantidade;
        int parcelas;
    };
    // The order matters, because each count must replace the result of the one before. The 0 has
    // three instalments to remove, -1 is treated like 0, and the final 2 leaves the list that the
    // checks after the loop read.
    for (const Caso &c : {Caso{"3", 3}, Caso{"0", 0}, Caso{"-1", 0}, Caso{"2", 2}}) {
        j.EditQtdePar->setText(QString::fromLatin1(c.quantidade));
        j.AplicarDivisao(d);
        ASSERT_EQ(j.Parcelas().size(), c.parcelas) << c.quantidade;
        ASSERT_EQ(j.DBGridCP->rowCount(), c.parcelas) << c.quantidade;
    }
    // 100,00 in 2: the remainder on the first, every 15 days, competence the issue date
    EXPECT_EQ(j.Parcelas()[0].valor, D("50"));
    // The first is due in 10 days and the interval is 15, so the second falls on day 25.
    EXPECT_EQ(j.Parcelas()[1].vencimento, QDate::currentDate().addDays(25));
    EXPECT_EQ(j.Parcelas()[1].competencia, QDate::currentDate().addDays(-2));
    EXPECT_EQ(j.DBGridCP->item(1, TFormCPRRec::ColComp)->text(), QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(JanelasTituloReceberTest, EscPerguntaENaoMantemOTitulo)
{
    TFormCPRRec j;
    auto &r = RespondedorDialogos::instancia();
    DigitarCabecalho(j, 7710);

    // an apportionment row added and left without its cost centre: Esc asks about the row
    j.bbNovoRateio->click();
    ASSERT_EQ(j.DBGrid1->rowCount(), 1);
    r.limpar();
    r.responder(QStringLiteral("Não"));
    // Esc goes to a header field, not to the grid, and the pending row is still asked about first.
    // No must leave that row in place.
    QTest::keyClick(j.DBEditParCod, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente cancelar a alteração no rateio?"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(j.DBGrid1->rowCount(), 1);
    r.limpar();
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(j.DBEditParCod, Qt::Key_Escape);
    EXPECT_EQ(j.DBGrid1->rowCount(), 0);
    // Giving up the row must not give up the title: each Esc cancels one level, and the insert is
    // still open for the next question.
    EXPECT_TRUE(j.EmEdicao());

    // then about the title: No keeps everything typed
    r.limpar();
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(j.DBEditParCod, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente cancelar a alteração na conta?"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(j.EmEdicao());
    EXPECT_EQ(j.DBEditParCod->text(), QString::number(Cliente));
    EXPECT_EQ(j.DBEdit8->text(), QStringLiteral("100,00"));
    r.limpar();
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(j.DBEditParCod, Qt::Key_Escape);
    EXPECT_FALSE(j.EmEdicao());
    // After Sim the header is empty and out of edit, and the count below confirms that no title
    // with this document number reached the database.
    EXPECT_TRUE(j.DBEditParCod->text().isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprdocnum = 7710")), 0);
}

// "&Novo" puts the cursor in the company with the proposed code selected: the code typed
// replaces it.
TEST_F(JanelasTituloReceberTest, NovoSelecionaAEmpresaProposta)
{
    for (bool manutencao : {false, true}) {
        SCOPED_TRACE(manutencao);
        std::unique_ptr<TFormCPRRec> j(manutencao ? new TFormCRecebCad : new TFormCPRRec);
        j->show();
        QApplication::setActiveWindow(j.get());
        // Focus is reported only for an active window, so the test must wait here before it clicks
        // and asks for the focus widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(j.get()));
        QTest::mouseClick(j->tbNovo, Qt::LeftButton);
        ASSERT_TRUE(j->Inserindo());
        EXPECT_EQ(QApplication::focusWidget(), j->DBEditEmpCod);
        EXPECT_EQ(j->DBEditEmpCod->selectedText(), QString::number(Empresa));
        // The digits go to whatever has the focus, as a user's would. Without the selection they
        // would be added to the proposed code, so that a company 7 would read 77.
        QTest::keyClicks(QApplication::focusWidget(), QString::number(Empresa));
        EXPECT_EQ(j->DBEditEmpCod->text(), QString::number(Empresa));
        RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
        QTest::keyClick(j->DBEditEmpCod, Qt::Key_Escape);
        EXPECT_FALSE(j->EmEdicao());
    }
}

TEST_F(JanelasTituloReceberTest, RateioPorValorDaOPercentual)
{
    // The three centres that receive shares are at level 2 under one parent. The maximum level is
    // set to 2 as well, both in the company's configuration and in the global below.
    ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_nivel, cc_pai_id) values (4740, 'RATEIO PAI', 1, null),"
                                   " (4741, 'RATEIO A', 2, 4740), (4742, 'RATEIO B', 2, 4740), (4743, 'RATEIO C', 2, 4740) on conflict do nothing"));
    ExecutarComando(QStringLiteral("update conf set conf_nivel_maximo_cc = 2 where confempparcod = :0"), Empresa);
    // The global outlives the test, so its value is kept here and put back on the last line.
    const int nivelAntes = NivelMaximoCentroCusto;
    NivelMaximoCentroCusto = 2;
    TFormCPRRec j;
    auto &r = RespondedorDialogos::instancia();
    DigitarCabecalho(j, 7750);
    // This replaces the 100,00 typed by the header helper. The shares below are all worked out on
    // 300,00, and the single instalment has to add up to the same total.
    j.DBEdit8->setText(QStringLiteral("300,00"));
    ASSERT_TRUE(DigitarParcela(j, 1, "300,00", 10, QDate::currentDate()));

    // each row typed by cost centre and value: the share follows the value, or the value the share
    struct Linha {
        int centro;
        const char *valor;      // typed in "Valor" (empty: the percentage is typed)
        const char *percentual; // typed in "Percentual" when no value is
        const char *percentualVisto;
        const char *valorVisto;
    };
    // With a total of 300, 100 gives 33,3333% and 75 gives 25%. In the last row 41,6667% gives
    // 125,0001, shown as 125,00. The shares add up to exactly 100 and the values to 300.
    const Linha linhas[] = {
        {4741, "100,00", nullptr, "33,3333", "100,00"},
        {4742, "75,00", nullptr, "25,00", "75,00"},
        {4743, nullptr, "41,6667", "41,6667", "125,00"},
    };
    for (const auto &c : linhas) {
        SCOPED_TRACE(c.centro);
        j.bbNovoRateio->click();
        const int l = j.DBGrid1->rowCount() - 1;
        // Setting the text of a cell raises the table's change signal, which is how the window
        // learns of it without an open editor. The centre is set first and must bring its
        // description.
        j.DBGrid1->item(l, TFormCPRRec::RatCC)->setText(QString::number(c.centro));
        if (c.valor) j.DBGrid1->item(l, TFormCPRRec::RatValor)->setText(QString::fromLatin1(c.valor));
        else j.DBGrid1->item(l, TFormCPRRec::RatPerc)->setText(QString::fromLatin1(c.percentual));
        EXPECT_EQ(j.DBGrid1->item(l, TFormCPRRec::RatDes)->text().left(7), QStringLiteral("RATEIO "));
        EXPECT_EQ(j.DBGrid1->item(l, TFormCPRRec::RatPerc)->text(), QString::fromLatin1(c.percentualVisto));
        EXPECT_EQ(j.DBGrid1->item(l, TFormCPRRec::RatValor)->text(), QString::fromLatin1(c.valorVisto));
    }
    // The two labels carry the sums of the columns, so they confirm that rounding to four decimals
    // left no remainder in the percentage.
    EXPECT_EQ(j.LblRateio->text(), QStringLiteral("100,00"));
    EXPECT_EQ(j.LblValor->text(), QStringLiteral("300,00"));

    // Esc while a cell is typed asks about that typing: No keeps it, Sim gives it up, the title
    // stays in edit
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.DBGrid1->setFocus();
    j.DBGrid1->editItem(j.DBGrid1->item(1, TFormCPRRec::RatValor));
    QWidget *editor = QApplication::focusWidget();
    // The focus must have moved to a widget inside the grid. If no editor had opened, the Esc keys
    // below would go to the wrong place and test something else.
    ASSERT_TRUE(editor && editor != j.DBGrid1 && j.DBGrid1->isAncestorOf(editor));
    // Não has to be tried first: it leaves the editor open for the second round, while Sim closes
    // it.
    for (const char *resposta : {"Não", "Sim"}) {
        SCOPED_TRACE(resposta);
        r.limpar();
        r.responder(QString::fromUtf8(resposta));
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente cancelar a alteração no rateio?"))) << r.ultimoTexto().toStdString();
        // One comparison covers both answers: the editor keeps the focus exactly when the answer
        // was Não.
        EXPECT_EQ(QApplication::focusWidget() == editor, QString::fromUtf8(resposta) == QLatin1String("Não"));
        EXPECT_TRUE(j.EmEdicao());
    }
    EXPECT_EQ(j.DBGrid1->item(1, TFormCPRRec::RatValor)->text(), QStringLiteral("75,00"));

    r.limpar();
    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(j.Gravar()) << r.textos().join(u'|').toStdString();
    const QVariantList chave{Empresa, j.Titulo()};
    // Each centre is matched with its own percentage and value, so 3 requires all three rows to be
    // stored right, with four decimals kept in the percentage.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rateio_conta where rc_cprempparcod = :0 and rc_cprcod = :1"
                                    " and ((rc_cc_id = 4741 and rc_perc = 33.3333 and rc_vl = 100) or (rc_cc_id = 4742 and rc_perc = 25 and rc_vl = 75)"
                                    " or (rc_cc_id = 4743 and rc_perc = 41.6667 and rc_vl = 125))"),
                     chave),
              3);
    // shown again with the shares as stored
    EXPECT_EQ(j.DBGrid1->item(0, TFormCPRRec::RatPerc)->text(), QStringLiteral("33,3333"));
    EXPECT_EQ(j.DBGrid1->item(0, TFormCPRRec::RatValor)->text(), QStringLiteral("100,00"));
    NivelMaximoCentroCusto = nivelAntes;
}

TEST_F(JanelasTituloReceberTest, EmissaoPosteriorAoLancamentoAvisaAoSair)
{
    // both registers, while inserting: leaving the emission, or a field beside it, with a
    // changed value warns when the emission is later than the launch, and focuses the emission
    struct Caso {
        const char *nome;
        std::function<TFormBase *()> novo;   // a window inserting a title
        std::function<QDateEdit *(TFormBase *)> emissao;
        std::function<QLineEdit *(TFormBase *)> documento;
    };
    const Caso casos[] = {
        {"contas a receber",
         [] {
             auto *j = new TFormCPRRec;
             j->tbNovo->click();
             return static_cast<TFormBase *>(j);
         },
         [](TFormBase *j) { return static_cast<TFormCPRRec *>(j)->DBEdit6; }, [](TFormBase *j) { return static_cast<TFormCPRRec *>(j)->DBEdit4; }},
        {"contas a pagar",
         [] {
             auto *j = new TFormCPRPag;
             j->tbNovo->click();
             return static_cast<TFormBase *>(j);
         },
         [](TFormBase *j) { return static_cast<TFormCPRPag *>(j)->DBEdit6; }, [](TFormBase *j) { return static_cast<TFormCPRPag *>(j)->DBEdit4; }},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<TFormBase> j(c.novo());
        QDateEdit *emissao = c.emissao(j.get());
        QLineEdit *documento = c.documento(j.get());
        // the launch day: nothing said
        r.limpar();
        // Going to yesterday first makes today's date a change when it is set next. The second
        // signal then tests the limit itself: an emission equal to the launch day is not later, so
        // nothing is said.
        emissao->setDate(QDate::currentDate().addDays(-1));
        // The signal is emitted by hand in place of moving the focus, so the window need not be
        // shown.
        emit emissao->editingFinished();
        emissao->setDate(QDate::currentDate());
        emit emissao->editingFinished();
        EXPECT_EQ(r.textos().size(), 0) << r.textos().join(u'|').toStdString();
        // tomorrow: warned on leaving the emission
        r.responder(QStringLiteral("OK"));
        emissao->setDate(QDate::currentDate().addDays(1));
        emit emissao->editingFinished();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A data de emissão não pode ser posterior à data atual."))) << r.ultimoTexto().toStdString();
        // and on leaving the document number typed afterwards; left unchanged, nothing
        r.limpar();
        r.responder(QStringLiteral("OK"));
        // The document is typed with keys so that it counts as changed. The emission is still
        // tomorrow, so leaving this field gives the warning once more although the date was not
        // touched.
        QTest::keyClicks(documento, QStringLiteral("12"));
        emit documento->editingFinished();
        EXPECT_EQ(r.textos().size(), 1);
        r.limpar();
        // The same field is left a second time with the same text. The emission is still too late,
        // but without a change no warning may appear.
        emit documento->editingFinished();
        EXPECT_EQ(r.textos().size(), 0);
        r.limpar();
    }
}

TEST_F(JanelasTituloReceberTest, BuscaDaManutencaoAbreOTituloEscolhido)
{
    // two titles of the company: the search lists them by code and shows the one chosen
    QList<int> titulos;
    // The codes are collected in the order of the document numbers, so the first one belongs to
    // 7760. The check after the search relies on that.
    for (int documento : {7760, 7761}) {
        TTituloReceber t;
        t.empresa = Empresa;
        t.parceiro = Cliente;
        t.emissao = QDate::currentDate();
        t.total = D("80");
        t.documento = documento;
        t.serie = QStringLiteral("1");
        t.conta = ContaReceita;
        t.carteira = CarteiraJanela;
        t.parcelas = GerarParcelasTitulo(2, t.total, QDate::currentDate().addDays(10), 30, false, TcJanela);
        titulos << TGravacaoTituloReceber().Gravar(t);
    }
    // The search statement is wrapped as a subquery so that its rows can be narrowed to one title.
    // Its own parameters are :0, the pattern where % matches everything, and :1, the company; :2
    // belongs to the outer filter.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + SQLBuscaManutencaoReceber() + QStringLiteral(") b where cprcod = :2"),
                     QVariantList{QStringLiteral("%"), Empresa, titulos[0]}),
              2)
        << "one row per instalment";
    TFormCRecebCad j;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // The choice is queued as a reaction to the search window, because the click does not come
    // back until that window is closed.
    r.responderCom(EscolherNaLista(QString::number(titulos[0]), 0));
    j.ToolButton3->click();
    // Nothing pending means that the search really opened and took the queued choice. Without
    // this, a click that did nothing would show up only as a wrong title.
    EXPECT_EQ(r.pendentes(), 0);
    EXPECT_EQ(j.Titulo(), titulos[0]);
    EXPECT_EQ(j.DBEdit4->text(), QStringLiteral("7760"));
    r.limpar();
}

TEST_F(JanelasTituloReceberTest, AjudaDosTresRegistros)
{
    // F1 and "A&juda" open each register's topic
    InstalarManualAjuda(QStringLiteral("http://127.0.0.1/manual"));
    struct Caso {
        const char *nome;
        std::function<TFormBase *()> criar;
        int topico;
    };
    const Caso casos[] = {
        {"contas a receber", [] { return static_cast<TFormBase *>(new TFormCPRRec); }, 98},
        {"manutencao", [] { return static_cast<TFormBase *>(new TFormCRecebCad); }, 98},
        {"contas a pagar", [] { return static_cast<TFormBase *>(new TFormCPRPag); }, 9},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new test desktop for each case starts with an empty list of opened addresses, so the 2
        // below counts just the F1 key and the button of this window.
        DesktopTeste desktop(QStringLiteral("http"));
        std::unique_ptr<TFormBase> j(c.criar());
        QTest::keyClick(j.get(), Qt::Key_F1);
        // The window is held as TFormBase, so the button is looked up by its object name. The
        // assertion guards the click against a name that is not there.
        auto *ajuda = j->findChild<QPushButton *>(QStringLiteral("tbAjuda"));
        ASSERT_NE(ajuda, nullptr);
        ajuda->click();
        ASSERT_EQ(desktop.abertas.size(), 2);
        for (const QUrl &url : desktop.abertas) EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("topico")), QString::number(c.topico));
    }
    // The manual's address is application-wide, so it is emptied again for the tests that follow.
    InstalarManualAjuda(QString());
}

TEST_F(JanelasTituloReceberTest, FecharPerguntaSeSalva)
{
    struct Caso {
        const char *nome;
        std::function<TFormBase *()> abrir;   // a window with a title being typed
        std::function<bool(TFormBase *)> editando;
    };
    const Caso casos[] = {
        {"contas a receber",
         [] {
             auto *j = new TFormCPRRec;
             DigitarCabecalho(*j, 7720);
             return static_cast<TFormBase *>(j);
         },
         [](TFormBase *j) { return static_cast<TFormCPRRec *>(j)->EmEdicao(); }},
        {"manutencao",
         [] {
             auto *j = new TFormCRecebCad;
             DigitarCabecalho(*j, 7721);
             return static_cast<TFormBase *>(j);
         },
         [](TFormBase *j) { return static_cast<TFormCPRRec *>(j)->EmEdicao(); }},
        {"contas a pagar",
         [] {
             auto *j = new TFormCPRPag;
             j->tbNovo->click();
             return static_cast<TFormBase *>(j);
         },
         [](TFormBase *j) { return static_cast<TFormCPRPag *>(j)->Editando(); }},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // A closed window is expected to delete itself, so nothing here may own it. QPointer turns
        // null at the deletion, and that is what the last check of the loop reads.
        QPointer<TFormBase> j = c.abrir();
        j->show();
        // DigitarCabecalho cannot stop this test when its own assertion fails, so the editing
        // state is verified before any question is provoked.
        ASSERT_TRUE(c.editando(j));
        // Cancelar stays with the title typed
        r.limpar();
        r.responder(QStringLiteral("Cancelar"));
        // close() gives false when the window refuses the close event, which is what Cancelar must
        // cause. The window and its typing are then checked to be intact.
        EXPECT_FALSE(j->close());
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?"))) << r.ultimoTexto().toStdString();
        ASSERT_FALSE(j.isNull());
        EXPECT_TRUE(c.editando(j));
        EXPECT_TRUE(j->isVisible());
        // Não drops it and closes
        r.limpar();
        r.responder(QStringLiteral("Não"));
        EXPECT_TRUE(j->close());
        // A deferred deletion waits for the event loop, which is not running here. Delivering
        // these events by hand makes the deletion happen before the pointer is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(j.isNull());
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprdocnum in (7720, 7721)")), 0);
}

TEST_F(JanelasTituloReceberTest, DireitosDosTresRegistros)
{
    // a saved receivable title and a payable one to try the deletes on
    TTituloReceber t;
    t.empresa = Empresa;
    t.parceiro = Cliente;
    t.emissao = QDate::currentDate();
    t.total = D("100");
    t.documento = 7730;
    t.serie = QStringLiteral("1");
    t.conta = ContaReceita;
    t.carteira = CarteiraJanela;
    // Two instalments are generated, and the count at the end of each round expects the same 2.
    t.parcelas = GerarParcelasTitulo(2, t.total, QDate::currentDate().addDays(10), 30, false, TcBoleto);
    const int receber = TGravacaoTituloReceber().Gravar(t);
    const QString login = QStringLiteral("demo");
    // The user is switched only after the title is saved, so the save runs with full rights. From
    // here on the rights come from the rows written to priv in the loop.
    UsuarioLogado = login;
    struct Direitos {
        bool incluir, alterar, excluir;
    };
    // The first case has no right at all and the others have one each, so a right that also opened
    // another action would be noticed.
    const Direitos casos[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    auto &r = RespondedorDialogos::instancia();
    for (const char *chave : {"formcprrec", "formcreceb", "formcprpag"}) {
        for (const auto &d : casos) {
            SCOPED_TRACE(QStringLiteral("%1 i%2 a%3 e%4").arg(QString::fromLatin1(chave)).arg(d.incluir).arg(d.alterar).arg(d.excluir).toStdString());
            // The row is deleted before it is inserted so that exactly one row per login and key
            // is in force in each round.
            ExecutarComando(QStringLiteral("delete from priv where privusulogin = :0 and privmenuform = :1"), {login, QString::fromLatin1(chave)});
            // The columns go in the order change, insert, delete, unlike the struct, which starts
            // with insert. The case {true, false, false} is therefore written as N, S, N.
            ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values (:0, :1, :2, :3, :4)"),
                            {login, sn(d.alterar), sn(d.incluir), sn(d.excluir), QString::fromLatin1(chave)});
            // The key has to be in force before the window is built. Being declared ahead of the
            // window, this object is also destroyed after it at the end of the round.
            TAberturaPorChave abertura{QString::fromLatin1(chave)};
            std::unique_ptr<TFormBase> janela;
            QPushButton *novo = nullptr, *excluir = nullptr, *alterar = nullptr;
            if (QLatin1String(chave) == QLatin1String("formcprpag")) {
                auto *p = new TFormCPRPag;
                janela.reset(p);
                novo = p->tbNovo;
                excluir = p->tbExcluir;
                alterar = p->tbAlterar;
            } else {
                auto *p = QLatin1String(chave) == QLatin1String("formcreceb") ? new TFormCRecebCad : new TFormCPRRec;
                janela.reset(p);
                // The saved title is loaded so that a delete slipping through would have something
                // to remove. The payables window is left without one.
                p->Carregar(receber, Empresa);
                novo = p->tbNovo;
                excluir = p->tbExcluir;
                alterar = p->tbAlterar;
            }
            janela->show();
            QCoreApplication::processEvents();
            for (auto [botao, pode] : {std::pair{novo, d.incluir}, std::pair{alterar, d.alterar}, std::pair{excluir, d.excluir}}) {
                // Enabling is attempted on every button, and the ones without a right must stay
                // disabled. With insert alone, Novo becomes enabled while Alterar and Excluir do
                // not.
                botao->setEnabled(true);
                EXPECT_EQ(!botao->testAttribute(Qt::WA_Disabled), pode) << botao->objectName().toStdString();
            }
            // called past the disabled buttons, the refused ones change nothing
            r.limpar();
            // Esc is queued four times as a reserve, so that a dialog raised by the calls below is
            // dismissed instead of holding up the test. Unused answers are dropped by the clearing
            // in the next round.
            for (int i = 0; i < 4; ++i) r.responderTecla(Qt::Key_Escape);
            // click() does nothing on a disabled button, so the signal itself is emitted. This
            // reaches the connected code and shows that the right is checked there too, not just
            // on the button.
            if (!d.excluir) emit excluir->clicked(false);
            if (!d.incluir) emit novo->clicked(false);
            QCoreApplication::processEvents();
            // The cast gives null for the other kind of window, so each check applies to its own
            // type. The maintenance window derives from TFormCPRRec and is covered by this one.
            if (auto *rec = qobject_cast<TFormCPRRec *>(janela.get()); rec && !d.incluir) { EXPECT_FALSE(rec->EmEdicao()); }
            if (auto *pag = qobject_cast<TFormCPRPag *>(janela.get()); pag && !d.incluir) { EXPECT_FALSE(pag->Editando()); }
            // The count holds in every round, also when deleting is allowed, because the delete is
            // triggered only where the right is missing.
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 and cprpgsta = 'E'"),
                             QVariantList{Empresa, receber}),
                      2);
            janela->hide();
        }
    }
}

} // namespace
} // namespace documento_teste
