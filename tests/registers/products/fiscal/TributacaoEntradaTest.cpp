// Entry taxation per supplier and product: the current company's links listed, rules
// replaced in one transaction, a cleared row's rule removed, repeated values stored under
// each row's own supplier, and the window's selection, edit and save.
#include "registers/products/ProdutoTeste.h"

#include "registers/products/fiscal/FormTribEntrada.h"
#include "registers/products/fiscal/TributacaoEntrada.h"

#include <QLineEdit>
#include <QToolButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

class TributacaoEntradaTest : public ProdutoTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat) values (1102, 'COMPRA PARA REVENDA', 'E'), "
                                       "(5102, 'VENDA', 'S') on conflict do nothing"));
        // two products, both supplied by both suppliers in this company
        for (const char *des : {"CAFE TORRADO", "CHA MATE"}) {
            TEdicaoProduto e;
            preencher(e, QString::fromLatin1(des));
            e.GravarFornecedor(fornecedor(kOutroFornecedor, QStringLiteral("A")), 0);
            e.Gravar();
            produtos << e.produto.procod;
        }
        // a third product linked to the first supplier in the other company only
        TEdicaoProduto e;
        preencher(e, QStringLiteral("ERVA DOCE"));
        e.Gravar();
        produtos << e.produto.procod;
        ExecutarComando(QStringLiteral("update fpe set fpeempparcod = :0 where fpeprocod = :1"), {kOutraEmpresa, produtos[2]});
    }
    static int indice(const QList<RegraTributacaoEntrada> &r, int procod, int parcod)
    {
        for (int i = 0; i < r.size(); ++i)
            if (r[i].procod == procod && r[i].parcod == parcod) return i;
        return -1;
    }
    static RegraTributacaoEntrada valores(const Decimal &aliq, int cfop, const QString &cst)
    {
        RegraTributacaoEntrada v;
        v.aliqicms = aliq;
        v.cfopcod = cfop;
        v.csticms = cst;
        return v;
    }
    QList<int> produtos;
};

TEST_F(TributacaoEntradaTest, RegrasGravadasRepetidasELimpas)
{
    FiltroTributacaoEntrada f;
    QList<RegraTributacaoEntrada> regras = CarregarTributacaoEntrada(f);
    ASSERT_EQ(regras.size(), 4);   // two products x two suppliers; the other company's link is not listed
    EXPECT_EQ(indice(regras, produtos[2], kFornecedor), -1);
    EXPECT_EQ(FornecedoresTributacaoEntrada(f).size(), 2);

    const int a = indice(regras, produtos[0], kFornecedor);
    DefinirValoresRegraEntrada(regras[a], valores(Decimal(18), 1102, QStringLiteral("000")));
    EXPECT_TRUE(regras[a].presente && regras[a].alterado);
    // Ctrl+F7: every row of every supplier, each stored under its own supplier
    EXPECT_EQ(RepetirValoresEntrada(regras, a, false, true), 3);
    GravarTributacaoEntrada(regras);
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct tribentrforparcod) from tribentr where tribentrempparcod = :0 and tribentraliqicms = 18 "
                                    "and tribentrcfopcod = 1102 and tribentrcsticms = '000'"),
                     kEmpresa),
              2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr")), 4);

    // a cleared CFOP is stored as null; a row whose values were all cleared loses its rule
    regras = CarregarTributacaoEntrada(f);
    const int b = indice(regras, produtos[1], kOutroFornecedor);
    const int c = indice(regras, produtos[0], kOutroFornecedor);
    DefinirValoresRegraEntrada(regras[b], valores(Decimal(12), 0, QStringLiteral("000")));
    DefinirValoresRegraEntrada(regras[c], RegraTributacaoEntrada());
    EXPECT_FALSE(regras[c].presente);
    GravarTributacaoEntrada(regras);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr where tribentrprocod = :0 and tribentrforparcod = 9612 "
                                    "and tribentrcfopcod is null and tribentraliqicms = 12"),
                     produtos[1]),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr where tribentrprocod = :0 and tribentrforparcod = 9612"), produtos[0]), 0);
    f.situacao = FiltroTributacaoEntrada::NaoTributado;
    regras = CarregarTributacaoEntrada(f);
    ASSERT_EQ(regras.size(), 1);
    EXPECT_EQ(regras[0].procod, produtos[0]);

    // a failing row rolls back the whole save; the rows keep their marks
    f.situacao = FiltroTributacaoEntrada::Todos;
    regras = CarregarTributacaoEntrada(f);
    DefinirValoresRegraEntrada(regras[indice(regras, produtos[0], kOutroFornecedor)], valores(Decimal(7), 0, QString()));
    DefinirValoresRegraEntrada(regras[indice(regras, produtos[1], kFornecedor)], valores(Decimal(7), 0, QStringLiteral("00000")));
    EXPECT_THROW(GravarTributacaoEntrada(regras), std::exception);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr where tribentraliqicms = 7")), 0);
    EXPECT_TRUE(regras[indice(regras, produtos[0], kOutroFornecedor)].alterado);
}

