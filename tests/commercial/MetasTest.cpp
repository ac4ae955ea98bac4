// Goals by level and dimension and wholesale goals: item rules, F7/F8, the checks of the save,
// the stored rows, the search by kinds, the group list of each menu key, copy, and two users
// saving one goal at once.
#include "MetaTeste.h"

#include "commercial/goals/FormMeta.h"
#include "commercial/goals/FormMetaAtac.h"
#include "commercial/goals/GravacaoMeta.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <atomic>
#include <thread>

namespace {

class MetasTest : public MetaTeste {
protected:
    TFormMeta *abrirMeta(TipoGrupoMeta g, TipoItemMeta i, bool grupos, int empresa = 0)
    {
        auto *j = abrir<TFormMeta>();
        j->ConfigurarTipos(g, i, grupos, empresa);
        return j;
    }
    // types a cell of the item grid (row, column) as the user does
    static bool digitar(TFormMetaBase *j, int linha, int coluna, const QString &texto)
    {
        return j->modeloItens()->setData(j->modeloItens()->index(linha, coluna), texto);
    }
    static QString celula(TFormMetaBase *j, int linha, int coluna)
    {
        return j->modeloItens()->data(j->modeloItens()->index(linha, coluna)).toString();
    }
    static void teclar(TFormMetaBase *j, int linha, int coluna, Qt::Key tecla)
    {
        j->DBGridItem->setFocus();
        j->DBGridItem->setCurrentIndex(j->modeloItens()->index(linha, coluna));
        QTest::keyClick(j->DBGridItem, tecla);
    }
    static QString gravados(int meta)
    {
        return ValorTexto(SelecionarValor(
            QStringLiteral("select string_agg(metaigrupocod || '/' || metaiitemcod || '=' || coalesce(trim_scale(metaiobjvl)::text, '') || ',' || "
                           "coalesce(trim_scale(metaiobjqt)::text, '') || ',' || coalesce(trim_scale(metaiobjpeso)::text, '') || ',' || "
                           "coalesce(trim_scale(metaiobjlitro)::text, ''), ' ' order by metaigrupocod, metaiitemcod) from metai where metaimetacod = :0"),
            meta));
    }
};

TEST_F(MetasTest, ItensDeRCACategoriaRegrasRepeticaoEGravacao)
{
    QPointer<TFormMeta> j = abrirMeta(tgmVendedor, timCategoria, true);
    EXPECT_EQ(j->GroupGrupo->title(), QStringLiteral("VENDEDOR"));
    EXPECT_EQ(j->GroupItem->title(), QStringLiteral("CATEGORIA"));
    Clicar(j, "tbNovo");
    ASSERT_EQ(j->estado(), TFormMetaBase::Estado::Insercao);
    // the member shown is the first representative; its items are the categories, without amounts
    EXPECT_EQ(j->membroAtual(), Ana);
    ASSERT_EQ(j->modeloItens()->rowCount(), 2);
    EXPECT_EQ(celula(j, 0, 1), QStringLiteral("BISCOITOS"));
    EXPECT_EQ(celula(j, 0, 2), QString());
    // only the member shown was read
    EXPECT_EQ(j->itens().membrosCarregados(), QList<int>{Ana});

    // a value and a quantity on one row are refused; so are three measures
    ASSERT_TRUE(digitar(j, 0, 2, QStringLiteral("100")));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(digitar(j, 0, 3, QStringLiteral("5")));
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("É permitido informar apenas uma das quatro colunas.")));
    EXPECT_EQ(celula(j, 0, 3), QString());
    // 0 or a negative amount is no goal
    ASSERT_TRUE(digitar(j, 1, 4, QStringLiteral("-3")));
    EXPECT_EQ(celula(j, 1, 4), QString());
    EXPECT_EQ(j->modeloItens()->linha(1)->marcador, 0);

    // F8 with 10 fills only the member's rows without a goal
    ASSERT_TRUE(digitar(j, 1, 3, QStringLiteral("7")));   // CAFES: a quantity
    ASSERT_TRUE(j->selecionarMembro(Bruno));
    ASSERT_TRUE(digitar(j, 0, 2, QStringLiteral("10")));
    resp.responder(QStringLiteral("Sim"));
    teclar(j, 0, 2, Qt::Key_F8);
    EXPECT_EQ(celula(j, 1, 2), QStringLiteral("10,00"));
    // F7 overwrites every row of the member and clears the other measures
    ASSERT_TRUE(j->selecionarMembro(Ana));
    resp.responder(QStringLiteral("Sim"));
    teclar(j, 0, 2, Qt::Key_F7);
    EXPECT_EQ(celula(j, 1, 2), QStringLiteral("100,00"));
    EXPECT_EQ(celula(j, 1, 3), QString());

    // the period's order is checked; equal dates are accepted
    j->EditDescricao->setText(QStringLiteral("META MARCO"));
    j->DataInicio->setDate(QDate(2024, 3, 31));
    j->DataFim->setDate(QDate(2024, 3, 1));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar());
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1).trimmed(), QStringLiteral("A data de Início deve ser anterior à data de Fim da Meta."));
    j->DataFim->setDate(QDate(2024, 3, 31));
    ASSERT_TRUE(j->Gravar());
    const int meta = j->cabecalho().codigo;
    ASSERT_GT(meta, 0);
    // only rows with one positive measure, each in its own column
    EXPECT_EQ(gravados(meta), QStringLiteral("8601/8611=100,,, 8601/8612=100,,, 8602/8611=10,,, 8602/8612=10,,,"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select metagrupo || '/' || metaitem || '/' || metasta from meta where metacod = :0"), meta)),
              QStringLiteral("VENDEDOR/CATEGORIA/A"));

    // clearing a stored item removes its row at the next save; members never shown keep theirs
    j->MostrarMeta(meta);
    Clicar(j, "tbAlterar");
    ASSERT_TRUE(digitar(j, 1, 2, QString()));
    ASSERT_TRUE(j->Gravar());
    EXPECT_EQ(gravados(meta), QStringLiteral("8601/8611=100,,, 8602/8611=10,,, 8602/8612=10,,,"));
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from meta where metacod = :0"), meta), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from metai where metaimetacod = :0"), meta), 0);
    j->close();
}

