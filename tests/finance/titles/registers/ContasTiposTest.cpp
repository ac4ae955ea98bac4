// Management accounts, their groups and the finance code tables: the system account that is
// only shown, the deletes that uses forbid (checked again by the database), the defaults of a
// new account, and the movement types that are never deleted ("EL" never altered).
#include "finance/titles/registers/RegistroFinanceiroTeste.h"

#include "finance/titles/RotinasFinanceiro.h"
#include "finance/titles/registers/FormConta.h"
#include "finance/titles/registers/FormCx.h"
#include "framework/search/FormPesquisa.h"
#include "finance/titles/registers/FormTiposFinanceiros.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Gives every seeded account, group and bonus type either one known use or none, then drives the
// register windows through their toolbar buttons and compares what the window says with what the
// tables hold. Answers to message boxes are queued in resp before the click that raises them, and
// the click's effect is read afterwards from the dataset state, the last message text and a count
// in the database. Several tests end by running the forbidden statement directly, so the rule is
// checked with the window out of the way. Windows are opened through the fixture and deleted by
// the test itself.
class ContasTiposTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Group 45301 receives all four accounts below and 45302 receives none, which makes the
        // first undeletable and the second deletable. Groups go in before the accounts that name
        // them in conta_gc_id.
        ExecutarComando(QStringLiteral("insert into grupo_conta (gc_id, gc_descricao, gc_codigo) values (45301, 'DESPESAS TESTE', '9'), (45302, 'VAZIO', '8') "
                                       "on conflict do nothing"));
        // Accounts 45401 to 45403 each get a single use in a different table below, so a refusal
        // text can be traced to one cause. 45404 is left unused and is the one the tests may edit,
        // deactivate or delete.
        ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id) values "
                                       "(45401, 'EM MOVIMENTO', '9.1', 'D', 'F', 45301), (45402, 'EM TITULO', '9.2', 'D', 'F', 45301), "
                                       "(45403, 'EM BONUS', '9.3', 'D', 'F', 45301), (45404, 'LIVRE', '9.4', 'D', 'V', 45301) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmv_conta_id) values (1, 45401, 45401) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cpr_conta_id) values (1, 45402, 45402) on conflict do nothing"));
        // 45501 plays two parts: it is the use that holds account 45403, and it is itself held by
        // the pctbon row below. 45502 has no account and no use, so it can be deleted.
        ExecutarComando(QStringLiteral("insert into tbon (tboncod, tbondes, tbon_conta_id) values (45501, 'BONUS EM USO', 45403), (45502, 'BONUS LIVRE', null) "
                                       "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pctbon (pctbonpccod, pctbontboncod) values (45501, 45501)"));
    }
    // More than one account carries this description, so min() makes the choice repeatable. With
    // no such account the null result would become 0.
    int contaSistema() const { return SelecionarValor(QStringLiteral("select min(conta_id) from conta where conta_descricao = 'ESTORNO BAIXA'")).toInt(); }
};

TEST_F(ContasTiposTest, ContaDoSistemaSoEhVista)
{
    // Counts both descriptions and both types together: four rows in all, without proving that
    // each pair occurs.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from conta where conta_descricao in ('ESTORNO BAIXA', 'ESTORNO DE CUSTODIA DE CHEQUE') "
                                    "and conta_tipo in ('S', 'E')")),
              4);
    // QPointer turns null if the window is destroyed by any other path, and deleting a null
    // pointer does nothing, so the delete at the end cannot hit the same window twice.
    QPointer<TFormConta> j = abrir<TFormConta>();
    MostrarCadastro(j, contaSistema());
    ASSERT_FALSE(j->QueryCadastro.vazio());
    // The answer has to be waiting before the click, because the message box opens while the click
    // is still being handled.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbAlterar");
    // Only the ending is compared, so whatever the box puts ahead of the sentence does not matter.
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Essa conta não pode ser alterada"))) << resp.ultimoTexto().toStdString();
    // Still in Consulta: the refused click must not have opened the record for editing.
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Essa conta não pode ser excluida"))) << resp.ultimoTexto().toStdString();
    delete j;
    // nor by any other road
    EXPECT_ANY_THROW(ExecutarComando(QStringLiteral("update conta set conta_descricao = 'OUTRA' where conta_id = :0"), contaSistema()));
    // These statements bypass the window, so the exception can only come from below it: the
    // database keeps the rule on its own.
    EXPECT_ANY_THROW(ExecutarComando(QStringLiteral("delete from conta where conta_id = :0"), contaSistema()));
}

