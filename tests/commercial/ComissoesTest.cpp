// The commission tables, their recalculation on the server, the reassignment of sales and the
// commission report: the entry-line checks and the save of the lines per product (and the
// order windows' crce following them), the charge-type lines saved without holding a
// transaction, two stations saving one line, the written rule of the recalculation (idempotent,
// whole or nothing, one run per company at a time), an order and all its invoices given to
// another representative, and what the report deducts and totals.
#include "registers/parties/CadastroSimplesTeste.h"

#include "commercial/commissions/CategoriasComissao.h"
#include "commercial/commissions/FormCRCE.h"
#include "commercial/commissions/FormCRTC.h"
#include "commercial/commissions/FormReCalcCom.h"
#include "commercial/commissions/FormRelComissao.h"
#include "commercial/commissions/FrmVendasRCA.h"
#include "commercial/commissions/RecalculoComissao.h"
#include "commercial/commissions/RelatorioComissao.h"
#include "commercial/commissions/TabelasComissao.h"
#include "commercial/commissions/VendasRCA.h"
#include "framework/db/Consulta.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "printing/RegistroImpressao.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include "framework/grid/GradeAutoEdicao.h"

#include <QDateEdit>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocument>
#include <atomic>
#include <thread>

namespace {

// codes of this file: companies 97201/97202, representatives 97203 (per product), 97204 (per
// charge type), 97205 (active, new), 97206 (inactive), customer 97207; categories 97201 (per
// product) and 97202 (per charge type); product categories 97201/97202; products 97221/97222
constexpr int kEmp = 97201, kEmp2 = 97202, kRcaP = 97203, kRcaC = 97204, kRcaNovo = 97205, kRcaInativo = 97206, kCli = 97207;
// The value 97201 stands for a company, a commission category and a product category at once, so
// only the constant's name tells which table a call refers to.
constexpr int kCatP = 97201, kCatC = 97202, kCe1 = 97201, kCe2 = 97202, kPro1 = 97221, kPro2 = 97222;
// The SQL in the fixtures and tests repeats these codes as literals, so a changed constant has to
// be changed in those strings too.
constexpr int kPlano = 97231, kGrupo = 97241, kTc = 97251, kOpVenda = 97261, kOpDev = 97262;

// Runs the commands strictly in list order. The fixtures rely on it: old rows are deleted before
// new ones go in, and a parent such as par is filled before the rows that carry its code.
void Executar(std::initializer_list<const char *> comandos)
{
    for (const char *c : comandos) ExecutarComando(QString::fromUtf8(c));
}

QString Texto(const QVariant &v) { return ValorTexto(v); }

// Base fixture of all the tests here. It lays down the master data once, works under company
// 97201, and leaves it to the derived fixtures to add the sales, orders or vouchers of their own
// subject. Rows may outlive a test, so each test first deletes the changing rows it is going to
// count.
class ComissoesTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Every insert ends in "on conflict do nothing", so the set-up can run again over rows
        // already there. The est rows matter most: in company 97201 product 97221 belongs to
        // product category 97201 and product 97222 to 97202. The refusals to delete a category and
        // the choice of commission line in the recalculation both depend on that.
        Executar({"insert into par (parcod, pardes, parfan, parsit) values (97201, 'EMPRESA COMISSAO', 'EMP COM', 'A'), "
                  "(97202, 'OUTRA EMPRESA COMISSAO', 'OUTRA', 'A'), (97203, 'RCA POR PRODUTO', 'RCAP', 'A'), "
                  "(97204, 'RCA POR COBRANCA', 'RCAC', 'A'), (97205, 'RCA NOVO', 'NOVO', 'A'), (97206, 'RCA DESLIGADO', 'DESL', 'I'), "
                  "(97207, 'CLIENTE COMISSAO', 'CLI COM', 'A') on conflict do nothing",
                  "insert into emp (empparcod) values (97201), (97202) on conflict do nothing",
                  "insert into cr (crcod, crdes) values (97201, 'CAT POR PRODUTO'), (97202, 'CAT POR COBRANCA') on conflict do nothing",
                  "insert into ce (cecod, cedes, cesigla) values (97201, 'CE GERAL', 'G'), (97202, 'CE PROMO', 'P') on conflict do nothing",
                  "insert into rca (rcaparcod, rcacrcod, rca_tipo_comissao) values (97203, 97201, 'P'), (97204, 97202, 'C'), "
                  "(97205, 97201, 'P'), (97206, 97201, 'P') on conflict do nothing",
                  "insert into cliente_grupo (cg_codigo, cg_descricao) values (97241, 'GRUPO COMISSAO') on conflict do nothing",
                  "insert into cli (cliparcod, clircaparcod, cli_cg_codigo) values (97207, 97203, 97241) on conflict do nothing",
                  "insert into plpg (plpgcod, plpgdes) values (97231, 'PLANO COMISSAO') on conflict do nothing",
                  "insert into tc (tccod, tcdes) values (97251, 'COBRANCA COMISSAO') on conflict do nothing",
                  "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (97261, 'VENDA COMISSAO', 'G', 'VE'), "
                  "(97262, 'DEVOLUCAO COMISSAO', 'G', 'DC') on conflict do nothing",
                  "insert into pro (procod, prodes) values (97221, 'PRODUTO CE UM'), (97222, 'PRODUTO CE DOIS') on conflict do nothing",
                  "insert into est (estempparcod, estprocod, estcecod) values (97201, 97221, 97201), (97201, 97222, 97202), "
                  "(97202, 97221, 97201) on conflict do nothing"});
        // EmpresaAtual is global state shared with the rest of the test program, so its former
        // value is kept for TearDown to put back.
        m_empresa = EmpresaAtual;
        EmpresaAtual = kEmp;
    }
    void TearDown() override
    {
        // The company goes back before the base class cleans up, so nothing after this test runs
        // under company 97201.
        EmpresaAtual = m_empresa;
        CadastroTeste::TearDown();
    }
    // Builds a commission line from its key and rate. Plan and group 0 stand for a generic line.
    // The codigo is left as the struct sets it, unlike lines that come from LerComissoes, whose
    // codigo identifies a saved row.
    static LinhaComissao Linha(int ce, int empresa, const char *com, int plano = 0, int grupo = 0)
    {
        LinhaComissao l;
        l.ce = ce;
        l.empresa = empresa;
        l.plano = plano;
        l.grupo = grupo;
        l.perccom = Decimal::deTexto(QString::fromLatin1(com));
        // A maximum of 10 keeps the rates used with this helper (1, 2, 3 and later 6) inside the
        // permitted range.
        l.percmax = Decimal(10);
        return l;
    }
    // Turns a thrown std::exception into its text so a test can compare it. An empty result means
    // nothing was thrown, so a comparison with an expected message also fails when the call
    // wrongly succeeds. Exceptions of other types pass through.
    static QString Mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    int m_empresa = 0;
};