TEST_F(TributacaoEntradaTest, JanelaSelecionaAlteraEGrava)
{
    auto *j = abrir<TFormTribEntrada>();
    j->EditFornecedor->setText(QString::number(kFornecedor));
    j->Selecionar();
    ASSERT_EQ(j->GradeFornecedores->rowCount(), 1);
    ASSERT_EQ(j->GradeRegras->rowCount(), 2);
    EXPECT_EQ(j->GradeRegras->item(0, 0)->foreground().color(), QColor(Qt::red));
    j->Alterar();
    ASSERT_TRUE(j->emEdicao());
    // a CFOP of exit is not an entry CFOP: the row keeps its own
    resp.responder(QStringLiteral("OK"));
    resp.responderTecla(Qt::Key_Escape);   // the list of entry CFOPs opens; given up
    j->DefinirValoresLinha(0, valores(Decimal(18), 5102, QString()));
    ASSERT_GE(resp.textos().size(), 2);
    EXPECT_TRUE(resp.textos().value(resp.textos().size() - 2).endsWith(QStringLiteral("Código \"CFOP\" inexistente!")));
    EXPECT_TRUE(j->GradeRegras->item(0, 8)->text().isEmpty() || j->GradeRegras->item(0, 8)->text() != QStringLiteral("5102"));
    // an unknown CFOP opens the list of entry CFOPs: the one chosen is taken
    resp.responder(QStringLiteral("OK"));
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("COMPRA")));
    j->GradeRegras->item(0, 8)->setText(QStringLiteral("9999"));
    EXPECT_EQ(j->GradeRegras->item(0, 8)->text(), QStringLiteral("1102"));
    // a space on the CST cell opens the CST list
    ExecutarComando(QStringLiteral("insert into cst (cstcod, csttributacao) values ('000', 'TRIBUTADA INTEGRALMENTE') on conflict do nothing"));
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("TRIBUTADA"), 1));
    Reativar(j);
    j->GradeRegras->setCurrentCell(0, 10);
    j->GradeRegras->setFocus();
    QTest::keyClick(j->GradeRegras, Qt::Key_Space);
    EXPECT_EQ(resp.pendentes(), 0) << "the CST list opened";
    EXPECT_EQ(j->GradeRegras->item(0, 10)->text(), QStringLiteral("000"));
    j->GradeRegras->item(0, 8)->setText(QStringLiteral("1102"));   // typed into the CFOP cell
    EXPECT_EQ(j->GradeRegras->item(0, 9)->text(), QStringLiteral("COMPRA PARA REVENDA"));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->Gravar();
    EXPECT_MENSAGEM(QStringLiteral("Tributação de Entrada atualizada com sucesso!"));
    EXPECT_FALSE(j->emEdicao());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr where tribentrprocod = :0 and tribentrforparcod = :1 and tribentraliqicms = 18 "
                                    "and tribentrcfopcod = 1102"),
                     QVariant(QVariantList{produtos[0], kFornecedor})),
              1);
    delete j;
}

// The filters are described by their registers: the supplier by name and trade name; the four
// classification levels are tied together.
TEST_F(TributacaoEntradaTest, FiltrosDescritosEClassificacaoLigada)
{
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (20, 'LIMPEZA') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into secp values (11, 'GRAOS', 1), (21, 'DETERGENTES', 20)"));
    ExecutarComando(QStringLiteral("insert into cat values (12, 11, 'ARROZ')"));
    ExecutarComando(QStringLiteral("insert into scat values (13, 'ARROZ BRANCO', 12)"));
    auto *j = abrir<TFormTribEntrada>();
    Reativar(j);
    j->EditFornecedor->setFocus();
    j->EditFornecedor->setText(QString::number(kFornecedor));
    j->EditCeCod->setFocus();
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("EditFornecedorDes"))->text(), QStringLiteral("PARCEIRO %1").arg(kFornecedor));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("EditFornecedorDes2"))->text(), QStringLiteral("FANTASIA %1").arg(kFornecedor));

    resp.responderCom(EscolherNaPesquisa(QStringLiteral("ARROZ B")));
    j->findChild<QToolButton *>(QStringLiteral("bbScatCod"))->click();
    EXPECT_EQ(j->EditScatCod->text(), QStringLiteral("13"));
    EXPECT_EQ(j->EditCatCod->text(), QStringLiteral("12"));
    EXPECT_EQ(j->EditSecpCod->text(), QStringLiteral("11"));
    EXPECT_EQ(j->EditDepCod->text(), QStringLiteral("1"));
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("LIMP")));
    j->findChild<QToolButton *>(QStringLiteral("bbDepCod"))->click();
    EXPECT_EQ(j->EditDepCod->text(), QStringLiteral("20"));
    for (QLineEdit *e : {j->EditSecpCod, j->EditCatCod, j->EditScatCod}) EXPECT_TRUE(e->text().isEmpty());
    delete j;
}

} // namespace