TEST_F(MetasTest, GravacaoSemItemPesquisaPorTiposEEmpresaSemGrupos)
{
    // without the kinds of a menu entry the window offers nothing to do
    QPointer<TFormMeta> sem = abrir<TFormMeta>();
    EXPECT_FALSE(sem->tbNovo->isEnabled());
    EXPECT_FALSE(sem->tbBuscar->isEnabled());
    sem->close();

    QPointer<TFormMeta> j = abrirMeta(tgmVendedor, timCategoria, true);
    Clicar(j, "tbNovo");
    j->EditDescricao->setText(QStringLiteral("SEM ITENS"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe os dados de pelo menos um item.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from meta")), 0);
    resp.responder(QStringLiteral("Sim"));
    j->EditDescricao->setFocus();
    QTest::keyClick(j->EditDescricao, Qt::Key_Escape);
    EXPECT_EQ(j->estado(), TFormMetaBase::Estado::Consulta);
    j->close();

    // the search lists only the goals of the window's kinds
    ExecutarComando(QStringLiteral("insert into meta (metacod, metades, metasta, metagrupo, metaitem) values "
                                   "(1, 'CAT', 'A', 'VENDEDOR', 'CATEGORIA'), (2, 'DIS', 'A', 'VENDEDOR', 'DISTRIBUICAO'), "
                                   "(3, 'EMP', 'A', 'EMPRESA', 'VENDEDOR')"));
    struct Caso {
        TipoGrupoMeta g;
        TipoItemMeta i;
        const char *achadas;
    };
    for (const Caso &c : {Caso{tgmVendedor, timCategoria, "CAT"}, Caso{tgmVendedor, timDistribuicao, "DIS"}, Caso{tgmEmpresa, timVendedor, "EMP"}}) {
        auto q = AbrirConsulta(SQLPesquisaMeta(), {QStringLiteral("%"), DefinicaoGrupoMeta(c.g).texto, DefinicaoItemMeta(c.i).texto});
        QStringList r;
        for (; !q->eof(); q->proximo()) r << q->texto(QStringLiteral("metades"));
        EXPECT_EQ(r.join(u','), QString::fromLatin1(c.achadas));
    }

    // "formmetaemprca": no group list, the current company's only; its items are the active representatives
    QPointer<TFormMeta> e = abrirMeta(tgmEmpresa, timVendedor, false, Empresa);
    EXPECT_FALSE(e->GroupGrupo->isVisibleTo(e));
    EXPECT_EQ(e->GridGrupo->model()->rowCount(), 1);
    EXPECT_EQ(e->membroAtual(), Empresa);
    QStringList itens;
    for (int r = 0; r < e->modeloItens()->rowCount(); ++r) itens << celula(e, r, 0);
    EXPECT_TRUE(itens.join(u',').startsWith(QStringLiteral("8601,8602,8603"))) << itens.join(u',').toStdString();
    e->close();
}

TEST_F(MetasTest, AtacadoTipoDoValorRCAGrupoZeroECopiaDeTodosOsMembros)
{
    QPointer<TFormMetaAtac> j = abrir<TFormMetaAtac>();
    EXPECT_EQ(j->modeloItens()->rowCount(), 0);   // no goal yet: the item grid is empty
    j->cbTipo->setCurrentIndex(tmaRCACategoria);
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->DataInicio->date().day(), 1);
    EXPECT_FALSE(j->cbTipo->isEnabled());
    j->EditDescricao->setText(QStringLiteral("CAMPANHA CAT"));
    ASSERT_EQ(j->membroAtual(), Ana);   // ordered by name
    ASSERT_TRUE(digitar(j, 0, 3, QStringLiteral("1500")));
    j->DBGridItem->setCurrentIndex(j->modeloItens()->index(0, 3));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o tipo do valor.")));
    ASSERT_TRUE(digitar(j, 0, 2, QStringLiteral("v")));
    ASSERT_TRUE(digitar(j, 0, 6, QStringLiteral("12")));
    ASSERT_TRUE(digitar(j, 0, 5, QStringLiteral("P")));
    ASSERT_TRUE(j->selecionarMembro(Bruno));
    ASSERT_TRUE(digitar(j, 1, 9, QStringLiteral("30")));
    ASSERT_TRUE(digitar(j, 1, 8, QStringLiteral("V")));
    // F7 on a type column repeats its letter
    ASSERT_TRUE(j->selecionarMembro(Ana));
    resp.responder(QStringLiteral("Sim"));
    teclar(j, 0, 5, Qt::Key_F7);
    EXPECT_EQ(celula(j, 1, 5), QStringLiteral("P"));
    j->DBGridItem->setCurrentIndex(j->modeloItens()->index(0, 3));
    ASSERT_TRUE(j->Gravar());
    const int meta = j->cabecalho().codigo;
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(metaigrupocod || '/' || metaiitemcod || '=' || coalesce(metaiobjvltipo, '') || coalesce(trim_scale(metaiobjvl)::text, '') "
                  "|| ',' || coalesce(metaiobjposprotipo, '') || coalesce(trim_scale(metaiobjpospro)::text, '') || ',' || "
                  "coalesce(metaiobjposclitipo, '') || coalesce(trim_scale(metaiobjposcli)::text, ''), ' ' order by metaigrupocod, metaiitemcod) "
                  "from metai where metaimetacod = :0"), meta)),
              QStringLiteral("8601/8611=V1500,P12, 8602/8612=,,V30"));

    // a copy appends " - CÓPIA" and carries every member's items, also of members not shown
    j->MostrarMeta(meta);
    EXPECT_EQ(j->cbTipo->currentIndex(), int(tmaRCACategoria));
    j->tbCopiar->click();
    EXPECT_EQ(j->EditDescricao->text(), QStringLiteral("CAMPANHA CAT - CÓPIA"));
    EXPECT_EQ(j->cabecalho().codigo, 0);
    ASSERT_TRUE(j->Gravar());
    const int copia = j->cabecalho().codigo;
    ASSERT_NE(copia, meta);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from metai a join metai b on b.metaigrupocod = a.metaigrupocod "
                                    "and b.metaiitemcod = a.metaiitemcod and b.metaiobjvl is not distinct from a.metaiobjvl "
                                    "and b.metaiobjposcli is not distinct from a.metaiobjposcli "
                                    "where a.metaimetacod = :0 and b.metaimetacod = :1"), QVariantList{meta, copia}),
              2);

    // "RCA": one all-companies group; its items are stored under group 0 and the goal reopens as "RCA"
    j->MostrarMeta(0);
    j->cbTipo->setCurrentIndex(tmaRCA);
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->GridGrupo->model()->index(0, 1).data().toString(), QStringLiteral("TODAS AS EMPRESAS"));
    j->EditDescricao->setText(QStringLiteral("GERAL"));
    ASSERT_TRUE(digitar(j, 1, 3, QStringLiteral("800")));
    ASSERT_TRUE(digitar(j, 1, 2, QStringLiteral("V")));
    ASSERT_TRUE(j->Gravar());
    const int rca = j->cabecalho().codigo;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from metai where metaimetacod = :0 and metaigrupocod = 0 and metaiitemcod = 8602"), rca), 1);
    j->cbTipo->setCurrentIndex(tmaEmpresaRCA);
    j->MostrarMeta(rca);
    EXPECT_EQ(j->cbTipo->currentIndex(), int(tmaRCA));
    EXPECT_EQ(celula(j, 1, 3), QStringLiteral("800,00"));
    j->close();
}

