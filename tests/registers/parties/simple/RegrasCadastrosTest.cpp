// The rules some declared registers add: the campaign's stamps, the channel active from the
// start, the job function's search and occupation code, where a new record starts typing.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/session/Sessao.h"
#include "framework/input/TextoControle.h"
#include "registers/parties/simple/FormCamp.h"
#include "registers/parties/simple/FormCanal_Atendimento.h"
#include "registers/parties/simple/FormDepE.h"
#include "registers/parties/simple/FormFunc.h"
#include "registers/parties/simple/FormRA.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Hosts the checks of rules that belong to single registers. One test changes the global
// ParceiroUsuarioLogado, so the fixture puts it back after every test.
class RegrasCadastrosTest : public CadastroTeste {
protected:
    // Sets the logged user's partner back to 0 even when a test stops early on a failed assertion,
    // so that no later test saves records under the code 7101 or 2.
    void TearDown() override
    {
        CadastroTeste::TearDown();
        ParceiroUsuarioLogado = 0;
    }
};

TEST_F(RegrasCadastrosTest, CampanhaGuardaHoraDoServidorEFuncionarioDoUsuario)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7101, 'FUNCIONARIO LOGADO') on conflict do nothing"));
    // Set before the save, since the inserted campaign is expected to take this code as
    // campfunparcod without anyone typing it.
    ParceiroUsuarioLogado = 7101;
    QPointer<TFormCamp> j = abrir<TFormCamp>();
    Clicar(j, "tbNovo");
    Digitar(j->controle(QStringLiteral("DBEdit1")), QStringLiteral("natal"));
    j->controle(QStringLiteral("DBEditSigla"))->setFocus();
    // The second letter is dropped and the first is stored in upper case, so nx ends as N.
    Digitar(j->controle(QStringLiteral("DBEditSigla")), QStringLiteral("nx"));   // one letter fits
    // Only the end date is filled in, so the query below can also check that the start date stays
    // null and is not given a default.
    qobject_cast<QDateEdit *>(j->controle(QStringLiteral("DBEditDFim")))->setDate(QDate(2026, 12, 31));
    Clicar(j, "tbGravar");
    const int codigo = j->QueryCadastro.campo(QStringLiteral("campcod")).inteiro();
    // The stamp is compared with the database's own clock inside the query. The lower bound allows
    // one minute for the steps of the test, and the upper bound rejects a time ahead of the
    // server.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from camp where campcod = :0 and campdes = 'NATAL' and campsigla = 'N' "
                                    "and campfunparcod = 7101 and campdfim = date '2026-12-31' and campdini is null "
                                    "and campdlanc between localtimestamp - interval '1 minute' and localtimestamp"),
                     codigo),
              1);

    // an edit keeps the stamps of the insert
    ExecutarComando(QStringLiteral("update camp set campdlanc = timestamp '2020-01-01 08:00' where campcod = :0"), codigo);
    // Shows the record again after the direct update. The old date from 2020 makes a new stamp
    // stand out, which one written within the same minute would not.
    MostrarCadastro(j, codigo);
    // A different partner is logged in for the edit, so if the save stamped the record again, 7101
    // would turn into 2.
    ParceiroUsuarioLogado = 2;
    Clicar(j, "tbAlterar");
    j->controle(QStringLiteral("DBEdit1"))->setFocus();
    qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEdit1")))->selectAll();
    Digitar(j->controle(QStringLiteral("DBEdit1")), QStringLiteral("NATAL 2026"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from camp where campcod = :0 and campdes = 'NATAL 2026' and campfunparcod = 7101 "
                                    "and campdlanc = timestamp '2020-01-01 08:00'"),
                     codigo),
              1);
    delete j;
}

TEST_F(RegrasCadastrosTest, CanalNasceAtivoEDataInicialEObrigatoria)
{
    QPointer<TFormCanal_Atendimento> j = abrir<TFormCanal_Atendimento>();
    auto *ativo = qobject_cast<QCheckBox *>(j->controle(QStringLiteral("DBCheckBoxAtivo")));

    // "Início" and "Fim" sit in their group, the description and "Ativo" outside it
    auto *grupo = qobject_cast<QGroupBox *>(j->controle(QStringLiteral("DBEditInicio"))->parentWidget());
    // Stops the test here if the parent is not a group box, because the next lines use the
    // pointer.
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->title(), QStringLiteral("Data de Vinculação"));
    EXPECT_EQ(j->controle(QStringLiteral("DBEditFim"))->parentWidget(), grupo);
    EXPECT_NE(j->controle(QStringLiteral("DBEdit1"))->parentWidget(), grupo);
    EXPECT_NE(ativo->parentWidget(), grupo);
    QStringList rotulos;
    // Reads the labels found inside the group and compares the whole list, so an extra label or a
    // different order fails as well.
    for (const QLabel *l : grupo->findChildren<QLabel *>()) rotulos << l->text();
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("Início"), QStringLiteral("Fim")}));

    Clicar(j, "tbNovo");
    EXPECT_TRUE(ativo->isChecked());
    Digitar(j->controle(QStringLiteral("DBEdit1")), QStringLiteral("e-mail"));
    // A real Tab key is sent, not setFocus, because the tab order is what is being tested: it must
    // go from the description into the first date of the group.
    QTest::keyClick(j->controle(QStringLiteral("DBEdit1")), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), j->controle(QStringLiteral("DBEditInicio"))) << "Tab goes on into the group";
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    // The message names the field by its full description, which differs from the short label
    // shown beside the edit.
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Data inicial do vínculo\"")))
        << resp.ultimoTexto().toStdString();
    // The refused insert is still open with its description, so only the missing date is added
    // before saving again.
    qobject_cast<QDateEdit *>(j->controle(QStringLiteral("DBEditInicio")))->setDate(QDate(2025, 2, 1));
    // The box starts checked, so one click clears it and the record is stored with N.
    ativo->click();   // not active
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from canal_atendimento where ca_des = 'E-MAIL' and ca_ativo = 'N' "
                                    "and ca_dt_vinc_inicio = date '2025-02-01' and ca_dt_vinc_final is null")),
              1);
    delete j;
}

