/*
 * Checks how a register deletes and copies records and how cached detail rows get the key of a new
 * master. Two tables joined by a foreign key supply the rows: t_det refers to t_mestre, so a
 * master with details can't be deleted. Deletes pass through a confirmation, and answers are
 * queued before the call that asks. The dataset caches its changes, so a row reaches the database
 * when the updates are applied, not when it is posted or deleted; counts read by SQL tell the two
 * stages apart.
 */
#include "framework/core/Aplicacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/DetalhesPendentes.h"
#include "framework/crud/DuplicacaoRegistro.h"
#include "framework/crud/ExclusaoRegistro.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/search/TextosDescricao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>

namespace {

class ExclusaoDuplicacaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("create table if not exists t_mestre (cod integer primary key, des varchar(40), extra varchar(10))"));
        ExecutarComando(QStringLiteral("create table if not exists t_det (id integer primary key, mestrecod integer references t_mestre (cod), item varchar(20))"));
        // Details go first, since a remaining t_det row would make the database refuse the delete
        // on t_mestre.
        ExecutarComando(QStringLiteral("delete from t_det"));
        ExecutarComando(QStringLiteral("delete from t_mestre"));
        ExecutarComando(QStringLiteral("insert into t_mestre values (1, 'CENTRO', 'c1'), (2, 'NORTE', 'n2')"));
        ExecutarComando(QStringLiteral("insert into t_det values (10, 1, 'item do centro')"));
        ds.definirSQL(QStringLiteral("select * from t_mestre where cod = :0"));
        ds.atualizacao().sqlExcluir = QStringLiteral("delete from t_mestre where cod = :OLD_cod");
        ds.atualizacao().sqlInserir = QStringLiteral("insert into t_mestre (cod, des, extra) values (:cod, :des, :extra)");
        ds.definirParametros(1);
        ds.abrir();
    }
    // The exception handler set by one test captures a local list, so it is removed before another
    // test can raise an error.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        DefinirTratadorExcecao(nullptr);
    }
    static int contar(const char *sql) { return ValorInteiro(SelecionarValor(QString::fromLatin1(sql))); }
    TDataSet ds;
    TFonteDados fonte{&ds};
};

TEST_F(ExclusaoDuplicacaoTest, ExcluirComConfirmacao)
{
    auto &resp = RespondedorDialogos::instancia();
    // Deleting in the dataset is cached; this hook applies it, and without it the count after
    // "Sim" would still be 1.
    ds.aposExcluir = [this](TDataSet &) { AplicarAtualizacoes(&fonte); };
    // The detail row pointing at master 1 would block the delete.
    ExecutarComando(QStringLiteral("delete from t_det"));

    resp.responder(QStringLiteral("Não"));
    EXPECT_FALSE(ExcluirComConfirmacao(&fonte, QStringLiteral("CENTRO"), QStringLiteral("a Zona")));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("tem certeza que deseja excluir a Zona\n\"CENTRO\"?")));
    EXPECT_EQ(contar("select count(*) from t_mestre where cod = 1"), 1);

    resp.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(ExcluirComConfirmacao(&fonte, QStringLiteral("CENTRO"), QStringLiteral("a Zona")));
    EXPECT_EQ(contar("select count(*) from t_mestre where cod = 1"), 0) << "the after-delete applied it";
    EXPECT_TRUE(ds.vazio());
}

TEST_F(ExclusaoDuplicacaoTest, ExecutarExclusaoConfirmada)
{
    auto &resp = RespondedorDialogos::instancia();
    QStringList erros;
    DefinirTratadorExcecao([&erros](const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    const QString sql = QStringLiteral("delete from t_mestre where cod = :0");

    resp.responder(QStringLiteral("Não"));
    // The key passed in, 2, is not that of the dataset's record, 1: the statement deletes by the
    // key it is given, and the dataset serves to tell whether there is a record at all.
    EXPECT_FALSE(ExecutarExclusaoConfirmada(&fonte, sql, 2));
    EXPECT_EQ(contar("select count(*) from t_mestre"), 2);

    // a delete the database refuses (a detail row refers to it): rolled back and reported
    resp.responder(QStringLiteral("Sim"));
    EXPECT_FALSE(ExecutarExclusaoConfirmada(&fonte, sql, 1));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("t_det")));
    EXPECT_TRUE(ds.ativo());
    EXPECT_EQ(ds.campo(QStringLiteral("des")).texto(), QStringLiteral("CENTRO")) << "the dataset stays as it was";
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());

    resp.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(ExecutarExclusaoConfirmada(&fonte, sql, 2));
    EXPECT_EQ(contar("select count(*) from t_mestre"), 1);
    EXPECT_EQ(resp.textos().size(), 3);

    // nothing to delete: no question at all
    ds.fechar();
    // No master 99 exists, so the dataset is empty. The call still passes key 1, which is in the
    // table, so it is the empty dataset that stops the question.
    ds.definirParametros(99);
    ds.abrir();
    EXPECT_FALSE(ExecutarExclusaoConfirmada(&fonte, sql, 1));
    EXPECT_EQ(resp.textos().size(), 3);
}

