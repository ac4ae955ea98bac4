// Fleet categories and regions on the declared register window: the km band of a region,
// and the deletes a trip commission forbids (a vehicle does not).
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/core/Excecao.h"

#include "logistics/fleet/FormCategFrota.h"
#include "logistics/fleet/FormComissRegiao.h"

#include <QLineEdit>

namespace {

// Tests the category and region windows, both built on TFormCadastroSimples, by typing into
// controls found by name and reading the tables afterwards. The first two tests save new records,
// including a region whose km band is refused, and the third deletes records with and without a
// trip commission. SetUp supplies the links that decide those deletes: commission 35401 uses
// category 35201 and region 35301, a vehicle uses category 35202, and region 35302 is free.
class FrotaCadastrosTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into categoriafrota (categfrotacod, categfrotades, categfrotacapacidade) values "
                                       "(35201, 'TRUCK', 10000), (35202, 'TOCO', 5000), (35203, 'VAN', 1200) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into comissaoregiao (comissregcod, comissregdes, comissregkmde, comissregkmate) values "
                                       "(35301, 'ATE 100 KM', 0, 100), (35302, 'SEM USO', 100, 200) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into comissaoviagem (comissviagcod, comissviagcomissregcod, comissviagcategfrotacod, comissviagvlpton) "
                                       "values (35401, 35301, 35201, 150) on conflict do nothing"));
        // This vehicle uses category 35202, which no commission uses, to show that a vehicle alone
        // does not stop the delete.
        ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiplaca, veiufplaca, veicategfrotacod) values "
                                       "(35501, 'CAMINHAO TOCO', 'TST0001', 'SP', 35202) on conflict do nothing"));
    }
    static void DigitarEm(TFormCadastroSimples *j, const char *controle, const QString &texto)
    {
        QWidget *c = j->controle(QString::fromLatin1(controle));
        // A failed ASSERT leaves this helper but not the test that called it. It keeps a wrong
        // control name from being used as a null pointer.
        ASSERT_TRUE(c);
        c->setFocus();
        Digitar(c, texto);
    }
};

TEST_F(FrotaCadastrosTest, FaixaDeQuilometrosDaRegiao)
{
    struct Caso {
        const char *de, *ate;
        bool aceita;
    };
    // The band may be a single point: 0 to 0 and 10 to 10 are saved. What is refused is a start
    // above the end, as in 100 to 99.
    const Caso casos[] = {{"100", "99", false}, {"0", "0", true}, {"10", "10", true}, {"5", "300", true}};
    QPointer<TFormComissRegiao> j = abrir<TFormComissRegiao>();
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 a %2").arg(QString::fromLatin1(c.de), QString::fromLatin1(c.ate)).toStdString());
        // A different name for each case lets the counts below find exactly the row of that case.
        const QString nome = QStringLiteral("REGIAO %1").arg(++n);
        Clicar(j, "tbNovo");
        DigitarEm(j, "DBEditDes", nome);
        DigitarEm(j, "DBEditKmDe", QString::fromLatin1(c.de));
        DigitarEm(j, "DBEditKmAte", QString::fromLatin1(c.ate));
        // A reply is queued just for the case that brings up a message. The accepted ones save
        // without asking anything.
        if (!c.aceita) resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        if (c.aceita) {
            EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from comissaoregiao where comissregdes = :0 and comissregkmde = :1 and comissregkmate = :2"),
                             QVariantList{nome, QString::fromLatin1(c.de), QString::fromLatin1(c.ate)}),
                      1);
        } else {
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("O Quilômetro inicial deve ser menor que o final")))
                << resp.ultimoTexto().toStdString();
            EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao) << "the record stays as typed";
            // The focus goes to the start of the band, where the user can correct it.
            EXPECT_EQ(j->focusWidget(), j->controle(QStringLiteral("DBEditKmDe")));
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from comissaoregiao where comissregdes = :0"), nome), 0);
            // The refused record is still being inserted. It is dropped so that the next case
            // starts from a window at rest.
            j->QueryCadastro.cancelar();
        }
    }
    // Four cases, one refused: three new regions besides the two from SetUp.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from comissaoregiao where comissregcod not in (35301, 35302)")),
              3);
    // the database keeps the band whatever writes it
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into comissaoregiao (comissregcod, comissregdes, comissregkmde, comissregkmate) "
                                                "values (35399, 'X', 100, 99)")),
                 ErroBanco);
    delete j;
}

TEST_F(FrotaCadastrosTest, CategoriaNova)
{
    QPointer<TFormCategFrota> j = abrir<TFormCategFrota>();
    Clicar(j, "tbNovo");
    // Typed in small letters and found in capitals by the query below. The capacity goes in with a
    // decimal comma and is stored as 14000.5.
    DigitarEm(j, "DBEditDes", QStringLiteral("bitruck"));
    DigitarEm(j, "DBEditCapacidade", QStringLiteral("14000,5"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from categoriafrota where categfrotades = 'BITRUCK' and categfrotacapacidade = 14000.5")), 1)
        << "typed in capitals";
    delete j;
}

TEST_F(FrotaCadastrosTest, ExclusaoRecusadaPelaComissaoPorViagem)
{
    struct Caso {
        const char *nome;
        // The two windows are different types, so each case carries a function that opens its own
        // and returns it as the common base.
        std::function<TFormCadastroSimples *()> abrir;
        int chave;
        const char *recusa;   // "" = deleted
        const char *restante;
    };
    // The first two records are used by the commission from SetUp and must stay. The last two are
    // not and must go.
    const Caso casos[] = {
        {"categoria com comissão", [this] { return abrir<TFormCategFrota>(); }, 35201,
         "Nãó é possível excluir a Categoria de Frota pois está sendo utilizada na comissão por viagem",
         "select count(*) from categoriafrota where categfrotacod = 35201"},
        {"região com comissão", [this] { return abrir<TFormComissRegiao>(); }, 35301,
         "Nãó é possível excluir a Região pois está sendo utilizada na comissão por viagem",
         "select count(*) from comissaoregiao where comissregcod = 35301"},
        {"categoria só de um veículo", [this] { return abrir<TFormCategFrota>(); }, 35202, "",
         "select count(*) from categoriafrota where categfrotacod = 35202"},
        {"região sem comissão", [this] { return abrir<TFormComissRegiao>(); }, 35302, "",
         "select count(*) from comissaoregiao where comissregcod = 35302"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties the record of earlier messages, so that the count below covers this case alone.
        resp.limpar();
        QPointer<TFormCadastroSimples> j = c.abrir();
        MostrarCadastro(j, c.chave);
        // Makes sure the record was found. Otherwise the final count could be 0 for a row that
        // never existed.
        ASSERT_FALSE(j->QueryCadastro.vazio());
        // An empty refusal text starts with the terminating zero, which marks the case as a delete
        // that goes through.
        const bool recusada = *c.recusa != 0;
        resp.responder(recusada ? QStringLiteral("OK") : QStringLiteral("Sim"));
        Clicar(j, "tbExcluir");
        // Exactly one message in either case. When the record is in use, the refusal takes the
        // place of the confirmation question instead of following it.
        ASSERT_EQ(resp.textos().size(), 1);
        if (recusada) EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.recusa))) << resp.ultimoTexto().toStdString();
        else EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("tem certeza que deseja excluir"))) << resp.ultimoTexto().toStdString();
        // The query counts the record by key: 1 when the delete was refused, 0 when it was done.
        EXPECT_EQ(Contar(QString::fromLatin1(c.restante)), recusada ? 1 : 0);
        delete j;
    }
}

} // namespace
