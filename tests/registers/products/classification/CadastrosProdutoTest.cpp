// The small product registers declared on the register window: each refuses to delete a code
// in use with its own message and deletes one that is not; the department copy; the unit's
// description checked on insert only; the brand's description unique; and the classification
// lookup that lists children of the levels above and fills them from a lower choice.
#include "registers/products/ProdutoTeste.h"

#include "framework/search/CriadorLookup.h"
#include "registers/parties/simple/FormCadastroSimples.h"
#include "registers/products/classification/CadastrosProduto.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Drives the product registers through their windows and checks the outcome in the database and in
// the messages shown. Each test inserts its rows by SQL, queues in resp the answers to the dialogs
// it expects, and then clicks the button that raises them, so the answer has to be queued before
// the click. The register tests get their window from abrirCadastro and delete it themselves. The
// lookup test needs no register window and wires the lookup to plain controls on a bare widget.
class CadastrosProdutoTest : public ProdutoTeste {
protected:
    // Takes the function that builds the definition rather than a definition, so every window
    // opened gets one of its own. The caller deletes the window returned.
    TFormCadastroSimples *abrirCadastro(TDefinicaoCadastro (*definicao)())
    {
        auto *j = new TFormCadastroSimples(definicao());
        RegistrarFormAberto(j);
        j->show();
        QApplication::setActiveWindow(j);
        // An EXPECT because ASSERT cannot be used in a function that returns a value; the window
        // is returned even when it did not become active. Activation matters because Qt gives a
        // control the keyboard focus only in the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        return j;
    }
};

// Works on line edits alone: a missing control and one of another class both give null here. The
// ASSERT then leaves just this helper, and the calling test runs on. Selecting everything first
// makes the typed text replace the old content instead of joining it.
void PreencherCadastroProduto(TFormCadastroSimples *j, const char *controle, const QString &texto)
{
    auto *c = qobject_cast<QLineEdit *>(j->controle(QString::fromLatin1(controle)));
    ASSERT_TRUE(c) << controle;
    c->setFocus();
    c->selectAll();
    Digitar(c, texto);
}

