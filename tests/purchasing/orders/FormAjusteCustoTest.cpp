// The cost adjustment window: the selection of the logged company or of every company the user
// may access, the typed costs (equal ones change nothing), reselecting with edits kept on
// "No", the apply and its message, and a cost changed by another connection refusing it all.
#include "purchasing/orders/FormAjusteCusto.h"

#include "framework/db/Consulta.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class FormAjusteCustoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        for (const char *sql : {
                 "delete from est where estempparcod in (9700, 9701, 9702)", "delete from pro where procod between 97001 and 97003",
                 "delete from usuemp where usuempfunparcod = 9720",
                 "insert into par (parcod, pardes) values (9700, 'EMPRESA AJUSTE JANELA'), (9701, 'FILIAL AJUSTE JANELA'), "
                 "(9702, 'FILIAL ALHEIA AJUSTE'), (9720, 'USUARIO AJUSTE') on conflict do nothing",
                 "insert into emp (empparcod) values (9700), (9701), (9702) on conflict do nothing",
                 "insert into usuemp (usuempfunparcod, usuempempparcod) values (9720, 9701)",
                 "insert into pro (procod, prodes, proncm) values (97001, 'AJUSTE UM', '10063021'), (97002, 'AJUSTE DOIS', ''), "
                 "(97003, 'AJUSTE TRES', '10063021')",
                 "insert into est (estempparcod, estprocod, estcustoreal, estcustocompra) values "
                 "(9700, 97001, 1, 2), (9700, 97002, 3, 4), (9700, 97003, 5, 6), (9701, 97001, 7, 8), (9702, 97001, 9, 9)"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = 9700;
        ParceiroUsuarioLogado = 9720;
        UsuarioLogado = QStringLiteral("ajuste97");
        DarDireitos(UsuarioLogado, QStringLiteral("formajustecusto"), false, true, false);
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        RespondedorDialogos::instancia().limpar();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    static QString Custos()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(estempparcod || ':' || estprocod || '=' || estcustoreal::numeric(15,2) || '/' || estcustocompra::numeric(15,2), ' ' "
            "order by estempparcod, estprocod) from est where estempparcod in (9700, 9701, 9702)")));
    }
    static QString Linhas(TFormAjusteCusto *f)
    {
        QStringList r;
        for (const TLinhaAjusteCusto &l : f->Linhas) r << QStringLiteral("%1:%2").arg(l.empresa).arg(l.produto);
        return r.join(u' ');
    }
    static void Digitar(TFormAjusteCusto *f, int linha, int coluna, const char *texto)
    {
        f->GridProdutos->item(linha, coluna)->setText(QString::fromLatin1(texto));
    }
};

