// The employee register: a new employee with its company, creator and changer, codes checked
// at save, the section that needs a department, the payroll page and right, the delete rules
// and the employee list.
#include "registers/parties/PapeisTeste.h"

#include "framework/forms/PaginaRolavel.h"
#include "framework/session/ParametrosSessao.h"
#include "registers/parties/people/FormFun.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

namespace {

class FormFunTest : public PapeisTeste {
protected:
    void SetUp() override
    {
        PapeisTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into depe (depecod, depedes) values (8901, 'DEPARTAMENTO TESTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into sece (secedepecod, sececod, secedes) values (8901, 1, 'SECAO TESTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into func (funccod, funcdes) values (8902, 'FUNCAO TESTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cx (cxcod, cxdes) values (8903, 'CAIXA TESTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (8904, 'CC FOLHA', 2), "
                                       "(8905, 'CC GRUPO', 1) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (27500, 'USUARIO LOGADO', 'USUARIO LOGADO'), "
                                       "(27501, 'OUTRO USUARIO', 'OUTRO USUARIO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into fun (funparcod) values (27500), (27501) on conflict do nothing"));
        ParceiroUsuarioLogado = 27500;
        NivelMaximoCentroCusto = 2;
    }
    void TearDown() override
    {
        NivelMaximoCentroCusto = 0;
        PapeisTeste::TearDown();
    }
    void novoFuncionario(TFormFun *j, const QString &cpf, const QString &nome)
    {
        Clicar(j, "tbNovo");
        Preencher(j->DBEditParCNPJCPF, cpf, j->DBEditParDes);
        Preencher(j->DBEditParDes, nome, j->DBEditParRG);
        Preencher(j->DBEditParRG, QStringLiteral("5544332"), j->DBEditParDes);
        Preencher(j->DBEditParMunCod, QStringLiteral("3550308"), j->DBEditParDes);
        j->PageControl->setCurrentIndex(1);
        Preencher(j->DBEditFuncao, QStringLiteral("8902"), j->DBEditEmpresa);
        Preencher(j->DBEditDepartamento, QStringLiteral("8901"), j->DBEditEmpresa);
        Preencher(j->DBEditSecao, QStringLiteral("1"), j->DBEditEmpresa);
        Preencher(j->DBEditCaixa, QStringLiteral("8903"), j->DBEditEmpresa);
        Preencher(j->DBEditCentroCusto, QStringLiteral("8904"), j->DBEditEmpresa);
        j->PageControl->setCurrentIndex(0);
    }
};

TEST_F(FormFunTest, NovoFuncionarioComCriadorEAlterador)
{
    QPointer<TFormFun> j = abrir<TFormFun>();
    EXPECT_GE(IndicePagina(j->PageControl, j->TabFolha), 0) << "the built-in login sees the payroll";
    EXPECT_TRUE(j->tbControleAcesso->isEnabled());
    novoFuncionario(j, QStringLiteral("27010000921"), QStringLiteral("FUNCIONARIO NOVO"));
    EXPECT_FALSE(j->tbControleAcesso->isEnabled());
    EXPECT_TRUE(qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEditDataCadastro")))->isReadOnly());
    EXPECT_EQ(j->DBEditEmpresa->text(), QStringLiteral("700")) << "a new employee works for the current company";
    EXPECT_EQ(j->EditEmpresa->text(), QStringLiteral("EMPRESA"));
    EXPECT_EQ(j->EditUsuarioCadastro->text(), QStringLiteral("USUARIO LOGADO")) << "the logged user creates and changes it";
    EXPECT_EQ(j->EditUsuarioAlteracao->text(), QStringLiteral("USUARIO LOGADO"));
    EXPECT_EQ(j->EditSecao->text(), QStringLiteral("SECAO TESTE"));
    EXPECT_EQ(j->EditCentroCusto->text(), QStringLiteral("CC FOLHA"));
    auto *salario = qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEditSalarioBase")));
    ASSERT_TRUE(salario);
    j->PageControl->setCurrentWidget(j->TabFolha);
    Preencher(salario, QStringLiteral("3250,75"), j->DBEditParDes);
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    const int codigo = j->DM->Codigo();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fun join par on parcod = funparcod where funparcod = :0 and funempparcod = 700 "
                                    "and funusucad = 27500 and funusualt = 27500 and parfan = 'FUNCIONARIO NOVO' "
                                    "and funfolhasalario = 3250.75 and fundcad is not null"),
                     codigo),
              1);
    EXPECT_EQ(j->EditUsuarioCadastro->text(), QStringLiteral("USUARIO LOGADO"));
    EXPECT_EQ(j->EditUsuarioAlteracao->text(), QStringLiteral("USUARIO LOGADO"));
    EXPECT_EQ(j->EditEmpresa->text(), QStringLiteral("EMPRESA"));
    delete j;

    // another user changes the employee: he becomes the last changer, the creator stays
    ParceiroUsuarioLogado = 27501;
    j = abrir<TFormFun>();
    MostrarRegistro(j, codigo);
    Clicar(j, "tbAlterar");
    Preencher(j->DBEditParDes, QStringLiteral("FUNCIONARIO ALTERADO"), j->DBEditParRG);
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->EditUsuarioCadastro->text(), QStringLiteral("USUARIO LOGADO"));
    EXPECT_EQ(j->EditUsuarioAlteracao->text(), QStringLiteral("OUTRO USUARIO"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fun where funparcod = :0 and funusucad = 27500 and funusualt = 27501"), codigo), 1);
    delete j;
}

TEST_F(FormFunTest, CodigosEObrigatoriosNaGravacao)
{
    QPointer<TFormFun> j = abrir<TFormFun>();
    novoFuncionario(j, QStringLiteral("27010001065"), QStringLiteral("FUNCIONARIO RECUSADO"));
    struct Caso {
        const char *nome;
        const char *campo;
        QVariant valor;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"sem caixa", "funcxcod", QVariant(), "É obrigatório o preenchimento do campo \"Caixa\""},
        {"seção de outro departamento", "funsececod", 9, "Código \"Seção\" inexistente!"},
        {"centro de custo que não é do último nível", "funcentrocustocod", 8905, "Código \"Centro de Custo\" inexistente!"},
    };
    const int antes = Contar(QStringLiteral("select count(*) from par"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TCampo &campo = j->DM->QPapel.campo(QString::fromLatin1(c.campo));
        const QVariant anterior = campo.valor();
        campo.definirValor(c.valor);
        j->PageControl->setCurrentIndex(0);
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(j->PageControl->currentIndex(), 1) << "the field's page comes forward";
        EXPECT_EQ(j->estadoAtual, tetInsercao);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), antes);
        campo.definirValor(anterior);
    }
    delete j;
}