TEST_F(ComissoesTest, FaixaDoPercentualDeComissao)
{
    // An empty mensagem means the rate is accepted. The first case shows that a maximum of 0 is a
    // real limit and not "no limit": 2 is refused against 0. The last shows that both bounds are
    // inclusive, since 0 passes between 0 and 0. The 1234.5 case covers the thousands separator in
    // the message.
    const struct {
        const char *com, *min, *max;
        const char *mensagem;
    } casos[] = {
        {"2", "0", "0", "Perc. comissão informado é maior que o Perc. Máximo.\nPerc. Máximo    :0,00\nPerc. Informado :2,00"},
        {"1234.5", "0", "1000", "Perc. comissão informado é maior que o Perc. Máximo.\nPerc. Máximo    :1.000,00\nPerc. Informado :1.234,50"},
        {"1", "2", "5", "Perc. comissão informado é menor que o Perc. Mínimo.\nPerc. Mínimo    :2,00\nPerc. Informado :1,00"},
        {"3", "1", "5", ""},
        {"0", "0", "0", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.com);
        // The arguments go in as rate, minimum, maximum. With 1, 2 and 5 the rate lies below the
        // minimum, so the text quotes 2,00 and 1,00.
        EXPECT_EQ(RecusaFaixaComissao(Decimal::deTexto(QString::fromLatin1(c.com)), Decimal::deTexto(QString::fromLatin1(c.min)),
                                      Decimal::deTexto(QString::fromLatin1(c.max))),
                  QString::fromUtf8(c.mensagem));
    }
}

TEST_F(ComissoesTest, JanelaDeComissoesPorProduto)
{
    // The test counts lines from zero, so what an earlier run saved for this category is removed
    // from both tables.
    Executar({"delete from comissao where comisscatcomcod = 97201", "delete from crce where crcecrcod = 97201"});
    QPointer<TFormCRCE> j = abrir<TFormCRCE>();
    j->AbrirCategoria(kCatP);
    // The panel pads the code with zeros to eight digits: 97201 becomes 00097201.
    EXPECT_EQ(j->PanelCodigo->text(), QStringLiteral(" Código => 00097201"));
    // the entry line's labels, edits and list buttons follow the state
    ASSERT_FALSE(j->RotulosEntrada().isEmpty());
    // The list was asserted not to be empty just before, otherwise this loop and the one after the
    // click would pass without checking a single label.
    for (QLabel *r : j->RotulosEntrada()) EXPECT_FALSE(r->isEnabled()) << r->text().toStdString();
    EXPECT_FALSE(j->bbCE->isEnabled());
    Clicar(j, "tbAlterar");
    ASSERT_TRUE(j->emEdicao());
    for (QLabel *r : j->RotulosEntrada()) EXPECT_TRUE(r->isEnabled()) << r->text().toStdString();
    EXPECT_TRUE(j->bbCE->isEnabled());
    EXPECT_TRUE(j->EditCEDes->styleSheet().contains(CorInfoBk.name()));
    // a percentage edit takes digits and one comma only
    j->EditPercCom->setFocus();
    // The letters a and x are dropped and so is the second comma, which leaves "2,5" of the six
    // characters typed.
    Digitar(j->EditPercCom, QStringLiteral("a2,5,x"));
    EXPECT_EQ(j->EditPercCom->text(), QStringLiteral("2,5"));
    // no "% Máximo": above the maximum, from Enter in the last field
    j->EditCECod->setText(QString::number(kCe1));
    // The maximum is still empty here and counts as 0, so the rate of 2 typed next is too high.
    j->EditEmpCod->setText(QString::number(kEmp));
    j->EditPercCom->setText(QStringLiteral("2"));
    // Answers are queued before the action, because the dialog opens and is answered inside the
    // key press or call that follows. Several queued answers are used up in order.
    resp.responder(QStringLiteral("OK"));
    j->EditPercMax->setFocus();
    QTest::keyClick(j->EditPercMax, Qt::Key_Return);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Perc. comissão informado é maior que o Perc. Máximo."))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Perc. Informado :2,00")));
    // The refused line must not have reached the dataset behind the grid.
    EXPECT_EQ(j->DM().QComissao.size(), 0);
    // below the minimum
    j->EditPercMax->setText(QStringLiteral("5"));
    // The refused entry stays in the edits, so product category, company and the rate 2 need no
    // retyping. With the bounds now 3 to 5, the rate falls below the minimum.
    j->EditPercMin->setText(QStringLiteral("3"));
    resp.responder(QStringLiteral("OK"));
    j->IncluirLinha();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("menor que o Perc. Mínimo."))) << resp.ultimoTexto().toStdString();
    // within: the line goes into the grid, the same product category and company edits it
    j->EditPercMin->setText(QStringLiteral("1"));
    // With a minimum of 1 the same rate of 2 lies within 1 to 5, and the line is accepted without
    // any dialog.
    j->IncluirLinha();
    ASSERT_EQ(j->DBGridCol->rowCount(), 1);
    // The same product category and company are entered twice more, first with 4 and then with
    // 4,5. Each entry must replace the rate of the existing line, so the grid still has one row
    // afterwards and shows the last value.
    for (const char *com : {"4", "4,5"}) {
        j->EditCECod->setText(QString::number(kCe1));
        j->EditEmpCod->setText(QString::number(kEmp));
        j->EditPercCom->setText(QString::fromLatin1(com));
        j->EditPercMax->setText(QStringLiteral("5"));
        j->IncluirLinha();
    }
    ASSERT_EQ(j->DBGridCol->rowCount(), 1);
    EXPECT_EQ(j->DBGridCol->item(0, 2)->text(), QStringLiteral("4,50"));
    // "Excluir" of a product category a product of the company uses keeps the line
    j->EditCECod->setText(QString::number(kCe1));
    // Three dialogs follow one another: the choice of what to do with the existing line, the
    // confirmation, and the refusal that has to be acknowledged.
    resp.responder(QStringLiteral("Excluir"));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    // Product 97221 has a stock row in company 97201 under this product category, and that is what
    // blocks the exclusion.
    j->VerificarLinhaExistente();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Esta comissão não pode ser excluída enquanto existir produto que a utilize.")));
    EXPECT_EQ(j->DBGridCol->rowCount(), 1);
    // The save also has to end the edit state. The checks after it read the database, not the
    // grid.
    ASSERT_TRUE(j->tbGravarClick());
    EXPECT_FALSE(j->emEdicao());
    // the order windows read the same percentage from crce
    EXPECT_EQ(Texto(SelecionarValor(QStringLiteral("select comissperccom || '|' || comisspercmax from comissao where comisscatcomcod = 97201 "
                                                   "and comisssta = 'A'"))),
              QStringLiteral("4.5000|5.0000"));
    // crce is filled by the same save. If it fell out of step with comissao, the order windows
    // would apply another rate than the one shown in this window.
    EXPECT_EQ(Texto(SelecionarValor(QStringLiteral("select crceperccom::text from crce where crcecrcod = 97201 and crcececod = 97201 and crceempparcod = 97201"))),
              QStringLiteral("4.5000"));
    // a category without lines is not saved
    Executar({"insert into cr (crcod, crdes) values (97203, 'CAT VAZIA') on conflict do nothing"});
    j->AbrirCategoria(97203);
    Clicar(j, "tbAlterar");
    resp.responder(QStringLiteral("OK"));
    // A refused save returns false and leaves the window in edit mode, which is why the edit has
    // to be given up with Escape afterwards.
    EXPECT_FALSE(j->tbGravarClick());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe ao menos uma Categoria de Comissão para o R.C.A.: CAT VAZIA")));
    // Giving up an edit asks for confirmation, and this is the answer to it.
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j->EditCECod, Qt::Key_Escape);   // gives up the edit
    EXPECT_FALSE(j->emEdicao());
    j->close();
}