TEST_F(FormAjusteCustoTest, SelecaoEdicaoEAplicacao)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormAjusteCusto;
    f->definirChaveMenu(QStringLiteral("formajustecusto"));
    f->show();
    EXPECT_EQ(f->EditEmpDes->text(), QStringLiteral("EMPRESA AJUSTE JANELA"));
    // the logged company; with no company, every company the user may access (not 9702)
    const struct {
        const char *empresa;
        int ncm;
        const char *linhas;
    } casos[] = {{"9700", 0, "9700:97002 9700:97003 9700:97001"},
                 {"", 0, "9700:97002 9700:97003 9700:97001 9701:97001"},
                 {"9700", 2, "9700:97002"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linhas);
        f->EditEmpCod->setText(QString::fromLatin1(c.empresa));
        f->ComboPossuiNCM->setCurrentIndex(c.ncm);
        ASSERT_TRUE(f->Selecionar());
        EXPECT_EQ(Linhas(f), QString::fromLatin1(c.linhas));
    }
    f->EditEmpCod->setText(QStringLiteral("9700"));
    f->ComboPossuiNCM->setCurrentIndex(0);
    ASSERT_TRUE(f->Selecionar());
    // rows by description: 97002, 97003, 97001; 97001 real 1,5; 97003 typed as it is: unchanged
    Digitar(f, 2, 7, "1,5");
    Digitar(f, 1, 7, "5");
    Digitar(f, 1, 8, "6,0000");
    EXPECT_EQ(f->GridProdutos->item(2, 7)->text(), QStringLiteral("1,5000"));
    EXPECT_TRUE(f->Linhas[2].alterado());
    EXPECT_FALSE(f->Linhas[1].alterado());
    // reselecting with edits: No keeps them
    r.responder(QStringLiteral("Não"));
    EXPECT_FALSE(f->Selecionar());
    EXPECT_EQ(f->GridProdutos->item(2, 7)->text(), QStringLiteral("1,5000"));
    Digitar(f, 0, 8, "4,25");

    // a cost changed by another connection refuses the whole apply; the grid keeps the edits
    {
        auto outra = BancoTeste::novaConexao(QStringLiteral("outra_ajuste"));
        TConsulta q(QStringLiteral("update est set estcustocompra = 4.5 where estempparcod = 9700 and estprocod = 97002"), outra.get());
        q.executar();
    }
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Aplicar());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("97002"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Custos(), QStringLiteral("9700:97001=1.00/2.00 9700:97002=3.00/4.50 9700:97003=5.00/6.00 9701:97001=7.00/8.00 9702:97001=9.00/9.00"));
    EXPECT_EQ(f->GridProdutos->rowCount(), 3);

    // selected again, applied
    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(f->Selecionar());
    Digitar(f, 2, 7, "1,5");
    Digitar(f, 0, 8, "4,75");
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(f->Aplicar());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Custo aplicado com sucesso.")));
    EXPECT_EQ(Custos(), QStringLiteral("9700:97001=1.50/2.00 9700:97002=3.00/4.75 9700:97003=5.00/6.00 9701:97001=7.00/8.00 9702:97001=9.00/9.00"));
    EXPECT_EQ(f->GridProdutos->rowCount(), 0);
    f->close();
}

// The rows of the first column of a search dialog, then the choice as the user makes it.
std::function<void(QWidget *)> ListarEEscolherAjuste(QStringList &codigos, const QString &texto)
{
    return [&codigos, texto](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        const QAbstractItemModel *m = f->DBGridB->model();
        for (int l = 0; l < m->rowCount(); ++l) codigos << m->index(l, 0).data().toString();
        EscolherNaLista(texto)(d);
    };
}

