/*
 * Follows a data module from the names it derives from its SQL, through typing and saving, to
 * commit or rollback. TDMTitulo hands the base class a select and three update statements; the
 * tests type rows, which wait as pending changes, and Gravar checks the required fields, fetches
 * keys and writes the batch. Gravar runs in its own transaction unless another owner has one open;
 * then it writes inside that one and the rows stay pending until the owner commits. The row counts
 * and the pending counts are compared at each stage, because a rolled back save must never pass
 * for a saved one.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/DataModuleBase.h"
#include "framework/core/Excecao.h"
#include "framework/data/ObservadorDataModule.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

namespace {

// A finance-style module: its own SELECT and statements, two key columns in the modify
// statement, a check that the database enforces.
class TDMTitulo : public TDataModuleBase {
public:
    // The select takes its two key values by position. In the statements, a name with the OLD_
    // prefix stands for the value as read, so update and delete find the row by its former key.
    // Both key columns are in the where, since tcod alone may repeat under another temp.
    explicit TDMTitulo(QObject *dono = nullptr)
        : TDataModuleBase(dono, QStringLiteral("select tcod, tdes, tvalor, tparc, temp from t_dmb where tcod = :0 and temp = :1"),
                          {QStringLiteral("update t_dmb set tdes = :tdes, tvalor = :tvalor, tparc = :tparc where tcod = :OLD_tcod and temp = :OLD_temp"),
                           QStringLiteral("insert into t_dmb (tcod, tdes, tvalor, tparc, temp) values (:tcod, :tdes, :tvalor, :tparc, :temp)"),
                           QStringLiteral("delete from t_dmb where tcod = :OLD_tcod and temp = :OLD_temp")})
    {
        Q.definirCampo(QStringLiteral("tdes")).definirRotulo(QStringLiteral("Descrição")).definirObrigatorio(true);
        Q.definirCampo(QStringLiteral("tvalor")).definirRotulo(QStringLiteral("Valor")).definirObrigatorio(true);
        // A row returned by the query blocks the deletion with this text; :0 receives the tcod of
        // the record being deleted.
        RecusarExclusaoSe(QStringLiteral("select 1 from t_dmb_uso where ucod = :0"), QStringLiteral("Título em uso."));
    }
    // Counts the calls of the hook below, so a test can show that it runs after a save that worked
    // and not after one that failed.
    int aposAplicar = 0;

protected:
    void AposAplicarAtualizacoes() override { ++aposAplicar; }
};

class Observador : public IObservadorDataModule {
public:
    // Names are kept in the order of arrival, which lets a test check what came last as well as
    // what came at all.
    QStringList eventos;
    void AntesGravar(TDataModuleBase &) override { eventos << QStringLiteral("antesGravar"); }
    void AposGravar(TDataModuleBase &) override { eventos << QStringLiteral("aposGravar"); }
    void AntesExcluir(TDataModuleBase &) override { eventos << QStringLiteral("antesExcluir"); }
};

class DataModuleBaseTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The check on tvalor lets a test make a single row fail in the database itself, after the
        // module's own checks have passed it.
        ExecutarComando(QStringLiteral("create table if not exists t_dmb (tcod integer, temp integer, tdes varchar(30) not null,"
                                       " tvalor numeric(12,2) check (tvalor >= 0), tparc integer, primary key (tcod, temp))"));
        ExecutarComando(QStringLiteral("create table if not exists t_dmb_uso (ucod integer)"));
        // Starting at 500 keeps sequence keys apart from the ones the tests write by hand, such as
        // 1 or 77. The sequence is not reset between tests, so they can only assert "at least
        // 500".
        ExecutarComando(QStringLiteral("create sequence if not exists seq_t_dmb start 500"));
        ExecutarComando(QStringLiteral("delete from t_dmb"));
        ExecutarComando(QStringLiteral("delete from t_dmb_uso"));
    }
    // Counts through the connection the module works on, so it also sees rows of a transaction not
    // yet committed.
    static int linhas() { return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from t_dmb"))); }
    // Posts one row to the pending changes without touching the table. tcod is not set: several
    // rows with temp 1 fit the primary key only because each gets its own number from the
    // sequence.
    static void digitar(TDMTitulo &dm, const QString &des, const QString &valor)
    {
        dm.Incluir();
        dm.Q.campo(QStringLiteral("temp")).definirValor(1);
        dm.Q.campo(QStringLiteral("tdes")).definirTexto(des);
        dm.Q.campo(QStringLiteral("tvalor")).definirTexto(valor);
        dm.Q.gravar();
    }
};

TEST_F(DataModuleBaseTest, NomesVemDasInstrucoes)
{
    TDMTitulo dm;
    EXPECT_EQ(dm.objectName(), QString()) << "several instances live at once";
    EXPECT_EQ(dm.NomeTabela, QStringLiteral("t_dmb"));
    EXPECT_EQ(dm.NomesChaves, (QStringList{QStringLiteral("tcod"), QStringLiteral("temp")}));
    EXPECT_EQ(dm.NomeSequencia, QStringLiteral("seq_t_dmb"));
    EXPECT_TRUE(dm.SQLListagem.isEmpty()) << "key and description are known once the query is open";
    // No record has key 0, but opening the query makes its columns known, and the key, the
    // description and the list statements are derived from them.
    dm.Abrir(QVariantList{0, 1});
    EXPECT_EQ(dm.CampoChave, QStringLiteral("tcod"));
    EXPECT_EQ(dm.CampoDescricao, QStringLiteral("tdes"));
    EXPECT_EQ(dm.SQLListagem, QStringLiteral("select tcod,tdes from t_dmb order by tdes"));
    EXPECT_EQ(dm.SQLBusca, QStringLiteral("select tcod,tdes from t_dmb where tdes like :0 order by tdes"));

    // a new record: description empty, key and numbers 0
    dm.Incluir();
    EXPECT_EQ(dm.Q.campo(QStringLiteral("tdes")).texto(), QString());
    EXPECT_FALSE(dm.Q.campo(QStringLiteral("tdes")).nulo());
    EXPECT_EQ(dm.Q.campo(QStringLiteral("tcod")).inteiro(), 0);
    EXPECT_EQ(dm.Q.campo(QStringLiteral("tparc")).inteiro(), 0);
    EXPECT_FALSE(dm.Q.campo(QStringLiteral("tparc")).nulo());
    dm.Q.cancelar();

    // the condition replaces the designed where
    ExecutarComando(QStringLiteral("insert into t_dmb values (1, 1, 'A', 1, 0), (2, 1, 'B', 2, 0), (3, 2, 'C', 3, 0)"));
    // The single parameter now feeds temp instead of tcod, and rows 1 and 2 match. The next Abrir
    // must return to the designed where, so 3 and 2 find only 'C'.
    dm.AbrirComCondicao(QStringLiteral("temp = :0 order by tcod"), 1);
    EXPECT_EQ(dm.Q.quantidadeRegistros(), 2);
    dm.Abrir(QVariantList{3, 2});
    EXPECT_EQ(dm.Q.quantidadeRegistros(), 1);
    EXPECT_EQ(dm.Q.campo(QStringLiteral("tdes")).texto(), QStringLiteral("C"));
}

TEST_F(DataModuleBaseTest, GravarChecaObrigatoriosEPegaAChave)
{
    TDMTitulo dm;
    Observador obs;
    dm.Observador = &obs;
    dm.Abrir(QVariantList{0, 1});
    dm.Incluir();
    dm.Q.campo(QStringLiteral("temp")).definirValor(1);
    // A new record starts with 0 in tvalor, which counts as filled; it has to be made null to be
    // reported as missing.
    dm.Q.campo(QStringLiteral("tvalor")).limpar();
    // Missing fields make Gravar return false and fill Mensagens, whereas an error from the
    // database comes out as an exception, as the batch test below shows.
    EXPECT_FALSE(dm.Gravar());
    EXPECT_EQ(dm.Mensagens, (QStringList{QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""),
                                         QStringLiteral("É obrigatório o preenchimento do campo \"Valor\"")}))
        << "every missing field, not only the first";
    EXPECT_EQ(dm.Q.estado(), EstadoDataSet::Insercao) << "nothing posted";
    EXPECT_EQ(linhas(), 0);

    dm.Q.campo(QStringLiteral("tdes")).definirTexto(QStringLiteral("ALUGUEL"));
    dm.Q.campo(QStringLiteral("tvalor")).definirTexto(QStringLiteral("10,5"));
    EXPECT_TRUE(dm.Gravar());
    const int chave = dm.Q.campo(QStringLiteral("tcod")).inteiro();
    EXPECT_GE(chave, 500) << "the key from the sequence";
    // The new key is also published in CodigoGerado, for callers that do not hold the module.
    EXPECT_EQ(CodigoGerado, chave);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select tdes from t_dmb where tcod = :0"), chave)), QStringLiteral("ALUGUEL"));
    EXPECT_FALSE(dm.Q.atualizacoesPendentes());
    EXPECT_EQ(dm.aposAplicar, 1);
    EXPECT_TRUE(obs.eventos.contains(QStringLiteral("antesGravar")));
    EXPECT_EQ(obs.eventos.back(), QStringLiteral("aposGravar"));

    // a key set by the caller is kept
    dm.Incluir();
    // A key other than 0 is taken as chosen by the caller, and no number from the sequence
    // replaces it.
    dm.Q.campo(QStringLiteral("tcod")).definirValor(77);
    dm.Q.campo(QStringLiteral("temp")).definirValor(1);
    dm.Q.campo(QStringLiteral("tdes")).definirTexto(QStringLiteral("LUZ"));
    EXPECT_TRUE(dm.Gravar());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select tdes from t_dmb where tcod = 77"))), QStringLiteral("LUZ"));

    // a record in use is not deleted
    ExecutarComando(QStringLiteral("insert into t_dmb_uso values (77)"));
    // The refusal comes at excluir() itself, not at the next save. The observer is told
    // beforehand, so antesExcluir does not mean that the record was deleted.
    EXPECT_THROW(dm.Q.excluir(), Excecao);
    EXPECT_EQ(linhas(), 2);
    EXPECT_TRUE(obs.eventos.contains(QStringLiteral("antesExcluir")));
}

TEST_F(DataModuleBaseTest, FalhaNoMeioNaoDeixaNadaEGuardaOQueFoiDigitado)
{
    TDMTitulo dm;
    dm.Abrir(QVariantList{0, 1});
    digitar(dm, QStringLiteral("UM"), QStringLiteral("1"));
    // Posting accepts the negative value; the refusal comes only when Gravar sends the row. By
    // then UM may already be inserted, and it has to be undone with the batch.
    digitar(dm, QStringLiteral("DOIS"), QStringLiteral("-2"));   // refused by the table
    digitar(dm, QStringLiteral("TRES"), QStringLiteral("3"));
    EXPECT_EQ(dm.Q.quantidadePendentes(), 3);
    EXPECT_THROW(dm.Gravar(), ErroBanco);
    EXPECT_EQ(linhas(), 0) << "no row of the batch is left behind";
    EXPECT_EQ(dm.Q.quantidadePendentes(), 3) << "what was typed is still there";
    // A failed save must release the transaction it opened, or the second Gravar below could not
    // start its own.
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    EXPECT_EQ(dm.aposAplicar, 0);

    // ASSERT stops the test here, as the correction would otherwise go to whichever row is
    // current.
    ASSERT_TRUE(dm.Q.localizar(QStringLiteral("tdes"), QStringLiteral("DOIS")));
    dm.Editar();
    dm.Q.campo(QStringLiteral("tvalor")).definirTexto(QStringLiteral("2"));
    EXPECT_TRUE(dm.Gravar());
    EXPECT_EQ(linhas(), 3);
    EXPECT_FALSE(dm.Q.atualizacoesPendentes());
    // With nothing pending, Gravar still reports success and leaves the table as it is.
    EXPECT_TRUE(dm.Gravar()) << "nothing is written twice";
    EXPECT_EQ(linhas(), 3);
}

TEST_F(DataModuleBaseTest, GravacaoDentroDaTransacaoDeOutroDono)
{
    const int dono = 0;
    TDMTitulo dm;
    dm.Abrir(QVariantList{0, 1});

    // the owner rolls back: nothing saved, the rows still pending
    TControleTransacao::IniciarTransacao(&dono);
    digitar(dm, QStringLiteral("UM"), QStringLiteral("1"));
    EXPECT_TRUE(dm.Gravar());
    EXPECT_EQ(TControleTransacao::Dono(), &dono) << "the module does not commit another owner's work";
    EXPECT_EQ(linhas(), 1);
    TControleTransacao::CancelarTransacao(&dono);
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(dm.Q.quantidadePendentes(), 1) << "a rolled back save is not taken as saved";

    // the owner commits: saved once, the cache cleared
    TControleTransacao::IniciarTransacao(&dono);
    // The row is not typed again: it survived the rollback as a pending change and is written a
    // second time from there.
    EXPECT_TRUE(dm.Gravar());
    // The save worked, yet the row is still pending. The owner's commit clears it without a
    // further call on the module.
    EXPECT_EQ(dm.Q.quantidadePendentes(), 1);
    TControleTransacao::ConfirmarTransacao(&dono);
    EXPECT_EQ(linhas(), 1);
    EXPECT_FALSE(dm.Q.atualizacoesPendentes());
    EXPECT_TRUE(dm.Gravar());
    EXPECT_EQ(linhas(), 1);
}

} // namespace