TEST_F(FormFunTest, SecaoPedeODepartamento)
{
    QPointer<TFormFun> j = abrir<TFormFun>();
    Clicar(j, "tbNovo");
    j->PageControl->setCurrentIndex(1);
    resp.responder(QStringLiteral("OK"));
    j->bbSecao->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o Departamento"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->focusWidget(), j->DBEditDepartamento);
    EXPECT_TRUE(j->DBEditSecao->text().isEmpty());
    delete j;
}

TEST_F(FormFunTest, FolhaSoComDireitoMasValoresFicam)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parrg, parmuncod) values "
                                   "(27510, 'FUNC COM FOLHA', 'FUNC COM FOLHA', '*', '1', 3550308) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funempparcod, funfunccod, funsecedepecod, funsececod, funcxcod, funcentrocustocod, "
                                   "funfolhasalario) values (27510, 700, 8902, 8901, 1, 8903, 8904, 4100.50) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform, priva, privi, prive) values ('TESTEFUN', 'formfun', 'S', 'S', 'S') "
                                   "on conflict do nothing"));
    UsuarioLogado = QStringLiteral("TESTEFUN");
    QPointer<TFormFun> j = abrir<TFormFun>();
    EXPECT_EQ(IndicePagina(j->PageControl, j->TabFolha), -1) << "no payroll page without the right";
    MostrarRegistro(j, 27510);
    Clicar(j, "tbAlterar");
    Preencher(j->DBEditParDes, QStringLiteral("FUNC COM FOLHA ALTERADO"), j->DBEditParRG);
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fun where funparcod = 27510 and funfolhasalario = 4100.50")), 1);
    delete j;

    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (27500, 'PERMITIR_ACESSO_DADOS_FOLHA_PAGAMENTO') "
                                   "on conflict do nothing"));
    j = abrir<TFormFun>();
    EXPECT_GE(IndicePagina(j->PageControl, j->TabFolha), 0) << "the special right shows it";
    delete j;
}

TEST_F(FormFunTest, ExclusaoDoFuncionario)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (27520, 'FUNC EM NOTA', 'X'), (27521, 'FUNC LIVRE', 'X') "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod) values (27520), (27521) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into nf (nfcadusuparcod) values (27520)"));
    struct Caso {
        int codigo;
        const char *resposta;
        const char *mensagem;
        int restante;
    };
    const Caso casos[] = {
        {27500, "OK", "Não se pode excluir este funcionário porque ele está logado nesta sessão.", 1},
        {27520, "OK", "Exclusão Rejeitada. Funcionário está sendo utilizado em Notas Fiscais!", 1},
        {27521, "Sim", "\"FUNC LIVRE\"?", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        resp.limpar();
        QPointer<TFormFun> j = abrir<TFormFun>();
        MostrarRegistro(j, c.codigo);
        resp.responder(QString::fromLatin1(c.resposta));
        Clicar(j, "tbExcluir");
        ASSERT_EQ(resp.textos().size(), 1);
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
        if (c.restante == 0) {
            EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("tem certeza que deseja excluir o Funcionário")));
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from fun where funparcod = :0"), c.codigo), c.restante);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0"), c.codigo), 1);
        delete j;
    }
}

TEST_F(FormFunTest, RelacaoDeFuncionarios)
{
    ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = 27501"));
    QPointer<TFormFun> j = abrir<TFormFun>();
    j->PageControl->setCurrentWidget(j->GridRelacao->parentWidget());
    j->ComboSituacaoRelacao->setCurrentIndex(2);   // "Inativos"
    j->btSelecionar->click();
    EXPECT_EQ(j->QRelacao.quantidadeRegistros(), Contar(QStringLiteral("select count(*) from fun join par on parcod = funparcod "
                                                                       "where parsit = 'I' and funparcod <> 100")));
    EXPECT_TRUE(j->QRelacao.localizar(QStringLiteral("parcod"), 27501));
    for (j->QRelacao.primeiro(); !j->QRelacao.eof(); j->QRelacao.proximo())
        EXPECT_EQ(j->QRelacao.campo(QStringLiteral("situacao")).texto(), QStringLiteral("Inativo"));
    EXPECT_EQ(j->LabelQtde->text(), QStringLiteral("Qtde Registros: %1").arg(j->QRelacao.quantidadeRegistros()));
    std::unique_ptr<QTextDocument> doc(j->DocumentoImpressao());
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->toPlainText().contains(QStringLiteral("OUTRO USUARIO")));
    delete j;
}

} // namespace
