/*
 * Covers the data set from opening to writing back: typed fields, cursor, events, cached updates,
 * filters, calculated fields and the text of dates. Posting a record only marks it as pending;
 * aplicarAtualizacoes writes the pending rows with the three statements of the update object,
 * binding OLD_ names to the values as read. The writing tests judge the result through
 * linhasDeFora(), which reads over a second connection and so sees only committed rows. Alone, an
 * apply runs in its own transaction and clears the pending marks; inside another owner's
 * transaction the marks stay until they are confirmed after the commit.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/text/TextoVariant.h"
#include "support/BancoTeste.h"

#include <QLineEdit>

namespace {

class DataSetTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("create table if not exists t_ds (cod integer primary key, des varchar(40) not null default '',"
                                       " valor numeric(12,2), dt date, ativo char(1))"));
        ExecutarComando(QStringLiteral("delete from t_ds"));
        // Row 2 has null in valor and dt for the null cases, and ativo tells it apart from the
        // other two for the filter test.
        ExecutarComando(QStringLiteral("insert into t_ds values (1,'UM',1.50,'2024-03-01','S'), (2,'DOIS',null,null,'N'), (3,'TRES',30,'2024-03-03','S')"));
    }

    // An update object over all columns, keyed by the old code.
    static void prepararAtualizacao(TDataSet &ds)
    {
        // cod is in the set list as well as in the where: with :cod as the new value and :OLD_cod
        // as the one read, changing 4 to 40 updates row 4.
        ds.atualizacao().sqlModificar = QStringLiteral("update t_ds set cod = :cod, des = :des, valor = :valor, dt = :dt, ativo = :ativo where cod = :OLD_cod");
        ds.atualizacao().sqlInserir = QStringLiteral("insert into t_ds (cod, des, valor, dt, ativo) values (:cod, :des, :valor, :dt, :ativo)");
        ds.atualizacao().sqlExcluir = QStringLiteral("delete from t_ds where cod = :OLD_cod");
    }

    // What another workstation sees: "cod:des" in code order.
    static QStringList linhasDeFora()
    {
        // A connection of its own is the point: through the main one, rows not yet committed would
        // show too. It is declared before the query that uses it, so the query is destroyed first.
        auto outra = BancoTeste::novaConexao(QStringLiteral("outra"));
        TConsulta q(QStringLiteral("select cod, des from t_ds order by cod"), outra.get());
        q.abrir();
        QStringList r;
        for (q.primeiro(); !q.eof(); q.proximo()) r << QStringLiteral("%1:%2").arg(q.inteiro(QStringLiteral("cod"))).arg(q.texto(QStringLiteral("des")));
        return r;
    }
};

TEST_F(DataSetTest, AbreComCamposTipadosNavegaELocaliza)
{
    TDataSet ds(QStringLiteral("select cod, des, valor, dt, ativo from t_ds where cod >= :0 order by cod"));
    // Parameters are counted from the statement's text, before anything is opened.
    EXPECT_EQ(ds.quantidadeParametros(), 1);
    ds.definirParametros(2);
    ds.abrir();
    // Codes 2 and 3 match, so the cursor starts on DOIS.
    ASSERT_EQ(ds.quantidadeRegistros(), 2);
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).tipo(), TipoCampo::Inteiro);
    EXPECT_EQ(ds.campo(QStringLiteral("valor")).tipo(), TipoCampo::Decimal);
    EXPECT_EQ(ds.campo(QStringLiteral("dt")).tipo(), TipoCampo::Data);
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.campo(QStringLiteral("DES")).texto(), QStringLiteral("DOIS")) << "names are found in any case";
    EXPECT_TRUE(ds.campo(QStringLiteral("valor")).nulo());
    // A null decimal reads as zero, so callers that must tell the two apart have to ask nulo().
    EXPECT_EQ(ds.campo(QStringLiteral("valor")).decimal(), Decimal());

    QStringList vistos;
    for (ds.primeiro(); !ds.eof(); ds.proximo()) vistos << ds.campo(QStringLiteral("des")).texto();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("DOIS"), QStringLiteral("TRES")}));
    EXPECT_EQ(ds.posicao(), 1) << "the cursor stays on the last row at the end";

    ds.primeiro();
    // The two flags relax the match: "tr" finds TRES in spite of its case and of being only the
    // beginning.
    EXPECT_TRUE(ds.localizar(QStringLiteral("des"), QStringLiteral("tr"), true, true));
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 3);
    EXPECT_EQ(ds.campo(QStringLiteral("valor")).textoExibicao(), QStringLiteral("30"));
    ds.campo(QStringLiteral("valor")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    EXPECT_EQ(ds.campo(QStringLiteral("valor")).textoExibicao(), QStringLiteral("30,00"));
    // The mark identifies the row and not a position to be searched again, so it leads back to
    // code 3 after the cursor has moved away.
    const qint64 marca = ds.marcador();
    EXPECT_FALSE(ds.localizar(QStringLiteral("cod"), 99));
    EXPECT_EQ(ds.marcador(), marca) << "a failed search does not move";
    ds.primeiro();
    EXPECT_TRUE(ds.irParaMarcador(marca));
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 3);

    // Two ways to look up a field: campo() raises for an unknown name, localizarCampo() returns
    // nullptr and leaves the decision to the caller.
    EXPECT_THROW(ds.campo(QStringLiteral("naoexiste")), ErroDataSet);
    EXPECT_EQ(ds.localizarCampo(QStringLiteral("naoexiste")), nullptr);

    // reopening with other parameters keeps the same field objects and their settings
    TCampo *valor = &ds.campo(QStringLiteral("valor"));
    // The pointer outlives the closing: the field only reads as null meanwhile. After the
    // reopening it shows 1,50, which proves that the display format set earlier was kept.
    ds.fechar();
    EXPECT_TRUE(valor->nulo());
    ds.definirParametro(0, 1);
    ds.abrir();
    EXPECT_EQ(&ds.campo(QStringLiteral("valor")), valor);
    EXPECT_EQ(valor->textoExibicao(), QStringLiteral("1,50"));
    EXPECT_EQ(ds.campo(QStringLiteral("dt")).data(), QDate(2024, 3, 1));
}

// The fields follow the columns of each opening, whether the statement changed or not: found
// in any case, a repeated column with its suffix, a field defined while closed kept, the
// parameters counted again for a new statement.
TEST_F(DataSetTest, CamposAcompanhamCadaAbertura)
{
    struct Caso {
        const char *sql;
        const char *calculado;    // a calculated field added before this opening ("" none)
        const char *campos;       // the fields in order
        const char *procurado;    // found by this name in another case
        int parametros;
    } casos[] = {
        {"select cod, des from t_ds where cod = :0", "", "cod des", "DES", 1},
        {"select cod, des from t_ds where cod = :0", "", "cod des", "Cod", 1},
        {"select cod, des from t_ds where cod = :0 for update", "", "cod des", "des", 1},
        {"select des, cod, valor from t_ds where cod = :0 and des <> :1", "", "des cod valor", "VALOR", 2},
        {"select des, cod, valor from t_ds where cod = :0 and des <> :1", "dobro", "des cod valor dobro", "Dobro", 2},
        {"select a.cod, b.cod, a.des from t_ds a join t_ds b on b.cod = a.cod where a.cod = :0", "", "cod cod_1 des dobro", "COD_1", 1},
        {"select cod, des from t_ds where cod = :0", "", "cod des dobro", "dobro", 1},
    };
    // One data set goes through all the cases, so their order matters. The calculated field dobro,
    // added in the fifth case, must still be there in the sixth and seventh, placed after the
    // columns of the query, while cod_1 must vanish again once the join is gone.
    TDataSet ds;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        ds.fechar();
        ds.definirSQL(QString::fromLatin1(c.sql));
        // The field is added between the new statement and the opening, that is, while the data
        // set is closed.
        if (*c.calculado) ds.adicionarCampoCalculado(QString::fromLatin1(c.calculado), TipoCampo::Inteiro);
        EXPECT_EQ(ds.quantidadeParametros(), c.parametros);
        // Two values are given even to statements with one parameter; the surplus one is ignored.
        // X differs from every des in the table, so row 1 is found in each case.
        ds.definirParametros(QVariantList{1, QStringLiteral("X")});
        ds.abrir();
        QStringList nomes;
        for (const TCampo *f : ds.campos()) nomes << f->nome();
        EXPECT_EQ(nomes.join(u' '), QString::fromLatin1(c.campos));
        // Lookup by name and access by index must agree for each field, which an index left over
        // from the previous statement would break.
        for (int i = 0; i < ds.quantidadeCampos(); ++i) EXPECT_EQ(ds.localizarCampo(nomes[i]), ds.campo(i));
        EXPECT_NE(ds.localizarCampo(QString::fromLatin1(c.procurado)), nullptr);
        EXPECT_EQ(ds.localizarCampo(QStringLiteral("nenhum")), nullptr);
        // In the join both columns are called cod; the plain name stays with the first and the
        // second becomes cod_1.
        EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 1);
        EXPECT_EQ(ds.campo(QStringLiteral("CoD")).tipo(), TipoCampo::Inteiro);
    }
}

TEST_F(DataSetTest, EventosNaOrdemDaPlataformaERecusas)
{
    TDataSet ds(QStringLiteral("select * from t_ds where cod = :0"));
    QStringList log;
    // Builds a handler that appends its name to the log. The log is captured by reference and must
    // outlive the data set's use of the handlers; the name is a pointer to a literal, so copying
    // it is enough.
    auto anotar = [&log](const char *n) { return [&log, n](TDataSet &) { log << QString::fromLatin1(n); }; };
    ds.antesInserir = anotar("BeforeInsert");
    ds.aposInserir = anotar("AfterInsert");
    // The defaults are filled in here, while the record is being created, and must not mark it as
    // modified.
    ds.aoNovoRegistro = [&log](TDataSet &d) {
        log << QStringLiteral("OnNewRecord");
        d.campo(QStringLiteral("cod")).definirValor(0);
        d.campo(QStringLiteral("ativo")).definirValor(QStringLiteral("S"));
    };
    ds.antesGravar = anotar("BeforePost");
    ds.aposGravar = anotar("AfterPost");
    ds.antesEditar = anotar("BeforeEdit");
    ds.aposEditar = anotar("AfterEdit");
    ds.antesCancelar = anotar("BeforeCancel");
    ds.aposCancelar = anotar("AfterCancel");
    ds.antesExcluir = anotar("BeforeDelete");
    ds.aposExcluir = anotar("AfterDelete");
    ds.aposRolar = anotar("AfterScroll");
    ds.aposAbrir = anotar("AfterOpen");
    TFonteDados fonte(&ds);
    fonte.aoMudarEstado = [&log](TFonteDados &f) {
        // Indexed by the numeric value of the state, so the order of these names has to follow the
        // order of the enumeration.
        const char *n[] = {"inactive", "browse", "edit", "insert"};
        log << QStringLiteral("state:") + QString::fromLatin1(n[int(f.estado())]);
    };

    ds.definirParametros(1);
    ds.abrir();
    // The source hears of the new state before the handlers of the data set run, and the scroll
    // event comes last.
    EXPECT_EQ(log, (QStringList{"state:browse", "AfterOpen", "AfterScroll"}));

    log.clear();
    ds.inserir();
    EXPECT_EQ(log, (QStringList{"BeforeInsert", "state:insert", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    EXPECT_FALSE(ds.modificado()) << "defaults of a new record are not a change";
    EXPECT_EQ(ds.campo(QStringLiteral("ativo")).texto(), QStringLiteral("S"));

    // an untouched new record is given up when the cursor moves
    log.clear();
    // The new record was never modified, so moving away cancels it instead of posting it, and the
    // row count returns to 1.
    ds.primeiro();
    EXPECT_EQ(log, (QStringList{"BeforeCancel", "state:browse", "AfterCancel", "AfterScroll"}));
    EXPECT_EQ(ds.quantidadeRegistros(), 1);

    // a required field stops the post after BeforePost, with the data-access text
    ds.campo(QStringLiteral("des")).definirObrigatorio(true);
    ds.inserir();
    // Setting a value makes the record a modified one. des is left null on purpose.
    ds.campo(QStringLiteral("cod")).definirValor(10);
    log.clear();
    try {
        ds.gravar();
        ADD_FAILURE() << "post without a required field";
    } catch (const ErroDataSet &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Field 'des' must have a value"));
        EXPECT_EQ(e.campo(), &ds.campo(QStringLiteral("des")));
    }
    // BeforePost runs ahead of the check for required fields, so a handler can still fill one in.
    // The failed post leaves no state change and no AfterPost.
    EXPECT_EQ(log, (QStringList{"BeforePost"}));
    EXPECT_EQ(ds.estado(), EstadoDataSet::Insercao);
    ds.campo(QStringLiteral("des")).definirTexto(QString());
    EXPECT_THROW(ds.gravar(), ErroDataSet) << "an empty text counts as missing";

    // a handler that refuses keeps the record in insert
    ds.campo(QStringLiteral("des")).definirTexto(QStringLiteral("DEZ"));
    // The exception from the handler reaches the caller unchanged. The logging handler is put back
    // below before the post that is meant to work.
    ds.antesGravar = [](TDataSet &) { throw Abortar(); };
    EXPECT_THROW(ds.gravar(), Abortar);
    EXPECT_EQ(ds.estado(), EstadoDataSet::Insercao);
    ds.antesGravar = anotar("BeforePost");
    log.clear();
    ds.gravar();
    EXPECT_EQ(log, (QStringList{"BeforePost", "state:browse", "AfterPost"}));
    // The row is posted to the cache only; nothing has been sent to the table.
    EXPECT_EQ(ds.quantidadePendentes(), 1);

    log.clear();
    ds.editar();
    ds.cancelar();
    // Editing and cancelling in place does not move the cursor, so no AfterScroll appears here.
    EXPECT_EQ(log, (QStringList{"BeforeEdit", "state:edit", "AfterEdit", "BeforeCancel", "state:browse", "AfterCancel"}));

    log.clear();
    ds.excluir();
    // Deleting starts and ends in browse, so no state is reported; the scroll event comes from the
    // cursor landing on another row.
    EXPECT_EQ(log, (QStringList{"BeforeDelete", "AfterDelete", "AfterScroll"}));

    // an OnNewRecord that fails leaves no new row behind
    const int antes = ds.quantidadeRegistros();
    // The row already exists when OnNewRecord runs, so a failure there has to take it away again
    // and return to browse.
    ds.aoNovoRegistro = [](TDataSet &) { throw Excecao(QStringLiteral("não")); };
    EXPECT_THROW(ds.inserir(), Excecao);
    EXPECT_EQ(ds.estado(), EstadoDataSet::Consulta);
    EXPECT_EQ(ds.quantidadeRegistros(), antes);
}

TEST_F(DataSetTest, CamposConvertemValidamERecusam)
{
    TDataSet ds(QStringLiteral("select * from t_ds where cod = 1"));
    ds.abrir();
    TCampo &valor = ds.campo(QStringLiteral("valor"));
    // A value set outside edit is refused; the record is not put into edit by itself.
    EXPECT_THROW(valor.definirValor(2), ErroDataSet) << "not in edit";
    ds.editar();

    struct Caso {
        const char *campo;
        const char *texto;
        const char *erro;      // nullptr: accepted
        const char *resultado; // the field's text afterwards
    };
    // The cases share one record and run in order, so a refused text must leave the result of the
    // case before it: "abc" leaves 12,5. A point followed by a comma groups thousands, while a
    // lone point is the decimal mark. An unfilled date mask clears the field, but 31/02 is an
    // error.
    const Caso casos[] = {
        {"valor", "1.234,56", nullptr, "1234,56"},
        {"valor", "12.5", nullptr, "12,5"},
        {"valor", "abc", "'abc' is not a valid floating point value", "12,5"},
        {"cod", "0012", nullptr, "12"},
        {"cod", "1,5", "'1,5' is not a valid integer value", "12"},
        {"dt", "31/12/2024", nullptr, "31/12/2024"},
        {"dt", "31/02/2024", "'31/02/2024' is not a valid date", "31/12/2024"},
        {"dt", "  /  /    ", nullptr, ""},
        {"des", "", nullptr, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        TCampo &f = ds.campo(QString::fromLatin1(c.campo));
        // The field's text is compared in both branches, so a refusal is tested for its message
        // and for leaving the old content alone.
        if (c.erro) {
            try {
                f.definirTexto(QString::fromUtf8(c.texto));
                ADD_FAILURE() << "accepted";
            } catch (const ErroDataSet &e) {
                EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.erro));
            }
        } else {
            f.definirTexto(QString::fromUtf8(c.texto));
        }
        EXPECT_EQ(f.texto(), QString::fromUtf8(c.resultado));
    }
    EXPECT_FALSE(ds.campo(QStringLiteral("des")).nulo()) << "a text field keeps the empty text";
    EXPECT_TRUE(ds.campo(QStringLiteral("dt")).nulo());

    // a validation handler refuses: the old value comes back
    int mudancas = 0;
    // The handler already sees the new value in the field. When it throws, the previous value is
    // restored and aoMudar is not called.
    valor.aoValidar = [](TCampo &c) {
        if (c.decimal() < Decimal(0)) throw Abortar();
    };
    valor.aoMudar = [&mudancas](TCampo &) { ++mudancas; };
    EXPECT_THROW(valor.definirValor(-3), Abortar);
    EXPECT_EQ(valor.texto(), QStringLiteral("12,5"));
    EXPECT_EQ(mudancas, 0);
    valor.definirValor(QVariant::fromValue(Decimal::deTexto(u"7.25")));
    EXPECT_EQ(mudancas, 1);
    // valorAntigo() is the 1.5 read from the table, not the 12,5 accepted in between, so edits
    // that follow one another do not shift it.
    EXPECT_EQ(valor.valorAntigo().value<Decimal>(), Decimal::deTexto(u"1.5")) << "the old value is the one read";

    // Read-only holds even though the record is in edit.
    ds.campo(QStringLiteral("ativo")).definirSomenteLeitura(true);
    EXPECT_THROW(ds.campo(QStringLiteral("ativo")).definirValor(QStringLiteral("N")), ErroDataSet);
}

TEST_F(DataSetTest, AtualizacoesEmCacheGravamTudoNumaTransacao)
{
    TDataSet ds(QStringLiteral("select * from t_ds order by cod"));
    prepararAtualizacao(ds);
    ds.abrir();
    ds.acrescentar();
    ds.campo(QStringLiteral("cod")).definirValor(4);
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("QUATRO"));
    ds.gravar();
    // Back to code 1, the first row in key order; the proximo() further down then reaches code 2,
    // which is deleted.
    ds.primeiro();
    ds.editar();
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("UM*"));
    ds.gravar();
    ds.proximo();
    ds.excluir();
    // an edit that ends with the values as read has nothing to write
    ds.localizar(QStringLiteral("cod"), 3);
    ds.editar();
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("X"));
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("TRES"));
    ds.gravar();
    // a new row that is deleted again is never written
    ds.acrescentar();
    ds.campo(QStringLiteral("cod")).definirValor(9);
    ds.gravar();
    ds.excluir();

    // The three are the new row 4, the changed row 1 and the deleted row 2. Row 3 went back to its
    // original text, and row 9 was created and deleted before any write, so neither counts.
    EXPECT_EQ(ds.quantidadePendentes(), 3);
    EXPECT_EQ(linhasDeFora(), (QStringList{"1:UM", "2:DOIS", "3:TRES"})) << "nothing is written before the apply";
    ds.aplicarAtualizacoes();
    EXPECT_EQ(linhasDeFora(), (QStringList{"1:UM*", "3:TRES", "4:QUATRO"}));
    EXPECT_FALSE(ds.atualizacoesPendentes()) << "its own committed transaction clears the cache";
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());
    ds.aplicarAtualizacoes(); // nothing is written twice
    EXPECT_EQ(linhasDeFora(), (QStringList{"1:UM*", "3:TRES", "4:QUATRO"}));

    // the old key of a row whose key changed
    ds.localizar(QStringLiteral("cod"), 4);
    ds.editar();
    // The row was inserted by the apply above, so its old key must by now be 4. If the cache had
    // not taken that over, the update would find no row to change.
    ds.campo(QStringLiteral("cod")).definirValor(40);
    ds.aplicarAtualizacoes(); // posts the edit first
    EXPECT_EQ(linhasDeFora(), (QStringList{"1:UM*", "3:TRES", "40:QUATRO"}));
}

TEST_F(DataSetTest, AplicaNaOrdemDasMudancas)
{
    // a key deleted and taken again by a new row: the delete goes first
    TDataSet ds(QStringLiteral("select * from t_ds order by cod"));
    prepararAtualizacao(ds);
    ds.abrir();
    ds.localizar(QStringLiteral("cod"), 3);
    // The primary key would refuse the new row 3 if inserts went ahead of deletes, so the changes
    // have to reach the table in the order they were made.
    ds.excluir();
    ds.acrescentar();
    ds.campo(QStringLiteral("cod")).definirValor(3);
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("TRES NOVO"));
    ds.gravar();
    // an old row moved onto a freed key after that key's row was deleted
    ds.localizar(QStringLiteral("cod"), 1);
    ds.excluir();
    ds.localizar(QStringLiteral("cod"), 2);
    // The same with an update: code 2 can become 1 only after the old row 1 is gone. The sequence
    // written is delete 3, insert 3, delete 1, then 2 changed to 1.
    ds.editar();
    ds.campo(QStringLiteral("cod")).definirValor(1);
    ds.gravar();
    ds.aplicarAtualizacoes();
    EXPECT_EQ(linhasDeFora(), (QStringList{"1:DOIS", "3:TRES NOVO"}));
}

TEST_F(DataSetTest, FalhaNaAplicacaoNaoDeixaNadaPelaMetade)
{
    TDataSet ds(QStringLiteral("select * from t_ds order by cod"));
    prepararAtualizacao(ds);
    ds.abrir();
    // The cursor is on code 1 after opening. This change is valid and is sent before the faulty
    // insert, so it shows whether the rollback covers the whole batch.
    ds.editar();
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("PRIMEIRO"));
    ds.gravar();
    ds.acrescentar();
    ds.campo(QStringLiteral("cod")).definirValor(2); // key already taken
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("REPETIDO"));
    ds.gravar();

    EXPECT_THROW(ds.aplicarAtualizacoes(), ErroBanco);
    // The update of row 1 must be undone too, although it raised no error itself.
    EXPECT_EQ(linhasDeFora(), (QStringList{"1:UM", "2:DOIS", "3:TRES"}));
    EXPECT_EQ(ds.quantidadePendentes(), 2) << "the rows stay pending to be corrected";
    EXPECT_FALSE(BancoTeste::principal()->emTransacao());

    // The appended row is the last one. Only its key is corrected; the second apply then writes
    // both pending rows, PRIMEIRO included.
    ds.ultimo();
    ds.editar();
    ds.campo(QStringLiteral("cod")).definirValor(5);
    ds.gravar();
    ds.aplicarAtualizacoes();
    EXPECT_EQ(linhasDeFora(), (QStringList{"1:PRIMEIRO", "2:DOIS", "3:TRES", "5:REPETIDO"}));
}

TEST_F(DataSetTest, RegistroSumidoNaoPassaPorGravado)
{
    TDataSet ds(QStringLiteral("select * from t_ds where cod = :0"));
    prepararAtualizacao(ds);
    ds.definirParametros(2);
    ds.abrir();
    ds.editar();
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("NOVO"));
    ds.gravar();
    {
        // The row disappears after the data set has read it, as if another workstation had deleted
        // it. The braces close that connection before the apply.
        auto outra = BancoTeste::novaConexao(QStringLiteral("outra"));
        TConsulta q(QStringLiteral("delete from t_ds where cod = 2"), outra.get());
        q.executar();
    }
    try {
        // An update that matches no row is no error for the database, so the apply has to look at
        // the number of rows affected and raise its own exception.
        ds.aplicarAtualizacoes();
        ADD_FAILURE() << "an update that touched no row passed";
    } catch (const ErroDataSet &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("outro usuário")));
    }
    EXPECT_TRUE(ds.atualizacoesPendentes());
}

TEST_F(DataSetTest, DentroDaTransacaoDeOutroDonoUsaPontoDeSalvamento)
{
    TDataSet ds(QStringLiteral("select * from t_ds order by cod"));
    prepararAtualizacao(ds);
    ds.abrir();
    // Only the address is used, as the owner's identity.
    int dono = 0;
    TControleTransacao::IniciarTransacao(&dono);
    // The owner's own work: it has to survive the failed apply below and arrive together with the
    // data set's row.
    ExecutarComando(QStringLiteral("insert into t_ds (cod, des) values (7, 'SETE')"));

    ds.acrescentar();
    ds.campo(QStringLiteral("cod")).definirValor(1); // fails
    ds.gravar();
    // The failed insert may undo only the data set's part. Without a savepoint, the error could
    // cost the owner row 7 or leave the transaction unusable, depending on the database.
    EXPECT_THROW(ds.aplicarAtualizacoes(), ErroBanco);
    // the owner's transaction is still usable and still holds its own work
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from t_ds where cod = 7"))), 1);

    // The cursor is still on the refused row, which stays pending; it is edited in place rather
    // than added again.
    ds.editar(); // correct the pending row

    ds.campo(QStringLiteral("cod")).definirValor(8);
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("OITO"));
    ds.aplicarAtualizacoes();
    EXPECT_TRUE(ds.atualizacoesPendentes()) << "inside another owner's transaction the rows wait for its commit";
    TControleTransacao::ConfirmarTransacao(&dono);
    // Confirmed only after the commit: done earlier, a rollback by the owner would leave rows that
    // look saved but are not in the table.
    ds.confirmarAtualizacoes();
    EXPECT_FALSE(ds.atualizacoesPendentes());
    EXPECT_EQ(linhasDeFora(), (QStringList{"1:UM", "2:DOIS", "3:TRES", "7:SETE", "8:OITO"}));
}

TEST_F(DataSetTest, CancelarAtualizacoesVoltaAoLido)
{
    // No update statements are set, since nothing in this test is written to the table.
    TDataSet ds(QStringLiteral("select * from t_ds order by cod"));
    ds.abrir();
    ds.editar();
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("X"));
    ds.gravar();
    ds.proximo();
    ds.excluir();
    ds.acrescentar();
    ds.campo(QStringLiteral("cod")).definirValor(9);
    ds.gravar();
    // One call undoes all three kinds of change: the edited text, the deleted row and the added
    // row. The rows come back in the order read.
    ds.cancelarAtualizacoes();
    EXPECT_FALSE(ds.atualizacoesPendentes());
    QStringList r;
    for (ds.primeiro(); !ds.eof(); ds.proximo()) r << ds.campo(QStringLiteral("des")).texto();
    EXPECT_EQ(r, (QStringList{"UM", "DOIS", "TRES"}));
}

TEST_F(DataSetTest, FiltroCamposCalculadosEControlesDesabilitados)
{
    TDataSet ds(QStringLiteral("select cod, des, ativo from t_ds order by cod"));
    ds.adicionarCampoCalculado(QStringLiteral("rotulo"), TipoCampo::Texto, 40);
    int calculos = 0;
    // Runs for the row being calculated and may set the calculated field even in browse, where an
    // ordinary field would refuse the value.
    ds.aoCalcularCampos = [&calculos](TDataSet &d) {
        ++calculos;
        d.campo(QStringLiteral("rotulo")).definirValor(d.campo(QStringLiteral("cod")).texto() + QStringLiteral("-") + d.campo(QStringLiteral("des")).texto());
    };
    ds.abrir();
    EXPECT_EQ(ds.campo(QStringLiteral("rotulo")).texto(), QStringLiteral("1-UM"));
    EXPECT_TRUE(ds.campo(QStringLiteral("rotulo")).calculado());
    ds.editar();
    ds.campo(QStringLiteral("des")).definirValor(QStringLiteral("UNO"));
    EXPECT_EQ(ds.campo(QStringLiteral("rotulo")).texto(), QStringLiteral("1-UNO")) << "recalculated while editing";
    ds.gravar();
    // Positions count from zero, so 2 is the third row. Its calculated value must belong to that
    // row although the cursor is on another one.
    EXPECT_EQ(ds.valorNaPosicao(2, ds.campo(QStringLiteral("rotulo"))).toString(), QStringLiteral("3-TRES"));

    ds.definirFiltro([](TDataSet &d) { return d.campo(QStringLiteral("ativo")).texto() == QLatin1String("S"); });
    // Giving the filter and switching it on are separate steps. Rows 1 and 3 pass, and proximo()
    // skips the hidden row 2.
    ds.definirFiltrado(true);
    EXPECT_EQ(ds.quantidadeRegistros(), 2);
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 1);
    ds.proximo();
    EXPECT_EQ(ds.campo(QStringLiteral("cod")).inteiro(), 3);
    ds.definirFiltrado(false);
    EXPECT_EQ(ds.quantidadeRegistros(), 3);

    TFonteDados fonte(&ds);
    int avisos = 0, estados = 0;
    QObject::connect(&fonte, &TFonteDados::dadosMudaram, [&avisos](TCampo *) { ++avisos; });
    QObject::connect(&fonte, &TFonteDados::estadoMudou, [&estados] { ++estados; });
    {
        // Notifications stop when the guard is created and resume when it is destroyed, so the
        // inner block decides when the single refresh goes out, even if the loop throws.
        TControlesDesabilitados guarda(ds);
        // Each row goes into edit and back to browse, which would otherwise tell the bound
        // controls of every step.
        for (ds.primeiro(); !ds.eof(); ds.proximo()) {
            ds.editar();
            ds.campo(QStringLiteral("ativo")).definirValor(QStringLiteral("N"));
            ds.gravar();
        }
        EXPECT_EQ(avisos, 0);
        EXPECT_EQ(estados, 0);
    }
    EXPECT_EQ(avisos, 1) << "one refresh when the controls come back";
    EXPECT_EQ(estados, 0) << "the state is the same as when they were disabled";
}

} // namespace

namespace {
// A list cell of a date field: the program's missing-date markers (and no date) show blank,
// whatever the column's format; any other date as the format says.
TEST_F(DataSetTest, DataVaziaEmBrancoNaLista)
{
    // The dates come from the statement itself, so the rows of t_ds play no part: 1500-01-01 as
    // date and as timestamp, 1899-12-30, a null and one real date.
    TDataSet ds(QStringLiteral("select cast('1500-01-01' as date) as d1, cast('1500-01-01 00:00' as timestamp) as d2, "
                               "cast('1899-12-30' as date) as d3, cast(null as timestamp) as d4, cast('2026-12-19 10:30' as timestamp) as d5"));
    ds.abrir();
    const struct {
        const char *campo, *formato, *texto;
    } casos[] = {{"d1", "", ""}, {"d2", "dd/mm/yyyy hh:nn", ""}, {"d3", "dd/mm/yyyy", ""}, {"d4", "", ""}, {"d5", "dd/mm/yyyy hh:nn", "19/12/2026 10:30"}};
    for (const auto &c : casos) {
        TCampo &f = ds.campo(QLatin1String(c.campo));
        // An empty format in the table means the field keeps its default. The markers must come
        // out blank either way, before any format is applied.
        if (*c.formato) f.definirFormatoExibicao(QString::fromLatin1(c.formato));
        EXPECT_EQ(f.formatar(f.valor()), QString::fromLatin1(c.texto)) << c.campo;
    }
    // The same rule in the function called directly: the marker and an invalid date give an empty
    // text. The format differs in its letters: minutes are mm here and nn in the field's format.
    EXPECT_EQ(TextoDataLista(QDateTime(QDate(1500, 1, 1), QTime(0, 0)), QStringLiteral("dd/MM/yyyy hh:mm")), QString());
    EXPECT_EQ(TextoDataLista(QDateTime(), QStringLiteral("dd/MM/yyyy")), QString());
    EXPECT_EQ(TextoDataLista(QDateTime(QDate(2026, 12, 19), QTime(8, 5)), QStringLiteral("dd/MM/yyyy hh:mm")), QStringLiteral("19/12/2026 08:05"));
}
} // namespace
