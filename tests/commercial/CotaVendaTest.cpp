// Sales quotas: the list with its descriptions from one join (a product without a stock row in
// the company has none), the seller filter, a row stored on post, a deletion answered No kept.
#include "MetaTeste.h"

#include "commercial/quotas/CotaVenda.h"
#include "commercial/quotas/FrmCota_Venda.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"

#include <QLineEdit>
#include <QTableView>

namespace {

class CotaVendaTest : public MetaTeste {
protected:
    void SetUp() override
    {
        MetaTeste::SetUp();
        for (const char *sql : {"delete from cota_venda",
                                "insert into seg (segcod, segdes) values (8681, 'BISCOITO') on conflict do nothing",
                                "insert into marcas (marcascod, marcasdes) values (8682, 'BOM') on conflict do nothing",
                                "insert into sseg (ssegcod, ssegdes) values (8683, '200G') on conflict do nothing",
                                "insert into pro (procod, prodes, prosegcod, promarcascod) values (8691, 'BISCOITO BOM', 8681, 8682), "
                                "(8692, 'SEM ESTOQUE', 8681, 8682) on conflict do nothing",
                                "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvessegcod, uvetipo) values (1, 8691, 'PACOTE', 'PC', 1, 8683, 'P') "
                                "on conflict do nothing",
                                "insert into est (estempparcod, estprocod) values (8600, 8691) on conflict do nothing",
                                "insert into cota_venda (cv_ven_id, cv_pro_id, cv_qtde) values (8602, 8691, 5), (8601, 8692, 7), (8601, 8691, 3)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    static QString linhas(TFrmCota_Venda *j)
    {
        QStringList r;
        TModeloDataSet *m = ModeloDaGrade(j->DBGrid1);
        for (int l = 0; l < m->rowCount(); ++l) {
            QStringList c;
            for (int k = 0; k < m->columnCount(); ++k) c << m->index(l, k).data().toString();
            r << c.join(u'|');
        }
        return r.join(u' ');
    }
};

TEST_F(CotaVendaTest, ListaFiltroGravacaoEExclusao)
{
    QPointer<TFrmCota_Venda> j = abrir<TFrmCota_Venda>();
    // every quota, ordered by product and seller; the product without stock here has no description
    EXPECT_EQ(linhas(j), QStringLiteral("8601|ANA|8691|BISCOITO BOM 200G|3 8602|BRUNO|8691|BISCOITO BOM 200G|5 8601|ANA|8692||7"));
    j->EditVendedor->setText(QStringLiteral("8602"));
    j->Carregar();
    EXPECT_EQ(linhas(j), QStringLiteral("8602|BRUNO|8691|BISCOITO BOM 200G|5"));
    // a row typed is stored when posted
    j->Q.editar();
    EXPECT_TRUE(j->EditVendedor->isReadOnly());   // the filter rests while a row is typed
    j->Q.campo(QStringLiteral("cv_qtde")).definirValor(9);
    j->Q.gravar();
    EXPECT_FALSE(j->EditVendedor->isReadOnly());
    EXPECT_EQ(Contar(QStringLiteral("select cv_qtde from cota_venda where cv_ven_id = 8602 and cv_pro_id = 8691")), 9);
    j->NovaLinha();
    ASSERT_TRUE(j->Q.editando());
    j->Q.campo(QStringLiteral("cv_ven_id")).definirValor(8602);
    j->Q.campo(QStringLiteral("cv_pro_id")).definirValor(8692);
    j->Q.campo(QStringLiteral("cv_qtde")).definirValor(1);
    j->Q.gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cota_venda where cv_ven_id = 8602")), 2);
    // a deletion answered No keeps the row; Yes removes it at once
    resp.responder(QStringLiteral("Não"));
    j->ExcluirLinha();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja realmente excluir esta cota?")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cota_venda where cv_ven_id = 8602")), 2);
    resp.responder(QStringLiteral("Sim"));
    j->ExcluirLinha();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cota_venda where cv_ven_id = 8602")), 1);
    j->close();
}

// The product column's lookup is bound as every lookup binds: the typed code or pattern first,
// then the company. A product without a stock row in the company is not found.
TEST_F(CotaVendaTest, ConsultaDoProdutoDaColunaPeloCodigoOuPelaDescricaoNaEmpresa)
{
    EXPECT_EQ(SelecionarValor(SQLDescreverProdutoCota(), QVariantList{8691, 8600}).toString(), QStringLiteral("BISCOITO BOM 200G"));
    EXPECT_TRUE(SelecionarValor(SQLDescreverProdutoCota(), QVariantList{8692, 8600}).toString().isEmpty());
    auto q = AbrirConsulta(SQLListarProdutoCota(), QVariantList{QStringLiteral("BISCOITO%"), 8600});
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    EXPECT_EQ(q->valor(0).toInt(), 8691);
}

} // namespace