// NCM and CST PIS/COFINS from their lists (button and blank): the NCMs the products use, with
// their leading zeros, and the PIS/COFINS CSTs of the logged company's regime only; the chosen
// NCM filters the selection.
TEST_F(FormAjusteCustoTest, ListasDeNCMEDeCSTPisCofins)
{
    for (const char *sql : {
             "delete from pro where procod = 97004", "delete from ncm where ncmnum in ('01012100', '10063021')",
             "insert into ncm (ncmcod, ncmnum, ncmdes) values (97001, '01012100', 'CAVALOS REPRODUTORES'), (97002, '10063021', 'ARROZ POLIDO')",
             "insert into pro (procod, prodes, proncm) values (97004, 'AJUSTE CAVALO', '01012100')",
             "insert into est (estempparcod, estprocod, estcustoreal, estcustocompra, estcstpiscofinscod) values (9700, 97004, 1, 1, '01')",
             "insert into regtrib (regtribcod, regtribdes) values (971, 'REGIME AJUSTE'), (972, 'OUTRO REGIME AJUSTE') on conflict do nothing",
             "update emp set empregtribcod = 971 where empparcod = 9700",
             "delete from cstpiscofins where cstpiscofins_regtribcod in (971, 972)",
             "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_descricao, cstpiscofins_nat) values "
             "(971, '01', 'AJUSTE TRIBUTAVEL BASICA', 'S'), (971, '50', 'AJUSTE CREDITO VINCULADO', 'E'), (972, '99', 'AJUSTE OUTRO REGIME', 'A')"})
        ExecutarComando(QString::fromUtf8(sql));
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormAjusteCusto;
    f->definirChaveMenu(QStringLiteral("formajustecusto"));
    AtivarJanela(f);

    // NCM: the button lists the products' NCMs as text
    QStringList ncms;
    r.responderCom(ListarEEscolherAjuste(ncms, QStringLiteral("CAVALOS")));
    QTest::mouseClick(f->BtnNCM, Qt::LeftButton);
    AtivarJanela(f);
    EXPECT_TRUE(ncms.contains(QStringLiteral("01012100"))) << ncms.join(u' ').toStdString();
    EXPECT_TRUE(ncms.contains(QStringLiteral("10063021")));
    EXPECT_EQ(ncms.size(), QSet<QString>(ncms.begin(), ncms.end()).size());   // once each, whatever the number of products
    EXPECT_EQ(f->EditNCM->text(), QStringLiteral("01012100"));
    EXPECT_EQ(f->EditNCMDes->text(), QStringLiteral("CAVALOS REPRODUTORES"));
    // typed and left: described; an NCM no product uses opens the list, given up
    f->EditNCM->setFocus();
    QTest::keyClick(f->EditNCM, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->EditNCM, QStringLiteral("10063021"));
    QTest::keyClick(f->EditNCM, Qt::Key_Tab);
    EXPECT_EQ(f->EditNCMDes->text(), QStringLiteral("ARROZ POLIDO"));
    // a blank opens the list too
    f->EditNCM->setFocus();
    ncms.clear();
    r.responderCom(ListarEEscolherAjuste(ncms, QStringLiteral("CAVALOS")));
    QTest::keyClick(f->EditNCM, Qt::Key_Space);
    AtivarJanela(f);
    EXPECT_FALSE(ncms.isEmpty());
    EXPECT_EQ(f->EditNCM->text(), QStringLiteral("01012100"));
    EXPECT_EQ(f->EditNCMDes->text(), QStringLiteral("CAVALOS REPRODUTORES"));

    // CST PIS/COFINS: the regime of the logged company only
    QStringList csts;
    r.responderCom(ListarEEscolherAjuste(csts, QStringLiteral("AJUSTE TRIB")));
    QTest::mouseClick(f->BtnCstPisCofins, Qt::LeftButton);
    AtivarJanela(f);
    csts.sort();
    EXPECT_EQ(csts, (QStringList{QStringLiteral("01"), QStringLiteral("50")}));
    EXPECT_EQ(f->EditCstPisCofins->text(), QStringLiteral("01"));
    EXPECT_EQ(f->EditCstPisCofinsDes->text(), QStringLiteral("AJUSTE TRIBUTAVEL BASICA"));
    f->EditCstPisCofins->setFocus();
    csts.clear();
    r.responderCom(ListarEEscolherAjuste(csts, QStringLiteral("AJUSTE CRED")));
    QTest::keyClick(f->EditCstPisCofins, Qt::Key_Space);
    AtivarJanela(f);
    EXPECT_EQ(csts.size(), 2);
    EXPECT_EQ(f->EditCstPisCofins->text(), QStringLiteral("50"));
    // a CST of another regime is not one: the list opens, given up
    f->EditCstPisCofins->setFocus();
    QTest::keyClick(f->EditCstPisCofins, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->EditCstPisCofins, QStringLiteral("99"));
    csts.clear();
    r.responderCom([&csts](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        csts << QString::number(p->DBGridB->model()->rowCount());
        p->reject();
    });
    QTest::keyClick(f->EditCstPisCofins, Qt::Key_Tab);
    AtivarJanela(f);
    EXPECT_EQ(csts, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(f->EditCstPisCofinsDes->text().isEmpty());

    // the chosen NCM, leading zero and all, filters the selection
    f->EditCstPisCofins->clear();
    f->EditNCM->clear();
    r.responderCom(EscolherNaLista(QStringLiteral("CAVALOS")));
    QTest::mouseClick(f->BtnNCM, Qt::LeftButton);
    AtivarJanela(f);
    ASSERT_EQ(f->EditNCM->text(), QStringLiteral("01012100"));
    QTest::mouseClick(f->tbSelecionar, Qt::LeftButton);
    EXPECT_EQ(Linhas(f), QStringLiteral("9700:97004"));
    // "A&juda" opens the window's topic
    AtivarJanela(f);
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(f->tbAjuda, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Ajuda não disponível para o tópico 54."))) << r.ultimoTexto().toStdString();
    f->close();
}

} // namespace