// Station X saves the goal with items A and B and holds its transaction; this station's save of
// the same goal, with item C only, waits for it and then leaves its whole set: C alone.
TEST_F(MetasTest, DoisUsuariosGravandoAMesmaMetaDeixamOConjuntoDeUm)
{
    ExecutarComando(QStringLiteral("insert into meta (metacod, metades, metasta, metagrupo, metaitem) values (9, 'DISPUTADA', 'A', 'VENDEDOR', 'CATEGORIA')"));
    ExecutarComando(QStringLiteral("insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl) values (9, 8601, 8611, 1)"));
    TItensMeta itens;
    itens.iniciar(LerItensGravadosMeta(9, TItensMeta::Medidas), [](int g) { return LerItensMembroMeta(tgmVendedor, timCategoria, 9, g); });
    QList<TItemMeta> &ana = itens.membro(Ana);
    TItemMeta cafe = ana[1];
    cafe.qt = Decimal(3);
    itens.gravarLinha(Ana, 1, cafe);
    TItemMeta biscoito = ana[0];
    biscoito.vl.reset();
    itens.gravarLinha(Ana, 0, biscoito);
    const int pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    std::atomic<bool> travado{false}, bloqueou{false};
    std::thread x([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_x"));
        conexao->iniciarTransacao();
        for (const char *sql : {"select metacod from meta where metacod = 9 for update", "delete from metai where metaimetacod = 9",
                                "insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl) values (9, 8602, 8611, 5), (9, 8602, 8612, 6)"}) {
            TConsulta q(QString::fromLatin1(sql), conexao.get());
            q.executar();
        }
        travado = true;
        const std::atomic<int> pid{pidPrincipal};
        bloqueou = BancoTeste::aguardarBloqueio(pid);
        conexao->confirmarTransacao();
    });
    while (!travado) std::this_thread::yield();
    GravarMeta(this, LerCabecalhoMeta(9), itens, TModoGravacaoItens::Substituir);
    x.join();
    EXPECT_TRUE(bloqueou) << "the save never waited for the other station";
    EXPECT_EQ(gravados(9), QStringLiteral("8601/8612=,3,,"));
}

