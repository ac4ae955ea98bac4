// The declared registers through their windows: each inserts, alters, is found by its search,
// lists and deletes; a record in use is refused before the delete question and stays.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/crud/BarraStatus.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/input/TextoControle.h"
#include "registers/parties/simple/FormArea_Venda.h"
#include "registers/parties/simple/FormCamp.h"
#include "registers/parties/simple/FormCanal_Atendimento.h"
#include "registers/parties/simple/FormDepE.h"
#include "registers/parties/simple/FormFunc.h"
#include "registers/parties/simple/FormPCred.h"
#include "registers/parties/simple/FormPrac.h"
#include "registers/parties/simple/FormRA.h"
#include "registers/parties/simple/FormRota.h"
#include "registers/parties/simple/FormSecE.h"
#include "registers/parties/simple/FormTipoForn.h"
#include "registers/parties/simple/FormTmex.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {

// Most registers here share one window base, so a table of cases can take them through the same
// life: insert, alter, search, list, delete. What differs (table, key, extra fields, listing
// title) is data in the case. Refused deletions have a table of their own, and the supplier type
// is tested apart because its code is typed by the user.
class CadastrosDeclaradosTest : public CadastroTeste {
protected:
    void TearDown() override
    {
        CadastroTeste::TearDown();
        // The creator of the print form is global, so it is reset after each test to keep a form
        // installed by one from reaching the next.
        DefinirCriadorFormImpr(nullptr);
    }
    // Gives back a function that opens the window instead of the window itself: the table of cases
    // can then be built at once while each window is created only when its turn comes. The
    // function holds the fixture's pointer and must not outlive it.
    template <class T>
    std::function<TFormCadastroSimples *()> janela()
    {
        return [this] { return abrir<T>(); };
    }
};

// Chooses an item as a user would, for a combo found by its control name.
void Escolher(TFormCadastroSimples *j, const char *controle, int indice)
{
    auto *c = qobject_cast<QComboBox *>(j->controle(QString::fromLatin1(controle)));
    // Inside a helper this assertion leaves only the helper; the test goes on, with the failure
    // recorded.
    ASSERT_TRUE(c);
    c->setCurrentIndex(indice);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand for the code that listens to it.
    emit c->activated(indice);
}

// Gives the control the focus before typing, which also makes the field in hand before it lose the
// focus, as it would with a user moving on.
void DigitarEm(TFormCadastroSimples *j, const char *controle, const QString &texto)
{
    QWidget *c = j->controle(QString::fromLatin1(controle));
    ASSERT_TRUE(c);
    c->setFocus();
    Digitar(c, texto);
}

// One register and what sets it apart. The table, key and description are names pasted into
// statements, so they must be plain identifiers; the texts searched for are bound.
struct Caso {
    const char *nome;
    std::function<TFormCadastroSimples *()> abrir;
    const char *tabela, *chave, *descricao;
    std::function<void(TFormCadastroSimples *)> completar;   // the other required rows
    const char *listagem;                                    // "" when there is none
};