TEST_F(CadastrosProdutoTest, CodigoEmUsoNaoSaiEOLivreSai)
{
    // From here on, parents are inserted before the rows that refer to them. In each register one
    // code ends up in use and another stays free: CX is used by the packaging of product 9700
    // below, KG by nothing.
    ExecutarComando(QStringLiteral("insert into unidade values ('CX', 'CAIXA'), ('KG', 'QUILO')"));
    ExecutarComando(QStringLiteral("insert into fam values (5, 'LIMPEZA'), (6, 'SEM USO')"));
    ExecutarComando(QStringLiteral("insert into marcas values (5, 'USADA'), (6, 'LIVRE')"));
    ExecutarComando(QStringLiteral("insert into agrupamento values (5, 'A', 'B', 'C', 'UN', '1'), (6, 'D', 'E', 'F', 'UN', '2')"));
    ExecutarComando(QStringLiteral("insert into depp values (5, 'COM SECAO'), (6, 'SEM SECAO')"));
    // Both sections belong to department 5, which leaves department 6 free to delete. Likewise the
    // categories below all hang on section 5, leaving section 6 free.
    ExecutarComando(QStringLiteral("insert into secp values (5, 'COM CATEGORIA', 5), (6, 'SEM CATEGORIA', 5)"));
    // Category 5 is held by sub-categories and category 7 only by the supplier row in fcr, so each
    // of the two refusals has a single possible cause. Category 6 is the free one.
    ExecutarComando(QStringLiteral("insert into cat values (5, 5, 'COM SUB'), (7, 5, 'DE FORNECEDOR'), (6, 5, 'LIVRE')"));
    ExecutarComando(QStringLiteral("insert into scat values (5, 'EM PRODUTO', 5), (6, 'LIVRE', 5)"));
    ExecutarComando(QStringLiteral("insert into app values (5, 'USADA', null, 'RE'), (6, 'LIVRE', null, null)"));
    ExecutarComando(QStringLiteral("insert into distri values (5, 'USADA'), (6, 'LIVRE')"));
    ExecutarComando(QStringLiteral("insert into fcr (fcrforparcod, fcrempparcod, fcrcatcod) values (:0, :1, 7)"), {kFornecedor, kEmpresa});
    ExecutarComando(QStringLiteral("update forn set forn_distri_cod = 5 where forparcod = :0"), kFornecedor);
    // One product uses family, brand and sub-category 5 at once; its est row further down does the
    // same for application and grouping 5.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, profamcod, promarcascod, proscatcod) values (9700, 'USA TUDO', 5, 5, 5)"));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uveun) values (9700, nextval('uve_uvecod_seq'), 'CAIXA', 'CX')"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estappcod, est_agrupamento) values (:0, 9700, 5, 5)"), kEmpresa);

    // The keys are QVariant because units are keyed by text and the other registers by number. An
    // invalid livre means the case has no deletion that succeeds.
    struct Caso {
        TDefinicaoCadastro (*definicao)();
        QVariant usado, livre;
        const char *recusa;
        const char *contar;
    };
    const Caso casos[] = {
        {DefinicaoUnidade, "CX", "KG", "Exclusão Rejeitada. Unidade está sendo utilizada em Embalagem de Produto!", "select count(*) from unidade"},
        {DefinicaoFamilia, 5, 6, "Exclusão Rejeitada. Família está sendo utilizada em Produto!", "select count(*) from fam"},
        {DefinicaoMarca, 5, 6, "Exclusão Rejeitada. Marca está sendo utilizada em Produtos!", "select count(*) from marcas where marcascod >= 5"},
        {DefinicaoAgrupamento, 5, 6, "Exclusão Rejeitada. Agrupamento está sendo utilizado em Produto!", "select count(*) from agrupamento"},
        {DefinicaoDepartamento, 5, 6, "Exclusão Rejeitada. Departamento está sendo utilizado em Seções do Produto!",
         "select count(*) from depp where deppcod >= 5"},
        {DefinicaoSecao, 5, 6, "Exclusão Rejeitada. Seção do Produto está sendo utilizada em Categorias!", "select count(*) from secp"},
        {DefinicaoCategoria, 5, 6, "Exclusão Rejeitada. Categoria está sendo utilizada em Sub-Categoria!", "select count(*) from cat"},
        {DefinicaoCategoria, 7, QVariant(), "Exclusão Rejeitada. Categoria está sendo utilizada em Fornecedor!", "select count(*) from cat"},
        {DefinicaoSubCategoria, 5, 6, "Exclusão Rejeitada. SubCategoria está sendo utilizada em Segmentos!", "select count(*) from scat"},
        {DefinicaoAplicacao, 5, 6, "Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!", "select count(*) from app where appcod >= 5"},
        {DefinicaoDistribuicao, 5, 6, "Exclusão Rejeitada. Distribuição está sendo utilizada em Fornecedor!",
         "select count(*) from distri where distri_cod >= 5"},
    };
    for (const Caso &c : casos) {
        auto *j = abrirCadastro(c.definicao);
        SCOPED_TRACE(j->objectName().toStdString());
        // Counted anew for each case, since earlier cases delete rows. The first category case
        // removes category 6, so the one for category 7 starts from a count one lower.
        const int antes = contar(QString::fromLatin1(c.contar));
        MostrarCadastro(j, c.usado);
        resp.limpar();
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbExcluir");
        EXPECT_MENSAGEM(QString::fromUtf8(c.recusa));
        EXPECT_EQ(contar(QString::fromLatin1(c.contar)), antes);
        if (c.livre.isValid()) {
            MostrarCadastro(j, c.livre);
            resp.limpar();
            // Deleting a free code asks for confirmation, so the answer is Sim; the refusal above
            // is a plain message answered with OK.
            resp.responder(QStringLiteral("Sim"));
            Clicar(j, "tbExcluir");
            EXPECT_EQ(contar(QString::fromLatin1(c.contar)), antes - 1);
        }
        resp.limpar();
        delete j;
    }
    // the database refuses a parent in use whoever deletes it
    EXPECT_THROW(ExecutarComando(QStringLiteral("delete from depp where deppcod = 5")), ErroBanco);
}

TEST_F(CadastrosProdutoTest, DepartamentoDuplicadoGanhaCodigoNovo)
{
    ExecutarComando(QStringLiteral("insert into depp values (40, 'BEBIDAS')"));
    auto *j = abrirCadastro(DefinicaoDepartamento);
    MostrarCadastro(j, 40);
    ASSERT_TRUE(BotaoBarra(j, QStringLiteral("tbCopiar"))->isVisible());
    Clicar(j, "tbCopiar");
    // Copying leaves the new record open for editing; it is the save that follows which writes it.
    ASSERT_TRUE(j->QueryCadastro.editando());
    Clicar(j, "tbGravar");
    // The copy must carry the suffix and a code other than 40. The next count shows that the
    // original kept its description and was not doubled.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from depp where deppdes = 'BEBIDAS - COPIA' and deppcod <> 40")), 1)
        << resp.textos().join(u'|').toStdString();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from depp where deppdes = 'BEBIDAS'")), 1);
    delete j;
}