// The searches of the account and cash-box registers draw the inactive rows ("I") in red.
TEST_F(ContasTiposTest, BuscaPintaInativosDeVermelho)
{
    // Only 'LIVRE' becomes inactive; the other seeded accounts keep the status they had, so one
    // search shows both red and plain rows.
    ExecutarComando(QStringLiteral("update conta set conta_status = 'I' where conta_id = 45404"));
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsta) values (45611, 1, 'CX INATIVO TESTE', 'CAIXA', 'I'), "
                                   "(45612, 1, 'CX ATIVO TESTE', 'CAIXA', 'A') on conflict do nothing"));
    struct Caso {
        const char *nome;
        // Opens the window only when its case runs. The lambda captures this because abrir belongs
        // to the fixture, and the common return type lets one loop handle both registers.
        std::function<TFormCadastroSimples *()> abrir;
        // Column names as the search's result set gives them, which need not be the table's: the
        // account status arrives as "status" although the column updated above is conta_status.
        const char *campoDescricao, *campoStatus;
        QStringList vermelhas, pretas;   // descriptions starting so
    } casos[] = {
        {"contas", [this] { return abrir<TFormConta>(); }, "conta_descricao", "status", {QStringLiteral("LIVRE")},
         {QStringLiteral("EM MOVIMENTO"), QStringLiteral("EM TITULO")}},
        {"caixas", [this] { return abrir<TFormCx>(); }, "cxdes", "cxsta", {QStringLiteral("CX INATIVO TESTE")}, {QStringLiteral("CX ATIVO TESTE")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QPointer<TFormCadastroSimples> j = c.abrir();
        QStringList vermelhas, pretas;
        // Runs inside the click on tbBuscar, while the search dialog is open, and fills the two
        // local lists by reference. A failed ASSERT in here leaves the lambda only, not the test.
        resp.responderCom([&](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(f);
            ASSERT_TRUE(f->corLinha);
            TDataSet &q = *f->QueryLoc;
            for (int linha = 0; linha < q.quantidadeRegistros(); ++linha) {
                const QString descricao = q.valorNaPosicao(linha, q.campo(QString::fromLatin1(c.campoDescricao))).toString();
                const bool inativa = q.valorNaPosicao(linha, q.campo(QString::fromLatin1(c.campoStatus))).toString() == QLatin1String("I");
                // Comparing the two booleans checks both directions: 'LIVRE' with status "I" must
                // be red (true and true), and 'EM TITULO' must not be (false and false).
                EXPECT_EQ(f->corLinha(linha) == QColor(Qt::red), inativa) << descricao.toStdString();
                (f->corLinha(linha) == QColor(Qt::red) ? vermelhas : pretas) << descricao;
            }
            // Closes the search without choosing a row, which lets the click below return.
            f->reject();
        });
        Clicar(j, "tbBuscar");
        // The loop over the rows would pass on an empty result, so the expected rows must also be
        // shown to have appeared, each in its own colour.
        for (const QString &v : c.vermelhas)
            EXPECT_TRUE(std::any_of(vermelhas.cbegin(), vermelhas.cend(), [&](const QString &d) { return d.startsWith(v); })) << v.toStdString();
        for (const QString &p : c.pretas)
            EXPECT_TRUE(std::any_of(pretas.cbegin(), pretas.cend(), [&](const QString &d) { return d.startsWith(p); })) << p.toStdString();
        delete j;
    }
}

// The "+" beside the account group opens the group register.
TEST_F(ContasTiposTest, MaisDoGrupoAbreOCadastroDeGrupos)
{
    RegistrarRotinasFinanceiro();   // the menu keys the "+" opens, as the program registers them
    QPointer<TFormConta> j = abrir<TFormConta>();
    MostrarCadastro(j, 45404);
    Clicar(j, "tbAlterar");
    auto *mais = j->findChild<QToolButton *>(QStringLiteral("SpeedButton3"));
    ASSERT_TRUE(mais);
    EXPECT_EQ(mais->text(), QStringLiteral("+"));
    // click() on a disabled button does nothing, so a disabled "+" is reported here rather than as
    // a window that failed to open.
    ASSERT_TRUE(mais->isEnabled());
    // The pointer is global. It must be null beforehand, or finding it set after the click would
    // not prove that the click opened the window.
    ASSERT_EQ(FormGrupo_Conta, nullptr);
    mais->click();
    ASSERT_NE(FormGrupo_Conta, nullptr);
    EXPECT_TRUE(FormGrupo_Conta->windowTitle().startsWith(QStringLiteral("Manutenção de Grupo de Contas")));
    delete FormGrupo_Conta;
    // Ends the edit begun by tbAlterar, so the window is not destroyed with a record still open
    // for editing.
    j->QueryCadastro.cancelar();
    delete j;
}

// One table of cases covers three registers, since they share the delete button, the dataset and
// the way of answering.
TEST_F(ContasTiposTest, ExclusaoRecusadaPeloUso)
{
    struct Caso {
        const char *nome;
        std::function<TFormCadastroSimples *()> abrir;
        int chave;
        const char *recusa;   // "" = deleted
        // Counts the row by its key: 1 when the delete was refused, 0 when it went through.
        const char *restante;
    };
    // Deleting 45404 in the fourth case still leaves three accounts in group 45301, so the group
    // case that follows is refused all the same.
    const Caso casos[] = {
        {"conta em movimento", [this] { return abrir<TFormConta>(); }, 45401, "Exclusão Rejeitada. Esta Conta está sendo utilizada em Movimentos!",
         "select count(*) from conta where conta_id = 45401"},
        {"conta em título", [this] { return abrir<TFormConta>(); }, 45402, "Exclusão Rejeitada. Esta Conta está sendo utilizada em Contas!",
         "select count(*) from conta where conta_id = 45402"},
        {"conta em tipo de bônus", [this] { return abrir<TFormConta>(); }, 45403,
         "Exclusão Rejeitada. Esta Conta está sendo utilizada em Tipos de Bônus!", "select count(*) from conta where conta_id = 45403"},
        {"conta livre", [this] { return abrir<TFormConta>(); }, 45404, "", "select count(*) from conta where conta_id = 45404"},
        {"grupo com contas", [this] { return abrir<TFormGrupo_Conta>(); }, 45301, "Exclusão rejeitada: este grupo possui contas vinculadas!",
         "select count(*) from grupo_conta where gc_id = 45301"},
        {"grupo vazio", [this] { return abrir<TFormGrupo_Conta>(); }, 45302, "", "select count(*) from grupo_conta where gc_id = 45302"},
        {"bônus em uso", [this] { return abrir<TFormTBon>(); }, 45501, "Exclusão Rejeitada. Tipo de Bonificação está sendo utilizado em Bônus!",
         "select count(*) from tbon where tboncod = 45501"},
        {"bônus livre", [this] { return abrir<TFormTBon>(); }, 45502, "", "select count(*) from tbon where tboncod = 45502"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Forgets the texts of the case before, so that the count of messages below belongs to
        // this case alone.
        resp.limpar();
        QPointer<TFormCadastroSimples> j = c.abrir();
        MostrarCadastro(j, c.chave);
        // A key that loaded nothing would make the delete click prove nothing.
        ASSERT_FALSE(j->QueryCadastro.vazio());
        const bool recusada = *c.recusa != 0;
        // A refusal is a notice closed with "OK"; an allowed delete asks first and needs "Sim".
        // For "conta livre" recusa is "", its first character is 0, and so "Sim" is queued.
        resp.responder(recusada ? QStringLiteral("OK") : QStringLiteral("Sim"));
        Clicar(j, "tbExcluir");
        // Exactly one box: a refusal is not preceded by a question, and a completed delete is not
        // followed by a notice.
        ASSERT_EQ(resp.textos().size(), 1);
        if (recusada) {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << resp.ultimoTexto().toStdString();
        }
        EXPECT_EQ(Contar(QString::fromLatin1(c.restante)), recusada ? 1 : 0);
        delete j;
    }
    // the database checks again at the delete itself
    for (const char *sql : {"delete from conta where conta_id = 45401", "delete from grupo_conta where gc_id = 45301", "delete from tbon where tboncod = 45501"}) {
        SCOPED_TRACE(sql);
        // The three rows are still there because the loop above was refused each time, so the
        // exception comes from their use and not from a missing row.
        EXPECT_ANY_THROW(ExecutarComando(QString::fromLatin1(sql)));
    }
}

TEST_F(ContasTiposTest, ContaNovaComPadroes)
{
    QPointer<TFormConta> j = abrir<TFormConta>();
    Clicar(j, "tbNovo");
    // Typed in lower case and looked up below as 'ENERGIA': the register stores the text in
    // capitals.
    DigitarNoCadastro(j, "DBEdit1", QStringLiteral("energia"));
    DigitarNoCadastro(j, "DBEdit3", QStringLiteral("9.5"));
    DigitarNoCadastro(j, "DBEdit2", QStringLiteral("45301"));
    // Set straight in the dataset instead of through a control; the save takes it along with the
    // typed fields.
    j->QueryCadastro.campo(QStringLiteral("conta_tipo_conta")).definirValor(QStringLiteral("F"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    // One query checks three things at once: the typed values, the defaults the test never entered
    // (status 'A' and the 'S' flags) and a key above 0 that was given by the save.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from conta where conta_descricao = 'ENERGIA' and conta_status = 'A' and conta_gc_id = 45301 "
                                    "and conta_showtela_opnf = 'S' and conta_showtela_cpr = 'S' and conta_showtela_cxmv = 'S' "
                                    "and conta_showtela_estorno = 'S' and conta_showtela_antecipacao = 'S' and conta_showtela_renegociacao = 'S' "
                                    "and contaapresentafluxocaixa = 'S' and conta_id > 0")),
              1);
    delete j;
}

TEST_F(ContasTiposTest, TiposDeMovimentoDoSistema)
{
    QPointer<TFormTCxMV> j = abrir<TFormTCxMV>();
    // The codes are found by sigla, so the test does not depend on their numbers. A missing type
    // would give 0 and fail the final count.
    const int estorno = SelecionarValor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'EL'")).toInt();
    const int transferencia = SelecionarValor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'TR'")).toInt();
    MostrarCadastro(j, estorno);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbAlterar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Este tipo de movimento não pode ser alterado."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta);
    Clicar(j, "tbExcluir");   // asks nothing, deletes nothing
    MostrarCadastro(j, transferencia);
    Clicar(j, "tbAlterar");
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Edicao) << "any other type is altered";
    // The edit is dropped first so that the delete click acts on a record merely being viewed, as
    // it did for the other type.
    j->QueryCadastro.cancelar();
    Clicar(j, "tbExcluir");
    delete j;
    // Both rows must outlive their delete clicks: 'EL' can be neither altered nor deleted, while
    // 'TR' can be altered but not deleted.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tcxmv where tcxmvcod in (:0, :1)"), QVariantList{estorno, transferencia}), 2);
    EXPECT_ANY_THROW(ExecutarComando(QStringLiteral("delete from tcxmv where tcxmvcod = :0"), transferencia));
}

} // namespace