// The stored rows of the members never shown are turned into items only when the goal is saved,
// but they are the rows as the goal stood when it was opened: a row another station writes in
// between (without saving the goal) is not taken into this user's set, nor is a row it deleted
// lost, and the member shown is written as edited.
TEST_F(MetasTest, GravadosConvertidosNaGravacaoSaoOsDaAbertura)
{
    ExecutarComando(QStringLiteral("insert into meta (metacod, metades, metasta, metagrupo, metaitem) values (10, 'ABERTA', 'A', 'VENDEDOR', 'CATEGORIA')"));
    ExecutarComando(QStringLiteral("insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl) values (10, 8601, 8611, 1), (10, 8602, 8611, 2)"));
    for (const bool adiados : {true, false}) {
        SCOPED_TRACE(adiados ? "converted at the save" : "converted at opening");
        ExecutarComando(QStringLiteral("delete from metai where metaimetacod = 10"));
        ExecutarComando(QStringLiteral("insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl) values (10, 8601, 8611, 1), (10, 8602, 8611, 2)"));
        TItensMeta itens;
        const auto leitor = [](int g) { return LerItensMembroMeta(tgmVendedor, timCategoria, 10, g); };
        if (adiados)
            itens.iniciar(LerItensGravadosMetaAdiados(10, TItensMeta::Medidas), leitor);
        else
            itens.iniciar(LerItensGravadosMeta(10, TItensMeta::Medidas), leitor);
        QList<TItemMeta> &ana = itens.membro(Ana);
        TItemMeta cafe = ana[1];
        cafe.qt = Decimal(3);
        itens.gravarLinha(Ana, 1, cafe);
        // another station, after this one opened the goal
        ExecutarComando(QStringLiteral("delete from metai where metaimetacod = 10 and metaigrupocod = 8602"));
        ExecutarComando(QStringLiteral("insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl) values (10, 8602, 8612, 7)"));
        GravarMeta(this, LerCabecalhoMeta(10), itens, TModoGravacaoItens::Substituir);
        EXPECT_EQ(gravados(10), QStringLiteral("8601/8611=1,,, 8601/8612=,3,, 8602/8611=2,,,"));
    }
}

} // namespace