TEST_F(ExclusaoDuplicacaoTest, DuplicarRegistro)
{
    QLineEdit descricao;
    descricao.setText(QStringLiteral("descrição da cidade"));
    CodigoMemorizado.clear();
    // The dataset stands on record 1 while record 2 is copied, so the values come from the given
    // select. The copy opens as an insert with " - COPIA" added to the description, and still
    // carries key 2 until a new one is assigned.
    DuplicarRegistro(&fonte, {&descricao}, QStringLiteral("select * from t_mestre where cod = :0"), 2);
    EXPECT_EQ(ds.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 2) << "the register takes its key in the before-post";
    EXPECT_EQ(ds.campo(QStringLiteral("des")).texto(), QStringLiteral("NORTE - COPIA"));
    EXPECT_EQ(ds.campo(QStringLiteral("extra")).texto(), QStringLiteral("n2"));
    EXPECT_EQ(CodigoMemorizado, QStringLiteral("n2")) << "the third field's text";
    EXPECT_EQ(descricao.text(), QStringLiteral("descrição da cidade"));
    EXPECT_EQ(TextosDescricaoGuardados, QStringList{QStringLiteral("descrição da cidade")});
    ds.cancelar();

    // in the composition window the key is remembered and becomes 0
    QWidget composicao;
    composicao.setObjectName(QStringLiteral("FormCompPro"));
    // DuplicarRegistro is not handed this window, so it has to learn of it from the list of open
    // forms; the widget is registered though it is not shown.
    RegistrarFormAberto(&composicao);
    DuplicarRegistro(&fonte, {}, QStringLiteral("select * from t_mestre where cod = :0"), 1);
    EXPECT_EQ(CodigoMemorizado, QStringLiteral("1"));
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 0);
    EXPECT_EQ(ds.campo(QStringLiteral("des")).texto(), QStringLiteral("CENTRO"));
    ds.cancelar();
    RegistrarFormFechado(&composicao);
}

TEST_F(ExclusaoDuplicacaoTest, DetalhesDeMestreNovoRecebemAChave)
{
    TDataSet det(QStringLiteral("select * from t_det where mestrecod = :0 order by id"));
    det.atualizacao().sqlInserir = QStringLiteral("insert into t_det (id, mestrecod, item) values (:id, :mestrecod, :item)");
    det.atualizacao().sqlModificar = QStringLiteral("update t_det set mestrecod = :mestrecod, item = :item where id = :OLD_id");
    det.definirParametros(0);
    det.abrir();
    TFonteDados fonteDet(&det);
    int avisos = 0;
    QObject::connect(&fonteDet, &TFonteDados::dadosMudaram, [&avisos](TCampo *) { ++avisos; });
    // Details entered before the master is saved carry master key 0. gravar keeps them in the
    // cache; the foreign key would refuse them in the database, as no master 0 exists.
    for (int id : {20, 21}) {
        det.acrescentar();
        det.campo(QStringLiteral("id")).definirValor(id);
        det.campo(QStringLiteral("mestrecod")).definirValor(0);
        det.campo(QStringLiteral("item")).definirValor(QStringLiteral("item %1").arg(id));
        det.gravar();
    }
    det.primeiro();
    det.proximo();
    // Marks the second row, 21, so that the check below notices if filling in the keys moves the
    // cursor.
    const qint64 marca = det.marcador();

    // the master is saved and its details follow, all in the saver's transaction
    ds.fechar();
    ds.definirParametros(0);
    ds.abrir();
    ds.inserir();
    ds.campo(QStringLiteral("cod")).definirValor(55);
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("NOVO"));
    ds.gravar();
    int salvador = 0;
    avisos = 0;
    // The master must be applied first so that key 55 exists when the detail inserts refer to it.
    // Both steps run in one transaction, so a failure in either undoes both.
    TControleTransacao::Executar(&salvador, [&] {
        ds.aplicarAtualizacoes();
        PreencherChaveDetalhesPendentes(det, ds.campo(QStringLiteral("cod")), det.campo(QStringLiteral("mestrecod")));
    });
    ds.confirmarAtualizacoes();
    EXPECT_TRUE(det.atualizacoesPendentes()) << "the cache is the caller's to clear";
    det.confirmarAtualizacoes();
    EXPECT_EQ(contar("select count(*) from t_det where mestrecod = 55"), 2);
    EXPECT_EQ(det.marcador(), marca) << "the current row is kept";
    EXPECT_EQ(avisos, 1) << "one refresh of the controls";

    // nothing pending: nothing done
    PreencherChaveDetalhesPendentes(det, ds.campo(QStringLiteral("cod")), det.campo(QStringLiteral("mestrecod")));
    // One detail from SetUp plus 20 and 21 make 3; inserting them a second time would have broken
    // the primary key on id.
    EXPECT_EQ(contar("select count(*) from t_det"), 3);
}

} // namespace