TEST_F(RegrasCadastrosTest, FuncaoPesquisaPeloCodigoEExigeCBOExistente)
{
    ExecutarComando(QStringLiteral("insert into cbo (cbocod, cbodes) values (782510, 'MOTORISTA DE CAMINHAO') on conflict do nothing"));
    QPointer<TFormFunc> j = abrir<TFormFunc>();
    EXPECT_FALSE(BotaoBarraVisivel(j, QStringLiteral("tbAjuda")));
    auto *cbo = j->controle(QStringLiteral("DBEditCBOCod"));
    Clicar(j, "tbNovo");
    Digitar(j->controle(QStringLiteral("DBEdit1")), QStringLiteral("motorista"));
    j->controle(QStringLiteral("DBEditSigla"))->setFocus();
    Digitar(j->controle(QStringLiteral("DBEditSigla")), QStringLiteral("mt"));
    cbo->setFocus();
    // These four digits begin the existing code 782510 but are not a code themselves, so a partial
    // match must not be accepted.
    Digitar(cbo, QStringLiteral("7825"));
    resp.responderTecla(Qt::Key_Escape);   // an unknown code opens the list; given up
    // Two dialogs follow one another: leaving the field opens the list, which takes the Escape
    // queued above, and the save then shows its message, which takes the OK queued next.
    j->controle(QStringLiteral("DBEdit1"))->setFocus();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"CBO\" inexistente!"))) << resp.ultimoTexto().toStdString();
    // The message had taken the activation, so the window is made active again before the focus is
    // checked and more is typed.
    Reativar(j);
    EXPECT_EQ(j->focusWidget(), cbo);
    qobject_cast<QLineEdit *>(cbo)->selectAll();
    Digitar(cbo, QStringLiteral("782510"));
    j->controle(QStringLiteral("DBEdit1"))->setFocus();
    // Leaving the field with a known code fills in the description next to it, and no list opens
    // this time.
    EXPECT_EQ(TextoControle(j->controle(QStringLiteral("EditCboDes"))), QStringLiteral("MOTORISTA DE CAMINHAO"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from func where funcdes = 'MOTORISTA' and funcsigla = 'MT' and funccbocod = 782510")), 1);

    // the search of the functions is limited
    MostrarCadastro(j, 0);
    QString sqlVisto;
    // The query text can be read only while the search window is open, so the reply copies it
    // before making the choice that ends the search.
    resp.responderCom([&sqlVisto](QWidget *d) {
        sqlVisto = qobject_cast<TFormPesquisa *>(d)->QueryLoc->sql();
        EscolherNaPesquisa(QStringLiteral("MOTORISTA"))(d);
    });
    Clicar(j, "tbBuscar");
    EXPECT_TRUE(sqlVisto.contains(QStringLiteral("limit 200"))) << sqlVisto.toStdString();
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("funcdes")).texto(), QStringLiteral("MOTORISTA"));
    delete j;
}

TEST_F(RegrasCadastrosTest, NovoRegistroComecaPelaDescricao)
{
    // Each case opens its window through a function, because abrir takes the window type as a
    // template argument. The results share the base TFormCadastroSimples, so one loop can handle
    // all the types.
    const std::pair<std::function<TFormCadastroSimples *()>, const char *> casos[] = {
        {[this] { return abrir<TFormDepE>(); }, "DBEdit1"},
        {[this] { return abrir<TFormRA>(); }, "DBEdit1"},
        {[this] { return abrir<TFormFunc>(); }, "DBEdit1"},
    };
    for (const auto &[abrirJanela, controle] : casos) {
        QPointer<TFormCadastroSimples> j = abrirJanela();
        // The trace names the window, so it can be set only after the window exists.
        SCOPED_TRACE(j->objectName().toStdString());
        Clicar(j, "tbNovo");
        EXPECT_EQ(j->focusWidget(), j->controle(QString::fromLatin1(controle)));
        // Cancels the insert just started, so that no record is being edited when the window is
        // deleted.
        j->QueryCadastro.cancelar();
        delete j;
    }
}

} // namespace
