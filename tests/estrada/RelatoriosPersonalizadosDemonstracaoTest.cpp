// The demo's custom reports as a new user finds them: both listed under "Relatórios", each
// opening from its menu key with its filters, "&Gerar" sending them; the designer reopens one.
#include "EstradaTeste.h"

#include "framework/output/RelatorioJasper.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/custom/FiltrosJasper.h"
#include "reports/custom/FormCriacaoFiltrosJasper.h"
#include "reports/custom/FormFiltroJasperArquivo.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Drives two custom reports from their menu keys to the viewer with no viewer on screen, by
// swapping the report display function for one that notes what was asked. For each key it opens
// the filter window, clicks Gerar and closes the window again, so both requests collect in one
// list that is compared after the loop. The designer is then opened on its own key and loaded with
// report 2, to read back its parameters.
class RelatoriosPersonalizadosDemonstracaoTest : public EstradaTeste {};

TEST_F(RelatoriosPersonalizadosDemonstracaoTest, OsDoisRelatoriosAbremPeloMenuEGeram)
{
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menurel where menuform in ('rel1', 'rel2') and menugrupo = 800")), 2);
    // a user reaches a custom report as any routine: with a rights row for its key
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) "
                                   "values ('demo', 'N', 'N', 'N', 'rel1'), ('demo', 'N', 'N', 'N', 'rel2') on conflict do nothing"));
    QStringList pedidos;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) {
        // Only the report and parameter names are kept, joined by blanks, so the comparison does
        // not depend on filter values such as dates.
        QStringList pares{r.Relatorio()};
        for (const auto &[n, v] : r.Parametros()) pares << n;
        pedidos << pares.join(u' ');
    });
    for (const char *chave : {"rel1", "rel2"}) {
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        QPointer<TFormFiltroJasperArquivo> j;
        // Several top-level windows can exist at once, so the class alone is not enough and the
        // window's menu key must match too.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TFormFiltroJasperArquivo *>(w); f && f->chaveMenuJanela() == QLatin1String(chave)) j = f;
        ASSERT_TRUE(j);
        EXPECT_EQ(j->criador()->filtros().size(), 2u);
        j->btGerar->click();
        delete j.data();
    }
    // The recorder refers to the local list, so the display function is put back before that list
    // goes out of scope.
    DefinirExibidorRelatorio(ExibirRelatorio);
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("zb_vendas_cliente P_USU P_DTINI P_CLI"), QStringLiteral("zb_titulos_situacao P_USU P_SIT P_ORD")}));

    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrel")));
    QPointer<TFormCriacaoFiltrosJasper> d;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TFormCriacaoFiltrosJasper *>(w)) d = f;
    ASSERT_TRUE(d);
    d->Abrir(2);
    ASSERT_EQ(d->vlParametros->topLevelItemCount(), 2);
    EXPECT_EQ(d->vlParametros->topLevelItem(0)->text(1), QStringLiteral("Radio"));
    EXPECT_EQ(d->definicao().ProcurarItem(QStringLiteral("P_SIT"))->ObterValor(QStringLiteral("Rotulo")), QStringLiteral("Situação"));
    delete d.data();
}

} // namespace
