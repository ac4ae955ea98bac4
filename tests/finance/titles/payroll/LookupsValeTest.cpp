/*
 * Checks the SQL texts behind the advance window's lookups by running them against prepared rows,
 * then the window fields that they feed. Each lookup returns a description for a code, or nothing
 * if the code is not allowed in that place. The tests therefore change one condition at a time,
 * such as register, status or class, and see the description appear or vanish.
 */
#include "FolhaTeste.h"

#include "finance/titles/payroll/FormLancVale.h"
#include "finance/titles/payroll/LookupsVale.h"
#include "framework/db/Consulta.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace folha_teste {
namespace {

class LookupsValeTest : public ComTodosOsDireitos<BaseVale> {
protected:
    // Runs a lookup for one code; a code that the query rejects comes out as an empty text.
    static QString Descrever(const QString &sql, const QVariant &codigo) { return ValorTexto(SelecionarValor(sql, codigo)); }
};

TEST_F(LookupsValeTest, PessoaSegueOGrupoEContaSoDeDespesa)
{
    // Puts Bruno in one register and Carla in the other, while Ana goes into neither; the cases
    // below depend on this split.
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (:0) on conflict do nothing"), Bruno);
    ExecutarComando(QStringLiteral("insert into mot (motparcod) values (:0) on conflict do nothing"), Carla);
    ExecutarComando(QStringLiteral("update par set parsit = 'A' where parcod in (4711, 4712, 4713)"));
    // Group 0 accepts Ana without a register entry, group 1 wants one in rca and group 2 one in
    // mot. Bruno therefore passes in group 1 and is empty in group 2.
    struct Caso {
        int grupo, pessoa;
        const char *descricao;
    } casos[] = {{0, Ana, "ANA"}, {1, Ana, ""}, {1, Bruno, "BRUNO"}, {2, Carla, "CARLA"}, {2, Bruno, ""}};
    for (const Caso &c : casos)
        EXPECT_EQ(Descrever(SQLDescricaoParceiroVale(c.grupo), c.pessoa), QString::fromLatin1(c.descricao)) << c.grupo << " " << c.pessoa;
    ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = :0"), Bruno);
    // Bruno is still in the register; the status alone makes him vanish.
    EXPECT_TRUE(Descrever(SQLDescricaoParceiroVale(1), Bruno).isEmpty());
    // the list takes the pattern bound, the group's register only
    TConsulta lista(SQLListaParceiroVale(2));
    // The pattern "%" matches every name, so the single row comes from the group's restriction and
    // not from the text searched.
    lista.definirParametros(QStringLiteral("%"));
    lista.abrir();
    ASSERT_EQ(lista.quantidadeLinhas(), 1);

    // accounts: active ones of the two classes only
    EXPECT_TRUE(Descrever(SQLDescricaoContaVale(), ContaVale).isEmpty());
    // The account was empty before this change and is described after it, so its class is what
    // decides.
    ExecutarComando(QStringLiteral("update conta set contaclassif = 'FUNCIONARIO' where conta_id = :0"), ContaVale);
    EXPECT_TRUE(Descrever(SQLDescricaoContaVale(), ContaVale).startsWith(QStringLiteral("CONTA 4799 (")));
    EXPECT_TRUE(Descrever(SQLDescricaoContaVale(), ContaVale).endsWith(QStringLiteral(") - Credito")));
    ExecutarComando(QStringLiteral("update conta set conta_status = 'I' where conta_id = :0"), ContaVale);
    EXPECT_TRUE(Descrever(SQLDescricaoContaVale(), ContaVale).isEmpty());
    // charge types: the entry takes advance types only, the settled filter any
    EXPECT_TRUE(Descrever(SQLDescricaoCobrancaVale(true), TcFolha).isEmpty());
    // The same charge type that was refused above with true is described with false.
    EXPECT_EQ(Descrever(SQLDescricaoCobrancaVale(false), TcFolha), QStringLiteral("FOLHA"));
}

TEST_F(LookupsValeTest, PesquisaSoValesDaEmpresaEJanelaDescreve)
{
    const int codigo = Lancar(Vale("150"));
    // Without this class the account would have no description in the window opened below.
    ExecutarComando(QStringLiteral("update conta set contaclassif = 'FUNCIONARIO' where conta_id = :0"), ContaVale);
    TConsulta busca(SQLPesquisaVale());
    // The order of the values matters: the search pattern first, then the company.
    busca.definirParametros(QVariantList{QStringLiteral("%"), Empresa});
    busca.abrir();
    ASSERT_EQ(busca.quantidadeLinhas(), 1);
    EXPECT_EQ(busca.texto(QStringLiteral("cprcod")), QString::number(codigo));
    TConsulta outra(SQLPesquisaVale());
    outra.definirParametros(QVariantList{QStringLiteral("%"), OutraEmpresa});
    outra.abrir();
    EXPECT_EQ(outra.quantidadeLinhas(), 0);

    auto *j = new TFormLancVale;
    ASSERT_TRUE(j->Abrir(codigo));
    EXPECT_EQ(j->EditParceiroDes->text(), QStringLiteral("ANA"));
    EXPECT_EQ(j->EditTCDes->text(), QStringLiteral("VALE"));
    EXPECT_EQ(j->EditCxDes->text(), QStringLiteral("CAIXA FOLHA"));
    EXPECT_EQ(j->EditContaDes->text(), ValorTexto(SelecionarValor(SQLDescricaoContaVale(), ContaVale)));
    // Needed beside the comparison above, which would also hold if both sides were empty.
    EXPECT_FALSE(j->EditContaDes->text().isEmpty());
    // list buttons only while editing; the box's only for a new advance
    EXPECT_FALSE(j->bbParceiro->isEnabled());
    j->tbNovo->click();
    EXPECT_TRUE(j->bbParceiro->isEnabled() && j->bbCx->isEnabled());
    // Changing the group while editing also changes the caption of the person field.
    j->RGGrupo->setCurrentIndex(1);
    EXPECT_EQ(j->LabelParceiroCad->text(), QStringLiteral("R.C.A."));
    delete j;
}

} // namespace
} // namespace folha_teste