TEST_F(CadastrosDeclaradosTest, IncluiAlteraBuscaListaEExclui)
{
    // Records the registers under test look up: department 901 for the section and occupation
    // 520105 for the job. The occupation may already exist, hence the "on conflict".
    ExecutarComando(QStringLiteral("insert into depe (depecod, depedes) values (901, 'DEPARTAMENTO DE TESTE')"));
    ExecutarComando(QStringLiteral("insert into cbo (cbocod, cbodes) values (520105, 'SUPERVISOR DE VENDAS') on conflict do nothing"));
    // Puts the test's own print form in place, so that a listing leaves its title and number of
    // lines where the test can read them.
    FormImprRegistro::Instalar();
    const auto nada = [](TFormCadastroSimples *) {};
    const Caso casos[] = {
        {"departamentos", janela<TFormDepE>(), "depe", "depecod", "depedes", nada, "Departamentos de Empresas"},
        {"seções", janela<TFormSecE>(), "sece", "sececod", "secedes",
         [](TFormCadastroSimples *j) {
             // A section belongs to a department, so its code is typed first and its description
             // must come up once the focus moves on.
             DigitarEm(j, "DBEdit2", QStringLiteral("901"));
             j->controle(QStringLiteral("DBEdit1"))->setFocus();   // leaving the code describes it
             EXPECT_EQ(TextoControle(j->controle(QStringLiteral("EditDepEDes"))), QStringLiteral("DEPARTAMENTO DE TESTE"));
         },
         "Seções da Empresa"},
        {"funções", janela<TFormFunc>(), "func", "funccod", "funcdes",
         [](TFormCadastroSimples *j) {
             DigitarEm(j, "DBEditSigla", QStringLiteral("sp"));
             DigitarEm(j, "DBEditDesconto", QStringLiteral("2,5"));
             DigitarEm(j, "DBEditCBOCod", QStringLiteral("520105"));
         },
         ""},
        {"áreas de venda", janela<TFormArea_Venda>(), "area_venda", "av_codigo", "av_descricao", nada, "Áreas de Venda"},
        {"campanhas", janela<TFormCamp>(), "camp", "campcod", "campdes",
         [](TFormCadastroSimples *j) {
             DigitarEm(j, "DBEditSigla", QStringLiteral("v"));
             // The date is set on the control directly, with no typing.
             qobject_cast<QDateEdit *>(j->controle(QStringLiteral("DBEditDIni")))->setDate(QDate(2026, 1, 5));
         },
         "Campanhas"},
        {"canais de atendimento", janela<TFormCanal_Atendimento>(), "canal_atendimento", "ca_cod", "ca_des",
         [](TFormCadastroSimples *j) { qobject_cast<QDateEdit *>(j->controle(QStringLiteral("DBEditInicio")))->setDate(QDate(2025, 3, 1)); },
         "Canal de Atendimento"},
        {"proteções ao crédito", janela<TFormPCred>(), "pcred", "pcredcod", "pcreddes",
         [](TFormCadastroSimples *j) { Escolher(j, "DBRadioGroupOrgao", 1); }, "Proteção ao Crédito"},
        {"praças", janela<TFormPrac>(), "prac", "praccod", "pracdes", nada, "Praças"},
        {"ramos de atividades", janela<TFormRA>(), "ra", "racod", "rades", nada, "Ramos de Atividades"},
        {"rotas", janela<TFormRota>(), "rota", "rotacod", "rotades", nada, "Rotas"},
        {"motivos de exclusão", janela<TFormTmex>(), "tme", "tmecod", "tmedes",
         [](TFormCadastroSimples *j) { Escolher(j, "DBRadioGroupUtilidade", 2); }, "Motivos de Exclusão"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        // Opened inside the loop and deleted at its end, so two registers are not open at the same
        // time.
        QPointer<TFormCadastroSimples> j = c.abrir();
        const QString tabela = QString::fromLatin1(c.tabela), chave = QString::fromLatin1(c.chave), descricao = QString::fromLatin1(c.descricao);
        // Counts by description, with the table and column filled in by arg() and the text bound
        // as :0. The same statement serves for the inserted, the altered and the deleted record.
        const QString contar = QStringLiteral("select count(*) from %1 where %2 = :0").arg(tabela, descricao);
        QWidget *des = j->controle(QStringLiteral("DBEdit1"));
        // Active but empty are two separate conditions: the query has been opened, yet returned no
        // row.
        EXPECT_TRUE(j->QueryCadastro.ativo() && j->QueryCadastro.vazio()) << "the register opens with no record";

        // insert: the key from the register's numbering, the description in capitals without accents
        Clicar(j, "tbNovo");
        EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Incluindo"));
        // The fields particular to the register come before the description. The section's
        // function moves the focus to DBEdit1 itself, which does no harm since the description is
        // typed there next.
        c.completar(j);
        des->setFocus();
        Digitar(des, QStringLiteral("teste de inclusão"));
        Clicar(j, "tbGravar");
        // Typed as "teste de inclusão" and looked for in its stored form. The test stops here if
        // the save failed, printing the last message, because the steps below need the record.
        ASSERT_EQ(Contar(contar, QStringLiteral("TESTE DE INCLUSAO")), 1) << resp.ultimoTexto().toStdString();
        const int codigo = j->QueryCadastro.campo(chave).inteiro();
        EXPECT_GT(codigo, 0);
        EXPECT_EQ(TextoControle(j->Painel->PanelCodigo), QStringLiteral(" Código => %1").arg(codigo));
        EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Consultando"));
        // A saved record must leave nothing waiting to be written.
        EXPECT_FALSE(j->QueryCadastro.atualizacoesPendentes());

        // alter: only the record in hand
        Clicar(j, "tbAlterar");
        des->setFocus();
        // Without the selection the new text would be added to the old description instead of
        // replacing it.
        qobject_cast<QLineEdit *>(des)->selectAll();
        Digitar(des, QStringLiteral("teste alterado"));
        Clicar(j, "tbGravar");
        EXPECT_EQ(Contar(contar, QStringLiteral("TESTE ALTERADO")), 1);
        // The old description is gone, so the save updated the row and did not insert a second
        // one.
        EXPECT_EQ(Contar(contar, QStringLiteral("TESTE DE INCLUSAO")), 0);

        // the search finds it by its description and shows it
        const bool secao = tabela == QLatin1String("sece");
        // Key 0 matches no record, so the window is emptied first; otherwise the checks after the
        // search would pass with the record that was already there.
        MostrarCadastro(j, secao ? QVariant(QVariantList{0, 0}) : QVariant(0));
        // Queued before the click, because the search opens and is answered while the click is
        // running. The description is column 2 for sections and column 1 for the others.
        resp.responderCom(EscolherNaPesquisa(QStringLiteral("TESTE ALTERADO"), secao ? 2 : 1));
        Clicar(j, "tbBuscar");
        ASSERT_FALSE(j->QueryCadastro.vazio());
        EXPECT_EQ(j->QueryCadastro.campo(chave).inteiro(), codigo);
        EXPECT_EQ(j->QueryCadastro.campo(descricao).texto(), QStringLiteral("TESTE ALTERADO"));

        // the listing of the register
        if (*c.listagem) {
            Clicar(j, "tbListagem");
            EXPECT_EQ(FormImprRegistro::Titulo, QStringLiteral("Listagem de ") + QString::fromUtf8(c.listagem));
            // At least one line, not exactly one, since the table may hold other records besides
            // the one just altered.
            EXPECT_GE(FormImprRegistro::Linhas, 1);
        } else {
            EXPECT_FALSE(BotaoBarraVisivel(j, QStringLiteral("tbListagem")));
        }

        // delete after the question
        resp.responder(QStringLiteral("Sim"));
        Clicar(j, "tbExcluir");
        // The question must name the record in its current form, so the altered description is
        // expected at its end.
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("\"TESTE ALTERADO\"?"))) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(Contar(contar, QStringLiteral("TESTE ALTERADO")), 0);
        EXPECT_FALSE(j->QueryCadastro.atualizacoesPendentes());
        delete j;
    }
}