TEST_F(ComissoesTest, GravarRemoveLinhasExcluidasEMantemCrceIgual)
{
    Executar({"delete from comissao where comisscatcomcod = 97201", "delete from crce where crcecrcod = 97201"});
    // Three new lines and no exclusions. They differ in product category or company, so each has a
    // key of its own and should give one crce row.
    GravarComissoes(kCatP, {Linha(kCe1, kEmp, "2"), Linha(kCe2, kEmp, "3"), Linha(kCe1, kEmp2, "1")}, {}, 7);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from crce where crcecrcod = 97201")), 3);
    QList<LinhaComissao> linhas = LerComissoes(kCatP);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas.at(0).cedes, QStringLiteral("CE GERAL"));
    // The code is taken before the line leaves the list, because the save receives exclusions
    // separately, as the codes in its third argument.
    const int excluida = linhas.at(1).codigo;
    linhas.removeAt(1);
    // A new rate on a kept line shows that the save updates existing crce rows and does not merely
    // add or remove them.
    linhas[0].perccom = Decimal(6);
    GravarComissoes(kCatP, linhas, {excluida}, 7);
    // Filtering on comisssta = 'A' makes the check hold whether an excluded line is deleted or
    // only marked.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from comissao where comisscatcomcod = 97201 and comisssta = 'A'")), 2);
    // A crce row counts only if a commission line has the same category, product category, company
    // and rate. Had the changed line kept its old rate in crce, the count would drop to 1.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from crce c where crcecrcod = 97201 and exists (select 1 from comissao m where "
                                    "m.comisscatcomcod = c.crcecrcod and m.comisscecod = c.crcececod and m.comissempparcod = c.crceempparcod "
                                    "and m.comissperccom = c.crceperccom)")),
              2);
}

