// Regions: headed by a supervisor (job function "SP") who heads no other region, named after
// that supervisor in the window, the search and the listing.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/core/Excecao.h"
#include "registers/parties/simple/FormReg.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Supplies the people and the one region that both tests start from. The name of a region is not
// stored in the rows inserted here: the window builds it as REGIONAL plus the supervisor's name,
// so the tests compare that text in the window and the supervisor's code in the table.
class FormRegTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The inserts below have no conflict clause, so this check keeps them from running again
        // on keys that are already there. It looks only at the two job functions and skips the
        // whole set, which is therefore added or left out together.
        if (Contar(QStringLiteral("select count(*) from func where funccod in (7501, 7502)")) > 0) return;
        ExecutarComando(QStringLiteral("insert into func (funccod, funcdes, funcsigla, funccbocod) values (7501, 'SUPERVISOR', 'SP', 1), "
                                       "(7502, 'VENDEDOR', 'VD', 1)"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (7501, 'ANA SUPERVISORA', '111'), "
                                       "(7502, 'BRUNO SUPERVISOR', '222'), (7503, 'CAIO VENDEDOR', '333'), (7504, 'DORA SUPERVISORA', '444')"));
        // People 7501, 7502 and 7504 get the function with SP and 7503 the one with VD. With 7501
        // already heading region 7501, the free supervisors are 7502 and 7504.
        ExecutarComando(QStringLiteral("insert into fun (funparcod, funfunccod) values (7501, 7501), (7502, 7501), (7503, 7502), (7504, 7501)"));
        ExecutarComando(QStringLiteral("insert into reg (regcod, regfunparcod) values (7501, 7501)"));
    }
    // The cast gives null if the control is not a line edit, so the tests rely on DBEditSup being
    // one.
    QLineEdit *supervisor(TFormReg *j) const { return qobject_cast<QLineEdit *>(j->controle(QStringLiteral("DBEditSup"))); }
};

TEST_F(FormRegTest, RegionalDeUmSupervisorLivre)
{
    QPointer<TFormReg> j = abrir<TFormReg>();
    QLineEdit *sup = supervisor(j);
    QToolButton *lista = j->campoCodigo(QStringLiteral("regfunparcod"))->botao;
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->focusWidget(), sup);
    EXPECT_TRUE(lista->isEnabled());

    // the list offers only supervisors without a region
    QStringList oferecidos;
    // The reply runs while the search window is open: it first copies the second column of every
    // row offered and only then picks BRUNO, since the choice ends the search. The list is
    // captured by reference and is read after the click below.
    resp.responderCom([&oferecidos](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        for (int i = 0; i < f->QueryLoc->quantidadeRegistros(); ++i)
            oferecidos << f->QueryLoc->valorNaPosicao(i, *f->QueryLoc->campo(1)).toString();
        EscolherNaPesquisa(QStringLiteral("BRUNO"))(d);
    });
    lista->click();
    // The comparison covers the order as well as the names. ANA is missing because she heads
    // region 7501, and CAIO because his function is VD.
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("BRUNO SUPERVISOR"), QStringLiteral("DORA SUPERVISORA")}));
    EXPECT_EQ(sup->text(), QStringLiteral("7502"));
    EXPECT_EQ(j->EditRegDes->text(), QStringLiteral("REGIONAL BRUNO SUPERVISOR"));
    Clicar(j, "tbGravar");
    const int regiao = j->QueryCadastro.campo(QStringLiteral("regcod")).inteiro();
    EXPECT_EQ(Contar(QStringLiteral("select regfunparcod from reg where regcod = :0"), regiao), 7502);

    // typed: a supervisor of another region and a salesman are refused; a free supervisor is named
    for (const char *codigo : {"7501", "7503"}) {
        SCOPED_TRACE(codigo);
        Clicar(j, "tbNovo");
        Digitar(sup, QString::fromLatin1(codigo));
        // A code that is not accepted leaves the region without a name even before the save is
        // tried.
        EXPECT_EQ(j->EditRegDes->text(), QString());
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"Supervisor\" inexistente!"))) << resp.ultimoTexto().toStdString();
        // The refusal keeps the insert open, so it is cancelled here before the next code starts a
        // new one.
        EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao);
        j->QueryCadastro.cancelar();
    }
    // In SQL, and binds tighter than or, so this counts regions of 7503 plus regions of 7501 other
    // than region 7501 itself.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from reg where regfunparcod in (7503) or regfunparcod = 7501 and regcod <> 7501")), 0);
    // The two are the region from SetUp and the one saved above. The number holds only while no
    // other region is left in the table.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from reg")), 2);

    // the database holds one region per supervisor whatever the program checked
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into reg (regcod, regfunparcod) values (7599, 7502)")), ErroBanco);

    // an edit that keeps its supervisor saves
    MostrarCadastro(j, regiao);
    EXPECT_EQ(j->EditRegDes->text(), QStringLiteral("REGIONAL BRUNO SUPERVISOR"));
    // By now 7502 does have a region, the very one being edited, so the check for a free
    // supervisor must not count the record against itself.
    Clicar(j, "tbAlterar");
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta);
    EXPECT_TRUE(resp.naoEsperados() == 0);
    delete j;
}

TEST_F(FormRegTest, BuscaListagemEExclusaoPeloNomeDaRegional)
{
    ExecutarComando(QStringLiteral("insert into reg (regcod, regfunparcod) values (7504, 7504)"));
    // Puts a recorder in the place of the print window, so the listing leaves its title and row
    // count in static members that can be read after the click.
    FormImprRegistro::Instalar();
    QPointer<TFormReg> j = abrir<TFormReg>();
    // The search text includes the prefix REGIONAL, which is in none of the inserted names, so the
    // match has to be made on the composed name.
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("REGIONAL DORA")));
    Clicar(j, "tbBuscar");
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("regcod")).inteiro(), 7504);
    EXPECT_EQ(j->EditRegDes->text(), QStringLiteral("REGIONAL DORA SUPERVISORA"));
    EXPECT_EQ(j->campoCodigo(QStringLiteral("regfunparcod"))->descricoes[0]->text(), QStringLiteral("DORA SUPERVISORA"));

    Clicar(j, "tbListagem");
    EXPECT_EQ(FormImprRegistro::Titulo, QStringLiteral("Listagem de Regionais"));
    EXPECT_GE(FormImprRegistro::Linhas, 1);
    // The creator set for the recorder would outlast this test, so it is cleared once the listing
    // has been checked.
    DefinirCriadorFormImpr(nullptr);

    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("a Regional"))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("\"REGIONAL DORA SUPERVISORA\"?"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from reg where regcod = 7504")), 0);
    delete j;
}

} // namespace