TEST_F(CadastrosDeclaradosTest, RegistroEmUsoNaoEExcluidoENadaEPerguntado)
{
    // One partner, 7001, is client and employee at once and so keeps several registers in use.
    // These rows go in before the records they name, which works only while no immediate foreign
    // key ties them.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7001, 'CLIENTE EM USO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_av_codigo, cliracod) values (7001, 71, 72) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funsecedepecod, funsececod, funfunccod) values (7001, 73, 1, 74) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locpraccod, locrotacod, locseq) values (7001, 75, 76, 1)"));
    ExecutarComando(QStringLiteral("insert into clipcred (clipcredcliparcod, clipcredpcredcod) values (7001, 77)"));
    // The three reasons are used in different places: 78 by an order and a load, 79 by a load
    // alone and 80 by a cash movement.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvtmecod) values (7001, 78)"));
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, cartmecod) values (7001, 1, 78)"));
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, cartmecod) values (7002, 1, 79)"));
    ExecutarComando(QStringLiteral("insert into cxmv (cxmvtmecod) values (80)"));
    // Departments 73 and 81 both have a section number 1, but the employee works in 73. This pair
    // serves the last part of the test.
    for (const char *sql : {"insert into depe (depecod, depedes) values (73, 'COM SECOES'), (81, 'OUTRO DEPARTAMENTO')",
                            "insert into sece (secedepecod, sececod, secedes) values (73, 1, 'COM FUNCIONARIO'), (81, 1, 'MESMO NUMERO')",
                            "insert into area_venda (av_codigo, av_descricao) values (71, 'AREA EM USO')",
                            "insert into ra (racod, rades) values (72, 'RAMO EM USO')",
                            "insert into func (funccod, funcdes, funcsigla, funccbocod) values (74, 'FUNCAO EM USO', 'FU', 1)",
                            "insert into prac (praccod, pracdes) values (75, 'PRACA EM USO')",
                            "insert into rota (rotacod, rotades) values (76, 'ROTA EM USO')",
                            "insert into pcred (pcredcod, pcreddes) values (77, 'PROTECAO EM USO')",
                            "insert into tme (tmecod, tmedes, tmettme) values (78, 'PEDIDO E CARREGAMENTO', 'P'), (79, 'CARREGAMENTO', 'C'), "
                            "(80, 'MOVIMENTO DE CAIXA', 'L')"})
        ExecutarComando(QString::fromUtf8(sql));

    // A record in use. The key is a variant because a section needs a list of two values where the
    // others need one number, and the last member counts the record after the refusal.
    struct Recusa {
        const char *nome;
        std::function<TFormCadastroSimples *()> abrir;
        QVariant chave;
        const char *mensagem;
        const char *restante;
    };
    const Recusa casos[] = {
        {"departamento com seções", janela<TFormDepE>(), 73, "Exclusão Rejeitada. Departamento está sendo utilizado em Seções da Empresa!",
         "select count(*) from depe where depecod = 73"},
        {"seção de um funcionário", janela<TFormSecE>(), QVariantList{73, 1},
         "Exclusão Rejeitada. Seção da Empresa está sendo utilizada em Funcionários!",
         "select count(*) from sece where secedepecod = 73 and sececod = 1"},
        {"área de venda de um cliente", janela<TFormArea_Venda>(), 71, "Exclusão Rejeitada. Área de Venda está sendo utilizada em Cliente!",
         "select count(*) from area_venda where av_codigo = 71"},
        {"ramo de um cliente", janela<TFormRA>(), 72, "Exclusão Rejeitada. Ramo de Atividade está sendo utilizado em Cliente!",
         "select count(*) from ra where racod = 72"},
        {"função de um funcionário", janela<TFormFunc>(), 74, "Exclusão Rejeitada. Função está sendo utilizada em Funcionários!",
         "select count(*) from func where funccod = 74"},
        {"praça de uma localidade", janela<TFormPrac>(), 75, "Exclusão Rejeitada. Praça está sendo usada em Localidades!",
         "select count(*) from prac where praccod = 75"},
        {"rota de uma localidade", janela<TFormRota>(), 76, "Exclusão Rejeitada. Rota está sendo usada em Localidades!",
         "select count(*) from rota where rotacod = 76"},
        {"proteção de um cliente", janela<TFormPCred>(), 77, "Exclusão Rejeitada. Proteção ao Crédito está sendo utilizada em Cliente!",
         "select count(*) from pcred where pcredcod = 77"},
        {"motivo de pedido e de carregamento: só o do pedido", janela<TFormTmex>(), 78,
         "Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em pedido!", "select count(*) from tme where tmecod = 78"},
        {"motivo de carregamento", janela<TFormTmex>(), 79, "Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em carregamento!",
         "select count(*) from tme where tmecod = 79"},
        {"motivo de movimento de caixa", janela<TFormTmex>(), 80,
         "Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em Movimento de Caixa!", "select count(*) from tme where tmecod = 80"},
    };
    for (const Recusa &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        QPointer<TFormCadastroSimples> j = c.abrir();
        MostrarCadastro(j, c.chave);
        // The record must really be on the screen; with an empty window the delete would have
        // nothing to refuse.
        ASSERT_FALSE(j->QueryCadastro.vazio());
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbExcluir");
        // A single text means the check came before the question. For reason 78, used by an order
        // and by a load, it also shows that the first use found ends the checking.
        ASSERT_EQ(resp.textos().size(), 1) << "the refusal alone, no question";
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(Contar(QString::fromLatin1(c.restante)), 1) << "nothing deleted";
        EXPECT_FALSE(j->QueryCadastro.vazio()) << "the record stays on the screen";
        delete j;
    }

    // the same section number in another department, which no employee works in, goes
    resp.limpar();
    QPointer<TFormSecE> s = abrir<TFormSecE>();
    // The number is the same as that of the section in use, so the deletion is allowed only if the
    // check looks at the department too.
    MostrarCadastro(s, QVariantList{81, 1});
    resp.responder(QStringLiteral("Sim"));
    Clicar(s, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sece where secedepecod = 81")), 0);
    // Section 1 of department 73 must survive, which proves that the deletion goes by both parts
    // of the key and not by the number alone.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sece where secedepecod = 73")), 1);
    delete s;
}