// A second session takes the lock and inserts the line without committing. The save on the main
// connection then has to wait, and once the other session commits it must report the duplicate
// instead of adding a second line or overwriting the first.
TEST_F(ComissoesTest, DuasEstacoesGravandoAMesmaLinha)
{
    Executar({"delete from comissao where comisscatcomcod = 97201", "delete from crce where crcecrcod = 97201"});
    // The backend number of the main connection is read before the thread starts, because that
    // connection will be blocked when the other session needs to watch it.
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    // Both flags cross threads. travado tells the main thread that it may begin, and bloqueou
    // records whether the save was really seen waiting.
    std::atomic<bool> travado{false}, bloqueou{false};
    std::thread x([&] {
        // The competing station needs a session of its own, since a PostgreSQL session is not held
        // up by advisory locks it holds itself.
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_comissao"));
        conexao->iniciarTransacao();
        // pg_advisory_xact_lock holds until the transaction ends, so both the lock and the
        // uncommitted row stay in place until the commit further down.
        for (const char *sql : {"select pg_advisory_xact_lock(hashtext('comissao'), 97201)",
                                "insert into comissao (comisscatcomcod, comisscecod, comissempparcod, comissperccom, comisspercmax) "
                                "values (97201, 97201, 97201, 1, 5)"}) {
            TConsulta q(QString::fromLatin1(sql), conexao.get());
            q.abrir();
        }
        // Set only after the lock and the insert are done. Set earlier, the main thread could save
        // first and the test would depend on timing.
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        // The commit waits until the main session is seen blocked. Without this step the save
        // could arrive after the commit, and the test would pass without the two stations ever
        // meeting.
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        // Ends the wait of the main session, which now sees the inserted line.
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    const QString mensagem = Mensagem([] { GravarComissoes(kCatP, {Linha(kCe1, kEmp, "2")}, {}, 7); });
    // The join comes before bloqueou is read, so its final value is there. A std::thread destroyed
    // while still joinable would also end the program.
    x.join();
    EXPECT_TRUE(bloqueou);
    EXPECT_EQ(mensagem, kMensagemComissaoDuplicada);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from comissao where comisscatcomcod = 97201 and comisssta = 'A'")), 1);
    // The rate is 1, from the session that came first, and not the 2 of the refused save.
    EXPECT_EQ(Texto(SelecionarValor(QStringLiteral("select comissperccom::text from comissao where comisscatcomcod = 97201"))), QStringLiteral("1.0000"));
}

// Checks that an open edit in the charge-type window keeps no database transaction open, so other
// stations can save in the meantime.
TEST_F(ComissoesTest, ComissaoPorTipoDeCobrancaNaoPrendeTransacao)
{
    Executar({"delete from crtc where crtccrcod in (97201, 97202)"});
    QPointer<TFormCRTC> j = abrir<TFormCRTC>();
    j->AbrirCategoria(kCatC);
    Clicar(j, "tbAlterar");
    j->Edit1->setText(QString::number(kTc));
    j->Edit2->setText(QStringLiteral("2,5"));   // "% Desconto" and "% Dedução" empty: 0
    // Enter in the last field moves the entry line into the grid, the same way the window per
    // product does it.
    j->Edit4->setFocus();
    QTest::keyClick(j->Edit4, Qt::Key_Return);
    ASSERT_EQ(j->linhas().size(), 1);
    // while the user types, another station saves another category's lines at once
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_crtc"));
        // The state has to be read from another session, because a session that queries its own
        // row sees itself as active. "idle" means no open transaction; a transaction left open
        // would show as "idle in transaction".
        TConsulta estado(QStringLiteral("select state from pg_stat_activity where pid = :0"), conexao.get());
        estado.definirParametros(pidPrincipal);
        estado.abrir();
        EXPECT_EQ(estado.valor(0).toString(), QStringLiteral("idle"));
        // This insert into the same table has to go through while the window is still in edit
        // mode. If the window held a lock on the table, the test would hang here.
        conexao->iniciarTransacao();
        TConsulta q(QStringLiteral("insert into crtc (crtccrcod, crtctccod, crtcempparcod, crtcperccom) values (97201, 97251, 97201, 1)"),
                    conexao.get());
        q.abrir();
        conexao->confirmarTransacao();
    }
    ASSERT_TRUE(j->tbGravarClick());
    // No company was typed in the window, yet the row is looked up under 97201, the company set as
    // EmpresaAtual. The two percentages left empty are stored as 0 and not as null.
    EXPECT_EQ(Texto(SelecionarValor(QStringLiteral("select crtcperccom || '|' || crtcpercdesc || '|' || crtcpercded from crtc where crtccrcod = 97202 "
                                                   "and crtctccod = 97251 and crtcempparcod = 97201"))),
              QStringLiteral("2.5000|0.0000|0.0000"));
    // The line the other station saved for category 97201 is still there: saving category 97202
    // leaves other categories alone.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from crtc where crtccrcod = 97201")), 1);
    j->close();
}

TEST_F(ComissoesTest, CategoriaEmUsoNaoSeExclui)
{
    FormImprRegistro::Instalar();
    QPointer<TFormCR> cr = abrir<TFormCR>();
    // Category 97201 is assigned to the representatives 97203, 97205 and 97206, so it counts as in
    // use.
    MostrarCadastro(cr, kCatP);
    resp.responder(QStringLiteral("OK"));
    Clicar(cr, "tbExcluir");
    // Exactly one dialog means the refusal came without a confirmation question before it.
    ASSERT_EQ(resp.textos().size(), 1);
    EXPECT_TRUE(resp.textos().at(0).endsWith(QStringLiteral("Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de R.C.A.!")));
    cr->close();
    // a product of the logged company uses the product category: refused before any question
    QPointer<TFormCE> ce = abrir<TFormCE>();
    MostrarCadastro(ce, kCe2);
    // Clears the texts recorded from the first window, so that the count of one below refers to
    // this window alone.
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    Clicar(ce, "tbExcluir");
    ASSERT_EQ(resp.textos().size(), 1);
    EXPECT_TRUE(resp.textos().at(0).endsWith(QStringLiteral("Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Produtos!")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ce where cecod = 97202")), 1);
    ce->close();
}

// --- recalculation -------------------------------------------------------------------------

class RecalculoComissaoTest : public ComissoesTest {
protected:
    void SetUp() override
    {
        ComissoesTest::SetUp();
        // All order and invoice items start with 9 in both rate columns. No table here holds that
        // rate, so a 9 after the recalculation means the value was not touched. Orders 972002, at
        // 23:59 on 31 March, and 972004, at midnight on 1 April, stand on either side of the
        // period's end and show that the last day counts in full.
        Executar({"delete from comissao where comisscatcomcod in (97201, 97202)", "delete from crtc where crtccrcod in (97201, 97202)",
                  "delete from nf where nfempparcod in (97201, 97202) and nfnum between 972000 and 972999",
                  "delete from pv where pvcod between 972001 and 972099",
                  // product lines: a generic and a plan-and-group line may not both be active; the
                  // generic one of ce 1 in the company, a plan-specific one of ce 2
                  "insert into comissao (comisscatcomcod, comisscecod, comissempparcod, comissperccom, comisspercdesc, comisspercmin, comisspercmax) "
                  "values (97201, 97201, 97201, 2, 1, 0, 5)",
                  "insert into comissao (comisscatcomcod, comisscecod, comissempparcod, comissplpgcod, comissgrupoclicod, comissperccom, comisspercmax) "
                  "values (97201, 97202, 97201, 97231, 97241, 3.5, 5)",
                  "insert into crtc (crtccrcod, crtctccod, crtcempparcod, crtcperccom, crtcpercdesc, crtcpercded) values (97202, 97251, 97201, 1.25, 0, 0.5)",
                  // orders: 972001 P in the period with plan and group; 972002 P without the plan; 972003 C;
                  // 972004 outside the period; 972005 of the other company
                  "insert into pv (pvcod, pvempparcod, pvcliparcod, pvrcaparcod, pvcadhorario, pvplpgcod, pvtccod, pvopnfcod) values "
                  "(972001, 97201, 97207, 97203, '2026-03-10 10:00', 97231, 97251, 97261), "
                  "(972002, 97201, 97207, 97203, '2026-03-31 23:59', null, 97251, 97261), "
                  "(972003, 97201, 97207, 97204, '2026-03-15 08:00', 97231, 97251, 97261), "
                  "(972004, 97201, 97207, 97203, '2026-04-01 00:00', 97231, 97251, 97261), "
                  "(972005, 97202, 97207, 97203, '2026-03-10 10:00', 97231, 97251, 97261)",
                  "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pvicrceperccom, pvicrtcperccom) values "
                  "(972001, 97201, 97221, 1, 1, 9, 9), (972001, 97201, 97222, 1, 2, 9, 9), (972002, 97201, 97222, 1, 1, 9, 9), "
                  "(972003, 97201, 97221, 1, 1, 9, 9), (972004, 97201, 97221, 1, 1, 9, 9), (972005, 97202, 97221, 1, 1, 9, 9)",
                  "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfrcaparcod, nfcadhorario, nfdtemi, nfplpgcod, nftccod, nfpvcod) values "
                  "(97201, 97207, 972001, '1', 'IM', 97261, 97203, '2026-03-11 09:00', '2026-03-11', 97231, 97251, 972001), "
                  "(97201, 97207, 972003, '1', 'IM', 97261, 97204, '2026-03-16 09:00', '2026-03-16', 97231, 97251, 972003), "
                  "(97201, 97207, 972004, '1', 'IM', 97261, 97203, '2026-04-02 09:00', '2026-04-02', 97231, 97251, 972004)",
                  "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl, nfipcrceperccom, nfipcrtcperccom) "
                  "select nfcod, p, 1, 100, 9, 9 from nf cross join (values (97221), (97222)) x(p) "
                  "where nfempparcod = 97201 and nfnum in (972001, 972003, 972004)"});
    }
    // Puts all order items into one line of text, each as order:product=rate/discount/charge-type
    // rate, sorted so that two readings can be compared directly. A null shows as -1, which keeps
    // it apart from a calculated 0.
    static QString ItensPedido()
    {
        return Texto(SelecionarValor(QStringLiteral(
            "select string_agg(pvipvcod || ':' || pviprocod || '=' || coalesce(pvicrceperccom, -1)::numeric(9,2) || '/' "
            "|| coalesce(pvicrcepercdesc, -1)::numeric(9,2) || '/' || coalesce(pvicrtcperccom, -1)::numeric(9,2), ' ' order by pvipvcod, pviprocod) "
            "from pvi where pvipvcod between 972001 and 972099")));
    }
    // The same for invoice items, with the charge-type deduction as the third figure. There is no
    // coalesce here: a null in any part makes the whole item null, and string_agg leaves it out,
    // so a missing item in the text points to a null.
    static QString ItensNota()
    {
        return Texto(SelecionarValor(QStringLiteral(
            "select string_agg(nfnum || ':' || nfiprocod || '=' || nfipcrceperccom::numeric(9,2) || '/' || nfipcrtcperccom::numeric(9,2) || '/' "
            "|| nfipcrtcpercded::numeric(9,2), ' ' order by nfnum, nfiprocod) from nf join nfi on nfinfcod = nfcod "
            "where nfempparcod = 97201 and nfnum between 972000 and 972999")));
    }
};

TEST_F(RecalculoComissaoTest, SegueARegraEUmaSegundaVezNadaMuda)
{
    // a product without a stock row in the company: no commission category, no line
    Executar({"insert into pro (procod, prodes) values (97229, 'SEM ESTOQUE NA EMPRESA') on conflict do nothing",
              "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pvicecod, pvicrceperccom, pvicrtcperccom) "
              "values (972002, 97201, 97229, 1, 2, 97201, 9, 9)"});
    // The product 97229 just added has no stock row, but its item carries product category 97201.
    // The run has to correct that stale code as well as the rate.
    const RetornoRecalculoComissao r = RecalcularComissao(kEmp, QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_EQ(r.codigo, 1);
    // The order items are two of 972001, two of 972002 (one of them the product without stock) and
    // one of 972003, which makes 5. The invoice items are two each of 972001 and 972003, which
    // makes 4.
    EXPECT_EQ(r.mens, QStringLiteral("Itens de pedido alterados: 5\nItens de nota fiscal alterados: 4"));
    // per product: ce 1 takes the generic line; ce 2 the plan-and-group line when the order has
    // both, nothing (0) without the plan; per charge type: the crtc row in the charge columns;
    // outside the period or of another company: as they were
    EXPECT_EQ(ItensPedido(), QStringLiteral("972001:97221=2.00/1.00/9.00 972001:97222=3.50/0.00/9.00 972002:97222=0.00/0.00/9.00 "
                                            "972002:97229=0.00/0.00/9.00 972003:97221=9.00/-1.00/1.25 972004:97221=9.00/-1.00/9.00 "
                                            "972005:97221=9.00/-1.00/9.00"));
    // The stale product category is cleared to null, while the representative's commission
    // category is still recorded on the item.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = 972002 and pviprocod = 97229 and pvicecod is null "
                                    "and pvicrcecrcod = :0"),
                     kCatP),
              1);
    // Invoice 972003 gets 1.25 with a deduction of 0.50 on both products, because a rate per
    // charge type does not depend on the product. The rate per product on it keeps its 9, just as
    // the charge-type rate does on invoice 972001.
    EXPECT_EQ(ItensNota(), QStringLiteral("972001:97221=2.00/9.00/0.00 972001:97222=3.50/9.00/0.00 972003:97221=9.00/1.25/0.50 "
                                          "972003:97222=9.00/1.25/0.50 972004:97221=9.00/9.00/0.00 972004:97222=9.00/9.00/0.00"));
    // Contar is used here to read one integer column, not to count rows.
    EXPECT_EQ(Contar(QStringLiteral("select pvicrcecrcod from pvi where pvipvcod = 972001 and pviprocod = 97222")), kCatP);
    const RetornoRecalculoComissao segunda = RecalcularComissao(kEmp, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // Only items whose values differ are written and counted, so a repeat over the same period
    // reports zero for both.
    EXPECT_EQ(segunda.mens, QStringLiteral("Itens de pedido alterados: 0\nItens de nota fiscal alterados: 0"));
    // bad periods and companies: codigo 0 with the reason, nothing written
    EXPECT_EQ(RecalcularComissao(kEmp, QDate(2026, 3, 31), QDate(2026, 3, 1)).codigo, 0);
    // Company 0 is refused with a reason. It does not mean "every company" here, as it does in the
    // report's filter.
    EXPECT_EQ(RecalcularComissao(0, QDate(2026, 3, 1), QDate(2026, 3, 31)).mens, QStringLiteral("Empresa não informada."));
}

// An error raised while invoice items are being updated must undo the entire run, including
// whatever was already written to the order items.
TEST_F(RecalculoComissaoTest, FalhaNoMeioDeixaTudoComoEstava)
{
    const QString pedidos = ItensPedido(), notas = ItensNota();
    Executar({"create or replace function f_teste_falha_nfi() returns trigger language plpgsql as $$ begin "
              "if new.nfiprocod = 97222 then raise exception 'falha forcada'; end if; return new; end $$",
              "create trigger teste_falha_nfi before update on nfi for each row when (new.nfiprocod = 97222) execute function f_teste_falha_nfi()"});
    // The trigger raises its error on the first update of an invoice item of product 97222, which
    // invoices 972001 and 972003 both contain.
    const QString mensagem = Mensagem([] { RecalcularComissao(kEmp, QDate(2026, 3, 1), QDate(2026, 3, 31)); });
    // Removed before the checks, since a trigger left on nfi would make later tests fail. The
    // function may stay, because it is created with "create or replace".
    Executar({"drop trigger teste_falha_nfi on nfi"});
    EXPECT_TRUE(mensagem.contains(QStringLiteral("falha forcada"))) << mensagem.toStdString();
    // Orders and invoices are compared separately, so a rollback that covered only one of the two
    // tables would show.
    EXPECT_EQ(ItensPedido(), pedidos);
    EXPECT_EQ(ItensNota(), notas);
}

// The second run has to wait until the first commits and then find nothing left to change. If both
// worked at once, each could count and write the same items.
TEST_F(RecalculoComissaoTest, DuasExecucoesSimultaneasTerminamComoUma)
{
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> rodou{false}, bloqueou{false};
    QString primeira;
    std::thread x([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_recalculo"));
        conexao->iniciarTransacao();
        // The thread calls the database function directly, because RecalcularComissao takes no
        // connection and the run has to happen in this session's open transaction.
        TConsulta q(QStringLiteral("select mens from f_recalcular_comissao(97201, '2026-03-01', '2026-03-31')"), conexao.get());
        q.abrir();
        // Written by the thread and read by the main thread only after the join, so the plain
        // QString needs no lock.
        primeira = q.valor(0).toString();
        rodou = true;
        const std::atomic<int> pid{pidPrincipal};
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        // Until this commit the main session waits. It then works on rows that already hold the
        // new rates.
        conexao->confirmarTransacao();
    });
    while (!rodou) std::this_thread::yield();
    const RetornoRecalculoComissao segunda = RecalcularComissao(kEmp, QDate(2026, 3, 1), QDate(2026, 3, 31));
    x.join();
    EXPECT_TRUE(bloqueou);
    // There are 4 order items here instead of 5, because the product without a stock row is added
    // only in the test of the rule.
    EXPECT_EQ(primeira, QStringLiteral("Itens de pedido alterados: 4\nItens de nota fiscal alterados: 4"));
    EXPECT_EQ(segunda.mens, QStringLiteral("Itens de pedido alterados: 0\nItens de nota fiscal alterados: 0"));
}

TEST_F(RecalculoComissaoTest, JanelaMostraRetornoOuErro)
{
    QPointer<TFormReCalcCom> j = abrir<TFormReCalcCom>();
    j->Dtinicio->setDate(QDate(2026, 3, 1));
    j->Dtfim->setDate(QDate(2026, 3, 31));
    // Two dialogs are expected: the question before the run and the message with its outcome.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbCalcularClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Comissão recalculada.")));
    EXPECT_TRUE(j->MemoRetorno->toPlainText().startsWith(QStringLiteral("Itens de pedido alterados: 4")));
    // an answer without success is an error, never "Comissão recalculada."
    j->Dtinicio->setDate(QDate(2026, 4, 1));
    // The start date has just been moved to 1 April, after the end date of 31 March. The recorded
    // texts are cleared so that the success message of the first run cannot be found by the check
    // that forbids it.
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbCalcularClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Período inválido.")));
    EXPECT_FALSE(resp.textos().join(u'|').contains(QStringLiteral("Comissão recalculada.")));
    EXPECT_TRUE(j->MemoRetorno->toPlainText().startsWith(QStringLiteral("Erro - Sem mensagem de retorno")));
    j->close();
}

// --- reassignment ----------------------------------------------------------------------------

class VendasRCATest : public ComissoesTest {
protected:
    void SetUp() override
    {
        ComissoesTest::SetUp();
        // Order 973001 totals 300, the sum of its two valid invoices of 200 and 100. The old
        // invoices are deleted before the orders they refer to through nfpvcod.
        Executar({"delete from nf where nfempparcod = 97201 and nfnum between 973000 and 973999",
                  "delete from pv where pvcod between 973001 and 973099",
                  "insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvcadhorario, pvopnfcod, pvvltotal) values "
                  "(973001, 1, 97201, 97207, 97203, '2026-05-04 10:00', 97261, 300), "
                  "(973002, 2, 97201, 97207, 97203, '2026-05-05 10:00', 97261, 50)",
                  // two invoices of the first order and an excluded one; the second order has none
                  "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfrcaparcod, nfcadhorario, nfdtemi, nfvl, nfpvcod) values "
                  "(97201, 97207, 973001, '1', 'IM', 97261, 97203, '2026-05-04 11:00', '2026-05-04', 200, 973001), "
                  "(97201, 97207, 973002, '1', 'IM', 97261, 97203, '2026-05-04 12:00', '2026-05-04', 100, 973001), "
                  "(97201, 97207, 973003, '1', 'EX', 97261, 97203, '2026-05-04 13:00', '2026-05-04', 100, 973001)"});
    }
    // Gives the order's representative first, then each invoice with its own, for example
    // "97203:973001=97203 973002=97203". The excluded invoice is included on purpose, so a test
    // can see that it was left alone.
    static QString Representantes()
    {
        return Texto(SelecionarValor(QStringLiteral("select (select pvrcaparcod from pv where pvcod = 973001) || ':' || string_agg(nfnum || '=' || "
                                                    "nfrcaparcod, ' ' order by nfnum) from nf where nfempparcod = 97201 and nfpvcod = 973001")));
    }
};

TEST_F(VendasRCATest, PedidoETodasAsNotasTomamONovoRepresentante)
{
    // Representative 0 sets no filter.
    const QList<VendaRCA> vendas = ListarVendasRCA(kEmp, 0, QDate(2026, 5, 1), QDate(2026, 5, 31));
    QList<int> notas;
    // The listing may hold other sales of the period, so only this fixture's orders are collected.
    for (const VendaRCA &v : vendas)
        if (v.pvempparcod == kEmp && v.pvcod >= 973001 && v.pvcod <= 973099) notas << v.nfnum;
    EXPECT_EQ(notas, (QList<int>{973001, 973002})) << "an order without invoice and the excluded invoice are not listed";
    EXPECT_EQ(ListarVendasRCA(kEmp, kRcaNovo, QDate(2026, 5, 1), QDate(2026, 5, 31)).size(), 0);
    // a forced failure on the invoices leaves the order as it was too
    Executar({"create or replace function f_teste_falha_nf() returns trigger language plpgsql as $$ begin raise exception 'falha forcada'; end $$",
              "create trigger teste_falha_nf before update on nf for each row when (new.nfnum = 973002) execute function f_teste_falha_nf()"});
    // The trigger fails on invoice 973002 only, so the order and invoice 973001 can be updated
    // before the error arrives. The check after it proves that they are rolled back too.
    EXPECT_TRUE(Mensagem([] { ReatribuirVenda(kEmp, 973001, kRcaNovo, 7); }).contains(QStringLiteral("falha forcada")));
    Executar({"drop trigger teste_falha_nf on nf"});
    EXPECT_EQ(Representantes(), QStringLiteral("97203:973001=97203 973002=97203 973003=97203"));
    // Representative 97206 exists but has parsit 'I', so it is refused with the same message as an
    // unknown one.
    EXPECT_EQ(Mensagem([] { ReatribuirVenda(kEmp, 973001, kRcaInativo, 7); }), QStringLiteral("R.C.A. inexistente ou inativo."));
    ReatribuirVenda(kEmp, 973001, kRcaNovo, 7);
    // The order and its two valid invoices move to 97205, while the excluded invoice 973003 keeps
    // 97203.
    EXPECT_EQ(Representantes(), QStringLiteral("97205:973001=97205 973002=97205 973003=97203"));
    // The last argument of the call, 7, is stamped as the user who changed the invoice. A count of
    // 2 confirms that the excluded one was not written at all.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = 973001 and nfaltusuparcod = 7")), 2);
}

TEST_F(VendasRCATest, JanelaAbreAPesquisaParaRepresentanteInativo)
{
    QPointer<TFrmVendasRCA> j = abrir<TFrmVendasRCA>();
    j->EditRCA->setText(QString::number(kRcaP));
    j->Dti->setDate(QDate(2026, 5, 1));
    j->Dtf->setDate(QDate(2026, 5, 31));
    j->ToolButton1Click();
    // The two rows are the two valid invoices of order 973001, so a change made in one row
    // concerns the other as well.
    ASSERT_EQ(j->vendas().size(), 2);
    // the inactive representative typed: the list opens; cancelled, nothing changes
    resp.responderTecla(Qt::Key_Escape);
    // Typing an inactive code opens the search list instead of an error. The queued Escape closes
    // it, and false reports that no representative was set.
    EXPECT_FALSE(j->DefinirRCAVenda(0, QString::number(kRcaInativo)));
    EXPECT_EQ(resp.titulos().value(0), QStringLiteral("Pesquisar"));
    EXPECT_EQ(j->DBGrid1->item(0, TFrmVendasRCA::cRCAVenda)->text(), QString::number(kRcaP));
    // The database is checked as well as the grid, since a successful change is stored at once,
    // without a separate save.
    EXPECT_EQ(Representantes(), QStringLiteral("97203:973001=97203 973002=97203 973003=97203"));
    // an active one: the order and both rows of it show it
    ASSERT_TRUE(j->DefinirRCAVenda(0, QString::number(kRcaNovo)));
    // The change was made in row 0. Row 1 shows the new name because it belongs to the same order.
    EXPECT_EQ(j->DBGrid1->item(1, TFrmVendasRCA::cVendes)->text(), QStringLiteral("RCA NOVO"));
    EXPECT_EQ(Representantes(), QStringLiteral("97205:973001=97205 973002=97205 973003=97203"));
    // changing the representative filter closes the listing
    j->EditRCA->setText(QString::number(kRcaNovo));
    // The rows listed belong to the old filter, so they may not stay open for editing under the
    // new one.
    EXPECT_FALSE(j->listagemAberta());
    j->close();
}

// --- report ----------------------------------------------------------------------------------

class RelatorioComissaoTest : public ComissoesTest {
protected:
    void SetUp() override
    {
        ComissoesTest::SetUp();
        // The excluded invoice 974004 and the July invoice 974005 get 999 as their value, so
        // counting either by mistake would visibly spoil the totals. The return 974006 points to
        // sale 974001 through nfdevolnfcod. A voucher due on 30 June checks that the last day of
        // the period is included.
        Executar({"delete from nf where nfempparcod in (97201, 97202) and nfnum between 974000 and 974999",
                  "delete from doc where docdevparcod in (97203, 97204, 97205) and doctipo = 'CRV'",
                  // rep P: 1000 at 2 % and 500 at 4 % in company 1, 300 at 1 % in company 2, a return of
                  // 200 of the first sale; rep C: only a return of 100 at 3 %
                  "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfrcaparcod, nfcadhorario, nfdtemi) values "
                  "(97201, 97207, 974001, '1', 'IM', 97261, 97203, '2026-06-10', '2026-06-10'), "
                  "(97201, 97207, 974002, '1', 'IM', 97261, 97203, '2026-06-11', '2026-06-11'), "
                  "(97202, 97207, 974003, '1', 'IM', 97261, 97203, '2026-06-12', '2026-06-12'), "
                  "(97201, 97207, 974004, '1', 'EX', 97261, 97203, '2026-06-12', '2026-06-12'), "
                  "(97201, 97207, 974005, '1', 'IM', 97261, 97203, '2026-07-01', '2026-07-01'), "
                  "(97201, 97207, 974006, '1', 'IM', 97262, 97203, '2026-06-20', '2026-06-20'), "
                  "(97201, 97207, 974007, '1', 'IM', 97262, 97204, '2026-06-21', '2026-06-21')",
                  "update nf set nfdevolnfcod = (select nfcod from nf where nfempparcod = 97201 and nfnum = 974001) "
                  "where nfempparcod = 97201 and nfnum = 974006",
                  // the representative paid per charge type earns the charge-type percentage (3), not the product one (9)
                  "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl, nfipcrceperccom, nfipcrtcperccom) "
                  "select nfcod, 97221, 1, case nfnum when 974001 then 1000 when 974002 then 500 when 974003 then 300 when 974006 then 200 "
                  "when 974007 then 100 else 999 end, case nfnum when 974001 then 2 when 974002 then 4 when 974003 then 1 when 974007 then 9 "
                  "else 2 end, case nfnum when 974007 then 3 else 7 end from nf where nfempparcod in (97201, 97202) and nfnum between 974001 and 974007",
                  // vouchers: open and due in the period (deducted), paid, due after the period
                  "insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values "
                  "(97201, 'CRV', 'LA', 15, '2026-06-15', 97203), (97201, 'CRV', 'LA', 5, '2026-06-30', 97203)",
                  "insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdpag, docdevparcod) values "
                  "(97201, 'CRV', 'BA', 70, '2026-06-15', '2026-06-16', 97203)",
                  "insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values (97201, 'CRV', 'LA', 90, '2026-07-02', 97203)"});
    }
    // Keeps the rows of the two representatives set up here, in the order of the report, because
    // other data in the database may add rows of its own.
    static QList<ResumoComissaoRCA> Meus(const QList<ResumoComissaoRCA> &linhas)
    {
        QList<ResumoComissaoRCA> r;
        for (const ResumoComissaoRCA &l : linhas)
            if (l.fat_rca_cod == kRcaP || l.fat_rca_cod == kRcaC) r << l;
        return r;
    }
    // Joins one row's figures for a single comparison: name, sales, sales percentage, commission,
    // returns, returns percentage, returns commission, vouchers and the amount to pay.
    static QString Figuras(const ResumoComissaoRCA &l)
    {
        return QStringList{l.fat_rca_fan,          l.vl_fat.paraTexto(2),   l.perc_com_fat.paraTexto(4), l.vl_com_fat.paraTexto(2),
                           l.vl_dc.paraTexto(2),   l.perc_com_dc.paraTexto(4), l.vl_com_dc.paraTexto(2), l.vl_vale.paraTexto(2),
                           l.vl_com_pag.paraTexto(2)}
            .join(u'|');
    }
};

TEST_F(RelatorioComissaoTest, SomaVendasDevolucoesEValesDoPeriodo)
{
    FiltroComissao f{QDate(2026, 6, 1), QDate(2026, 6, 30), kEmp, 0};
    QList<ResumoComissaoRCA> linhas = Meus(LerResumoComissao(f));
    // Both rows are needed, as the checks below read them by position: 0 is RCAC and 1 is RCAP.
    ASSERT_EQ(linhas.size(), 2);
    // sales 1500 (20 + 20 commission), return of 200 at the returned sale's 2 %, voucher 15 + 5
    EXPECT_EQ(Figuras(linhas.at(1)), QStringLiteral("RCAP (Cód: 97203)|1500.00|2.6667|40.00|200.00|2.0000|4.00|20.00|16.00"));
    // returns without sales: no sale percentage, nothing (or less) to pay
    EXPECT_EQ(Figuras(linhas.at(0)), QStringLiteral("RCAC (Cód: 97204)|0.00|0.0000|0.00|100.00|3.0000|3.00|0.00|-3.00"));
    // the totals are the sums of the rows
    const TotaisComissao t = TotalizarComissao(linhas);
    EXPECT_EQ(t.t_vl_com_pag, linhas.at(0).vl_com_pag + linhas.at(1).vl_com_pag);
    // Commission on returns is 4 for RCAP plus 3 for RCAC.
    EXPECT_EQ(t.t_vl_com_dc, Decimal(7));
    EXPECT_EQ(t.t_vl_vale, Decimal(20));
    // every company: the other company's sale too
    f.empresa = 0;
    // Company 0 in the filter means every company, which adds the 300 of invoice 974003 to the
    // 1500.
    linhas = Meus(LerResumoComissao(f));
    EXPECT_EQ(linhas.at(1).vl_fat, Decimal(1800));
    // the invoices behind a representative: returns with their own figures
    f.empresa = kEmp;
    // The three documents are sales 974001 and 974002 and the return 974006. The filter is back on
    // company 97201, so the sale of the other company is left out.
    const QList<DocumentoComissao> docs = LerDocumentosComissao(f, kRcaP);
    ASSERT_EQ(docs.size(), 3);
    EXPECT_EQ(docs.at(0).dtemi, QStringLiteral("10/06/26"));
    EXPECT_EQ(docs.at(2).natureza, QStringLiteral("DC-97262"));
    EXPECT_EQ(docs.at(2).vl, Decimal(200));
    // 200 at 2 % gives 4, held as a positive figure although the report deducts it.
    EXPECT_EQ(docs.at(2).vl_com, Decimal(4));
    EXPECT_EQ(docs.at(1).perc_com, Decimal(4));
    // a typed company is a number or nothing is selected
    EXPECT_FALSE(CodigoFiltroComissao(QStringLiteral("1 or 1=1")).has_value());
    // An empty field means 0, every company. The fallback of -1 keeps that apart from "no value",
    // which would fail the comparison.
    EXPECT_EQ(CodigoFiltroComissao(QString()).value_or(-1), 0);
}

// Invoices without representative are one row "(Cód: 0)" of the report: its detail lists
// them, whether the invoice holds null or 0, and no representative's invoice among them.
TEST_F(RelatorioComissaoTest, DetalheDaLinhaSemRepresentanteListaSuasNotas)
{
    // One invoice gets null and the other 0, since both forms have to end up in the same row.
    Executar({"update nf set nfrcaparcod = null where nfempparcod = 97201 and nfnum = 974001",
              "update nf set nfrcaparcod = 0 where nfempparcod = 97201 and nfnum = 974002"});
    const FiltroComissao f{QDate(2026, 6, 1), QDate(2026, 6, 30), kEmp, 0};
    bool linhaSemRepresentante = false;
    // The whole summary is searched, because Meus would drop a row that belongs to neither of the
    // two representatives.
    for (const ResumoComissaoRCA &l : LerResumoComissao(f))
        linhaSemRepresentante = linhaSemRepresentante || l.fat_rca_fan.endsWith(QStringLiteral("(Cód: 0)"));
    EXPECT_TRUE(linhaSemRepresentante);
    // For 97203 only the return 974006 remains: sales 974001 and 974002 have just lost their
    // representative, and 974003 belongs to the other company.
    struct Caso {
        int rca;
        QList<int> numeros;
    } casos[] = {{0, {974001, 974002}}, {kRcaP, {974006}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rca);
        QList<int> numeros;
        // Other invoices without a representative may exist in the period, so only the numbers of
        // this fixture are compared.
        for (const DocumentoComissao &d : LerDocumentosComissao(f, c.rca))
            if (d.fat_nf_num >= 974000 && d.fat_nf_num <= 974999) numeros << d.fat_nf_num;
        EXPECT_EQ(numeros, c.numeros);
    }
}

TEST_F(RelatorioComissaoTest, JanelaImprimeComOsParametrosDoGerenciador)
{
    QStringList impressos;
    // Puts a recorder in place of the print manager, so that the key and parameters can be
    // compared without opening a window. The lambda refers to the local list, so it has to be
    // taken out again before the test ends.
    DefinirAberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) { impressos << chave + QLatin1Char('|') + parametros; });
    QPointer<TFormRelComissao> j = abrir<TFormRelComissao>();
    EXPECT_EQ(j->Paginas->currentIndex(), 0);
    j->Dti->setDate(QDate(2026, 6, 1));
    j->Dtf->setDate(QDate(2026, 6, 30));
    j->EditEmp->setText(QString::number(kEmp));
    // A successful selection moves the window from the filter page to the results page.
    ASSERT_TRUE(j->bbSelecionarClick());
    EXPECT_EQ(j->Paginas->currentIndex(), 1);
    // The row is looked up by its code, because its position depends on which other
    // representatives have figures in the period.
    int linha = -1;
    for (int i = 0; i < j->resumo().size(); ++i)
        if (j->resumo().at(i).fat_rca_cod == kRcaP) linha = i;
    ASSERT_GE(linha, 0);
    // Moving to a row loads the documents of that representative, so no further call is needed
    // before they are counted.
    j->GridRCA->setCurrentCell(linha, 0);
    EXPECT_EQ(j->documentos().size(), 3);
    // The company is cleared after the selection. Both sets of parameters below therefore carry
    // P_EMP=0, taken from the field as it stands when printing and not from the listing on screen.
    j->EditEmp->clear();
    j->bbImprimirClick();
    ASSERT_EQ(impressos.size(), 1);
    // The manager receives dates as day/month/year, while the detail report further down takes
    // them as year-month-day. P_USU differs as well: here it is FuncionarioUsuarioLogado(), there
    // ParceiroUsuarioLogado.
    EXPECT_EQ(impressos.at(0), QStringLiteral("RELATORIO_COMISSAO_VENDEDOR|P_DTDE=01/06/2026&P_DTATE=30/06/2026&P_EMP=0&P_SUP=0&P_USU=")
                                   + QString::number(FuncionarioUsuarioLogado()));
    const TRelatorioVisualizador r = j->RelatorioDetalhe();
    EXPECT_EQ(r.Relatorio(), QStringLiteral("zb_comissao_vendedor_doc"));
    QStringList pares;
    for (const auto &[nome, valor] : r.Parametros()) pares << nome + u'=' + valor;
    // The list comparison also fixes the order of the parameters. P_RCA comes from the row
    // selected in the grid.
    EXPECT_EQ(pares, (QStringList{QStringLiteral("P_DTDE=2026-06-01"), QStringLiteral("P_DTATE=2026-06-30"), QStringLiteral("P_EMP=0"),
                                  QStringLiteral("P_RCA=97203"), QStringLiteral("P_USU=") + QString::number(ParceiroUsuarioLogado)}));
    // a company that is not a number selects nothing
    j->EditEmp->setText(QStringLiteral("1 or 1=1"));
    resp.responder(QStringLiteral("OK"));
    // The invalid company stops the selection with a message instead of being read as 0, which
    // would list every company.
    EXPECT_FALSE(j->bbSelecionarClick());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código da Empresa inválido.")));
    // Takes the recorder out, because it holds a reference to a list that ends with this test.
    DefinirAberturaGerenciadorImpressao({});
    j->close();
}

