// Standing goals per customer, representative and support seller: F10 and F9 over the grid
// (a text that is no number stores nothing), a failed store shown and kept in the grid, the
// customer filters, the listing's pages and the warning before anything is loaded.
#include "MetaTeste.h"

#include "commercial/standing/FormMetaParceiro.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace {

class MetaParceiroTest : public MetaTeste {
protected:
    void SetUp() override
    {
        MetaTeste::SetUp();
        for (const char *sql : {"delete from meta_rca", "delete from meta_cliente", "delete from meta_vendedor_apoio",
                                "insert into par (parcod, pardes, parsit) values (8671, 'CLIENTE ATIVO', 'A'), (8672, 'CLIENTE INATIVO', 'I') "
                                "on conflict do nothing",
                                "insert into cli (cliparcod, clircaparcod) values (8671, 8601), (8672, 8603) on conflict do nothing",
                                "insert into meta_rca (mr_rcaparcod, mr_valor, mr_mix) values (8601, 100, 4)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    static QString rcas()
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(mr_rcaparcod || '=' || mr_valor || '/' || mr_mix, ' ' order by mr_rcaparcod) "
                                                         "from meta_rca where mr_rcaparcod in (8601, 8602)")));
    }
    static int linhaDe(TFormMetaParceiro *j, int codigo)
    {
        for (int r = 0; r < j->modelo()->rowCount(); ++r)
            if (j->modelo()->item(r, 0)->data(Qt::DisplayRole).toInt() == codigo) return r;
        return -1;
    }
};