TEST_F(CadastrosDeclaradosTest, TipoDeFornecedorRecusaCodigoRepetidoETipoEmUso)
{
    // The answers come from a single shared instance, so clearing it here also drops whatever was
    // queued before.
    auto &resp = RespondedorDialogos::instancia();
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7101, 'FORNECEDOR DE TIPO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into tforn (tforcod, tfordes) values ('ZU', 'TIPO EM USO') on conflict do nothing"));
    // This supplier is what keeps type 'ZU' in use; the same type serves first as the repeated
    // code and later as the one that cannot be deleted.
    ExecutarComando(QStringLiteral("insert into forn (forparcod, fortforcod) values (7101, 'ZU') on conflict do nothing"));
    resp.limpar();
    QPointer<TFormTipoForn> j = abrir<TFormTipoForn>();
    // a code that exists: the message, nothing written, the record still typed
    Clicar(j, "tbNovo");
    // The code of this register is typed and not numbered by the program, which is why a repeated
    // one is possible at all.
    DigitarEm(j, "DBEditCod", QStringLiteral("ZU"));
    DigitarEm(j, "DBEdit1", QStringLiteral("outro tipo"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("O Código: 'ZU' já está sendo utilizado."))) << resp.ultimoTexto().toStdString();
    // Still one row with the code: the refused record did not get in beside the existing one.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tforn where tforcod = 'ZU'")), 1);
    // The edition stays open after the refusal, so the user can correct the code without starting
    // again.
    EXPECT_TRUE(j->QueryCadastro.editando());
    // a new code goes
    qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEditCod")))->clear();
    DigitarEm(j, "DBEditCod", QStringLiteral("ZN"));
    Clicar(j, "tbGravar");
    // The description was typed once, before the refusal. Finding it as 'OUTRO TIPO' shows that it
    // was kept through the failed save.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tforn where tforcod = 'ZN' and tfordes = 'OUTRO TIPO'")), 1) << resp.ultimoTexto().toStdString();
    // a type a supplier names is not deleted
    MostrarCadastro(j, QStringLiteral("ZU"));
    ASSERT_FALSE(j->QueryCadastro.vazio());
    // Leaves only the refusal of the deletion to be answered and read, without the messages of the
    // saves above.
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. Tipo de Fornecedor está sendo utilizado no cadastro de Fornecedores!")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tforn where tforcod = 'ZU'")), 1);
    delete j;
}

} // namespace