TEST_F(RelatorioComissaoTest, PaginaDoGerenciadorTotalizaAsLinhas)
{
    // One call registers both the print key and the report page, and the next two checks look for
    // one each.
    RegistrarRelatorioComissao();
    EXPECT_TRUE(ImpressaoRegistrada(kChaveRelatorioComissao));
    EXPECT_TRUE(RelatorioRAVRegistrado(kPaginaRelatorioComissao));
    // The database must also hold the manager's entry for this operation, with the file name of
    // the page and the flag that makes it the default.
    EXPECT_EQ(Texto(SelecionarValor(QStringLiteral("select gerimprarquivo || '|' || gerimprpadrao from gerimpr join operacaogerimpr "
                                                   "on gerimpropgerimprcodigo = opgerimprcodigo where opgerimprsigla = 'RELATORIO_COMISSAO_VENDEDOR'"))),
              QStringLiteral("RelComissaoVendedor|S"));
    // The parameters are given as text, with the dates in the same day/month/year form that the
    // window sends to the manager.
    const auto doc = DocumentoRelatorioComissao([] {
        TParametrosRAV p;
        p.Definir(QStringLiteral("P_DTDE"), QStringLiteral("01/06/2026"));
        p.Definir(QStringLiteral("P_DTATE"), QStringLiteral("30/06/2026"));
        p.Definir(QStringLiteral("P_EMP"), QStringLiteral("97201"));
        p.Definir(QStringLiteral("P_SUP"), QStringLiteral("0"));
        return p;
    }());
    ASSERT_TRUE(doc);
    const QString texto = doc->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("RCAP (Cód: 97203)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Total")));
    // 16,00 is the amount to pay for RCAP, 40 - 4 - 20, so the page has to agree with the figures
    // of the summary.
    EXPECT_TRUE(texto.contains(QStringLiteral("16,00"))) << texto.toStdString();
}

} // namespace