TEST_F(CadastrosProdutoTest, UnidadeEMarcaComDescricaoRepetida)
{
    ExecutarComando(QStringLiteral("insert into unidade values ('CX', 'CAIXA')"));
    auto *j = abrirCadastro(DefinicaoUnidade);
    Clicar(j, "tbNovo");
    // The abbreviation bx is free, so the repeated description alone can cause the refusal. The
    // description is typed in lower case, yet the message quotes it as CAIXA.
    PreencherCadastroProduto(j, "DBEditSigla", QStringLiteral("bx"));
    PreencherCadastroProduto(j, "DBEditDescricao", QStringLiteral("caixa"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_MENSAGEM(QStringLiteral("Já existe uma unidade com a descrição CAIXA"));
    // The refused record is still open, so it is corrected and saved without another click on
    // tbNovo.
    PreencherCadastroProduto(j, "DBEditSigla", QStringLiteral("FD"));
    PreencherCadastroProduto(j, "DBEditDescricao", QStringLiteral("FARDO"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(contar(QStringLiteral("select count(*) from unidade where uncod = 'FD' and undes = 'FARDO'")), 1);
    delete j;
    resp.limpar();

    ExecutarComando(QStringLiteral("insert into marcas values (70, 'CAMIL'), (71, 'TIO JOAO')"));
    j = abrirCadastro(DefinicaoMarca);
    MostrarCadastro(j, 71);
    Clicar(j, "tbAlterar");
    PreencherCadastroProduto(j, "DBEditDescricao", QStringLiteral("CAMIL"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_MENSAGEM(QStringLiteral("A descrição dessa marca está cadastrada"));
    // Brand 71 still holds TIO JOAO in the database because the save was refused. Saving it again
    // works only if the uniqueness check leaves out the record's own row.
    PreencherCadastroProduto(j, "DBEditDescricao", QStringLiteral("TIO JOAO"));
    Clicar(j, "tbGravar");
    EXPECT_FALSE(j->QueryCadastro.editando()) << "its own description saves";
    delete j;
}

TEST_F(CadastrosProdutoTest, LookupDeDepartamentalizacao)
{
    ExecutarComando(QStringLiteral("insert into depp values (10, 'ALIMENTOS'), (20, 'LIMPEZA')"));
    ExecutarComando(QStringLiteral("insert into secp values (11, 'GRAOS', 10), (21, 'DETERGENTES', 20)"));
    ExecutarComando(QStringLiteral("insert into cat values (12, 11, 'ARROZ')"));
    ExecutarComando(QStringLiteral("insert into scat values (13, 'ARROZ BRANCO', 12)"));
    // Declared before the controls so that it is destroyed after them. Each control then detaches
    // itself from its parent first; in the other order the parent would try to delete objects that
    // live on the stack.
    QWidget janela;
    QLineEdit cod[4], des[4];
    QToolButton bot[4];
    for (int i = 0; i < 4; ++i) {
        cod[i].setParent(&janela);
        des[i].setParent(&janela);
        bot[i].setParent(&janela);
    }
    // Index 0 is the department, 1 the section, 2 the category and 3 the sub-category, in all
    // three arrays.
    TCriadorLookUpDepartamentalizacao l(&cod[0], &des[0], &bot[0], &cod[1], &des[1], &bot[1], &cod[2], &des[2], &bot[2], &cod[3], &des[3], &bot[3],
                                        &janela);
    // a sub-category chosen from its list fills category, section and department
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("ARROZ B")));
    bot[3].click();
    // The codes follow the rows upwards: sub-category 13 lies in category 12, that in section 11,
    // and that in department 10.
    EXPECT_EQ(cod[3].text(), QStringLiteral("13"));
    EXPECT_EQ(cod[2].text(), QStringLiteral("12"));
    EXPECT_EQ(des[2].text(), QStringLiteral("ARROZ"));
    EXPECT_EQ(cod[1].text(), QStringLiteral("11"));
    EXPECT_EQ(cod[0].text(), QStringLiteral("10"));
    EXPECT_EQ(des[0].text(), QStringLiteral("ALIMENTOS"));

    // a typed section of another department is not found by the describe statement
    QString sql;
    // Called before ParametrosAdicionais is read, as the statement and its extra values belong
    // together. The typed code is bound first and the extra values after it. With department 10
    // chosen, section 21 of department 20 is not found and section 11 is.
    l.FornecerSQL(&cod[1], slDescricao, sql);
    EXPECT_FALSE(ExisteRegistro(sql, QVariantList{21} + l.lookup(TCriadorLookUpDepartamentalizacao::Secao)->ParametrosAdicionais));
    EXPECT_TRUE(ExisteRegistro(sql, QVariantList{11} + l.lookup(TCriadorLookUpDepartamentalizacao::Secao)->ParametrosAdicionais));
    EXPECT_FALSE(sql.contains(QStringLiteral("10"))) << "the department's code is bound, not written in";
    // a code that is no number matches nothing
    cod[0].setText(QStringLiteral("1 or 1=1"));
    // Section 11 matched just above, so the changed department text is the one thing that can make
    // it fail now.
    l.FornecerSQL(&cod[1], slDescricao, sql);
    EXPECT_FALSE(ExisteRegistro(sql, QVariantList{11} + l.lookup(TCriadorLookUpDepartamentalizacao::Secao)->ParametrosAdicionais));

    // choosing a department clears the levels below
    cod[0].setText(QStringLiteral("10"));
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("LIMP")));
    bot[0].click();
    EXPECT_EQ(cod[0].text(), QStringLiteral("20"));
    // A section, category or sub-category of department 10 would not belong to department 20, so
    // all three codes must be empty.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(cod[i].text().isEmpty()) << i;
}

} // namespace