TEST_F(MetaParceiroTest, ReajusteMesmoValorEFalhaNaGravacao)
{
    QPointer<TFrmMetaRCA> j = abrir<TFrmMetaRCA>();
    ASSERT_TRUE(j->carregado());
    const int ana = linhaDe(j, Ana), bruno = linhaDe(j, Bruno);
    ASSERT_GE(ana, 0);
    ASSERT_GE(bruno, 0);
    EXPECT_EQ(linhaDe(j, Carlos), -1);   // inactive representatives are not listed
    EXPECT_EQ(j->modelo()->item(ana, 2)->text(), QStringLiteral("100,00"));
    // F10 acts on the first goal column only
    j->DBGrid1->setCurrentIndex(j->modelo()->index(ana, 3));
    EXPECT_FALSE(j->Reajuste(QStringLiteral("10")));
    j->DBGrid1->setCurrentIndex(j->modelo()->index(ana, 2));
    ASSERT_TRUE(j->Reajuste(QStringLiteral("10")));
    EXPECT_EQ(j->modelo()->item(ana, 2)->text(), QStringLiteral("110,00"));
    EXPECT_EQ(j->modelo()->item(bruno, 2)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(rcas(), QStringLiteral("8601=110.00/4 8602=0.00/0"));

    // F9 with a text that is no number stores nothing
    j->DBGrid1->setCurrentIndex(j->modelo()->index(ana, 3));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->MesmoValor(QStringLiteral("abc")));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("'abc' não é um valor válido.")));
    EXPECT_EQ(rcas(), QStringLiteral("8601=110.00/4 8602=0.00/0"));
    // a mix goal is a whole number
    ASSERT_TRUE(j->MesmoValor(QStringLiteral("7")));
    EXPECT_EQ(rcas(), QStringLiteral("8601=110.00/7 8602=0.00/7"));

    // a store the database refuses is shown; the typed value stays in the grid
    ExecutarComando(QStringLiteral("create function pg_temp.recusar_meta() returns trigger language plpgsql as $$ begin "
                                   "raise exception 'meta recusada'; end $$"));
    ExecutarComando(QStringLiteral("create trigger recusar_meta before update on meta_rca for each row execute function pg_temp.recusar_meta()"));
    resp.responder(QStringLiteral("OK"));
    j->modelo()->item(ana, 2)->setText(QStringLiteral("300,00"));
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("meta recusada")));
    EXPECT_EQ(j->modelo()->item(ana, 2)->text(), QStringLiteral("300,00"));
    ExecutarComando(QStringLiteral("drop trigger recusar_meta on meta_rca"));
    EXPECT_EQ(rcas(), QStringLiteral("8601=110.00/7 8602=0.00/7"));

    // F9 and F10 through their keys and input boxes
    auto responder = [this](const QString &texto) {
        resp.responderCom([texto](QWidget *d) {
            auto *entrada = qobject_cast<QInputDialog *>(d);
            ASSERT_NE(entrada, nullptr);
            entrada->setTextValue(texto);
            entrada->accept();
        });
    };
    Reativar(j);
    j->DBGrid1->setFocus();
    j->DBGrid1->setCurrentIndex(j->modelo()->index(ana, 2));
    responder(QStringLiteral("50"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(rcas(), QStringLiteral("8601=50.00/7 8602=50.00/7"));
    responder(QStringLiteral("-10"));
    Reativar(j);
    j->DBGrid1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(rcas(), QStringLiteral("8601=45.00/7 8602=45.00/7"));
    // a click on a column's title looks a row up by the start of its text
    responder(QStringLiteral("bru"));
    j->DBGrid1->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(j->DBGrid1->currentIndex().row(), bruno);
    responder(QStringLiteral("ZZZ"));
    resp.responder(QStringLiteral("OK"));
    j->DBGrid1->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Meta não encontrada.")));
    j->close();
}

TEST_F(MetaParceiroTest, ClientesPorFiltroApoioEListagem)
{
    QPointer<TFrmMetaCLI> c = abrir<TFrmMetaCLI>();
    EXPECT_FALSE(c->carregado());
    resp.responder(QStringLiteral("OK"));
    c->Imprimir();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("VOCÊ DEVE PRIMEIRO SELECIONAR UM R.C.A E A LOCALIDADE.")));
    c->Selecionar();   // no filter: every customer, inactive ones too
    EXPECT_GE(linhaDe(c, 8671), 0);
    EXPECT_GE(linhaDe(c, 8672), 0);
    c->EditRCA->setText(QStringLiteral("8603"));
    c->Selecionar();
    EXPECT_EQ(c->modelo()->rowCount(), 1);
    EXPECT_EQ(c->modelo()->item(0, 1)->text(), QStringLiteral("CLIENTE INATIVO"));
    c->modelo()->item(0, 2)->setText(QStringLiteral("1.500,50"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select mc_valor || '/' || mc_mix from meta_cliente where mc_cliparcod = 8672"))),
              QStringLiteral("1500.50/0"));
    c->close();

    QPointer<TFormMetaVendedorApoio> a = abrir<TFormMetaVendedorApoio>();
    EXPECT_EQ(a->modelo()->columnCount(), 10);
    const int ana = linhaDe(a, Ana);
    a->modelo()->item(ana, 3)->setText(QStringLiteral("20"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select mva_valor_ativo || '/' || mva_valor_passivo from meta_vendedor_apoio where mva_rcaparcod = 8601"))),
              QStringLiteral("0.00/20.00"));
    a->close();

    // 70 goals: 62 body lines on the first page (64 counted lines less the two of the header),
    // the closing line of 131 "-", the other 8 on page two
    QList<TLinhaMetaParceiro> linhas;
    for (int i = 1; i <= 70; ++i) linhas << TLinhaMetaParceiro{i, QStringLiteral("RCA %1").arg(i), {Decimal(1234) + Decimal(i), Decimal(i)}};
    const QList<QStringList> paginas = PaginasListagemMetas(DeclaracaoMetaRCA(), linhas, 70);
    ASSERT_EQ(paginas.size(), 2);
    auto corpo = [](const QStringList &p) {
        int n = 0;
        for (const QString &l : p)
            if (l.startsWith(QStringLiteral("   000"))) ++n;
        return n;
    };
    EXPECT_EQ(corpo(paginas[0]), 62);
    EXPECT_EQ(paginas[0].last(), QString(131, u'-'));
    EXPECT_EQ(corpo(paginas[1]), 8);
    EXPECT_EQ(paginas[1].last(), QString(88, u'-'));
    EXPECT_EQ(paginas[0][1], QStringLiteral("METAS DOS R.C.A.s"));
    EXPECT_EQ(paginas[0][2], QStringLiteral(" R.C.A.s ") + QString(58, u' ') + QStringLiteral(" VL VENDA ") + QStringLiteral("    QTD MIX "));
    EXPECT_EQ(paginas[0][4], QStringLiteral("   00001-RCA 1") + QString(53, u' ') + QStringLiteral("  1.235,00       00001"));
}

} // namespace
