/*
 * Takes a record from edit to database row against a real table. PrepararGravacaoRegistro builds
 * the insert or update text from the record being edited, gravar leaves the change pending, and
 * AplicarAtualizacoes or AplicarAtualizacoesPendentes sends it to the database. comoCadastro hooks
 * these steps to the data set's events, so that one gravar runs the whole chain; tests that need
 * changes to pile up clear aposGravar first. Stored results are read through linha, which queries
 * the table and not the data set.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/ErroDataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/input/VinculoCampo.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>

namespace {

class GravacaoRegistroTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("create table if not exists t_rc (cod integer primary key, des varchar(40) not null,"
                                       " obs varchar(60), ususenha varchar(40), cidade integer, sit char(1) default 'A')"));
        // Starting at 100 keeps generated keys apart from the small ones the tests type in. A
        // sequence that already exists is not restarted, so a test can only count on a key of at
        // least 100.
        ExecutarComando(QStringLiteral("create sequence if not exists seq_t_rc start 100"));
        // The table may already exist with rows in it; keys 1 and 2 must be free for the insert
        // below.
        ExecutarComando(QStringLiteral("delete from t_rc"));
        ExecutarComando(QStringLiteral("insert into t_rc (cod, des, obs, cidade) values (1, 'UM', 'obs um', 10), (2, 'DOIS', null, 20)"));
        ds.definirSQL(QStringLiteral("select cod, des, obs, ususenha, cidade, sit from t_rc where cod >= :0 order by cod"));
    }
    void TearDown() override { EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0); }

    // The before-post a register writes: required fields and statements, then the key.
    void comoCadastro()
    {
        ds.definirCampo(QStringLiteral("des")).definirObrigatorio(true).definirRotulo(QStringLiteral("Descrição"));
        ds.atualizacao().sqlExcluir = QStringLiteral("delete from t_rc where cod = :OLD_cod");
        ds.antesGravar = [this](TDataSet &d) {
            // Runs before the key is drawn, so a record refused for a missing field uses no
            // sequence value. The insert text names :cod as a parameter, so the value set
            // afterwards is still the one written.
            PrepararGravacaoRegistro(&fonte, QStringLiteral("t_rc"), QStringLiteral("cod"));
            if (d.estado() == EstadoDataSet::Insercao && d.campo(QStringLiteral("cod")).inteiro() == 0)
                d.campo(QStringLiteral("cod")).definirValor(SelecionarValor(QStringLiteral("select nextval ('seq_t_rc')")));
        };
        ds.aposGravar = [this](TDataSet &) { AplicarAtualizacoesPendentes(&fonte, true); };
        ds.aposExcluir = [this](TDataSet &) { AplicarAtualizacoes(&fonte); };
        // Zero means "no key chosen yet": the hook above replaces it, while a key typed by a test,
        // such as 2, is kept. Being non-null, it also gets cod into the insert's column list.
        ds.aoNovoRegistro = [](TDataSet &d) { d.campo(QStringLiteral("cod")).definirValor(0); };
    }
    static QString linha(int cod)
    {
        // Nulls become a visible mark, so a null column can be told from an empty one: row 2 as
        // loaded reads DOIS|<nulo>|<nulo>.
        auto q = AbrirConsulta(QStringLiteral("select des, coalesce(obs, '<nulo>') as obs, coalesce(ususenha, '<nulo>') as senha from t_rc where cod = :0"), cod);
        if (q->vazia()) return QStringLiteral("<sem linha>");
        return q->texto(QStringLiteral("des")) + u'|' + q->texto(QStringLiteral("obs")) + u'|' + q->texto(QStringLiteral("senha"));
    }
    TDataSet ds;
    // Holds a pointer to ds, so it must stay declared after it: ds is then built first and
    // destroyed last.
    TFonteDados fonte{&ds};
};

TEST_F(GravacaoRegistroTest, InstrucoesSoComOQueMudou)
{
    ds.definirCampo(QStringLiteral("cidade")).definirSomenteLeitura(true);
    ds.definirParametros(0);
    ds.abrir();
    // Marker texts that are not valid SQL; they are only compared, never run, as this test cancels
    // its edits without posting.
    ds.atualizacao().sqlModificar = QStringLiteral("update do projeto");
    ds.atualizacao().sqlInserir = QStringLiteral("insert do projeto");

    // an edit that changes nothing leaves the update object as it was
    ds.editar();
    PrepararGravacaoRegistro(&fonte, QStringLiteral("t_rc"), QStringLiteral("cod"));
    EXPECT_EQ(ds.atualizacao().sqlModificar, QStringLiteral("update do projeto"));

    // changed columns only, each text tidied, read-only ones left out; the password as typed
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("  NOVO    NOME  "));
    ds.campo(QStringLiteral("ususenha")).definirValor(QStringLiteral(" se  nha "));
    PrepararGravacaoRegistro(&fonte, QStringLiteral("t_rc"), QStringLiteral("cod"));
    EXPECT_EQ(ds.atualizacao().sqlModificar,
              QStringLiteral("update t_rc\n set \ndes = :des\n , ususenha = :ususenha\n where \ncod = :OLD_cod"));
    // The field itself is rewritten, not just the statement, so the tidied text is what :des will
    // carry.
    EXPECT_EQ(ds.campo(QStringLiteral("des")).texto(), QStringLiteral("NOVO NOME"));
    EXPECT_EQ(ds.campo(QStringLiteral("ususenha")).texto(), QStringLiteral(" se  nha "));

    // two key columns
    PrepararGravacaoRegistro(&fonte, QStringLiteral("t_rc"), QStringList{QStringLiteral("cod"), QStringLiteral("des")});
    // des is now both a changed column and part of the key, so the where clause uses :OLD_des,
    // apart from the new value in :des.
    EXPECT_TRUE(ds.atualizacao().sqlModificar.endsWith(QStringLiteral(" where \ncod = :OLD_cod\n and des = :OLD_des")));
    ds.cancelar();

    // insert: the non-null columns only; a field with a tag keeps its blanks
    ds.definirCampo(QStringLiteral("obs")).definirTag(1);
    ds.inserir();
    ds.campo(QStringLiteral("cod")).definirValor(5);
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral(" CINCO "));
    ds.campo(QStringLiteral("obs")).definirValor(QStringLiteral(" a  b "));
    PrepararGravacaoRegistro(&fonte, QStringLiteral("t_rc"), QStringLiteral("cod"));
    // ususenha, cidade and sit are null and so not named. Naming sit would store a null in place
    // of the table's default 'A'.
    EXPECT_EQ(ds.atualizacao().sqlInserir, QStringLiteral("insert into t_rc\n(cod\n , des\n , obs\n)\nvalues\n(:cod\n , :des\n , :obs\n)"));
    EXPECT_EQ(ds.campo(QStringLiteral("des")).texto(), QStringLiteral("CINCO"));
    EXPECT_EQ(ds.campo(QStringLiteral("obs")).texto(), QStringLiteral(" a  b "));
    ds.cancelar();
}

TEST_F(GravacaoRegistroTest, ObrigatorioAvisaFocaEParaEmSilencio)
{
    comoCadastro();
    ds.definirParametros(0);
    ds.abrir();
    QLineEdit des;
    VincularCampo(&des, &fonte, QStringLiteral("des"));
    auto &resp = RespondedorDialogos::instancia();
    // The answer is queued beforehand because the dialog opens inside gravar, before control
    // returns to the test.
    resp.responder(QStringLiteral("OK"));
    ds.inserir();
    ds.campo(QStringLiteral("obs")).definirValor(QStringLiteral("sem descrição"));
    EXPECT_THROW(ds.gravar(), Abortar);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\"")));
    EXPECT_EQ(resp.titulos().size(), 1);
    EXPECT_EQ(ds.estado(), EstadoDataSet::Insercao) << "the record stays to be completed";
    EXPECT_EQ(ds.campo(QStringLiteral("des")).controle(), &des);
    des.setText(QStringLiteral("ok"));
    // The field is set directly, so the result does not depend on when the control hands over its
    // text.
    ds.campo(QStringLiteral("des")).definirTexto(des.text());
    ds.gravar();
    EXPECT_EQ(ds.estado(), EstadoDataSet::Consulta);
}

TEST_F(GravacaoRegistroTest, CicloDoCadastroGravaAplicaEAtualiza)
{
    comoCadastro();
    int rolagens = 0;
    ds.aposRolar = [&rolagens](TDataSet &) { ++rolagens; };
    ds.definirParametros(0);
    ds.abrir();

    ds.inserir();
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("  TRES  "));
    // Opening and inserting may scroll too; from here only the events of the save are counted.
    rolagens = 0;
    ds.gravar();
    const int novo = ds.campo(QStringLiteral("cod")).inteiro();
    EXPECT_GE(novo, 100) << "the key came from the sequence";
    EXPECT_EQ(linha(novo), QStringLiteral("TRES|<nulo>|<nulo>")) << "null columns were left out of the insert";
    EXPECT_FALSE(ds.atualizacoesPendentes());
    EXPECT_EQ(rolagens, 1) << "the window is refreshed after the save";

    // two rows edited in different columns and applied together: each keeps its own statement
    ds.aposGravar = nullptr;
    ASSERT_TRUE(ds.localizar(QStringLiteral("cod"), 1));
    ds.editar();
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("UM*"));
    ds.gravar();
    ASSERT_TRUE(ds.localizar(QStringLiteral("cod"), 2));
    ds.editar();
    ds.campo(QStringLiteral("obs")).definirValor(QStringLiteral("obs dois"));
    ds.gravar();
    // Both posts wrote their text to the same sqlModificar, so each pending row must have kept its
    // own. If the second text, which sets only obs, served both rows, row 1 would stay UM instead
    // of UM*.
    AplicarAtualizacoes(&fonte);
    EXPECT_EQ(linha(1), QStringLiteral("UM*|obs um|<nulo>"));
    EXPECT_EQ(linha(2), QStringLiteral("DOIS|obs dois|<nulo>"));

    ASSERT_TRUE(ds.localizar(QStringLiteral("cod"), 1));
    ds.excluir(); // after-delete applies at once
    EXPECT_EQ(linha(1), QStringLiteral("<sem linha>"));
    EXPECT_FALSE(ds.atualizacoesPendentes());
}

TEST_F(GravacaoRegistroTest, AplicacaoQueFalhaDesfazEContinuaPendente)
{
    comoCadastro();
    ds.aposGravar = nullptr;
    ds.definirParametros(0);
    ds.abrir();
    ds.primeiro();
    ds.editar();
    ds.campo(QStringLiteral("obs")).definirValor(QStringLiteral("mudou"));
    ds.gravar();
    ds.inserir();
    // Being non-zero, this key is not replaced from the sequence. The clash with row 2 only shows
    // when the changes are applied, so the gravar below succeeds.
    ds.campo(QStringLiteral("cod")).definirValor(2); // taken
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("REPETIDO"));
    ds.gravar();
    EXPECT_THROW(AplicarAtualizacoes(&fonte), ErroBanco);
    EXPECT_EQ(linha(1), QStringLiteral("UM|obs um|<nulo>")) << "nothing half-applied";
    // The edit of row 1 and the new row both stay queued, so a later apply can send them again.
    EXPECT_EQ(ds.quantidadePendentes(), 2);
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());

    // the same inside a saver's transaction: the saver rolls back everything
    int salvador = 0;
    EXPECT_THROW(TControleTransacao::Executar(&salvador,
                                              [this] {
                                                  // This change goes straight to the table, outside
                                                  // the data set's queue; finding obs null again
                                                  // afterwards shows that the caller's own work was
                                                  // undone too.
                                                  ExecutarComando(QStringLiteral("update t_rc set obs = 'do salvador' where cod = 2"));
                                                  AplicarAtualizacoes(&fonte);
                                              }),
                 ErroBanco);
    EXPECT_EQ(linha(2), QStringLiteral("DOIS|<nulo>|<nulo>"));
    EXPECT_EQ(ds.quantidadePendentes(), 2);

    // correcting the new row (still waiting to be inserted) writes it whole, with the
    // column it did not have before
    ds.editar();
    ds.campo(QStringLiteral("cod")).definirValor(7);
    ds.campo(QStringLiteral("obs")).definirValor(QStringLiteral("completada"));
    ds.gravar();
    AplicarAtualizacoesPendentes(&fonte, false);
    // The edit of row 1, pending since before both failures, goes out in this same apply.
    EXPECT_EQ(linha(1), QStringLiteral("UM|mudou|<nulo>"));
    EXPECT_EQ(linha(7), QStringLiteral("REPETIDO|completada|<nulo>"));
    EXPECT_FALSE(ds.atualizacoesPendentes());
}

} // namespace
